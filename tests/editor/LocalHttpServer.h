/*
 * Serves fixed bytes to local fetch tests. The constructor listens on a free port chosen by the
 * system. Every connection appends what it reads to one shared request buffer and gets the
 * response only once a blank line ends the request head.
 */
#pragma once
// A one-page HTTP server on 127.0.0.1 for fetch tests. It answers every request with the
// response it was given; with no response set it accepts and then says nothing.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class LocalHttpServer : public QTcpServer {
public:
    explicit LocalHttpServer(QByteArray response = QByteArray()) : m_response(std::move(response))
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                m_sockets << s;
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    if (!m_response.isEmpty() && m_request.contains("\r\n\r\n")) {
                        s->write(m_response);
                        s->disconnectFromHost();
                    }
                });
            }
        });
    }

    static QByteArray Response(const QByteArray& status, const QByteArray& contentType,
                               const QByteArray& body)
    {
        // Content-Length is the byte size of the body, and Connection: close matches the
        // disconnect after writing.
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType + "\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    // The port comes from serverPort(), the one listen picked; the default path is /page.htm.
    QString url(const QString& path = QStringLiteral("/page.htm")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QByteArray request() const { return m_request; }

private:
    QByteArray m_response;
    QByteArray m_request;
    QList<QPointer<QTcpSocket>> m_sockets;
};
