/*
 * Fetches one web page through a QNetworkAccessManager and hands it back as decoded text. start
 * rejects non-web URLs, cancels any running transfer and connects the new reply's finished signal
 * to onFinished. onFinished clears m_reply, then emits failed with the error text or fetched with
 * the body decoded by DecodeBody. cancel disconnects before aborting, so a cancelled transfer
 * emits neither signal, and the destructor cancels too.
 */
#include "editor/PageFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {
bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
} // namespace

PageFetcher::PageFetcher(QObject* parent)
    : QObject(parent), m_net(new QNetworkAccessManager(this))
{
}

PageFetcher::~PageFetcher()
{
    cancel();
}

std::optional<QUrl> PageFetcher::AddressToUrl(const QString& typed)
{
    const QString address = typed.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    QUrl url(address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address,
             QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool PageFetcher::start(const QUrl& url)
{
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return false;
    // Only one reply runs at a time: starting again drops the earlier transfer without a signal.
    cancel();
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    // Redirects may not step down from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_net->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &PageFetcher::onFinished);
    return true;
}

void PageFetcher::cancel()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnected before the abort, so any finished signal the abort raises never reaches
    // onFinished.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

bool PageFetcher::isRunning() const
{
    return m_reply != nullptr;
}

void PageFetcher::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared before emitting, so a handler of either signal sees isRunning false and may call
    // start again.
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit failed(reply->errorString());
        return;
    }
    const QByteArray body = reply->readAll();
    emit fetched(DecodeBody(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()));
}

QString PageFetcher::DecodeBody(const QByteArray& body, const QByteArray& contentType)
{
    static const QRegularExpression charsetRe(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    std::optional<QStringConverter::Encoding> encoding;
    const auto m = charsetRe.match(QString::fromLatin1(contentType));
    if (m.hasMatch())
        encoding = QStringConverter::encodingForName(m.captured(1).toLatin1().constData());
    if (!encoding) {
        // A page that declares its character set in a META line.
        const auto declared = QStringConverter::encodingForHtml(body);
        // A UTF-8 answer is not taken as declared; such a body goes through the validity check
        // below instead.
        if (declared && *declared != QStringConverter::Utf8)
            encoding = declared;
    }
    if (encoding) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(body);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Latin-1 maps every byte to a character, so this last step cannot fail.
    return QString::fromLatin1(body);
}
