#pragma once
// Scripted stand-ins for the dialog service and the launcher. Every box shown is recorded;
// answers come from queues; a box with no queued answer fails the running test.
#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace vbtest {

struct ShownBox {
    QString text;
    vb::MsgButtons buttons;
    vb::MsgIcon icon;
    QString title; // as the user sees it: empty titles shown as the program title
    vb::MsgDefault defaultButton = vb::MsgDefault::Button1;
};

class ScriptedDialogs : public vb::DialogService {
public:
    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs() override;

    // Answers, consumed in order.
    void answer(vb::MsgResult r) { msgAnswers.push_back(r); }
    void answerInput(std::optional<QString> text) { inputAnswers.push_back(std::move(text)); }
    void answerOpen(std::optional<QString> path) { openAnswers.push_back(std::move(path)); }
    void answerSave(std::optional<QString> path) { saveAnswers.push_back(std::move(path)); }
    void answerFolder(std::optional<QString> path) { folderAnswers.push_back(std::move(path)); }
    void answerColor(std::optional<QColor> c) { colorAnswers.push_back(c); }
    void answerPrint(bool ok) { printAnswers.push_back(ok); }
    // Called for each modal show, with the window's object name; it may drive the window.
    // Without a handler the show is recorded and returns at once.
    std::function<void(QWidget*)> onModal;

    vb::MsgResult messageBox(const vb::MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const vb::FileDialogRequest& request) override;
    std::optional<QString> saveFile(const vb::FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool printDialog(QPrinter& printer) override;
    void showModal(QWidget* window) override;

    std::vector<ShownBox> boxes;
    QStringList inputPrompts;
    QStringList inputTitles;   // as the user sees them: empty titles shown as the program title
    QStringList inputDefaults; // the answer each box offered
    std::vector<vb::FileDialogRequest> openRequests, saveRequests;
    QStringList modalShown; // object names of windows shown modally

    std::deque<vb::MsgResult> msgAnswers;
    std::deque<std::optional<QString>> inputAnswers, openAnswers, saveAnswers, folderAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<bool> printAnswers;
};

struct LaunchRequest {
    QString program;
    QStringList arguments;
};

class RecordingLauncher : public vb::Launcher {
public:
    RecordingLauncher();  // installs itself
    ~RecordingLauncher() override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openWithDefault(const QString& pathOrUrl) override;
    QString findProgram(const QString& name) override;

    std::vector<LaunchRequest> started;
    QStringList opened;
    QStringList programsOnPath; // names findProgram reports as found (as "/usr/bin/<name>")
    bool startSucceeds = true;
};

// Points the settings store (and the per-user data folder, where the desktop entry goes)
// at a fresh empty folder for the life of the object.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    QString folder() const;
private:
    QString m_dir;
    QByteArray m_old;
    QByteArray m_oldData;
};

} // namespace vbtest
