#pragma once
// The FTP upload window: the website folder's files, of which the selected ones are sent
// to a server and folder one after the other, one step per tick of its timer.
#include <QDialog>
#include <memory>

class FileList;
class FtpTransfer;
struct FtpOutcome;
class MarkupHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmUpload : public QDialog {
    Q_OBJECT
public:
    explicit frmUpload(MarkupHost& host, QWidget* parent = nullptr);
    ~frmUpload() override;

    FileList* File1 = nullptr;      // "Select Files To Upload"; a click toggles one file
    QLineEdit* txtUserName = nullptr;  // "User Name"
    QLineEdit* txtpassword = nullptr;  // "Password", masked
    QLineEdit* txtServer = nullptr;    // "Upload Server"
    QLineEdit* txtDirectory = nullptr; // "Upload Directory"
    QPushButton* cmdUpload = nullptr;  // "Upload Selected Files"
    QLabel* lblStatus = nullptr;
    QPushButton* cmdExit = nullptr;    // "Exit Without Upload"
    QTimer* TimFiler = nullptr;        // 1500 ms between two steps
    std::unique_ptr<FtpTransfer> Inet1;

    // The entry of File1 being sent, -1 while no upload is under way.
    int UploadIndex = -1;

    void Form_Load();
    void cmdUpload_Click(); // one upload step; the timer runs it too
    void TimFiler_Timer();
    void cmdExit_Click();

    // Closing, however it happens, ends a transfer in progress.
    void done(int result) override;

private:
    void setInputsEnabled(bool enabled);
    void fail(const QString& message);

    MarkupHost& m_host;
};

// Opens the upload window with the stored server and user name and the password from the
// keyring.
void ShowFtpUpload(MarkupHost& host, const QString& server, const QString& userName);
