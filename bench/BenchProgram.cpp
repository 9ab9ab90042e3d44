/*
 * Builds one main window for the benchmarks, with a temporary settings folder and a dialog service
 * that answers at once, and removes it again on request. GetProgram creates the single Program on
 * first use and EndProgram destroys it, so the window dies before the QApplication does.
 * ResidentBytes and Settle are measuring and idling helpers.
 */
#include "BenchProgram.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <unistd.h>

namespace bench {

vb::MsgResult QuietDialogs::messageBox(const vb::MessageRequest& request)
{
    switch (request.buttons) {
    case vb::MsgButtons::YesNo:
    case vb::MsgButtons::YesNoCancel: return vb::MsgResult::Yes;
    case vb::MsgButtons::RetryCancel: return vb::MsgResult::Retry;
    case vb::MsgButtons::AbortRetryIgnore: return vb::MsgResult::Abort;
    default: return vb::MsgResult::OK;
    }
}

Program::Program()
{
    // Set first, so the setting saved next and the main window's load read and write the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    vb::setDialogService(&quiet);
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    main = std::make_unique<MDIform1>(false);
    main->MDIForm_Load({"Arial", "Courier"});
    main->resize(1280, 900);
    main->show();
    doc = main->ActiveForm();
    QApplication::processEvents();
}

Program::~Program()
{
    if (main)
        for (auto* d : main->documentWindows())
            d->Saver = true;
    main.reset();
    QApplication::processEvents();
    // The service points at the member quiet, which is destroyed right after this body, so it is
    // cleared here.
    vb::setDialogService(nullptr);
}

vb::RichTextBox& Program::editor()
{
    return *doc->Text1;
}

void Program::open(const QString& page)
{
    editor().setText(page);
    main->TextStart = main->TextLength = 0;
    main->Smartcolor();
    QApplication::processEvents(); // painted once, as the user first sees it
}

void Program::close(DocumentWindow* window)
{
    window->Saver = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // Delete-on-close makes close() post a deferred delete, which the sendPostedEvents call
        // below carries out at once rather than at some later event loop.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->close();
    } else {
        window->close();
    }
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With no document window left, doc keeps the old pointer.
    if (main->ActiveForm())
        doc = main->ActiveForm();
}

namespace {
std::unique_ptr<Program>& holder()
{
    static std::unique_ptr<Program> p;
    return p;
}
} // namespace

Program& GetProgram()
{
    if (!holder())
        holder() = std::make_unique<Program>();
    return *holder();
}

void EndProgram()
{
    holder().reset();
}

double ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    // Field two of statm is resident pages: 2560 pages at 4096 bytes give 10,485,760; unreadable
    // or short text gives 0.
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

void Settle()
{
    // Idle work runs from zero-time timers, a slice at a time: run events until a round
    // takes no time worth counting.
    for (int i = 0; i < 100000; ++i) {
        QElapsedTimer t;
        t.start();
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        // 200,000 ns is 0.2 ms; the 100,000-round limit stops a loop that never goes quiet.
        if (t.nsecsElapsed() < 200'000)
            break;
    }
}

} // namespace bench
