/*
 * Tests start-up of the main window, either through the splash's two timer ticks or through the
 * fixture's load(), with settings stored beforehand to pick each path. Each test seeds the
 * settings store, starts the program, then checks three things: the message boxes that dialogs
 * recorded, the settings written back, and the state of the MDIform1 window and its active
 * document. Answers queued with dialogs.answer are used in the order the boxes come up, as the
 * unwritable-store test shows with an OK and then a No. Start::SystemFonts is swapped for a fixed
 * list and set back to an empty list, so later tests see a predictable font cache.
 */
#include "support/Files.h"
#include "app/DesktopEntry.h"
#include "app/MDIform1.h"
#include "app/SplashWindow.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/PlainDocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "tools/TipsDialog.h"
#include "support/RecordingMarkupHost.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace vb;
using vbtest::MainWindowTest;

namespace {
// Runs the splash's two timer ticks as start-up does and takes the loaded main window.
void startThroughSplash(std::unique_ptr<MDIform1>& main, const QString& programPath = "/usr/bin/VL8A")
{
    // The splash gets an empty first argument and the program path; the first-start test passes a
    // path containing a space to show that start-up still succeeds with it.
    Start splash("", programPath);
    // Order matters: the registration test stops after Timer1_Timer and finds Timer2 still active,
    // so the main window is taken only after both ticks.
    splash.Timer1_Timer();
    splash.Timer2_Timer();
    // The unique_ptr takes the pointer that mainWindow returns, so the window is deleted when the
    // test resets main or the fixture ends.
    main.reset(splash.mainWindow());
}

// A user who has answered the start-up questions before.
void storeEarlierAnswers()
{
    // UseIE "No" means the browser question is already answered, and RegAdded "True" means
    // start-up does not write the desktop entry again.
    SaveSetting("Vx8", "Extras", "UseIE", "No");
    SaveSetting("Vx8", "Extras", "RegAdded", "True");
    // ShowStart sits under a different top key from the two above; "no" keeps the tips dialog from
    // opening at start.
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
}

} // namespace

TEST_F(MainWindowTest, FirstStartAsksWritesAndShows)
{
    // The fonts are given unsorted so the test can see the cache written in order: Zapf, Arial,
    // Mono are stored as 0 Arial, 1 Mono, 2 Zapf.
    Start::SystemFonts = [] { return QStringList{"Zapf", "Arial", "Mono"}; };
    // The single queued Yes answers the one question asked, and it is stored as UseIE "Yes".
    dialogs.answer(MsgResult::Yes);
    startThroughSplash(main, "/opt/velt rane/VL8A");

    // Exactly one box is expected: on a first start only the browser question is asked.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Is Internet Explorer 5.0 or higher installed on your system?");
    EXPECT_EQ(dialogs.boxes[0].title, "Important");
    EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(GetSetting("Vx8", "Extras", "UseIE"), "Yes");
    EXPECT_EQ(GetSetting("Vx8", "Extras", "RegAdded"), "True");
    // Registration both records RegAdded and creates the desktop entry file in
    // DesktopEntryFolder().
    EXPECT_TRUE(QFile::exists(DesktopEntryFolder() + "/veltrane8.desktop"));

    // Font cache rewritten in sorted order.
    EXPECT_EQ(GetSetting("Vx8", "Fonts", "Number"), "3");
    // Index 0 holding Arial and index 2 holding Zapf shows the three names were sorted before
    // being stored.
    EXPECT_EQ(GetSetting("Vx8", "Fonts", "0"), "Arial");
    EXPECT_EQ(GetSetting("Vx8", "Fonts", "2"), "Zapf");

    ASSERT_TRUE(main);
    // UseIE true is what gives a Form16 document and an enabled mnuVisualItem; the next test shows
    // that a stored "No" gives a Form26 document instead.
    EXPECT_TRUE(main->UseIE);
    // The maximised document's caption joins the program's, as in any multiple-document frame.
    EXPECT_EQ(main->windowTitle(), "Veltrane 8.0 - [New 1]");
    EXPECT_EQ(main->panelText(1), "File Size");
    EXPECT_EQ(main->panelText(3), "Message");
    // qobject_cast gives null when the active form is not a Form16, so the ASSERT stops the test
    // before doc is dereferenced.
    auto* doc = qobject_cast<Form16*>(main->ActiveForm());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Caption(), "New 1");
    EXPECT_TRUE(doc->IsUntitled());
    EXPECT_TRUE(doc->Saver);
    // NewNum and the text of Text5 both read 1 with the one untitled document; the tree tests set
    // Text5 to "0" to make double-clicks insert nothing.
    EXPECT_EQ(main->NewNum, 1);
    EXPECT_EQ(main->Text5->text(), "1");
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_TRUE(main->menuItem("mnuVisualItem")->isEnabled());
    for (const char* item : {"mnuToolBarItem", "mnuSetWebItem", "mnuColorBarItem", "mnuCustomItem"})
        EXPECT_TRUE(main->menuItem(item)->isChecked()) << item;
    EXPECT_FALSE(main->Picture11->isHidden());
    // No folder is stored on a first start, so the website folder is the home folder; a stored
    // folder that does not exist falls back the same way.
    EXPECT_EQ(main->WebsiteFolder(), QDir::homePath());
    for (const QString& r : main->RecentFiles)
        EXPECT_EQ(r, "");
    // modalShown lists the object names of modal dialogs shown; with ShowStart never stored, the
    // tips dialog opens just as it does for "yes".
    EXPECT_EQ(dialogs.modalShown, QStringList{"Didyouknow"});
    // Restored so tests that never set SystemFonts see an empty list instead of this one.
    Start::SystemFonts = [] { return QStringList(); };
}

TEST_F(MainWindowTest, StoredAnswersAreNotAskedAgainAndNoSelectsTheEditorOnlyWindow)
{
    // With all three earlier answers stored, no box appears, no desktop entry is written and no
    // tips are shown.
    storeEarlierAnswers();
    startThroughSplash(main);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(main->UseIE);
    // The stored "No" selects the Form26 window, and with it mnuVisualItem is disabled.
    EXPECT_NE(qobject_cast<Form26*>(main->ActiveForm()), nullptr);
    EXPECT_FALSE(main->menuItem("mnuVisualItem")->isEnabled());
    EXPECT_FALSE(QFile::exists(DesktopEntryFolder() + "/veltrane8.desktop"));
    EXPECT_TRUE(dialogs.modalShown.isEmpty());
}

TEST_F(MainWindowTest, FontCacheIsUsedWhenTheCountIsUnchanged)
{
    storeEarlierAnswers();
    // The cached count, 2, matches the two system fonts, so the cached names are used even though
    // they differ from the real ones.
    SaveSetting("Vx8", "Fonts", "Number", "2");
    SaveSetting("Vx8", "Fonts", "0", "Cached A");
    SaveSetting("Vx8", "Fonts", "1", "Cached B");
    Start::SystemFonts = [] { return QStringList{"Real 1", "Real 2"}; };
    startThroughSplash(main);
    ASSERT_EQ(main->List6->count(), 2);
    EXPECT_EQ(main->List6->item(0)->text(), "Cached A");
    // The cache is not rewritten: entry 1 still holds the cached name rather than "Real 2".
    EXPECT_EQ(GetSetting("Vx8", "Fonts", "1"), "Cached B");
    Start::SystemFonts = [] { return QStringList(); };
}

TEST_F(MainWindowTest, StoredPlacementStates)
{
    // Only "0" restores the stored placement, "1" minimises and "2" maximises; any other value,
    // whether not a number ("abc") or out of range ("7"), ends maximised.
    struct Case { const char* state; bool minimized, maximized, placed; };
    const Case cases[] = {{"0", false, false, true}, {"1", true, false, false}, {"2", false, true, false},
                          {"abc", false, true, false}, {"7", false, true, false}};
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    for (const Case& c : cases) {
        SaveSetting("Vx8", "Previous", "WindowState", c.state);
        SaveSetting("Vx8", "Previous", "Top", "1500");
        SaveSetting("Vx8", "Previous", "Left", "3000");
        SaveSetting("Vx8", "Previous", "Width", "9000");
        SaveSetting("Vx8", "Previous", "Height", "6000");
        // The stored Width of 9000 and Height of 6000 are expected back as 600 by 400, one
        // fifteenth of each, and only in the placed case.
        load();
        EXPECT_EQ(main->isMinimized(), c.minimized) << c.state;
        EXPECT_EQ(main->isMaximized(), c.maximized) << c.state;
        if (c.placed) {
            EXPECT_EQ(main->width(), 600) << c.state;
            EXPECT_EQ(main->height(), 400) << c.state;
        }
        // Each case starts from a fresh window; the placement keys are written again before each
        // load.
        main.reset();
    }
}

TEST_F(MainWindowTest, ImageExtensionList)
{
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    struct Case { const char* count; QStringList expected; };
    // Count absent, "-1" or "2.5" gives the built-in five extensions, while "0" and "abc" give an
    // empty list.
    const QStringList design = {".bmp", ".jpg", ".gif", ".png", ".wrl"};
    // With Count "2", entries 0 and 1 are read; only entry 0 is stored, and the missing entry 1
    // comes back as "-1".
    const Case cases[] = {{nullptr, design}, {"-1", design}, {"0", {}}, {"2", {".svg", "-1"}},
                          {"abc", {}}, {"2.5", design}};
    SaveSetting("Veltrane8", "Graphics", "0", ".svg");
    for (const Case& c : cases) {
        // Nothing clears Count between cases, so the absent case must run first, before any value
        // is written; each later case overwrites the one before.
        if (c.count)
            SaveSetting("Veltrane8", "Graphics", "Count", c.count);
        load();
        QStringList got;
        for (int i = 0; i < main->List4->count(); ++i)
            got << main->List4->item(i)->text();
        EXPECT_EQ(got, c.expected) << (c.count ? c.count : "absent");
        main.reset();
    }
}

TEST_F(MainWindowTest, MalformedStoredValuesFallBack)
{
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    // Every value written here is malformed. RefreshRate "lots" gives 7 and Tables "red" gives
    // Color1 0. A Top of "x" with a hugely negative Width still gives a window of positive width,
    // and a missing folder gives the home folder.
    SaveSetting("Veltrane8", "Settings", "RefreshRate", "lots");
    SaveSetting("Veltrane8", "Colors", "Tables", "red");
    SaveSetting("Vx8", "Previous", "WindowState", "0");
    SaveSetting("Vx8", "Previous", "Top", "x");
    SaveSetting("Vx8", "Previous", "Width", "-99999999");
    SaveSetting("Veltrane8", "Direct", "FilePath", "/no/such/folder");
    load();
    EXPECT_EQ(main->RefreshRate, 7);
    EXPECT_EQ(main->Color1, 0);
    EXPECT_GT(main->width(), 0);
    EXPECT_EQ(main->WebsiteFolder(), QDir::homePath());
}

TEST_F(MainWindowTest, CommandLinePaths)
{
    QTemporaryDir dir;
    const QString spaced = vbtest::WriteBytes(dir.path() + "/my page.htm", "<P>x</P>\n");
    const QString news = vbtest::WriteBytes(dir.path() + "/News.htm", "<B>n</B>\n");
    // ShowStart "yes" would open the tips at start; the cases below show that opening a file
    // suppresses them and a failed open does not.
    SaveSetting("Veltrane8", "Startup", "ShowStart", "yes");

    load(false, spaced);
    EXPECT_EQ(main->ActiveForm()->Caption(), spaced);
    // The file's LF line ending arrives in the editor as CRLF.
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), "<P>x</P>\r\n");
    EXPECT_TRUE(main->ActiveForm()->Saver);
    EXPECT_TRUE(dialogs.modalShown.isEmpty()); // not empty: no tips
    main.reset();

    // Quotes are part of the path: the load fails, saying which file and why, and the tips
    // follow the empty document.
    dialogs.answer(MsgResult::OK);
    // The quote characters are kept as part of the name, so no such file exists.
    load(false, "\"" + spaced + "\"");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The message wraps the given name, including its own quotes, in another pair of quotes and
    // ends with the system's error text.
    EXPECT_EQ(dialogs.boxes[0].text, "Cannot open \"\"" + spaced + "\"\": No such file or directory");
    EXPECT_EQ(main->ActiveForm()->Caption(), "New 1");
    EXPECT_TRUE(main->ActiveForm()->IsUntitled());
    EXPECT_EQ(main->ActiveForm()->Text1->Text(), "");
    EXPECT_EQ(dialogs.modalShown, QStringList{"Didyouknow"});
    main.reset();
    // Cleared so the size check below counts only the box from the close query.
    dialogs.boxes.clear();

    // A file whose name starts with "New" is still a file.
    load(false, news);
    DocumentWindow* doc = main->ActiveForm();
    EXPECT_FALSE(doc->IsUntitled());
    // The document has a real file name, so even with its text emptied, closing asks whether to
    // save; the answer No lets Form_QueryUnload return true.
    doc->Text1->setText("");
    dialogs.answer(MsgResult::No);
    EXPECT_TRUE(doc->Form_QueryUnload()); // asks, although the text is empty
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// A FIFO, a folder or a file that is not text, named on the command line: the program starts
// at once with "New 1" empty, after a message or a question; nothing blocks on the FIFO.
TEST_F(MainWindowTest, CommandLineFilesThatAreNoDocuments)
{
    QTemporaryDir dir;
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    // fired() is checked at the very end to show that start-up never waited on the pipe.
    vbtest::FifoWatchdog fifo(dir.path() + "/pipe.htm");
    ASSERT_TRUE(fifo.made());
    // The explicit length of 10 keeps the embedded zero bytes that a plain string literal would
    // cut off.
    const QString binary = vbtest::WriteBytes(dir.path() + "/image.htm", QByteArray("GIF89a\0\0\1\0", 10));
    // Mixed CRLF and LF endings: this file opens, but only after a message about line endings.
    const QString mixed = vbtest::WriteBytes(dir.path() + "/mixed.htm", "<P>\r\n</P>\n<BR>\n");
    struct Case { QString file; MsgButtons buttons; const char* said; bool opens; };
    const Case cases[] = {
        {dir.path() + "/pipe.htm", MsgButtons::OK, "not a regular file", false},
        {dir.path(), MsgButtons::OK, "It is a folder", false},
        {binary, MsgButtons::YesNo, "saving it will change the file", false},
        {mixed, MsgButtons::OK, "every line will end in LF", true},
    };
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        // The binary file gets a Yes/No question, answered No so it is not opened; the others get
        // an OK box.
        dialogs.answer(c.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK);
        load(false, c.file);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(dialogs.boxes[0].buttons, c.buttons);
        EXPECT_TRUE(dialogs.boxes[0].text.contains("\"" + c.file + "\"")) << dialogs.boxes[0].text.toStdString();
        EXPECT_TRUE(dialogs.boxes[0].text.contains(c.said)) << dialogs.boxes[0].text.toStdString();
        // Of the four cases, only the mixed-ending file becomes the active document; the rest
        // leave "New 1".
        EXPECT_EQ(main->ActiveForm()->Caption(), c.opens ? c.file : QString("New 1"));
        EXPECT_EQ(main->Text5->text(), "1");
        EXPECT_TRUE(main->ActiveForm()->Saver);
        EXPECT_TRUE(main->isVisible());
        main.reset();
    }
    EXPECT_FALSE(fifo.fired()) << "start-up blocked on the FIFO";
}

TEST_F(MainWindowTest, TipsFollowShowStartExactly)
{
    struct Case { const char* value; bool atStart; bool ticked; };
    // At start only the exact lower-case "yes" shows the tips, yet the dialog's box is ticked for
    // "Yes" and "YES" too, so the two checks compare differently.
    const Case cases[] = {{"yes", true, true}, {"Yes", false, true}, {"YES", false, true}, {"no", false, false}};
    for (const Case& c : cases) {
        SaveSetting("Veltrane8", "Startup", "ShowStart", c.value);
        dialogs.modalShown.clear();
        load();
        EXPECT_EQ(dialogs.modalShown.size(), c.atStart ? 1 : 0) << c.value;
        bool ticked = false;
        dialogs.modalShown.clear();
        // onModal runs while the dialog is shown, so the checkbox is read before the dialog
        // closes; the cast assumes the modal widget is the tips dialog.
        dialogs.onModal = [&](QWidget* w) { ticked = static_cast<Didyouknow*>(w)->Check1->isChecked(); };
        // The menu command opens the tips whatever ShowStart holds.
        main->mnuDidYouKnow_Click();
        EXPECT_EQ(dialogs.modalShown, QStringList{"Didyouknow"}) << c.value;
        EXPECT_EQ(ticked, c.ticked) << c.value;
        dialogs.onModal = nullptr;
        main.reset();
    }
}

TEST(Didyouknow, ShowsATipAndWritesTheStartupChoice)
{
    vbtest::TempSettings temp;
    vbtest::RecordingMarkupHost host;
    Didyouknow dlg(host);
    // There are twelve tips; the label opens on one of them, and the last is compared word for
    // word.
    EXPECT_EQ(Didyouknow::Tips().size(), 12);
    EXPECT_TRUE(Didyouknow::Tips().contains(dlg.Label2->text()));
    EXPECT_EQ(Didyouknow::Tips().at(11),
              "The editing and preview panes can now be divided horizontally or vertically, and both are resizable.  (IE)");
    // Each click writes the setting at once: from the initial state the first click stores "no"
    // and the second stores "yes" again.
    dlg.Check1->click();
    EXPECT_EQ(GetSetting("Veltrane8", "Startup", "ShowStart"), "no");
    dlg.Check1->click();
    EXPECT_EQ(GetSetting("Veltrane8", "Startup", "ShowStart"), "yes");
    dlg.Command2_Click();
    // After Command2_Click the label still holds one of the twelve tips.
    EXPECT_TRUE(Didyouknow::Tips().contains(dlg.Label2->text()));
}

TEST(DesktopEntry, ExecLineQuotesThePathAndPassesTheFile)
{
    struct Case { const char* path; const char* exec; };
    // The path is quoted. Inside the quotes, a double quote, dollar or backtick gets a backslash,
    // which the desktop entry format then doubles. A percent sign is doubled so that %f stays the
    // only field code.
    const Case cases[] = {
        {"/usr/bin/VL8A", R"(Exec="/usr/bin/VL8A" %f)"},
        {"/opt/my apps/VL8A", R"(Exec="/opt/my apps/VL8A" %f)"},
        {"/opt/a\"b$c`d/VL8A", R"(Exec="/opt/a\\"b\\$c\\`d/VL8A" %f)"},
        {"/opt/100%/VL8A", R"(Exec="/opt/100%%/VL8A" %f)"},
    };
    for (const Case& c : cases) {
        const QString text = DesktopEntryText(c.path);
        EXPECT_TRUE(text.contains(QString(c.exec) + "\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("Name=Veltrane 8.0\n"));
        EXPECT_TRUE(text.contains("MimeType=text/html;\n"));
        EXPECT_TRUE(text.contains("Name=Edit with Veltrane 8.0\n"));
    }
}

TEST_F(MainWindowTest, FailedRegistrationIsRetriedNextStart)
{
    // The applications folder cannot be created: a file stands in its place.
    QTemporaryDir data;
    // A plain file named applications stops the applications folder from being created.
    vbtest::WriteBytes(data.path() + "/applications", "not a folder");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    // Pointing XDG_DATA_HOME at the temporary folder makes the desktop entry land there; the old
    // value is put back at the end.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    SaveSetting("Vx8", "Extras", "UseIE", "No");
    SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    Start splash("", "/usr/bin/VL8A");
    splash.Timer1_Timer();
    // The fourth argument is the default returned when the key is absent; RegAdded is never set to
    // "True", so the next start tries again.
    EXPECT_EQ(GetSetting("Vx8", "Extras", "RegAdded", "False"), "False");
    // Start-up goes on after the failed registration: the second tick is still pending.
    EXPECT_TRUE(splash.Timer2->isActive());
    qputenv("XDG_DATA_HOME", old);
}

// A settings store that cannot be written is said once at start-up, before the question
// that, unstored, will come back at every start.
TEST_F(MainWindowTest, ASettingsStoreThatCannotBeWrittenIsSaidOnce)
{
    struct Case { const char* name; std::function<void(const QString&)> spoil; };
    std::vector<Case> cases = {
        {"the folder is a file", [](const QString& folder) { vbtest::WriteBytes(folder, "not a folder"); }},
    };
    // The read-only case is added only when not running as root.
    if (::geteuid() != 0) // permissions do not bind root
        cases.push_back({"the folder is read-only", [](const QString& folder) {
                             QDir().mkpath(folder);
                             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                         }});
    for (const Case& c : cases) {
        vbtest::TempSettings spoilt;
        // Each case spoils the settings folder while its own TempSettings is in scope.
        c.spoil(SettingsFolder());
        dialogs.boxes.clear();
        // Two answers are queued: OK for the warning about the store, then No for the browser
        // question that follows it.
        dialogs.answer(MsgResult::OK);
        dialogs.answer(MsgResult::No);
        startThroughSplash(main);
        ASSERT_EQ(dialogs.boxes.size(), 2u) << c.name;
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Settings cannot be saved: ")) << c.name;
        EXPECT_TRUE(dialogs.boxes[0].text.contains(SettingsFolder())) << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::OK);
        EXPECT_EQ(dialogs.boxes[1].title, "Important");
        ASSERT_TRUE(main);
        main.reset();
        // Write permission is given back so the next case and the clean-up can work in the folder.
        QFile::setPermissions(SettingsFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A store that can be written says nothing.
    dialogs.boxes.clear();
    // The spoilt stores are gone by now; with the earlier answers stored, a normal start shows no
    // box at all.
    storeEarlierAnswers();
    startThroughSplash(main);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(Start, FontNamesDropTheFoundryAndRepeat)
{
    // A trailing bracketed part is dropped and repeated names keep their first place, so "Nimbus
    // Sans" appears once; a name with an unclosed bracket is kept whole.
    EXPECT_EQ(FontFamilyNames({"Nimbus Sans [urw]", "Nimbus Sans [UKWN]", "DejaVu Sans", "Odd [name"}),
              (QStringList{"Nimbus Sans", "DejaVu Sans", "Odd [name"}));
}

TEST(Start, SplashShowsTheProgramAndItsThanks)
{
    vbtest::TempSettings temp;
    Start splash("", "/usr/bin/VL8A");
    QStringList shown;
    for (const QLabel* l : splash.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            shown << l->text();
    // Only labels with text count, in the order findChildren returns them.
    EXPECT_EQ(shown, (QStringList{"Veltrane 8.0", "Thank you for coding with us."}));
}

// A page named on the command line is coloured once at start-up, and ends as a whole-page
// run colours it.
TEST_F(MainWindowTest, ACommandLinePageStartsColoured)
{
    QTemporaryDir dir;
    const QString page = vbtest::WriteBytes(dir.path() + "/page.htm", "<P>x <A HREF=y>z</A></P>\n<!-- c -->\n");
    load(false, page);
    vb::RichTextBox* box = main->ActiveForm()->Text1;
    const QString text = box->Text();
    // The colour of each character after the load is recorded one selection at a time, to compare
    // with a whole-page run.
    std::vector<std::optional<QColor>> colours;
    for (int i = 0; i < box->Length(); ++i) {
        box->setSelection(i, 1);
        colours.push_back(box->SelColor());
    }
    // Resetting the text clears the colours; with TextStart and TextLength at 0, Smartcolor
    // colours the whole page.
    box->setText(text);
    main->TextStart = main->TextLength = 0;
    main->Smartcolor();
    for (int i = 0; i < box->Length(); ++i) {
        box->setSelection(i, 1);
        EXPECT_EQ(box->SelColor(), colours[size_t(i)]) << i;
    }
    // Index 0 is the '<' of the first tag and index 4 comes after that tag, so a page left
    // uncoloured would fail here.
    EXPECT_NE(colours.front(), colours[1 + 1 + 1 + 1]) << "the tag and the text differ";
    main->ActiveForm()->Saver = true;
}
