#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// A throw-away certificate authority and server certificates, made with the
// openssl tool when the test starts. Nothing is installed or trusted outside
// the TLS configuration that sslConfiguration() hands to the code under test.
class TestPki
{
public:
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
    };

    // False, with error() telling why, when openssl is missing or fails.
    bool make();
    QString error() const { return m_error; }

    // Trusts the test CA only.
    QSslConfiguration sslConfiguration() const;

    Identity trusted;   // signed by the test CA for 127.0.0.1 and localhost
    Identity wrongHost; // signed by the test CA for another host name
    Identity untrusted; // self-signed for 127.0.0.1

private:
    bool openssl(const QString& folder, const QStringList& arguments);
    Identity load(const QString& folder, const QString& name);
    bool makeSigned(const QString& folder, const QString& name, const QString& subjectAltName);

    QSslCertificate m_ca;
    QString m_error;
};
