/*
 * Tests the main window through the MainWindowTest fixture: command enabling driven by the
 * open-document count text in Text5, View items toggling their bars, and the colour bar typing
 * into the active document. It also covers website files opening into new windows, status hints on
 * pointer moves, panel buttons dispatching their commands, the file list's pop-up and the Window
 * menu's tiling. Each test calls start, which stores a startup setting, loads the window, and adds
 * widgets named TabStrip1 and TabStrip2 to the bars when they lack them so enabling checks can
 * find them.
 */
#include "app/ColorBar.h"
#include "app/MDIform1.h"
#include "app/WebsiteHandoffs.h"
#include "app/WebsiteLists.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using vbtest::MainWindowTest;

namespace {

class MainFrameTest : public MainWindowTest {
protected:
    // useIE is handed to load. The count test passes true to get a document window carrying its
    // own TabStrip1.
    MDIform1& start(bool useIE = false)
    {
        // Written before load so it is already stored when the window starts.
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        MDIform1& w = load(useIE);
        // The bars' tab strips belong to the menus; stand-ins are enough for the rule.
        if (!w.Picture1->findChild<QWidget*>("TabStrip1"))
            (new QWidget(w.Picture1))->setObjectName("TabStrip1");
        if (!w.Picture15->findChild<QWidget*>("TabStrip2"))
            (new QWidget(w.Picture15))->setObjectName("TabStrip2");
        return w;
    }

    static void moveOver(QWidget* target)
    {
        // A buttonless move at local (2,2) with the matching global position, delivered straight
        // to the target as real pointer motion would arrive.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
};

// Menu items whose enabled state must follow the count text.
const char* const kGatedItems[] = {
    "mnuEdit", "mnuHTMLbasic", "mnuTools", "mnuPrintItem", "mnuSaveregItem", "mnuSaveItem",
    "mnuImport2", "mnuImport3", "mnuClose", "mnuCloseAll", "mnuSettingsItem",
    "mnuTutorialItem", "mnuW3CItem", "mnuWebsiteLinkItem"};
// Menu items that stay enabled whatever the count text says.
const char* const kUngatedItems[] = {
    "mnuNewItem", "mnuOpenItem", "mnuExitItem", "mnuToolBarItem", "mnuSetWebItem",
    "mnuFTPItem", "mnuWebsiteRenameItem", "mnuWebsiteDeleteItem", "mnuPropertiesItem",
    "mnuWindowItem(0)", "mnuDidYouKnow"};

TEST_F(MainFrameTest, DocumentCommandsFollowTheCountText)
{
    MDIform1& w = start(true); // a document window with its own button strip
    WebsitePanel* panel = w.Picture11;
    QWidget* documentStrip = w.ActiveForm()->findChild<QWidget*>("TabStrip1");
    ASSERT_NE(documentStrip, nullptr);
    // Command44 buttons 2 to 6 and 8 are gated, while 0, 1 and 7 join the ungated list below.
    const auto gatedWidgets = [&] {
        QList<QWidget*> list{w.Picture1->findChild<QWidget*>("TabStrip1"),
                             w.Picture15->findChild<QWidget*>("TabStrip2"), w.Picture14, w.Picture15};
        for (int i : {2, 3, 4, 5, 6, 8})
            list << panel->Command44(i);
        return list;
    };
    const auto ungatedWidgets = [&] {
        QList<QWidget*> list{panel->Command44(0), panel->Command44(1), panel->Command44(7),
                             panel->Drive1, panel->Dir1, panel->File2, w.Picture1, documentStrip};
        for (int i = 0; i < 4; ++i)
            list << panel->Command93(i);
        return list;
    };

    struct Case { const char* text; bool enabled; };
    // Start-up leaves everything enabled; then only the exact text "0" disables.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"1", true}, Case{"0", false},
                          Case{"-1", true}, Case{"0", false}, Case{"2", true}, Case{"00", true}}) {
        // "-1" and "00" keep everything enabled, so only the exact string "0" disables.
        // Alternating cases also prove that commands come back on.
        w.Text5->setText(c.text);
        for (const char* item : kGatedItems)
            EXPECT_EQ(w.menuItem(item)->isEnabled(), c.enabled) << item << " at " << c.text;
        for (QWidget* widget : gatedWidgets())
            EXPECT_EQ(widget->isEnabled(), c.enabled)
                << widget->objectName().toStdString() << " at " << c.text;
        for (const char* item : kUngatedItems)
            EXPECT_TRUE(w.menuItem(item)->isEnabled()) << item << " at " << c.text;
        for (QWidget* widget : ungatedWidgets())
            EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString() << " at " << c.text;
    }
}

TEST_F(MainFrameTest, ViewItemsShowAndHideTheirBarsWithTheCheckMark)
{
    MDIform1& w = start();
    // Each View item is paired with the bar it shows and hides. All four start checked and
    // visible.
    const struct { const char* item; QWidget* bar; } bars[] = {
        {"mnuToolBarItem", w.Picture1},
        {"mnuColorBarItem", w.Picture14},
        {"mnuCustomItem", w.Picture15},
        {"mnuSetWebItem", w.Picture11}};
    for (const auto& b : bars) {
        QAction* item = w.menuItem(b.item);
        ASSERT_TRUE(item->isChecked()) << b.item;
        // The menu click and the named dispatch are two routes to the same command, and both must
        // keep the check mark and the bar's visibility in step.
        item->trigger(); // as a click in the menu
        EXPECT_TRUE(b.bar->isHidden()) << b.item;
        EXPECT_FALSE(item->isChecked()) << b.item;
        w.Dispatch(b.item); // as the shortcut's command
        EXPECT_FALSE(b.bar->isHidden()) << b.item;
        EXPECT_TRUE(item->isChecked()) << b.item;
    }
    // The colour bar's drawing survives being hidden.
    w.menuItem("mnuColorBarItem")->trigger();
    w.menuItem("mnuColorBarItem")->trigger();
    // After a hide and show, the middle of slot 19 still reads (105,255,105), the same colour as
    // "#69FF69".
    EXPECT_EQ(qobject_cast<ColorBar*>(w.Picture14)->colorAt(105 * 19 + 50, 135), QColor(105, 255, 105));
}

TEST_F(MainFrameTest, HidingTheWebsitePanelHidesTheTreeAndTheLists)
{
    MDIform1& w = start();
    // A tree handed to the panel must follow the panel's visibility, as must the File2 list.
    auto* tree = new QTreeWidget;
    w.Picture11->setTreeWidget(tree);
    ASSERT_TRUE(tree->isVisible());
    w.Dispatch("mnuSetWebItem");
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(w.Picture11->File2->isVisible());
    w.Dispatch("mnuSetWebItem");
    EXPECT_TRUE(tree->isVisible());
}

TEST_F(MainFrameTest, ColourBarTypesIntoTheActiveDocumentWithoutAnUndoPoint)
{
    MDIform1& w = start();
    DocumentWindow* doc = w.ActiveForm();
    ASSERT_NE(doc, nullptr);
    // Index 13 is the x between the quotes, and the selection covers just it.
    doc->Text1->setText("<FONT COLOR=\"x\">");
    doc->Text1->setSelStart(13);
    doc->Text1->setSelLength(1);
    // With usingKeys set, an undo point would show up as usingKeys cleared or Undo set. Both are
    // checked after each insertion.
    doc->usingKeys = true; // inside a typing run; an undo point would end it
    auto* bar = qobject_cast<ColorBar*>(w.Picture14);
    ASSERT_NE(bar, nullptr);
    bar->Picture14_MouseDown(1, 0, 105 * 19 + 50, 135);
    EXPECT_EQ(doc->Text1->Text(), "<FONT COLOR=\"#69FF69\">");
    // The seven characters of "#69FF69" replace the one selected character, leaving the caret at
    // 13+7 = 20.
    EXPECT_EQ(doc->Text1->SelStart(), 20);
    EXPECT_TRUE(doc->usingKeys);
    EXPECT_EQ(doc->Undo, nullptr);

    dialogs.answerColor(QColor(1, 2, 3));
    bar->clrbutton->click();
    // The chooser's colour is inserted at caret 20, right after the first one, as "#010203".
    EXPECT_EQ(doc->Text1->Text(), "<FONT COLOR=\"#69FF69#010203\">");
    EXPECT_TRUE(doc->usingKeys);
    EXPECT_EQ(doc->Undo, nullptr);
}

TEST_F(MainFrameTest, WebsiteDocumentsOpenInNewWindowsAndCount)
{
    MDIform1& w = start();
    QTemporaryDir site;
    for (const char* name : {"page.htm", "CACHING.HTM"}) {
        QFile f(QDir(site.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file holds its own name inside a paragraph, so the opened text identifies the file.
        // The second name is uppercase.
        f.write(QByteArray("<P>") + name + "</P>");
    }
    ASSERT_TRUE(w.Picture11->setDir(site.path()));
    ASSERT_EQ(w.WebsiteFolder(), site.path());
    // The count starts at 1 for the window open after start-up. Each double-clicked file opens one
    // more window, and Text5 must show the new total, ending at 3.
    int count = 1;
    for (const QString name : {"page.htm", "CACHING.HTM"}) {
        const auto found = w.Picture11->File2->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        w.Picture11->File2->setCurrentItem(found.first());
        w.Picture11->File2_DblClick();
        DocumentWindow* doc = w.ActiveForm();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Caption(), QDir(site.path()).filePath(name));
        EXPECT_FALSE(doc->IsUntitled());
        EXPECT_EQ(doc->Text1->Text(), "<P>" + name + "</P>");
        EXPECT_TRUE(doc->Saver);
        EXPECT_EQ(w.Text5->text(), QString::number(++count));
    }
    EXPECT_EQ(w.documentWindows().size(), 3);
}

TEST_F(MainFrameTest, HintsFollowThePointer)
{
    MDIform1& w = start();
    WebsitePanel* panel = w.Picture11;
    // An empty hint means the status panel is cleared when the pointer is over that target.
    const struct { QWidget* target; const char* hint; } cases[] = {
        {panel->Command44(0), "Creates a new HTML document"},
        {panel->Command44(1), "Opens an existing HTML or TXT file"},
        {panel->Command44(2), "Saves the HTML file"},
        {panel->Command44(3), "Saves the HTML file"},
        {panel->Command44(4), "Prints the HTML document"},
        {panel->Command44(5), "Previews the HTML document in external browser"},
        {panel->Command44(6), "Closes the current document"},
        {panel->Command44(7), "Opens the personal information manager"},
        {panel->Command44(8), "Color codes the HTML code"},
        {panel->Command93(0), "Copies files to website directory"},
        {panel->Command93(1), "Browses the images in the Website Directory"},
        {panel->Command93(2), "Transfers Files to an FTP Directory"},
        {panel->Command93(3), "Previews all the fonts installed on the PC"},
        {panel->Dir1->viewport(), "The Directory Listbox"},
        {panel->File2->viewport(), "The files in the web site directory."},
        {w.mdiArea->viewport(), ""},
        {w.Picture1, ""},
        {panel, ""},
    };
    for (const auto& c : cases) {
        // The panel is reset before every move so that each case proves the move wrote the panel,
        // including writing an empty hint.
        w.setPanelText(4, "something else");
        moveOver(c.target);
        EXPECT_EQ(w.panelText(4), c.hint) << c.target->objectName().toStdString();
    }
    auto* tree = new QTreeWidget;
    panel->setTreeWidget(tree);
    moveOver(tree->viewport());
    EXPECT_EQ(w.panelText(4), "Allows access to HTML language and other references.");
}

TEST_F(MainFrameTest, DocumentButtonsRunTheirCommandsAndFtpMatchesTheMenu)
{
    MDIform1& w = start();
    QStringList ran;
    // Handlers for Command44(0) to Command44(8) are replaced with recorders, so the clicks must
    // reach exactly those names in click order.
    for (int i = 0; i < 9; ++i)
        w.onCommand(QStringLiteral("Command44(%1)").arg(i), [&ran, i] { ran << QString::number(i); });
    for (int i : {5, 0, 8})
        w.Picture11->Command44(i)->click();
    EXPECT_EQ(ran, (QStringList{"5", "0", "8"}));

    QStringList ftp;
    // The global handoff table's upload hook is replaced to capture server and user. It is reset
    // to the defaults before the checks, so later tests get the default handoffs.
    websiteHandoffs().ftpUpload = [&ftp](MarkupHost&, const QString& server, const QString& user) {
        ftp << server + "|" + user;
    };
    // Both the panel's Command93(2) and the FTP menu item must pass the same server and user from
    // these two settings.
    vb::SaveSetting("Veltrane8", "Direct", "FTPURL", "ftp.example.org");
    vb::SaveSetting("Veltrane8", "Direct", "FTPUserName", "ann");
    w.Picture11->Command93(2)->click();
    w.menuItem("mnuFTPItem")->trigger();
    websiteHandoffs() = DefaultWebsiteHandoffs();
    EXPECT_EQ(ftp, (QStringList{"ftp.example.org|ann", "ftp.example.org|ann"}));
}

TEST_F(MainFrameTest, RightButtonInTheFileListShowsTheWebsitePopup)
{
    MDIform1& w = start();
    // The argument 2 is the right button, as in the test name.
    w.Picture11->File2_MouseDown(2);
    QMenu* popup = w.menuItem("mnuWebsite")->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QStringList names;
    for (QAction* a : popup->actions())
        names << a->objectName();
    EXPECT_EQ(names, (QStringList{"mnuWebsiteLinkItem", "mnuWebsiteRenameItem",
                                  "mnuWebsiteDeleteItem", "mnuPropertiesItem"}));
    popup->close();
    // The right-click stopped the file list's refresh timer.
    EXPECT_FALSE(w.Picture11->FileRefresh->isActive()); // the click paused the refresh
}

TEST_F(MainFrameTest, WindowMenuTilesTheDocuments)
{
    MDIform1& w = start();
    // A second document window gives two sub-windows to tile.
    w.NewDocumentWindow();
    // Side by side: the second window starts one pixel right of the first's right edge, and each
    // is as tall as the viewport. Item 1 then stacks them, each as wide as the viewport.
    w.Dispatch("mnuWindowItem(2)"); // side by side
    const auto subs = w.mdiArea->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(subs[0]->geometry().left(), 0);
    EXPECT_EQ(subs[1]->geometry().left(), subs[0]->geometry().right() + 1);
    EXPECT_EQ(subs[0]->height(), w.mdiArea->viewport()->height());
    w.Dispatch("mnuWindowItem(1)"); // stacked
    EXPECT_EQ(subs[1]->geometry().top(), subs[0]->geometry().bottom() + 1);
    EXPECT_EQ(subs[0]->width(), w.mdiArea->viewport()->width());
}

} // namespace
