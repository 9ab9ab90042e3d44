/*
 * Tests menu commands of the main window. Shortcut keys reach menu actions before the focused
 * editor and follow their menu's enabled state. The menu bar and Window menu are built as
 * expected, toolbar tabs pop up menus whose items insert snippets or run dialog commands, the
 * custom bar inserts texts stored in settings, and the accessory items start a program found on
 * the path or show a message box. Most tests swap real handlers for recorders through record, then
 * compare the recorded names in ran.
 */
#include "app/ButtonStrip.h"
#include "app/MDIform1.h"
#include "app/MenuBarBuilder.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// Exported by Qt; the shortcut part of a key press, as the windowing system delivers it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

using namespace vb;
using vbtest::MainWindowTest;

// Lets gtest print QString and QStringList values readably in failure messages, joining list
// entries with " | ".
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace {

// Multi-line snippets are expected with CRLF line breaks.
const QString CRLF = QStringLiteral("\r\n");

// A key press as the user makes it: shortcuts first, then the focused widget.
void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = QString())
{
    // When a shortcut takes the key, no KeyPress reaches the target, just as with real delivery.
    // Otherwise press and release go straight to the target.
    if (qt_sendShortcutOverrideEvent(target, 0, key, mods, text, false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

class MenuCommands : public MainWindowTest {
protected:
    QStringList ran;

    MDIform1& start()
    {
        SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        MDIform1& w = load();
        return w;
    }
    // Replaces a command's handler with one that records it.
    void record(const QString& name)
    {
        // The real command no longer runs; only the name is appended to ran.
        main->onCommand(name, [this, name] { ran << name; });
    }
    // Assumes an active document window exists.
    RichTextBox* editor() { return main->ActiveForm()->Text1; }
    void setEditor(const QString& text, int selStart, int selLength)
    {
        editor()->setText(text);
        editor()->setSelStart(selStart);
        editor()->setSelLength(selLength);
    }
};

TEST_F(MenuCommands, MenuShortcutsReachTheMainWindowBeforeTheEditor)
{
    start();
    main->show();
    // Shown and active so the main window's shortcuts are live while the editor has focus.
    QApplication::setActiveWindow(main.get());
    const std::pair<QKeyCombination, const char*> keys[] = {
        {Qt::Key_F1, "mnuManualItem"},           {Qt::Key_F2, "mnuSaveregItem"},
        {Qt::Key_F3, "mnuFindItem"},             {Qt::Key_F4, "mnuUndoItem"},
        {Qt::Key_F5, "mnuRedoItem"},             {Qt::CTRL | Qt::Key_T, "mnuToolBarItem"},
        {Qt::CTRL | Qt::Key_C, "mnuColorBarItem"}, {Qt::CTRL | Qt::Key_B, "mnuCustomItem"},
        {Qt::CTRL | Qt::Key_W, "mnuSetWebItem"}};
    for (const auto& [key, name] : keys)
        record(name);
    // The clipboard is preset so that Ctrl+C copying in the editor would show up as a changed
    // clipboard instead of a colour bar toggle.
    QApplication::clipboard()->setText("kept");
    for (const auto& [key, name] : keys) {
        ran.clear();
        // Selecting all of "abc" means any key the editor took as typing or cutting would change
        // the text.
        setEditor("abc", 0, 3);
        editor()->setFocus();
        pressKey(editor(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(ran, QStringList{name}) << name;
        EXPECT_EQ(editor()->Text(), "abc") << name;
        EXPECT_EQ(QApplication::clipboard()->text(), "kept") << name << ": the editor copied";
    }
    // Other keys still reach the editor.
    ran.clear();
    // Caret at the end with nothing selected: a plain x is no shortcut and is appended, giving
    // "abcx".
    setEditor("abc", 3, 0);
    pressKey(editor(), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(editor()->Text(), "abcx");
}

// A disabled menu takes its items' shortcuts with it: with no document open the Edit
// menu is off, so F3, F4 and F5 do nothing, while Help's and View's keys still work.
TEST_F(MenuCommands, ShortcutsFollowTheirMenusEnabledState)
{
    start();
    main->show();
    QApplication::setActiveWindow(main.get());
    const struct { QKeyCombination key; const char* name; bool withoutDocument; } keys[] = {
        {Qt::Key_F1, "mnuManualItem", true},     {Qt::Key_F2, "mnuSaveregItem", false},
        {Qt::Key_F3, "mnuFindItem", false},      {Qt::Key_F4, "mnuUndoItem", false},
        {Qt::Key_F5, "mnuRedoItem", false},      {Qt::CTRL | Qt::Key_W, "mnuSetWebItem", true}};
    for (const auto& k : keys)
        record(k.name);

    // Closing every document sets the count to "0", which disables the Edit menu and the other
    // gated items.
    main->mnuCloseAll_Click();
    ASSERT_EQ(main->Text5->text(), "0");
    for (const auto& k : keys) {
        ran.clear();
        pressKey(main->mdiArea, k.key.key(), k.key.keyboardModifiers());
        // Only F1 and Ctrl+W still fire. The F2 to F5 items sit under menus disabled at count "0".
        EXPECT_EQ(ran, k.withoutDocument ? QStringList{k.name} : QStringList{}) << k.name;
    }

    main->NewDocumentWindow();
    // A new window plus the count set to 1 re-enables the gated menus, so all six keys reach their
    // commands.
    main->setOpenDocumentCount(1);
    for (const auto& k : keys) {
        ran.clear();
        pressKey(editor(), k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(ran, QStringList{k.name}) << k.name << " with a document open";
    }
    // The menu shows the key again once it is usable.
    EXPECT_EQ(main->menuItem("mnuFindItem")->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(MenuCommands, MenuBarHoldsTheMainWindowsActions)
{
    start();
    QMenu* edit = main->menuItem("mnuEdit")->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(main->menuItem("mnuCutItem")));
    EXPECT_TRUE(main->menuBar()->actions().contains(main->menuItem("mnuHelp")));
    QMenu* headings = main->menuItem("mnuHeadingsItem")->menu();
    ASSERT_NE(headings, nullptr);
    EXPECT_EQ(headings->actions().value(2), main->menuItem("mnuHItem(2)"));
    // The document window's right-click menu is the tree's editing pop-up.
    EXPECT_EQ(main->menuItem("mnuPop")->menu()->actions().value(0), main->menuItem("mnuPopUndo"));
}

TEST_F(MenuCommands, WindowMenuListsTheOpenDocuments)
{
    start();
    QMenu* window = main->menuItem("mnuWindow")->menu();
    ASSERT_NE(window, nullptr);
    // The second aboutToShow must rebuild the list rather than append to it, so both passes see
    // five entries ending with the open document.
    for (int pass = 0; pass < 2; ++pass) { // listing twice does not repeat the entries
        emit window->aboutToShow();
        QStringList texts;
        for (QAction* a : window->actions())
            if (!a->isSeparator())
                texts << a->text();
        EXPECT_EQ(texts, (QStringList{"&Cascade Child Forms", "&Tile Child Forms Horizontally",
                                      "Tile Child Forms &Vertically", "&Arrange Icons", "&1 New 1"}));
    }
}

// One tab click: tab number on TabStrip1, action index in its pop-up, editor text and selection
// before, and expected text and caret after.
struct SnippetCase {
    int tab;
    int item;
    QString text;
    int selStart, selLength;
    QString result;
    int caret;
};

TEST_F(MenuCommands, ToolbarTabsPopUpTheirMenusAndItemsInsertTheirSnippets)
{
    start();
    // The caret ends after an inserted text with at most one tag, otherwise at the start
    // of its last tag.
    const SnippetCase cases[] = {
        {2, 2, "say hello now", 4, 5, "say <B>hello</B> now", 12},
        {2, 8, "x", 0, 1, "<H2>x</H2>", 5},
        {3, 3, "ab", 1, 0, "a<FORM>" + CRLF + CRLF + CRLF + "</FORM>b", 13},
        {3, 4, "ab", 0, 1, "<INPUT>b", 7},
        {4, 4, "old", 0, 3, "<NOFRAMES></NOFRAMES>", 10},
        {5, 6, "", 0, 0, "<MAP NAME=\"\">" + CRLF + CRLF + "</MAP>", 17},
        {6, 1, "z", 1, 0, "z<DIR>" + CRLF + CRLF + "</DIR>", 10},
        {6, 6, "one two", 4, 3, "one <LI>two", 11},
        {6, 7, "", 0, 0, "<DT>" + CRLF + "<DD>" + CRLF, 6},
        {7, 3, "cell", 0, 4, "<TD></TD>", 4},
        {7, 7, "", 0, 0, "<TBODY>" + CRLF + CRLF + "</TBODY>", 11},
    };
    QString shown;
    int pick = -1;
    // Intercepts every pop-up: it records the menu's object name and, when pick is 0 or more,
    // triggers that action.
    menus::setPopupShower([&](QMenu* m) {
        shown = m->objectName();
        if (pick >= 0)
            m->actions().at(pick)->trigger();
    });
    // Indexed by tab number; entry 0 is unused because tab numbers start at 1.
    const char* popups[] = {"", "popNonCodingTools", "popFont", "popForms", "popFrames",
                            "popGraphicsSound", "popLists", "popTables", "popScripting", "popStyle"};
    for (const SnippetCase& c : cases) {
        setEditor(c.text, c.selStart, c.selLength);
        pick = c.item;
        main->TabStrip1->clickTab(c.tab);
        EXPECT_EQ(shown, popups[c.tab]);
        EXPECT_EQ(editor()->Text(), c.result) << c.tab << "/" << c.item;
        EXPECT_EQ(editor()->SelStart(), c.caret) << c.tab << "/" << c.item;
        // Each tab click must leave no tab selected.
        EXPECT_EQ(main->TabStrip1->SelectedItem(), 0);
    }
    // Dismissing the pop-up does nothing but clear the tab.
    setEditor("same", 0, 4);
    pick = -1;
    main->TabStrip1->clickTab(6);
    EXPECT_EQ(editor()->Text(), "same");
    EXPECT_EQ(main->TabStrip1->SelectedItem(), 0);
    // Restores the default pop-up behaviour for later tests.
    menus::setPopupShower({});
}

TEST_F(MenuCommands, ToolbarDialogItemsRunTheMenuCommands)
{
    start();
    for (const char* name : {"mnuStyleItem", "mnuInlineItem", "inStyleItem", "mnuVRMLItem"})
        record(name);
    // Tab 9 items 0 to 2 and tab 5 item 5 run dialog commands rather than inserting text.
    const std::pair<int, int> picks[] = {{9, 0}, {9, 1}, {9, 2}, {5, 5}};
    for (const auto& [tab, item] : picks) {
        // The init-capture copies item per iteration; a structured binding cannot be captured by
        // name before C++20.
        menus::setPopupShower([item = item](QMenu* m) { m->actions().at(item)->trigger(); });
        main->TabStrip1->clickTab(tab);
    }
    menus::setPopupShower({});
    EXPECT_EQ(ran, (QStringList{"mnuStyleItem", "mnuInlineItem", "inStyleItem", "mnuVRMLItem"}));
}

TEST_F(MenuCommands, CustomBarShowsStoredCaptionsAndInsertsStoredTexts)
{
    // Stored in settings before start so they are present when the bar is built. Key "0n" holds
    // the caption and "1n" the text of tab n+2, so tab 2 uses "00" and "10".
    SaveSetting("Veltrane8", "Custom", "00", "Sig");
    SaveSetting("Veltrane8", "Custom", "10", "<P>Regards</P>");
    start();
    record("mnuSettingsItem");
    ButtonStrip* bar = main->TabStrip2;
    EXPECT_EQ(bar->tabCaption(1), "Customize");
    EXPECT_EQ(bar->tab(1)->toolTip(), "Opens the Veltrane Settings Dialog Box");
    EXPECT_EQ(bar->tabCaption(2), "Sig");
    // Tab 7 has no stored caption and shows the default "Custom6".
    EXPECT_EQ(bar->tabCaption(7), "Custom6");

    // The selection covers "name", which the stored text replaces.
    setEditor("Hi name", 3, 4);
    bar->clickTab(2);
    EXPECT_EQ(editor()->Text(), "Hi <P>Regards</P>");
    EXPECT_EQ(bar->SelectedItem(), 0);

    // Read at each click: a text stored now is inserted by the next click.
    SaveSetting("Veltrane8", "Custom", "13", "four");
    setEditor("", 0, 0);
    // Tab 3 has nothing stored and inserts nothing. Tab 5 reads key "13", stored only after start.
    bar->clickTab(3); // nothing stored
    bar->clickTab(5);
    EXPECT_EQ(editor()->Text(), "four");

    // Tab 1 runs the settings command instead of inserting anything.
    bar->clickTab(1);
    EXPECT_EQ(ran, QStringList{"mnuSettingsItem"});
    EXPECT_EQ(bar->SelectedItem(), 0);
}

TEST_F(MenuCommands, AccessoriesStartTheDesktopProgramOrSayNoneIsInstalled)
{
    start();
    struct Case { int index; QStringList onPath; QString started; };
    // Each case gives the accessory index, the programs the launcher fake reports on the path, and
    // the path expected to start, where empty means a message box. With kcalc and gnome-calculator
    // both present, gnome-calculator is started, and kcalc alone does not serve index 1.
    const Case cases[] = {
        {0, {"kcalc", "gnome-calculator"}, "/usr/bin/gnome-calculator"},
        {0, {"xcalc"}, "/usr/bin/xcalc"},
        {1, {"kcharselect"}, "/usr/bin/kcharselect"},
        {2, {"xclipboard"}, "/usr/bin/xclipboard"},
        {1, {"kcalc"}, ""},
        {2, {}, ""},
    };
    for (const Case& c : cases) {
        launcher.started.clear();
        launcher.programsOnPath = c.onPath;
        dialogs.boxes.clear();
        // An OK answer is queued only for the cases that must show the message box.
        if (c.started.isEmpty())
            dialogs.answer(MsgResult::OK);
        main->menuItem(QStringLiteral("mnuMSAppsItem(%1)").arg(c.index))->trigger();
        if (c.started.isEmpty()) {
            EXPECT_TRUE(launcher.started.empty());
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "This Windows Application is not installed on your computer");
            EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
            EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::OK);
        } else {
            ASSERT_EQ(launcher.started.size(), 1u);
            EXPECT_EQ(launcher.started[0].program, c.started);
            EXPECT_TRUE(launcher.started[0].arguments.isEmpty());
            EXPECT_TRUE(dialogs.boxes.empty());
        }
    }
}

} // namespace
