/*
 * Integration tests for the main window's preview paths, built on MainWindowTest with its recorded
 * dialogs and launcher. With loadMain(false) there is no preview pane, and pages are handed to an
 * external browser. With loadMain(true), each document form has an embedded pane. In both modes
 * the page is first written to caching.htm in a temporary site folder. The tests cover LoadPage,
 * the menu items, Timer1 (which shows the manual at opening), Timer2 (the automatic preview), the
 * tab strip buttons, scroll restoring, and write failures reported as message boxes.
 */
#include "support/Files.h"
#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/PreviewPage.h"
#include "editor/PreviewWebPage.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "tools/Documentation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProperty>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>

using namespace vb;
using vbtest::MainWindowTest;

namespace {


// Runs the event loop until `done` holds; the preview pane answers script calls
// asynchronously. The deadline only keeps a broken build from hanging.
template <class Pred>
bool ProcessEventsUntil(Pred done)
{
    // The 60 s deadline bounds the whole wait, and each pass processes events for at most 50 ms.
    // The final done() tells the caller whether the condition was ever met.
    QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

class PreviewWindowTest : public MainWindowTest {
protected:
    QTemporaryDir site;
    QString cache;

    void loadMain(bool useIE)
    {
        // Saved before load so the setting is already in place when the window starts.
        SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(useIE);
        // The website folder is the temporary directory. cache is the file the preview code writes
        // there.
        ASSERT_TRUE(main->Picture11->setFilePath(site.path()));
        cache = site.filePath("caching.htm");
        // There is no active Form16 when the window opens without a document form, so the timer is
        // only stopped when one exists.
        if (auto* f = form())
            f->Timer1->stop(); // the manual is shown by the tests that want it
    }
    // Returns null when the active MDI child is not a Form16.
    Form16* form() const { return qobject_cast<Form16*>(main->ActiveForm()); }
    void closeAllDocuments()
    {
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList()) {
            // Saver is set on each document window before it is closed. The count check then
            // requires every close to have gone through.
            qobject_cast<DocumentWindow*>(sub->widget())->Saver = true;
            sub->close();
        }
        ASSERT_EQ(main->OpenDocumentCount(), 0);
    }
};

} // namespace

TEST_F(PreviewWindowTest, LoadPageWithoutPaneOpensTheNamedBrowserWithThePath)
{
    loadMain(false);
    const QString page = "<HTML><BODY>x</BODY></HTML>";
    // A browser given as a path with a space must be started unchanged as the program, with the
    // cache path as its single argument.
    for (const QString browser : {QStringLiteral("firefox"), QStringLiteral("/opt/Web Browser/run")}) {
        vbtest::RecordingLauncher launcher;
        main->BrowserName = browser;
        main->LoadPage(page);
        ASSERT_EQ(launcher.started.size(), 1u);
        EXPECT_EQ(launcher.started[0].program, browser);
        EXPECT_EQ(launcher.started[0].arguments, QStringList{cache});
        EXPECT_EQ(vbtest::ReadUtf8(cache), page);
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}

TEST_F(PreviewWindowTest, LoadPageWithoutPaneOrBrowserUsesTheDefaultAfterSayingSo)
{
    loadMain(false);
    // An empty name and "None" both mean no browser. One message box is shown, then the cache is
    // opened through launcher.opened rather than started as a program.
    for (const QString browser : {QString(), QStringLiteral("None")}) {
        vbtest::RecordingLauncher launcher;
        dialogs.boxes.clear();
        dialogs.answer(MsgResult::OK);
        main->BrowserName = browser;
        main->LoadPage("<P>page</P>");
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text,
                  "No specific browser specified in settings dialog box. Using default browser.");
        EXPECT_EQ(launcher.opened, QStringList{cache});
        EXPECT_TRUE(launcher.started.empty());
    }
}

TEST_F(PreviewWindowTest, MenuItemsBuildTheirPages)
{
    loadMain(false);
    main->BrowserName = "browser";
    struct Case {
        const char* item;
        QString page;
    };
    // Lesson items are numbered from 0 and show LessonText of the index plus one, so
    // mnuLessonItem(2) shows LessonText(3). Repeating the manual item writes the same page again.
    const Case cases[] = {
        {"mnuManualItem", Documentation::ManualText()},
        {"mnuLessonItem(0)", Documentation::LessonText(1)},
        {"mnuLessonItem(2)", Documentation::LessonText(3)},
        {"mnuManualItem", Documentation::ManualText()}, // a second time: the same page
        {"mnuLessonItem(5)", Documentation::LessonText(6)},
    };
    for (const Case& c : cases) {
        vbtest::RecordingLauncher launcher;
        ASSERT_TRUE(main->Dispatch(c.item)) << c.item;
        EXPECT_EQ(vbtest::ReadUtf8(cache), c.page) << c.item;
        // A fresh launcher is made per case, so each menu item must start exactly one program.
        EXPECT_EQ(launcher.started.size(), 1u) << c.item;
    }
}

TEST_F(PreviewWindowTest, W3CReferenceWithoutPane)
{
    loadMain(false);
    main->BrowserName = "None";
    dialogs.answer(MsgResult::OK);
    // Unlike LoadPage, the reference item with "None" only shows a message. It opens nothing and
    // writes no cache file.
    ASSERT_TRUE(main->Dispatch("mnuW3CItem"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "You Need To Pick A Browser!");
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(cache));

    main->BrowserName = "firefox";
    ASSERT_TRUE(main->Dispatch("mnuW3CItem"));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "firefox");
    ASSERT_EQ(launcher.started[0].arguments.size(), 1);
    // With a named browser, the reference is passed as one URL argument whose path is /MarkUp.
    EXPECT_EQ(QUrl(launcher.started[0].arguments[0]).path(), "/MarkUp");
}

TEST_F(PreviewWindowTest, LoadPageWithPaneAndNoDocumentOpensANewWindow)
{
    loadMain(true);
    closeAllDocuments();
    // NewNum is kept so the test can confirm that the new window does not advance untitled
    // numbering.
    const int newNum = main->NewNum;
    main->LoadPage(Documentation::ManualText());
    EXPECT_EQ(main->OpenDocumentCount(), 1);
    EXPECT_EQ(main->NewNum, newNum);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "New");
    // The manual is written with one CRLF appended and no scroll script.
    EXPECT_EQ(vbtest::ReadUtf8(cache), Documentation::ManualText() + "\r\n");
    // The pane is asked to load the cache file's local URL. Nothing goes to an external browser,
    // and the automatic preview stays off.
    EXPECT_EQ(f->WebBrowser1->page()->requestedUrl(), QUrl::fromLocalFile(cache));
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(PreviewWindowTest, ManualShownInTheActivePaneWhenTheOpeningTimerFires)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    // Typing arms Timer2, so Timer1 has a pending refresh to cancel.
    f->Text1->setText("<P>typed</P>"); // arms the automatic preview
    ASSERT_TRUE(f->Timer2->isActive());
    f->Timer1->start();
    // The handler is called directly instead of waiting for the interval. Timer1 was started first
    // so the test can see the handler stop it.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->Timer2->isActive()) << "a pending refresh would replace the manual";
    EXPECT_EQ(vbtest::ReadUtf8(cache), Documentation::ManualText() + "\r\n");
    EXPECT_EQ(f->WebBrowser1->page()->requestedUrl(), QUrl::fromLocalFile(cache));
    EXPECT_EQ(main->OpenDocumentCount(), 1);
}

TEST_F(PreviewWindowTest, ManualThatCannotBeWrittenAtOpeningIsLeftOutWithoutAMessage)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    // A folder named caching.htm makes the cache file impossible to write.
    ASSERT_TRUE(QDir(site.path()).mkdir("caching.htm"));
    f->Timer1->start();
    f->Timer1_Timer(); // a box here would fail the test
    EXPECT_TRUE(dialogs.boxes.empty());
    // Asked for explicitly, the same failure is reported.
    dialogs.answer(MsgResult::OK);
    // The same write failure, reached through the menu, must be reported in a box starting "Cannot
    // write the page".
    main->mnuManualItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Cannot write the page"));
}

TEST_F(PreviewWindowTest, FirstChangeArmsTheAutomaticPreviewLaterOnesDoNotRestartIt)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    f->Timer2->stop();
    int startsAndStops = 0;
    // The notifier counts every change of the timer's active state, and stays registered only
    // while watch lives.
    QPropertyNotifier watch =
        f->Timer2->bindableActive().addNotifier([&] { ++startsAndStops; });
    f->Text1->setText("<B>");
    EXPECT_TRUE(f->Timer2->isActive());
    EXPECT_EQ(startsAndStops, 1);
    startsAndStops = 0;
    for (const char* text : {"<B>x", "<B>xy", "<B>xy</B>"})
        f->Text1->setText(text);
    EXPECT_TRUE(f->Timer2->isActive());
    // Restarting a running QTimer resets its interval, so restarting on each keystroke would keep
    // pushing the preview back. Later edits must leave it untouched.
    EXPECT_EQ(startsAndStops, 0) << "a running timer was restarted by a later change";
}

TEST_F(PreviewWindowTest, RefreshRateOfNoSecondsLeavesTheAutomaticPreviewOff)
{
    // "0" (or a fraction that rounds to it) would make a timer that fires at every pass of
    // the event loop; the window keeps the automatic preview off instead.
    struct Case { const char* rate; bool armed; int interval; };
    // A rate of "7" gives a 7000 ms interval. "0" and "0.2" leave Timer2 off both at opening and
    // after an edit.
    for (const Case c : {Case{"0", false, 0}, Case{"0.2", false, 0}, Case{"7", true, 7000}}) {
        SaveSetting("Veltrane8", "Settings", "RefreshRate", c.rate);
        loadMain(true);
        Form16* f = form();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Timer2->isActive(), c.armed) << c.rate << " at opening";
        f->Text1->setText("<P>typed</P>");
        EXPECT_EQ(f->Timer2->isActive(), c.armed) << c.rate << " after a change";
        if (c.armed)
            EXPECT_EQ(f->Timer2->interval(), c.interval) << c.rate;
        // Each iteration loads a new main window. Saver is set on every document window so
        // main.reset() can destroy the old one before the next loadMain.
        for (auto* d : main->documentWindows())
            d->Saver = true;
        main.reset();
    }
}

// Timer2_Timer acts only when Check1 is ticked and the document has text. Then it writes
// PreviewPage with offset 0, shows it and stops the timer. Otherwise the timer keeps running.
TEST_F(PreviewWindowTest, AutomaticPreviewTick)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    f->Text1->setText("<P>auto</P>");
    f->Timer2->start();

    // Unticked: nothing happens and the timer keeps running.
    f->Timer2_Timer();
    EXPECT_TRUE(f->Timer2->isActive());
    EXPECT_FALSE(QFile::exists(cache));

    // Ticked with an empty document: the same.
    f->Check1->setChecked(true);
    f->Text1->setText("");
    f->Timer2_Timer();
    EXPECT_TRUE(f->Timer2->isActive());
    EXPECT_FALSE(QFile::exists(cache));

    // Ticked with text: the page is written and shown, and the timer stops.
    f->Text1->setText("<P>auto</P>");
    f->Timer2_Timer();
    // The page is written only after the pane answers a script call, so the test waits for Timer2
    // to stop.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !f->Timer2->isActive(); }));
    EXPECT_EQ(vbtest::ReadUtf8(cache), PreviewPage("<P>auto</P>", 0));
    EXPECT_EQ(f->WebBrowser1->page()->requestedUrl(), QUrl::fromLocalFile(cache));
}

TEST_F(PreviewWindowTest, PreviewButtonWritesThePageAndDropsAPendingRefresh)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);

    // Empty document: nothing written, nothing shown, the pending refresh dropped.
    f->Timer2->start();
    // TabStrip1Buttons[0] is the preview button. An empty document stops the pending refresh but
    // writes nothing and leaves the pane with no request.
    f->TabStrip1Buttons[0]->click();
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_FALSE(QFile::exists(cache));
    EXPECT_TRUE(f->WebBrowser1->page()->requestedUrl().isEmpty());

    f->Text1->setText("<HTML>\r\n<BODY>now</BODY>\r\n</HTML>");
    EXPECT_TRUE(f->Timer2->isActive());
    // TabStrip1_Click counts from 1, so index 1 acts like TabStrip1Buttons[0], 2 like the
    // multi-resolution button and 4 like the split button.
    f->TabStrip1_Click(1);
    EXPECT_FALSE(f->Timer2->isActive());
    ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(cache); }));
    EXPECT_EQ(vbtest::ReadUtf8(cache), PreviewPage("<HTML>\r\n<BODY>now</BODY>\r\n</HTML>", 0));
    EXPECT_EQ(f->WebBrowser1->page()->requestedUrl(), QUrl::fromLocalFile(cache));
    EXPECT_TRUE(dialogs.boxes.empty());
    // No strip button may be left looking pressed after the click.
    for (QToolButton* b : f->TabStrip1Buttons)
        EXPECT_FALSE(b->isDown());
}

TEST_F(PreviewWindowTest, PreviewPageKeepsTheGivenScrollPosition)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    f->Text1->setText("<P>long page</P>");
    // ShowPreviewPage writes the page with the given offset, shows it, and returns true when the
    // write succeeded.
    ASSERT_TRUE(f->ShowPreviewPage(640));
    EXPECT_EQ(vbtest::ReadUtf8(cache), PreviewPage("<P>long page</P>", 640));
    EXPECT_TRUE(vbtest::ReadUtf8(cache).endsWith("window.scrollTo(0,640)\r\n}</SCRIPT>\r\n"));
}

TEST_F(PreviewWindowTest, PreviewThatCannotBeWrittenSaysSo)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    // The page's name is taken by a folder, so the page cannot be written.
    ASSERT_TRUE(QDir(site.path()).mkdir("caching.htm"));
    f->Text1->setText("<P>x</P>");
    dialogs.answer(MsgResult::OK);
    f->TabStrip1_Click(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !dialogs.boxes.empty(); }));
    // The failure is shown as an OK-only box carrying the application's title.
    EXPECT_EQ(dialogs.boxes[0].text, "Trouble with IE");
    EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
}

TEST_F(PreviewWindowTest, MultiResolutionButtonNeedsText)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    // With an empty document, the multi-resolution button opens no dialog.
    f->TabStrip1_Click(2);
    EXPECT_TRUE(dialogs.modalShown.isEmpty());
    f->Text1->setText("<P>x</P>");
    QSize paneAtOpening;
    // The dialog's WebBrowser1 size is captured at the moment the modal dialog is shown, and must
    // be 640 by 480.
    dialogs.onModal = [&](QWidget* w) {
        paneAtOpening = w->findChild<QWebEngineView*>("WebBrowser1")->size();
    };
    f->TabStrip1_Click(2);
    EXPECT_EQ(dialogs.modalShown, QStringList{"MultiPreview"});
    EXPECT_EQ(paneAtOpening, QSize(640, 480));
}

TEST_F(PreviewWindowTest, SplitButtonTurnsTheLayout)
{
    // The saved layout starts vertical, so the first split click turns it horizontal.
    SaveSetting("Veltrane8", "Settings", "VerticalMain", "True");
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    // The form is sized so that both panes have room in either layout.
    f->resize(900, 600);
    f->TabStrip1_Click(4);
    EXPECT_FALSE(f->Vertical);
    // Horizontal puts the preview below the editor, and vertical puts it beside the editor.
    EXPECT_GT(f->WebBrowser1->y(), f->Text1->y()) << "preview below the editor";
    f->TabStrip1_Click(4);
    EXPECT_TRUE(f->Vertical);
    EXPECT_GT(f->WebBrowser1->x(), f->Text1->x()) << "preview beside the editor";
}

TEST_F(PreviewWindowTest, PaneRefusesNewWindowsAndStripShowsItsTips)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    auto* page = qobject_cast<PreviewWebPage*>(f->WebBrowser1->page());
    ASSERT_NE(page, nullptr);
    // The subclass only exposes the protected createWindow. For every window type it must return
    // nullptr, so the pane never opens new windows or tabs.
    struct Opener : PreviewWebPage {
        using PreviewWebPage::createWindow;
    } opener;
    for (auto type : {QWebEnginePage::WebBrowserWindow, QWebEnginePage::WebBrowserTab,
                      QWebEnginePage::WebDialog, QWebEnginePage::WebBrowserBackgroundTab})
        EXPECT_EQ(opener.createWindow(type), nullptr);

    const QStringList tips = {
        "Previews the HTML Document", "Opens Multi-Resolution Preview",
        "Launches Visual VL, a WYSIWYG editor.",
        "Shifts Between A Vertical and Horizontal Split of the Editing and Preview Panes."};
    // The four tips come in button order: preview, multi-resolution, the visual editor, split.
    ASSERT_EQ(f->TabStrip1Buttons.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->TabStrip1Buttons[i]->toolTip(), tips[i]);
    EXPECT_FALSE(f->Check1->isChecked());
}

TEST_F(PreviewWindowTest, DocumentButtonPreviewsInTheExternalBrowser)
{
    // The same external preview is checked with and without a pane. Each iteration ends with
    // TearDown and removes the cache so the next one starts empty.
    for (const bool useIE : {false, true}) {
        SCOPED_TRACE(useIE);
        loadMain(useIE);
        dialogs.boxes.clear();
        // This local launcher hides the fixture's one for the current iteration.
        vbtest::RecordingLauncher launcher;
        main->BrowserName = "firefox";

        dialogs.answer(MsgResult::OK);
        main->PreviewInExternalBrowser();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        // An empty document gives only the message box: nothing is launched or written.
        EXPECT_EQ(dialogs.boxes[0].text, "There is nothing to show!");
        EXPECT_TRUE(launcher.started.empty());
        EXPECT_FALSE(QFile::exists(cache));

        main->ActiveForm()->Text1->setText("<P>as typed</P>\r\n");
        main->PreviewInExternalBrowser();
        // The external preview writes the text exactly as typed, with no scroll script added.
        EXPECT_EQ(vbtest::ReadUtf8(cache), "<P>as typed</P>\r\n");
        ASSERT_EQ(launcher.started.size(), 1u);
        EXPECT_EQ(launcher.started[0].program, "firefox");
        EXPECT_EQ(launcher.started[0].arguments, QStringList{cache});
        TearDown();
        QFile::remove(cache);
    }
}

namespace {

// Runs a script in the pane and waits for its answer.
QVariant RunInPane(QWebEngineView* view, const QString& script)
{
    // result stays an invalid QVariant if the deadline passes before the callback runs.
    QVariant result;
    bool answered = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        answered = true;
    });
    ProcessEventsUntil([&] { return answered; });
    return result;
}

} // namespace

TEST_F(PreviewWindowTest, PreviewKeepsWhereThePaneWasScrolled)
{
    loadMain(true);
    Form16* f = form();
    ASSERT_NE(f, nullptr);
    f->resize(900, 600);
    QString doc = "<HTML><BODY>\r\n";
    // 300 paragraphs make the page taller than the 600-pixel form, so the pane can scroll.
    for (int i = 0; i < 300; ++i)
        doc += QStringLiteral("<P>line %1</P>\r\n").arg(i);
    doc += "</BODY></HTML>";
    f->Text1->setText(doc);

    bool loaded = false;
    QObject::connect(f->WebBrowser1, &QWebEngineView::loadFinished, [&] { loaded = true; });
    f->TabStrip1_Click(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded; }));
    // Scroll after the page's own scroll script has run: a timer set later fires later.
    RunInPane(f->WebBrowser1,
              "setTimeout(function() { window.scrollTo(0, 700); document.title = 'moved'; }, 5)");
    ASSERT_TRUE(ProcessEventsUntil(
        [&] { return RunInPane(f->WebBrowser1, "document.title").toString() == "moved"; }));
    ASSERT_EQ(RunInPane(f->WebBrowser1, "Math.round(window.scrollY)").toInt(), 700);

    // The next preview is written with the offset and returns there.
    loaded = false;
    // A blank is appended so the document differs from the one already shown.
    f->Text1->setText(doc + " ");
    f->TabStrip1_Click(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded; }));
    // The second preview carries the pane's 700 offset in its script, and the pane must return
    // there.
    EXPECT_TRUE(vbtest::ReadUtf8(cache).contains("window.scrollTo(0,700)\r\n"));
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return RunInPane(f->WebBrowser1, "Math.round(window.scrollY)").toInt() == 700; }));

    // Over the manual, the preview starts at the top.
    loaded = false;
    main->LoadPage(Documentation::ManualText());
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded; }));
    RunInPane(f->WebBrowser1, "window.scrollTo(0, 300)");
    // The pane now shows the manual's title, so its 300 offset must be ignored and the next
    // preview written with offset 0.
    ASSERT_EQ(RunInPane(f->WebBrowser1, "document.title").toString(), "Veltrane 8.0 Manual");
    loaded = false;
    f->TabStrip1_Click(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded; }));
    EXPECT_TRUE(vbtest::ReadUtf8(cache).contains("window.scrollTo(0,0)\r\n"));
}

TEST_F(PreviewWindowTest, PageThatCannotBeWrittenIsReportedAndNotOpened)
{
    loadMain(false);
    main->BrowserName = "firefox";
    // The folder blocks the cache file. Without a pane, the failure names the path and no browser
    // is started or opened.
    ASSERT_TRUE(QDir(site.path()).mkdir("caching.htm"));
    dialogs.answer(MsgResult::OK);
    main->LoadPage("<P>x</P>");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Cannot write the page " + cache));
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}
