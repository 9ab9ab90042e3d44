#pragma once
// Sending one file at a time to an FTP server, in the background, and the addresses it is
// sent to. The transfer runs on its own thread, so the window that starts it stays
// responsive; the window asks whether it still runs and, once it has ended, how it ended.
//
// Explicit TLS is used whenever the server offers it, with its certificate checked; a
// server without TLS is spoken to in plain FTP. The password goes to the server only: it is
// never put into an address, a message or a log.
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

// The remote folder as the upload window writes it back into its box: empty stays empty;
// otherwise it starts and ends with "/" ("pub" becomes "/pub/", "/" stays "/").
QString NormalizeRemoteFolder(const QString& folder);
// A file's path on the server: the normalised folder, "/" and the name, so "/pub/" and
// "page.htm" give "/pub//page.htm" and an empty folder gives "/page.htm".
QString RemoteFilePath(const QString& normalizedFolder, const QString& name);
// True when the text holds a control character (a line break among them), which no name
// sent to the server may hold.
bool HasControlCharacters(const QString& text);
// The address libcurl is given for a remote path on a server typed as "host", "host:port"
// or "ftp://host[:port][/]": every path segment percent-encoded, the path taken from the
// server's root. Nothing when the server is not such a text or the path holds a control
// character.
std::optional<QString> FtpUploadUrl(const QString& server, const QString& remotePath);

enum class FtpStatus {
    Sent,          // the server confirmed the whole file
    CannotConnect, // the server could not be found or reached
    Failed         // login refused, file refused, connection broken, file unreadable...
};

struct FtpOutcome {
    FtpStatus status = FtpStatus::Failed;
    QString fileName; // the file it was about
    QString reason;   // why it failed, in a few words; empty when sent
};

struct FtpRequest {
    QString server;
    QString userName;
    QString password;
    QString localPath;  // read where it lies, no copy
    QString remotePath; // as RemoteFilePath gives it
    QString fileName;   // for the outcome
};

class FtpTransfer {
public:
    FtpTransfer();
    ~FtpTransfer(); // ends a transfer in progress and waits for its thread
    FtpTransfer(const FtpTransfer&) = delete;
    FtpTransfer& operator=(const FtpTransfer&) = delete;

    // Starts sending a file in the background. False, and nothing started, while the
    // previous request is still executing: the caller asks again later.
    bool Execute(const FtpRequest& request);
    bool StillExecuting() const { return m_running; }
    // How the last transfer ended, once it has; given out once.
    std::optional<FtpOutcome> TakeOutcome();
    // Ends a transfer in progress and waits until its thread has stopped.
    void Cancel();

    // Certificate authorities trusted besides the system's (a test server's own).
    QString CaFile;
    // How long connecting, a silent server or a stalled transfer may take.
    std::chrono::seconds Timeout{60};

private:
    void run(const FtpRequest& request, const QString& url);
    void join();

    void* m_curl = nullptr; // the handle keeps the connection open from one file to the next
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancel{false};
    std::mutex m_mutex;
    std::optional<FtpOutcome> m_outcome;
};
