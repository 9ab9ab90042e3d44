#pragma once
// Every message box, input box, file/colour/print dialog and modal show of our own
// windows goes through this service, so tests can script the answers and see what was shown.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class QPrinter;

namespace vb {

inline const QString kProgramTitle = QStringLiteral("Veltrane 8.0");

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// The button that Enter presses, counted from the left (Yes/No: Button2 is No).
enum class MsgDefault { Button1, Button2, Button3 };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title; // empty: the program title
    MsgDefault defaultButton = MsgDefault::Button1;
};

struct FileDialogRequest {
    QString title;
    QString folder;       // starting folder
    QString fileName;     // file name offered
    QString filter;       // "HTML Documents (*.htm *.html);;All Files (*)"
    int filterIndex = 0;  // 0-based
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MsgResult messageBox(const MessageRequest& request) = 0;
    // Empty optional: the user cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual bool printDialog(QPrinter& printer) = 0;
    // Shows one of our windows modally and returns when it is closed or hidden.
    virtual void showModal(QWidget* window) = 0;
};

DialogService& dialogs();
// Installs a service (tests); nullptr restores the real one. Not owned.
void setDialogService(DialogService* service);

// Shorthands in the style of the rest of the code.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 MsgDefault defaultButton = MsgDefault::Button1);
void ShowModal(QWidget* window);

// The service used outside tests: real Qt dialogs.
class QtDialogService : public DialogService {
public:
    MsgResult messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool printDialog(QPrinter& printer) override;
    void showModal(QWidget* window) override;
};

} // namespace vb
