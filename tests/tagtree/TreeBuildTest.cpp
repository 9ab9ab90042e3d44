// Building the reference tree: node numbering, parents, content order and rebuilds.
#include "support/Printers.h"
#include "support/TestDoubles.h"
#include "tagtree/TreeBuilder.h"
#include "tagtree/TreeContent.h"
#include "tagtree/TreeView.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <set>

using namespace tagtree;

namespace {

// Each test gets a fresh settings folder, so Custom List has no children unless the test stores
// entries before build().
class TreeBuild : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    TreeView tree;

    // build() may run more than once on the same tree; the rebuild test relies on each call
    // replacing the earlier nodes.
    void build() { TreeBuilder(tree).AddTags(); }
    // Texts of the direct children of the node at index, in display order. An index with no node
    // gives an empty list, because of the item check.
    QStringList children(int index) const
    {
        QStringList out;
        const QTreeWidgetItem* item = tree.Node(index);
        for (int i = 0; item && i < item->childCount(); ++i)
            out << item->child(i)->text(0);
        return out;
    }
    // Linear scan for the first node with this parent and text. It returns 0 when nothing matches,
    // which is never a node index since indexes start at 1.
    int find(int parent, const QString& text) const
    {
        for (int i = 1; i <= tree.Count(); ++i)
            if (tree.ParentIndex(i) == parent && tree.NodeText(i) == text)
                return i;
        return 0;
    }
};

struct NodeCase {
    int index;
    const char* text;
    // Compared with ParentIndex, which reports 0 for the seven roots.
    int parent; // 0 for a root
};

TEST_F(TreeBuild, NodesTakeTheIndexesTheContentGivesThem)
{
    build();
    // Indexes are absolute, so one content entry added or removed before a listed node shifts
    // every later row. For example, IMG at 1434 owns attributes 1435 to 1490, which puts INPUT at
    // 1491.
    const NodeCase cases[] = {
        {1, "HTML Language", 0},
        {2, "!DOCTYPE", 1},
        {3, "A", 1},
        {4, "ACCESSKEY=", 3},
        {51, "onselectstart=", 3},
        {52, "ACRONYM", 1},
        {288, "BGSOUND", 1},
        {1107, "HEAD", 1},
        {1112, "H1", 1},
        {1371, "HTML", 1},
        {1434, "IMG", 1},
        {1447, "ISMAP", 1434},
        {1490, "onunload=", 1434},
        {1491, "INPUT", 1},
        {1492, "ACCESSKEY=", 1491},
        {3024, "onselectstart=", 2995}, // last attribute of "XMP"
        {2995, "XMP", 1},
        {3025, "JScript 5.0 Language", 0},
        {3026, "Functions", 3025},
        {3027, "GetObject", 3026},
        {3032, "Methods", 3025},
        {3033, "abs", 3032},
        {3210, "with", 3188},
        {3211, "VBScript 5.0 Language", 0},
        {3212, "Events", 3211},
        {3213, "Initialize", 3212},
        {3214, "Terminate", 3212},
        {3215, "Functions", 3211},
        {3361, "With", 3334},
        {3362, "Character Sets", 0},
        {3363, "Non Breaking Space", 3362},
        {3364, "\"", 3362},
        {3365, "Math Characters", 3362},
        {3386, "Latin Characters", 3362},
        {3387, "\u00A1", 3386},
        {3450, "\u00FF", 3386},
        {3451, "Date/Time", 0},
        {3452, "1", 3451},
        {3458, "7", 3451},
        {3459, "Emoticons", 0},
        {3460, ": - )", 3459},
        {3479, "; o |", 3459},
        {3480, "Custom List", 0},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(tree.NodeText(c.index), QString::fromUtf8(c.text));
        EXPECT_EQ(tree.ParentIndex(c.index), c.parent);
    }
    // 3480 nodes, ending with Custom List as a childless root when nothing is stored.
    EXPECT_EQ(tree.Count(), 3480); // no custom entries stored
}

TEST_F(TreeBuild, RootsStandInOrderOfAddition)
{
    build();
    QStringList roots;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        roots << tree.topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{"HTML Language", "JScript 5.0 Language", "VBScript 5.0 Language",
                                  "Character Sets", "Date/Time", "Emoticons", "Custom List"}));
}

TEST_F(TreeBuild, NodesAreNumberedDepthFirst)
{
    // A node's parent is the node before it or one of that node's ancestors, so every
    // group's leaves follow it directly.
    build();
    for (int i = 2; i <= tree.Count(); ++i) {
        const int parent = tree.ParentIndex(i);
        if (parent == 0)
            continue;
        // Walk up from the previous node. Reaching 0 without meeting the parent means the node
        // sits apart from its group.
        int ancestor = i - 1;
        while (ancestor != 0 && ancestor != parent)
            ancestor = tree.ParentIndex(ancestor);
        ASSERT_EQ(ancestor, parent) << "node " << i;
    }
}

TEST_F(TreeBuild, ElementsKeepTheirAttributeLists)
{
    build();
    struct Case {
        const char* element;
        QStringList attributes;
    };
    // Lists are compared whole and in order, so each expected list follows the content's own
    // order, such as BR ending with onlosecapture= after the upper-case names.
    const Case cases[] = {
        {"!DOCTYPE", {}},
        {"HTML", {"CLASS=", "ID="}},
        {"BR", {"CLASS=", "CLEAR=", "ID=", "LANGUAGE=", "STYLE=", "TITLE=", "onlosecapture="}},
        {"IFRAME", {"ACCESSKEY=", "ALIGN=", "CLASS=", "DATAFLD=", "DATASRC=", "FRAMEBORDER=",
                    "FRAMESPACING=", "HSPACE=", "ID=", "LANG=", "LANGUAGE=", "MARGINHEIGHT=",
                    "MARGINWIDTH=", "NAME=", "NORESIZE=", "SCROLLING=", "SRC=", "STYLE=",
                    "TABINDEX=", "TITLE=", "TRUSTED=", "VSPACE=", "onresize="}},
        {"DD", {"CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "NOWRAP", "STYLE=", "TITLE=",
                "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
                "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=",
                "ondragover=", "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=",
                "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
                "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=", "onresize=",
                "onselectstart="}},
        {"STYLE", {"behavior=", "DISABLED", "MEDIA=", "TYPE=", "onerror=", "onload="}},
        {"TITLE", {"ID=", "LANG=", "TITLE="}},
        {"ISINDEX", {"CLASS=", "ID=", "LANG=", "LANGUAGE=", "PROMPT=", "STYLE=", "onresize="}},
        {"META", {"CHARSET=", "CONTENT=", "HTTP-EQUIV=", "NAME=", "TITLE=", "URL="}},
        {"XML", {"ID=", "NS=", "PREFIX=", "SRC="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const int index = find(1, c.element);
        // A missing element ends the whole test, since ASSERT returns from the test body rather
        // than from this iteration.
        ASSERT_NE(index, 0);
        EXPECT_EQ(children(index), c.attributes);
    }
}

TEST_F(TreeBuild, AttributeCountsOfElements)
{
    build();
    // Only the sizes are checked here; IMG's 56 matches the span 1435 to 1490 in the index test.
    const std::pair<const char*, int> cases[] = {
        {"A", 48},       {"APPLET", 44},  {"BODY", 48},   {"HR", 36},      {"IMG", 56},
        {"FRAME", 18},   {"FRAMESET", 16}, {"INPUT", 50}, {"OBJECT", 51},  {"TEXTAREA", 52},
        {"TD", 47},      {"TH", 40},      {"TFOOT", 26},  {"LABEL", 37},   {"XMP", 29},
    };
    for (const auto& [element, count] : cases) {
        SCOPED_TRACE(element);
        EXPECT_EQ(children(find(1, element)).size(), count);
    }
}

TEST_F(TreeBuild, ValueLessAttributesAloneLackTheEqualsSign)
{
    build();
    std::set<std::pair<QString, QString>> bare;
    // A node whose grandparent is 1 is an attribute of an element under HTML Language. Every such
    // text lacking a trailing = is collected together with its element's text.
    for (int i = 1; i <= tree.Count(); ++i)
        if (tree.ParentIndex(i) != 0 && tree.ParentIndex(tree.ParentIndex(i)) == 1
            && !tree.NodeText(i).endsWith('='))
            bare.insert({tree.NodeText(tree.ParentIndex(i)), tree.NodeText(i)});
    const std::set<std::pair<QString, QString>> expected = {
        {"DD", "NOWRAP"},      {"DIV", "NOWRAP"},     {"DT", "NOWRAP"},
        {"HR", "NOSHADE"},     {"IMG", "ISMAP"},      {"INPUT", "READONLY"},
        {"SCRIPT", "DEFER"},   {"SELECT", "DISABLED"}, {"SELECT", "MULTIPLE"},
        {"STYLE", "DISABLED"}, {"TEXTAREA", "DISABLED"}, {"TD", "NOWRAP"},
        {"TH", "NOWRAP"},
    };
    // Comparing whole sets fails both on a missing pair and on an extra one, such as a valued
    // attribute typed without its =.
    EXPECT_EQ(bare, expected);
}

TEST(TreeContent, AttributeListsFollowTheirOrderWithoutRepeats)
{
    // "A" to "IMG": by character code. "INPUT" to "XMP": names before events, each run
    // alphabetical ignoring case. A mistyped or misplaced text breaks one of these.
    for (const NodeGroup& element : ElementsAToImg()) {
        SCOPED_TRACE(element.text.toStdString());
        // QString comparison goes by UTF-16 code unit, so upper-case names sort before lower-case
        // events ('Z' < 'a'). Because the check is strict, a repeated neighbour also fails.
        for (int i = 1; i < element.leaves.size(); ++i)
            EXPECT_LT(element.leaves[i - 1], element.leaves[i]);
    }
    // key("TYPE=") is (false, "type") and key("onblur=") is (true, "onblur"). TYPE= must therefore
    // come first even though "o" < "t", because false sorts before true.
    auto key = [](const QString& text) {
        const QString name = text.endsWith('=') ? text.chopped(1) : text;
        return std::pair(name.startsWith("on"), name.toLower());
    };
    for (const NodeGroup& element : ElementsInputToXmp()) {
        SCOPED_TRACE(element.text.toStdString());
        for (int i = 1; i < element.leaves.size(); ++i)
            EXPECT_LT(key(element.leaves[i - 1]), key(element.leaves[i]));
    }
}

TEST_F(TreeBuild, LatinCharactersSkipTheMathSigns)
{
    build();
    // 3386 is Latin Characters. Its 64 children leave out U+00D7 and U+00F7, which are listed
    // under Math Characters at 3365 instead.
    const QStringList latin = children(3386);
    ASSERT_EQ(latin.size(), 64);
    EXPECT_FALSE(latin.contains(QString(QChar(0xD7))));
    EXPECT_FALSE(latin.contains(QString(QChar(0xF7))));
    // The second Latin entry is U+00BF, right after U+00A1 at 3387.
    EXPECT_EQ(latin[1], QString(QChar(0xBF)));
    EXPECT_EQ(children(3365), (QStringList{"\u00B1", "\u00D7", "\u00F7", "<", ">", "\u00BC",
                                           "\u00BD", "\u00BE", "\u00B0", "\u00AB", "\u00BB"}));
}

TEST_F(TreeBuild, RebuildReplacesTheTreeAndReadsCustomEntriesAfresh)
{
    // Custom entries must be stored before build(), because the builder reads them while it
    // builds. Two entries raise Count from 3480 to 3482, at 3481 and 3482.
    vb::SaveSetting("Veltrane8", "CustomTags", "Count", "2");
    vb::SaveSetting("Veltrane8", "CustomTags", "0", "<B>Bold</B>");
    vb::SaveSetting("Veltrane8", "CustomTags", "1", "WIDTH=\"100%\"");
    build();
    EXPECT_EQ(tree.Count(), 3482);
    EXPECT_EQ(children(3480), (QStringList{"<B>Bold</B>", "WIDTH=\"100%\""}));

    vb::SaveSetting("Veltrane8", "CustomTags", "Count", "1");
    vb::SaveSetting("Veltrane8", "CustomTags", "0", "Signature");
    // Index 3481 still exists after the rebuild, yet SelectedIndex must read 0, so rebuilding
    // drops the selection rather than keeping it by index.
    tree.SelectNode(3481);
    build();
    EXPECT_EQ(tree.Count(), 3481);
    // Seven roots and IMG still at 1434 show the old nodes were replaced, not kept alongside the
    // new ones.
    EXPECT_EQ(tree.topLevelItemCount(), 7);
    EXPECT_EQ(children(3480), QStringList{"Signature"});
    EXPECT_EQ(tree.SelectedIndex(), 0);
    EXPECT_EQ(tree.NodeText(1434), "IMG");
}

} // namespace
