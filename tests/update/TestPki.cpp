/*
 * Builds a short-lived PKI by running the openssl command in a temporary folder. make() first
 * creates the CA, then signs the trusted and wronghost certificates with it and makes a
 * self-signed one. Only after every command succeeds does it read each certificate and key back
 * into memory. The folder is gone once make() returns, a failing step leaves its text in m_error,
 * and sslConfiguration() later hands out the CA alone as the trust list.
 */
#include "TestPki.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{
// Arguments for a fresh unencrypted EC key on the P-256 curve, shared by every request.
const QStringList kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which the PEM parsers turn into a null certificate
    // or key.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}
} // namespace

bool TestPki::openssl(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merged channels let the error text carry both standard output and standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Fails when the tool cannot start, runs past 30 s, crashes or exits non-zero.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error =
            QStringLiteral("openssl %1 failed: %2 %3")
                .arg(arguments.join(' '), process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

TestPki::Identity TestPki::load(const QString& folder, const QString& name)
{
    Identity identity;
    identity.certificate = QSslCertificate(readAll(folder + "/" + name + ".crt"), QSsl::Pem);
    identity.key = QSslKey(readAll(folder + "/" + name + ".key"), QSsl::Ec, QSsl::Pem);
    // The identity is returned even when null; make() notices the failure through m_error.
    if (identity.certificate.isNull() || identity.key.isNull())
        m_error = QStringLiteral("cannot load %1").arg(name);
    return identity;
}

bool TestPki::makeSigned(const QString& folder, const QString& name, const QString& subjectAltName)
{
    // The extension file is written into the working folder so the signing step can name it
    // relatively.
    const QString extensions = name + ".ext";
    if (!writeText(folder + "/" + extensions,
                   "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" +
                       subjectAltName.toLatin1() + "\n"))
        return false;
    // Two runs: a new key plus a request with CN set to the name, then signing that request with
    // ca.crt and ca.key for two days. The CA files must already exist, so make() calls this only
    // after the CA step.
    return openssl(folder, QStringList{"req", "-new"} + kEcKey +
                               QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj",
                                           "/CN=" + name}) &&
           openssl(folder, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                            "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out", name + ".crt"});
}

bool TestPki::make()
{
    // The folder and everything openssl wrote there are removed when this function returns, so
    // every file is read before that.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString path = folder.path();
    const bool made = openssl(path, QStringList{"req", "-x509"} + kEcKey +
                                        QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2",
                                                    "-subj", "/CN=KV58 update test CA", "-addext",
                                                    "basicConstraints=critical,CA:TRUE", "-addext",
                                                    "keyUsage=critical,keyCertSign,cRLSign"}) &&
                      makeSigned(path, "trusted", "IP:127.0.0.1,DNS:localhost") &&
                      makeSigned(path, "wronghost", "DNS:wrong-host.invalid") &&
                      openssl(path, QStringList{"req", "-x509"} + kEcKey +
                                        QStringList{"-keyout", "untrusted.key", "-out", "untrusted.crt",
                                                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                                    "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    if (!made)
        return false;
    // This is reached only when all four steps succeeded, because made stops at the first failure.
    m_ca = QSslCertificate(readAll(path + "/ca.crt"), QSsl::Pem);
    trusted = load(path, "trusted");
    wrongHost = load(path, "wronghost");
    untrusted = load(path, "untrusted");
    // A failed load set m_error, so one bad file fails the whole make().
    return m_error.isEmpty() && !m_ca.isNull();
}

QSslConfiguration TestPki::sslConfiguration() const
{
    // The default configuration's CA list is replaced, not extended, so the system's authorities
    // are not trusted.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({m_ca});
    return configuration;
}
