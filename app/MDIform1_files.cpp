// File commands of the main window: New, Open, Open From Internet, the recent files,
// Save, Save As, Print, Close, Close All and the document buttons.
#include "app/MDIform1.h"

#include "platform/Universal.h"
#include "app/MDIform1_editinghost.h"
#include "app/OpenProgress.h"
#include "app/WebsiteLists.h"
#include "app/WebsitePanel.h"
#include "editor/ColorEngine.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "editor/FetchProgress.h"
#include "editor/FileFilters.h"
#include "editor/PageFetcher.h"
#include "editor/RecentFiles.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>

namespace {

// The shared file dialog asked for a document to open or a name to save it under.
FileAsk documentFileAsk(bool save)
{
    FileAsk ask;
    ask.filter = kDocumentFilter;
    ask.save = save;
    return ask;
}

// Hourglass while a file is read; put back on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void activate(QMdiArea* area, DocumentWindow* doc)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget()))
        area->setActiveSubWindow(sub);
}

} // namespace

DocumentWindow* MDIform1::OpenDocumentFile(const QString& path)
{
    // Read before a window is made: a file that cannot be read, or that the user chooses
    // not to open as text, leaves nothing behind.
    vb::RichTextBox::DocumentFile file;
    if (!ReadDocumentForOpening(path, &file))
        return nullptr;
    DocumentWindow* doc = NewDocumentWindow();
    setOpenDocumentCount(OpenDocumentCount() + 1);
    ShowOpenedFile(*this, doc, path, file);
    doc->Saver = true;
    TellAboutLineEnds(path, file);
    return doc;
}

void ShowOpenedFile(MDIform1& main, DocumentWindow* doc, const QString& path,
                    const vb::RichTextBox::DocumentFile& file)
{
    WaitCursor wait;
    OpenProgress progress(main.statusBar());
    progress.phase(0.0, 0.5);
    MainEditingHost host(main, doc);
    editor::ShowFilePainted(host, *doc->Text1, file);
    doc->setFilePath(path);
    progress.phase(0.5, 1.0);
    // The page went in painted; this whole-page run finds it so and has little to do.
    main.Smartcolor();
}

bool MDIform1::WriteDocument(DocumentWindow* doc, const QString& path)
{
    QString reason;
    if (doc->Text1->SaveFile(path, &reason))
        return true;
    // The editor's reason names the file; say so ourselves if it does not.
    if (!reason.contains(path))
        reason = QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
    vb::MsgBox(reason + QStringLiteral("\nThe document is not saved; the file on disk is unchanged."),
               vb::MsgButtons::OK, vb::MsgIcon::Critical);
    return false;
}

bool MDIform1::CloseDocumentWindow(DocumentWindow* doc)
{
    QWidget* sub = doc->parentWidget();
    const bool closed = sub ? sub->close() : doc->close();
    // A closed window normally leaves the document area itself; make sure it has.
    if (auto* mdiSub = qobject_cast<QMdiSubWindow*>(sub);
        closed && mdiSub && mdiArea->subWindowList().contains(mdiSub))
        mdiArea->removeSubWindow(mdiSub);
    return closed;
}

void MDIform1::mnuNewItem_Click()
{
    Dispatch(QStringLiteral("mnuNewItem"));
}

void MDIform1::mnuOpenItem_Click()
{
    if (const auto path = AskFile(documentFileAsk(false)))
        OpenDocumentFile(*path);
}

void MDIform1::mnuRecents_Click(int Index)
{
    if (Index < 0 || Index >= kRecentFileCount || RecentFiles[Index].isEmpty())
        return;
    OpenDocumentFile(RecentFiles[Index]);
}

void MDIform1::mnuInternetItem_Click()
{
    const auto answer = vb::dialogs().inputBox(QStringLiteral("Enter URL (Must Be Connected to ISP)"),
                                               vb::kProgramTitle, QString());
    if (!answer || answer->isEmpty())
        return;
    bool numbered = false;
    DocumentWindow* doc = NewUntitledDocument(UntitledNumber::Next, &numbered);
    SetHint(QStringLiteral("Getting HTML code from online web page."));

    auto fail = [this] {
        SetHint(QString());
        vb::MsgBox(QStringLiteral("Unable to Establish Connection"));
    };
    if (!numbered) {
        fail();
        return;
    }
    const auto url = PageFetcher::AddressToUrl(*answer);
    if (!url) {
        fail();
        return;
    }

    auto* progress = new FetchProgress(*url, FetchTimeoutMs, this);
    fetchWindow = progress;
    // However the fetch ends, the window is on its way out.
    auto ended = [this, progress] {
        if (fetchWindow == progress)
            fetchWindow = nullptr;
        SetHint(QString());
    };
    QPointer<DocumentWindow> target(doc);
    connect(progress, &FetchProgress::fetched, this, [this, target, ended](const QString& text) {
        ended();
        // The page goes into the window opened for it, even when another one is active
        // now; a window closed meanwhile takes nothing.
        if (!target)
            return;
        RichTextBox1->setText(text);
        target->Text1->setText(RichTextBox1->Text());
        activate(mdiArea, target);
        Smartcolor();
    });
    connect(progress, &FetchProgress::failed, this, [ended, fail] {
        ended();
        fail();
    });
    connect(progress, &FetchProgress::cancelled, this, ended);
    progress->start();
}

void MDIform1::mnuSaveregItem_Click()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return;
    if (doc->IsUntitled()) {
        mnuSaveItem_Click();
        return;
    }
    const QString path = doc->Caption();
    // Changes that reached the file from elsewhere are not replaced unasked.
    if (!MayReplaceFile(*doc->Text1, path))
        return;
    if (!WriteDocument(doc, path))
        return;
    AddRecentFile(path);
    doc->Saver = true;
}

void MDIform1::mnuSaveItem_Click()
{
    std::optional<QString> path;
    for (;;) {
        path = AskFile(documentFileAsk(true));
        if (!path)
            return;
        if (!QFileInfo::exists(*path)
            || vb::MsgBox(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(*path),
                          vb::MsgButtons::YesNo, vb::MsgIcon::Exclamation, QStringLiteral("Save As"),
                          vb::MsgDefault::Button2) // Enter keeps the file
                   == vb::MsgResult::Yes)
            break;
        // No: the file stays, and another name may be chosen.
    }
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return;
    if (!WriteDocument(doc, *path))
        return;
    doc->setFilePath(*path);
    doc->Saver = true;
    AddRecentFile(*path);
    // A file saved into the website folder is listed at once.
    Picture11->File2->Refresh();
}

void MDIform1::mnuPrintItem_Click()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return;
    // One inch on every side; the print dialog picks the printer or a PDF file.
    const QString failure = PrintFailureMessage(PrintRichText(*doc->Text1, 1440, 1440, 1440, 1440));
    if (!failure.isEmpty())
        vb::MsgBox(failure);
}

void MDIform1::mnuClose_Click()
{
    if (OpenDocumentCount() == 0)
        return;
    if (DocumentWindow* doc = ActiveForm())
        CloseDocumentWindow(doc);
}

void MDIform1::mnuCloseAll_Click()
{
    Canceler = false;
    while (OpenDocumentCount() != 0 && !Canceler) {
        DocumentWindow* doc = ActiveForm();
        // A window that neither closes nor cancels would be asked for ever.
        if (!doc || !CloseDocumentWindow(doc))
            break;
    }
}

void MDIform1::ShowRecentFiles()
{
    QAction* submenu = menuItem(QStringLiteral("mnuRecentFile"));
    submenu->setEnabled(false);
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* item = menuItem(QStringLiteral("mnuRecents(%1)").arg(i));
        // An "&" in a path would otherwise be taken as an access key.
        item->setText(QString(RecentFiles[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setVisible(!RecentFiles[i].isEmpty());
        if (!RecentFiles[i].isEmpty())
            submenu->setEnabled(true);
    }
}

void MDIform1::AddRecentFile(const QString& TheFile)
{
    if (AddRecentPath(RecentFiles, TheFile))
        ShowRecentFiles();
}

void MDIform1::Command44_Click(int Index)
{
    switch (Index) {
    case 0: mnuNewItem_Click(); break;
    case 1: mnuOpenItem_Click(); break;
    case 2: mnuSaveregItem_Click(); break;
    case 3: mnuSaveItem_Click(); break;
    case 4: mnuPrintItem_Click(); break;
    case 5: PreviewInExternalBrowser(); break;
    case 6: mnuClose_Click(); break;
    case 7: Dispatch(QStringLiteral("mnuPIMItem")); break; // the organizer
    case 8:
        if (ActiveForm())
            Smartcolor();
        break;
    default: break;
    }
}

void RegisterFileCommands(MDIform1& w)
{
    w.onCommand("mnuOpenItem", [&w] { w.mnuOpenItem_Click(); });
    w.onCommand("mnuInternetItem", [&w] { w.mnuInternetItem_Click(); });
    for (int i = 0; i < kRecentFileCount; ++i)
        w.onCommand(QStringLiteral("mnuRecents(%1)").arg(i), [&w, i] { w.mnuRecents_Click(i); });
    w.onCommand("mnuSaveregItem", [&w] { w.mnuSaveregItem_Click(); });
    w.onCommand("mnuSaveItem", [&w] { w.mnuSaveItem_Click(); });
    w.onCommand("mnuPrintItem", [&w] { w.mnuPrintItem_Click(); });
    w.onCommand("mnuClose", [&w] { w.mnuClose_Click(); });
    w.onCommand("mnuCloseAll", [&w] { w.mnuCloseAll_Click(); });
    // The website panel's document buttons.
    for (int i = 0; i <= 8; ++i)
        w.onCommand(QStringLiteral("Command44(%1)").arg(i), [&w, i] { w.Command44_Click(i); });
}
