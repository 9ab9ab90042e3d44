/*
 * Implements the scripted dialog service, the recording launcher and the temporary settings
 * folder. Each dialog method first records what it was asked, then pops the next queued answer.
 * When the queue is empty, it reports a non-fatal test failure and returns a fallback, so the code
 * under test keeps running. ScriptedDialogs and RecordingLauncher register themselves globally on
 * construction and clear that registration on destruction, so each must outlive every call made to
 * it. TempSettings points the XDG config and data variables at a fresh folder and puts back the
 * values it read when it is destroyed.
 */
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace vbtest {

// Construction replaces whatever dialog service was installed, and destruction installs none
// rather than the previous one.
ScriptedDialogs::ScriptedDialogs() { vb::setDialogService(this); }
ScriptedDialogs::~ScriptedDialogs() { vb::setDialogService(nullptr); }

vb::MsgResult ScriptedDialogs::messageBox(const vb::MessageRequest& r)
{
    // The box is recorded before any answer is taken, so an unscripted box still shows up in boxes
    // when the test inspects it.
    boxes.push_back({r.text, r.buttons, r.icon, r.title.isEmpty() ? vb::kProgramTitle : r.title,
                     r.defaultButton});
    if (msgAnswers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << r.text.toStdString() << "\" titled \""
                      << r.title.toStdString() << "\"";
        // With no answer queued, question boxes get No and all others OK; an unscripted
        // YesNoCancel prompt therefore takes its declining path instead of blocking.
        return r.buttons == vb::MsgButtons::YesNo || r.buttons == vb::MsgButtons::YesNoCancel
                   ? vb::MsgResult::No : vb::MsgResult::OK;
    }
    const vb::MsgResult a = msgAnswers.front();
    msgAnswers.pop_front();
    return a;
}

// Shared pop-front for the other queues. 'what' names the dialog in the failure message.
// 'fallback' is returned on an empty queue: an empty optional for text, file and colour boxes,
// false for printing.
template <typename T>
static T take(std::deque<T>& q, const char* what, T fallback)
{
    if (q.empty()) {
        ADD_FAILURE() << "unexpected " << what;
        return fallback;
    }
    T v = q.front();
    q.pop_front();
    return v;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText)
{
    inputPrompts << prompt;
    inputTitles << (title.isEmpty() ? vb::kProgramTitle : title);
    inputDefaults << defaultText;
    return take(inputAnswers, "input box", std::optional<QString>());
}

std::optional<QString> ScriptedDialogs::openFile(const vb::FileDialogRequest& r)
{
    openRequests.push_back(r);
    return take(openAnswers, "open dialog", std::optional<QString>());
}

std::optional<QString> ScriptedDialogs::saveFile(const vb::FileDialogRequest& r)
{
    saveRequests.push_back(r);
    return take(saveAnswers, "save dialog", std::optional<QString>());
}

// Title and starting folder are neither recorded nor checked; only the queued answer matters.
std::optional<QString> ScriptedDialogs::chooseFolder(const QString&, const QString&)
{
    return take(folderAnswers, "folder dialog", std::optional<QString>());
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&)
{
    return take(colorAnswers, "colour dialog", std::optional<QColor>());
}

bool ScriptedDialogs::printDialog(QPrinter&)
{
    return take(printAnswers, "print dialog", false);
}

void ScriptedDialogs::showModal(QWidget* window)
{
    // A null window is recorded as an empty name, so modalShown still gets one entry per call.
    modalShown << (window ? window->objectName() : QString());
    if (onModal)
        onModal(window);
}

RecordingLauncher::RecordingLauncher() { vb::setLauncher(this); }
RecordingLauncher::~RecordingLauncher() { vb::setLauncher(nullptr); }

// Every request is recorded, whether or not startSucceeds lets it succeed.
bool RecordingLauncher::startProgram(const QString& program, const QStringList& arguments)
{
    started.push_back({program, arguments});
    return startSucceeds;
}

bool RecordingLauncher::openWithDefault(const QString& pathOrUrl)
{
    opened << pathOrUrl;
    return true;
}

QString RecordingLauncher::findProgram(const QString& name)
{
    // Only an exact name listed in programsOnPath is found: "tool" gives "/usr/bin/tool", any
    // other name an empty string.
    return programsOnPath.contains(name) ? "/usr/bin/" + name : QString();
}

TempSettings::TempSettings()
{
    // The counter keeps folder names unique within one process; the third TempSettings in process
    // 4321 uses <temp>/vl8test-4321-3. A leftover folder of that name is removed first, so the
    // store starts empty.
    static int counter = 0;
    m_old = qgetenv("XDG_CONFIG_HOME");
    m_dir = QDir::tempPath() + QString("/vl8test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
    qputenv("XDG_CONFIG_HOME", m_dir.toUtf8());
    // The data folder lies inside m_dir, so the single removal in the destructor clears both.
    m_oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (m_dir + "/data").toUtf8());
}

TempSettings::~TempSettings()
{
    QDir(m_dir).removeRecursively();
    qputenv("XDG_CONFIG_HOME", m_old);
    qputenv("XDG_DATA_HOME", m_oldData);
}

QString TempSettings::folder() const { return m_dir; }

} // namespace vbtest
