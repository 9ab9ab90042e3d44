/*
 * Uploads one local file per request to an FTP server through a single libcurl easy handle, on a
 * worker thread. Execute checks the server, remote path and credentials first; a refused request
 * gets its outcome stored at once and starts no thread. Otherwise run performs the upload and
 * records how it ended. The outcome is guarded by m_mutex and handed out once by TakeOutcome. The
 * atomics m_running and m_cancel are shared with the worker, and libcurl's progress callback polls
 * m_cancel. The destructor cancels and joins the thread before it frees the handle.
 */
#include "tools/FtpTransfer.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace {

// The header keeps the handle as void*; this casts it back for the libcurl calls.
CURL* handle(void* p) { return static_cast<CURL*>(p); }

// libcurl read callback: it reads up to size*count bytes from the QFile given as READDATA. A
// return of 0 at end of file ends the upload, and a failed read (-1) becomes CURL_READFUNC_ABORT,
// which makes curl_easy_perform fail.
size_t readFile(char* buffer, size_t size, size_t count, void* userData)
{
    const qint64 got = static_cast<QFile*>(userData)->read(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

// Progress callback; the transfer counters are ignored. A nonzero return makes libcurl abort with
// CURLE_ABORTED_BY_CALLBACK, so setting m_cancel stops a running upload at the next progress call.
int checkCancel(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

// Narrower than HasControlCharacters: a password is refused only for CR, LF or NUL, so a tab, for
// example, passes.
bool hasLineBreakOrNul(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
           || text.contains(QChar(0));
}

} // namespace

// For example, "docs/" becomes "/docs/", "/docs" becomes "/docs/", and an empty folder is returned
// unchanged.
QString NormalizeRemoteFolder(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString f = folder;
    if (!f.startsWith(QLatin1Char('/')))
        f.prepend(QLatin1Char('/'));
    if (!f.endsWith(QLatin1Char('/')))
        f.append(QLatin1Char('/'));
    return f;
}

// The result always starts with "/", which FtpUploadUrl requires of a remote path.
QString RemoteFilePath(const QString& normalizedFolder, const QString& name)
{
    return normalizedFolder + QLatin1Char('/') + name;
}

// QChar::Other_Control is the Unicode Cc category (U+0000–U+001F and U+007F–U+009F), so tab, CR
// and LF all count.
bool HasControlCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

std::optional<QString> FtpUploadUrl(const QString& server, const QString& remotePath)
{
    const QString typed = server.trimmed();
    // Spaces and control characters in the typed server are refused before parsing, and so is a
    // remote path that does not start with "/".
    if (typed.isEmpty() || HasControlCharacters(typed) || typed.contains(QLatin1Char(' '))
        || HasControlCharacters(remotePath) || !remotePath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QUrl url(typed.contains(QLatin1String("://")) ? typed : QStringLiteral("ftp://") + typed,
                   QUrl::StrictMode);
    // Only the ftp scheme with a host is accepted. User info is refused so that credentials never
    // come from the typed address. A query, a fragment or any path other than "/" is refused too.
    if (!url.isValid() || url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return std::nullopt;
    QUrl base;
    base.setScheme(QStringLiteral("ftp"));
    base.setHost(url.host());
    // QUrl::port() is -1 when no port was typed, so the default port is used then.
    if (url.port() > 0)
        base.setPort(url.port());
    // "%2F" first: the path is taken from the server's root, not from the login folder.
    QStringList segments;
    for (const QString& s : remotePath.mid(1).split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(s));
    return base.toString(QUrl::FullyEncoded) + QStringLiteral("/%2F") + segments.join(QLatin1Char('/'));
}

FtpTransfer::FtpTransfer()
{
    static std::once_flag once;
    // curl_global_init is not thread-safe, so it runs once per process, before the first handle is
    // made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // This may be null; Execute then refuses every request.
    m_curl = curl_easy_init();
}

FtpTransfer::~FtpTransfer()
{
    // The worker must stop using the handle before it is cleaned up.
    Cancel();
    if (m_curl)
        curl_easy_cleanup(handle(m_curl));
}

// With no thread, or one already joined, this does nothing.
void FtpTransfer::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FtpTransfer::Cancel()
{
    // The flag is read by checkCancel during curl_easy_perform; the run then records a Failed
    // outcome with libcurl's abort message.
    m_cancel = true;
    join();
}

std::optional<FtpOutcome> FtpTransfer::TakeOutcome()
{
    std::lock_guard lock(m_mutex);
    std::optional<FtpOutcome> o;
    // Swapping leaves m_outcome empty, so a second call returns nothing until the next transfer
    // ends.
    o.swap(m_outcome);
    return o;
}

bool FtpTransfer::Execute(const FtpRequest& request)
{
    if (m_running)
        return false;
    // m_running is false here, so a thread left over from the last run has finished its body.
    // Joining it is required because assigning to a joinable std::thread calls std::terminate.
    join();
    {
        std::lock_guard lock(m_mutex);
        m_outcome.reset();
    }
    const std::optional<QString> url = FtpUploadUrl(request.server, request.remotePath);
    QString refused;
    if (!url)
        refused = QStringLiteral("The server address or the remote name is not valid.");
    else if (HasControlCharacters(request.userName) || hasLineBreakOrNul(request.password))
        refused = QStringLiteral("The user name or password holds a control character.");
    else if (!m_curl)
        refused = QStringLiteral("The transfer could not be prepared.");
    if (!refused.isEmpty()) {
        std::lock_guard lock(m_mutex);
        // An address that does not parse is reported as CannotConnect; the other refusals are
        // reported as Failed. True is returned because the outcome is already available and
        // StillExecuting is false.
        m_outcome = FtpOutcome{url ? FtpStatus::Failed : FtpStatus::CannotConnect, request.fileName, refused};
        return true;
    }
    m_cancel = false;
    // The flags are set before the thread exists, so StillExecuting is true as soon as Execute
    // returns.
    m_running = true;
    // The request is copied into the lambda, because the caller's copy may be gone before the
    // thread runs.
    m_thread = std::thread([this, request, u = *url] {
        run(request, u);
        // This is cleared only after run has stored the outcome, so once StillExecuting reads
        // false, TakeOutcome has something to return.
        m_running = false;
    });
    return true;
}

void FtpTransfer::run(const FtpRequest& request, const QString& url)
{
    auto finish = [&](FtpStatus status, const QString& reason) {
        std::lock_guard lock(m_mutex);
        m_outcome = FtpOutcome{status, request.fileName, reason};
    };
    QFile file(request.localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        finish(FtpStatus::Failed, QStringLiteral("The file cannot be read."));
        return;
    }
    const qint64 size = file.size();
    CURL* c = handle(m_curl);
    curl_easy_reset(c); // keeps the open connection for the next file
    // These byte arrays outlive curl_easy_perform, which uses the option strings.
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray user = request.userName.toUtf8();
    const QByteArray password = request.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(CaFile);
    const long timeout = long(Timeout.count());
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    // Only ftp is allowed, whatever the address holds.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps "%2F" and "//" exactly as built instead of normalising the path.
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    // Sends one STOR with the full path instead of a CWD per folder; with the leading "%2F", the
    // path starts at the server root.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    // TLS whenever the server offers it; the certificate and host name are always checked.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &readFile);
    curl_easy_setopt(c, CURLOPT_READDATA, &file);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    // Needed when timeouts are used in a thread other than the main one, because libcurl would
    // otherwise use signals.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // Below 1 byte per second for `timeout` seconds, the transfer is aborted as stalled.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
    // Must be 0, or the XFERINFOFUNCTION is never called and cancelling has no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &checkCancel);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_cancel);
    const CURLcode rc = curl_easy_perform(c);
    // Nothing of the password stays in the handle once the transfer is over.
    curl_easy_setopt(c, CURLOPT_PASSWORD, "");

    curl_off_t sent = 0, connectTime = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connectTime);
    // Success also needs every byte sent: 1000 of 1200 bytes with CURLE_OK still counts as a
    // failure.
    if (rc == CURLE_OK && sent == size) {
        finish(FtpStatus::Sent, QString());
        return;
    }
    const QString reason = rc == CURLE_OK ? QStringLiteral("The file was not sent whole.")
                                          : QString::fromUtf8(curl_easy_strerror(rc));
    // A connect time of 0 means no connection was ever made, so a timeout then counts as
    // unreachable. A timeout after connecting counts as Failed.
    const bool unreachable = rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_CONNECT
                             || (rc == CURLE_OPERATION_TIMEDOUT && connectTime == 0);
    finish(unreachable ? FtpStatus::CannotConnect : FtpStatus::Failed, reason);
}
