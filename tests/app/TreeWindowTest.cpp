// The reference tree in the main window: built at load, placed in the website panel, and
// inserting into the active document on double-click.
#include "support/Printers.h"
#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "tagtree/TreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

using namespace vb;
using tagtree::TreeView;

namespace {

// The fixture stores two custom tags before load, so the tree's Custom List starts with exactly
// two entries.
class TreeWindow : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        SaveSetting("Veltrane8", "CustomTags", "Count", "2");
        SaveSetting("Veltrane8", "CustomTags", "0", "<HR WIDTH=\"50%\">");
        SaveSetting("Veltrane8", "CustomTags", "1", "ALIGN=");
        load();
        // qobject_cast gives null if TreeView1 is not a TreeView, and the ASSERT then stops the
        // test.
        tree = qobject_cast<TreeView*>(main->TreeView1);
        ASSERT_NE(tree, nullptr);
        doc = main->ActiveForm();
        ASSERT_NE(doc, nullptr);
    }

    // Editor text "abc|def" style: the caret or selection given by start and length.
    void prepare(const QString& text, int start, int length)
    {
        doc->Text1->setText(text);
        doc->Text1->setSelStart(start);
        doc->Text1->setSelLength(length);
        // usingKeys starts true so a test can see whether an insertion ended the typing run.
        doc->usingKeys = true;
    }
    int find(int parent, const QString& text) const
    {
        // Nodes are numbered 1 to Count, and parent 0 means a root. The first node with that
        // parent and text is returned, or 0 if there is none.
        for (int i = 1; i <= tree->Count(); ++i)
            if (tree->ParentIndex(i) == parent && tree->NodeText(i) == text)
                return i;
        return 0;
    }
    void doubleClick(int index)
    {
        tree->SelectNode(index);
        // The DblClick signal is emitted directly, skipping the mouse; the inserted node is
        // whichever one is selected.
        emit tree->DblClick();
    }

    TreeView* tree = nullptr;
    DocumentWindow* doc = nullptr;
};

TEST_F(TreeWindow, BuiltAtLoadInTheWebsitePanel)
{
    EXPECT_TRUE(main->Picture11->isAncestorOf(tree));
    EXPECT_EQ(tree->NodeText(1434), "IMG");
    EXPECT_EQ(tree->NodeText(1491), "INPUT");
    EXPECT_EQ(tree->NodeText(3480), "Custom List");
    // Custom List is node 3480 and its two stored entries follow it, which makes 3482 in all.
    EXPECT_EQ(tree->Count(), 3482);
}

// How the text got in: not at all (the typing run goes on), written directly after the
// tree's own undo point, or through the shared insertion routine (which owns its undo point).
enum class Way { Untouched, Direct, Routine };

struct WindowCase {
    const char* name;
    const char* parentPath; // group or root the node sits under ("" for a root)
    const char* node;
    const char* lowerCase;  // LowerCase setting
    int start, length;      // selection in "one two three"
    const char* text;       // editor text afterwards
    int caret;              // SelStart afterwards, unless the insertion routine placed it
    Way way;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class TreeWindowRules : public TreeWindow, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TreeWindowRules, InsertsIntoTheActiveDocument)
{
    const WindowCase& c = GetParam();
    SaveSetting("Veltrane8", "Settings", "LowerCase", c.lowerCase);
    int parent = 0;
    // Empty parts are skipped, so an empty path leaves parent at 0 and looks for a root.
    for (const QString& step : QString::fromUtf8(c.parentPath).split('/', Qt::SkipEmptyParts)) {
        parent = find(parent, step);
        ASSERT_NE(parent, 0) << step.toStdString();
    }
    const int node = find(parent, QString::fromUtf8(c.node));
    ASSERT_NE(node, 0);
    prepare("one two three", c.start, c.length);
    doubleClick(node);
    EXPECT_EQ(doc->Text1->Text(), QString::fromUtf8(c.text));
    // Where the caret ends after the shared insertion routine is that routine's business.
    if (c.way != Way::Routine) {
        EXPECT_EQ(doc->Text1->SelStart(), c.caret);
        // usingKeys stays true only when nothing was inserted; a direct write clears it along with
        // setting the tree's undo point.
        EXPECT_EQ(doc->usingKeys, c.way == Way::Untouched);
    }
}

// Tree paths: a root's text, then a group's text, joined by "/".
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeWindowRules,
    ::testing::Values(
        WindowCase{"ElementWrapsSelection", "HTML Language", "B", "False", 4, 3,
                   "one <B>two</B> three", 14, Way::Routine},
        WindowCase{"ElementLateInTheTree", "HTML Language", "XMP", "False", 4, 0,
                   "one <XMP></XMP>two three", 15, Way::Routine},
        WindowCase{"BreakReplacesSelection", "HTML Language", "BR", "False", 4, 3,
                   "one <BR> three", 8, Way::Routine},
        WindowCase{"AttributeCaretInQuotes", "HTML Language/IMG", "SRC=", "False", 3, 0,
                   "one SRC=\"\" two three", 9, Way::Direct},
        WindowCase{"AttributeLowerCase", "HTML Language/TD", "BGCOLOR=", "True", 3, 0,
                   "one bgcolor=\"\" two three", 13, Way::Direct},
        WindowCase{"AttributeReplacesSelection", "HTML Language/A", "onclick=", "False", 4, 3,
                   "one  onclick=\"\" three", 14, Way::Direct},
        WindowCase{"BareAttribute", "HTML Language/TD", "NOWRAP", "True", 3, 0,
                   "oneNOWRAP two three", 9, Way::Routine},
        WindowCase{"JScriptMethod", "JScript 5.0 Language/Methods", "abs", "False", 2, 0,
                   "onabs()e two three", 6, Way::Direct},
        WindowCase{"VBScriptFunction", "VBScript 5.0 Language/Functions", "Replace", "False", 0, 3,
                   "Replace() two three", 8, Way::Direct},
        WindowCase{"Statement", "VBScript 5.0 Language/Statements", "Select Case", "False", 13, 0,
                   "one two threeSelect Case", 24, Way::Routine},
        WindowCase{"Character", "Character Sets/Math Characters", "\u00F7", "False", 3, 1,
                   "one&divide;two three", 11, Way::Routine},
        WindowCase{"LatinCharacter", "Character Sets/Latin Characters", "\u00E9", "False", 0, 0,
                   "&eacute;one two three", 8, Way::Routine},
        WindowCase{"Emoticon", "Emoticons", "; o D", "True", 3, 1,
                   "one; o Dtwo three", 8, Way::Direct},
        WindowCase{"CustomMarkup", "Custom List", "<HR WIDTH=\"50%\">", "False", 0, 0,
                   "<HR WIDTH=\"50%\">one two three", 16, Way::Routine},
        WindowCase{"CustomWithEquals", "Custom List", "ALIGN=", "False", 3, 0,
                   "oneALIGN= two three", 9, Way::Routine},
        WindowCase{"Heading", "JScript 5.0 Language", "Methods", "False", 4, 3,
                   "one two three", 4, Way::Untouched},
        WindowCase{"RootHeading", "", "HTML Language", "False", 0, 0, "one two three", 0,
                   Way::Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeWindow, MouseDoubleClickOnANodeInsertsIt)
{
    tree->Node(1)->setExpanded(true);
    // The node is looked up under root 1, which is expanded first so that HR has a visible
    // rectangle to click.
    QTreeWidgetItem* item = tree->Node(find(1, "HR"));
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    ASSERT_TRUE(tree->viewport()->rect().contains(at));
    prepare("ab", 1, 0);
    // Press, release, double-click and release is the sequence a real double-click delivers; the
    // release events carry no held buttons.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &event);
    }
    EXPECT_EQ(doc->Text1->Text(), "a<HR>b");
}

TEST_F(TreeWindow, DirectInsertsCanBeUndone)
{
    const struct {
        const char* path;
        const char* node;
    } cases[] = {{"HTML Language/IMG", "ALT="}, {"JScript 5.0 Language/Methods", "round"},
                 {"Emoticons", ": - D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        int parent = 0;
        // These paths hold no empty parts, so a plain split is enough here.
        for (const QString& step : QString(c.path).split('/'))
            parent = find(parent, step);
        prepare("one two", 3, 0);
        doubleClick(find(parent, c.node));
        ASSERT_NE(doc->Text1->Text(), "one two");
        // One undo restores the original text, showing that the tree set its own undo point before
        // the direct write.
        doc->HandleUndo();
        EXPECT_EQ(doc->Text1->Text(), "one two");
    }
}

TEST_F(TreeWindow, NothingWithoutADocumentOrASelectedNode)
{
    prepare("one two", 3, 0);
    // With no node selected, a double-click inserts nothing.
    tree->clearSelection();
    emit tree->DblClick();
    EXPECT_EQ(doc->Text1->Text(), "one two");

    // Text5 "0" counts no open document, so even with a node selected nothing is inserted and
    // usingKeys is left alone.
    main->Text5->setText("0");
    doubleClick(find(1, "B"));
    EXPECT_EQ(doc->Text1->Text(), "one two");
    EXPECT_TRUE(doc->usingKeys);
}

TEST_F(TreeWindow, DateTimeLeavesInsertTheStampShownOnExpanding)
{
    // A fixed locale and clock make every stamp predictable.
    tree->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    tree->clock = [] { return QDateTime(QDate(2026, 7, 4), QTime(16, 45, 30)); };
    // "Date/Time" is looked up directly, since a path split on "/" would break it in two.
    const int dateTime = find(0, "Date/Time");
    tree->Node(dateTime)->setExpanded(true);
    const struct {
        int leaf;
        const char* stamp;
    } cases[] = {{1, "7/4/2026 4:45:30 PM"}, {2, "Saturday, July 4, 2026"}, {3, "04-Jul-26"},
                 {4, "7/4/2026"}, {5, "4:45:30 PM"}, {6, "04:45 PM"}, {7, "16:45"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaf);
        SaveSetting("Veltrane8", "Settings", "LowerCase", "True");
        prepare("[]", 1, 0);
        doubleClick(dateTime + c.leaf);
        EXPECT_EQ(doc->Text1->Text(), QString("[%1]").arg(c.stamp));
    }
}

TEST_F(TreeWindow, RebuildShowsChangedCustomEntries)
{
    // The count goes up to 3, entry 0 is replaced and entry 2 is added, while entry 1 keeps its
    // earlier value.
    SaveSetting("Veltrane8", "CustomTags", "Count", "3");
    SaveSetting("Veltrane8", "CustomTags", "0", "&copy; 2026");
    SaveSetting("Veltrane8", "CustomTags", "2", "<BLINK>");
    // AddTags rebuilds the tree from the store, and the custom entries are again the last nodes.
    main->AddTags();
    const int custom = find(0, "Custom List");
    QStringList entries;
    for (int i = custom + 1; i <= tree->Count(); ++i)
        entries << tree->NodeText(i);
    EXPECT_EQ(entries, (QStringList{"&copy; 2026", "ALIGN=", "<BLINK>"}));

    prepare("x", 1, 0);
    // The rebuilt entry is inserted as written, at the caret after "x".
    doubleClick(custom + 1);
    EXPECT_EQ(doc->Text1->Text(), "x&copy; 2026");
}

TEST_F(TreeWindow, MouseOverTheTreeShowsItsHint)
{
    main->setPanelText(4, "");
    // MouseMove puts the tree's hint into panel 4.
    emit tree->MouseMove();
    EXPECT_EQ(main->panelText(4), "Allows access to HTML language and other references.");
}

} // namespace
