/*
 * Writes a byte array to a device in full and stores it as a file through QSaveFile, which
 * replaces the target only once commit succeeds.
 */
#include "KV58FileWrite.h"

#include <QSaveFile>

bool KV58WriteAll(QIODevice& device, const QByteArray& data)
{
    for (qint64 written = 0; written < data.size();) {
        const qint64 step = device.write(data.constData() + written, data.size() - written);
        // A step of 0 would loop forever, so it counts as a failure just like -1.
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// Unbuffered, so that every write reaches the system, which tells why it fails.
bool KV58StoreFile(const QString& path, const QByteArray& data, QString& reason, QIODevice::OpenMode mode)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode) && KV58WriteAll(file, data) &&
        file.commit())
        return true;
    reason = file.errorString();
    // Drops the temporary file, so the existing file stays as it was.
    file.cancelWriting();
    return false;
}
