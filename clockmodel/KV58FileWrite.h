#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writes the whole of `data` to `device`. A short write is retried, so that a
// write the system refuses (a full disk, a file-size limit) fails with the
// system's reason in the device's error string.
bool KV58WriteAll(QIODevice& device, const QByteArray& data);

// Stores `data` as the file `path`, or leaves the file as it was: true once
// the whole file is in place, else false with the system's reason in `reason`.
// `mode` is added to the write-only mode (QIODevice::Text).
bool KV58StoreFile(const QString& path, const QByteArray& data, QString& reason,
                   QIODevice::OpenMode mode = QIODevice::NotOpen);
