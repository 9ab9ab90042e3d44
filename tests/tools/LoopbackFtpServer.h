#pragma once
// A real FTP server on 127.0.0.1 for upload tests: pyftpdlib run by the system's own Python
// (/usr/bin/python3; ./dev installs python3-pyftpdlib and python3-openssl), on a free
// port, serving a temporary root to one user. It stops when the object goes, and on its own
// after two minutes whatever happens. A missing interpreter or library fails the test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vbtest {

struct FtpServerOptions {
    QString user = QStringLiteral("ann");
    QString password = QStringLiteral("s3cret pass");
    QStringList folders;         // made under the root, writable
    QStringList lockedFolders;   // made under the root, listable but not writable
    qint64 dropAfterBytes = -1;  // close both connections once a file has sent this much
    bool tls = false;            // TLS required on control and data connections
};

class LoopbackFtpServer {
public:
    static constexpr const char* kPython = "/usr/bin/python3";

    explicit LoopbackFtpServer(const FtpServerOptions& options = {}) : m_options(options)
    {
        if (!QFileInfo(QString::fromLatin1(kPython)).isExecutable()) {
            ADD_FAILURE() << kPython << " is missing; ./dev installs python3 and python3-pyftpdlib";
            return;
        }
        const QString script = m_dir.filePath(QStringLiteral("server.py"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly) || f.write(kScript) != qint64(qstrlen(kScript))) {
            ADD_FAILURE() << "cannot write the server script";
            return;
        }
        f.close();
        QDir(m_dir.path()).mkpath(QStringLiteral("root"));
        for (const QString& d : options.folders + options.lockedFolders)
            QDir(root()).mkpath(d);
        QStringList args{script, QStringLiteral("--root"), root(), QStringLiteral("--user"),
                         options.user, QStringLiteral("--password"), options.password};
        for (const QString& d : options.lockedFolders)
            args << QStringLiteral("--locked") << d;
        if (options.dropAfterBytes >= 0)
            args << QStringLiteral("--drop-after") << QString::number(options.dropAfterBytes);
        if (options.tls)
            args << QStringLiteral("--tls") << m_dir.filePath(QStringLiteral("cert.pem"));
        m_process.setProgram(QString::fromLatin1(kPython));
        m_process.setArguments(args);
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            ADD_FAILURE() << "cannot start " << kPython;
            return;
        }
        // The first line is the port, once the server listens.
        QByteArray line;
        while (!line.contains('\n') && m_process.state() == QProcess::Running && m_process.waitForReadyRead(15000))
            line += m_process.readAllStandardOutput();
        m_port = line.trimmed().toInt();
        if (m_port <= 0)
            ADD_FAILURE() << "the FTP server did not start (is python3-pyftpdlib installed?): "
                          << m_process.readAllStandardError().toStdString();
    }

    ~LoopbackFtpServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool ok() const { return m_port > 0; }
    int port() const { return m_port; }
    // As the server box takes it.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString root() const { return m_dir.filePath(QStringLiteral("root")); }
    // The certificate of the TLS server, for the client to trust.
    QString certificate() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    // What a file on the server holds.
    QByteArray bytes(const QString& remote) const
    {
        QFile f(root() + QLatin1Char('/') + remote);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // What the server wrote to its error stream so far (its log).
    QByteArray log() { return m_log += m_process.readAllStandardError(); }

private:
    static constexpr const char* kScript = R"PY(
import argparse, os, signal, sys
signal.alarm(120)  # never outlives a test run
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument('--root'); p.add_argument('--user'); p.add_argument('--password')
p.add_argument('--locked', action='append', default=[])
p.add_argument('--drop-after', type=int, default=-1)
p.add_argument('--tls')
a = p.parse_args()

auth = DummyAuthorizer()
auth.add_user(a.user, a.password, a.root, perm='elradfmwMT')
for d in a.locked:
    auth.override_perm(a.user, os.path.join(a.root, d), 'elr', recursive=True)

handler = FTPHandler
if a.tls:
    from OpenSSL import crypto
    from pyftpdlib.handlers import TLS_FTPHandler
    key = crypto.PKey(); key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = '127.0.0.1'
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60); cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject()); cert.set_pubkey(key)
    cert.add_extensions([crypto.X509Extension(b'subjectAltName', False, b'IP:127.0.0.1'),
                         crypto.X509Extension(b'basicConstraints', True, b'CA:TRUE')])
    cert.sign(key, 'sha256')
    with open(a.tls, 'wb') as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    from OpenSSL import SSL
    handler = TLS_FTPHandler
    handler.certfile = a.tls
    context = SSL.Context(SSL.TLS_SERVER_METHOD)
    context.use_certificate_chain_file(a.tls)
    context.use_privatekey_file(a.tls)
    context.set_session_id(b'vl8test')  # clients resume the control session on data connections
    handler.ssl_context = context

    class EarlyHandshake(handler.dtp_handler):
        # Clients may secure the data connection before sending the transfer command.
        def readable(self):
            return self._ssl_accepting or super().readable()
    handler.dtp_handler = EarlyHandshake
    handler.tls_control_required = True
    handler.tls_data_required = True

if a.drop_after >= 0:
    class Dropping(handler.dtp_handler):
        def handle_read_event(self):  # what the server calls for each chunk received
            super().handle_read_event()
            if self.tot_bytes_received > a.drop_after:
                cmd = self.cmd_channel
                self.close()
                cmd.close()
    handler.dtp_handler = Dropping

handler.authorizer = auth
handler.auth_failed_timeout = 0.05  # no pause after a wrong password
server = FTPServer(('127.0.0.1', 0), handler)
print(server.address[1], flush=True)
server.serve_forever(timeout=0.2)
)PY";

    FtpServerOptions m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};

} // namespace vbtest
