#pragma once
// Fetches one web page as text without blocking the user interface. Only http and https
// addresses are accepted; a transfer that stalls longer than the time-out fails.
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class PageFetcher : public QObject {
    Q_OBJECT
public:
    explicit PageFetcher(QObject* parent = nullptr);
    ~PageFetcher() override;

    // The address the user typed as a URL: "www.site.com/a" is taken as http. Nothing when
    // it is not a usable http or https address.
    static std::optional<QUrl> AddressToUrl(const QString& typed);

    // Starts fetching; false (and no signal) when the URL is not http or https.
    bool start(const QUrl& url);
    // Stops a running transfer; neither signal follows.
    void cancel();
    bool isRunning() const;

    // Longest time without any data before the transfer fails, in milliseconds.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }

    // The body decoded by its declared character set, else UTF-8 when it is valid UTF-8,
    // else Latin-1.
    static QString DecodeBody(const QByteArray& body, const QByteArray& contentType);

signals:
    void fetched(const QString& text);
    void failed(const QString& reason);

private:
    void onFinished();

    QNetworkAccessManager* m_net;
    QPointer<QNetworkReply> m_reply;
    int m_timeoutMs = 30000;
};
