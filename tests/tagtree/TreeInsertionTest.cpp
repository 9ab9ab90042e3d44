// What a double-click on each kind of reference tree entry inserts, and by which road.
#include "support/Printers.h"
#include "tagtree/TreeInsertion.h"

#include <gtest/gtest.h>

using namespace tagtree;
using Road = TreeInsert::Road;

namespace {

// One row: the click that DecideTreeInsert sees and the full result expected from it.
struct InsertCase {
    const char* name;
    TreeClick click;
    TreeInsert expected;
};

// Builds a click on a node from its text and its parent's text. selection is the editor's selected
// text, and lower asks for lower-case attribute names. All other TreeClick fields keep their
// defaults, which closed() and unselected() each change for their cases.
TreeClick node(const char* text, const char* parent, const char* selection = "", bool lower = false)
{
    TreeClick c;
    c.text = QString::fromUtf8(text);
    c.parentText = QString::fromUtf8(parent);
    c.selection = QString::fromUtf8(selection);
    c.lowerCase = lower;
    return c;
}

// Only documentOpen changes, so the rows using it show that a closed document alone stops an
// insertion that would otherwise happen.
TreeClick closed(TreeClick c)
{
    c.documentOpen = false;
    return c;
}

// Text and parent stay at their defaults, so only the unselected state decides this row.
TreeClick unselected()
{
    TreeClick c;
    c.nodeSelected = false;
    return c;
}

// A value-initialised TreeInsert is the expected result for every row that must insert nothing.
const TreeInsert kNothing{};
// Expected result on the Portable road with the text unchanged and caretBack and focusEditor both
// false. Custom entries, which expect focusEditor true, spell their result out instead.
TreeInsert portable(const char* text) { return {Road::Portable, QString::fromUtf8(text), false, false}; }

// Makes gtest print the row's name in failure messages.
void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << c.name;
}

class TreeInsertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(TreeInsertion, Decides)
{
    const InsertCase& c = GetParam();
    const TreeInsert got = DecideTreeInsert(c.click);
    // road is compared as an int so a failure prints a number. All four fields are checked, so a
    // correct text on the wrong road still fails.
    EXPECT_EQ(int(got.road), int(c.expected.road));
    EXPECT_EQ(got.text, c.expected.text);
    EXPECT_EQ(got.caretBack, c.expected.caretBack);
    EXPECT_EQ(got.focusEditor, c.expected.focusEditor);
}

// The parent's text decides as much as the node's own. A leaf under Methods or Functions becomes a
// call, yet a Custom List entry named Methods counts as a heading. The same "WIDTH=" is inserted
// unchanged under Custom List but becomes " width=\"\"" under an element. The lower flag changes
// attribute names only, never elements or bare names like NOWRAP under TD. BR, INPUT, LI, PARAM,
// ISINDEX and !DOCTYPE give a start tag that replaces the selection, while other elements, OPTION
// included, wrap it, CR LF and all.
INSTANTIATE_TEST_SUITE_P(
    Rules, TreeInsertion,
    ::testing::Values(
        // Nothing without a document or a selected node, and nothing for headings.
        InsertCase{"NoDocument", closed(node("B", "HTML Language", "word")), kNothing},
        InsertCase{"NoDocumentAttribute", closed(node("HREF=", "A")), kNothing},
        InsertCase{"NoNodeSelected", unselected(), kNothing},
        InsertCase{"HtmlRoot", node("HTML Language", ""), kNothing},
        InsertCase{"CustomRoot", node("Custom List", ""), kNothing},
        InsertCase{"EventsCategory", node("Events", "VBScript 5.0 Language"), kNothing},
        InsertCase{"LatinGroup", node("Latin Characters", "Character Sets"), kNothing},
        InsertCase{"CustomEntryNamedLikeHeading", node("Methods", "Custom List"), kNothing},
        // Calls: written directly with the caret between the parentheses.
        InsertCase{"JScriptMethod", node("abs", "Methods", "old"), {Road::Direct, "abs()", true, true}},
        InsertCase{"VBScriptFunction", node("InStrRev", "Functions"),
                   {Road::Direct, "InStrRev()", true, true}},
        // Emoticons and stamps: written directly as shown.
        InsertCase{"Emoticon", node(": - )", "Emoticons"), {Road::Direct, ": - )", false, true}},
        InsertCase{"DateTimeLeaf", node("2:05:09 PM", "Date/Time", "", true),
                   {Road::Direct, "2:05:09 PM", false, true}},
        // Custom entries: through the insertion routine, unchanged, even with "=" in them.
        InsertCase{"CustomMarkup", node("<B>Bold</B>", "Custom List"),
                   {Road::Portable, "<B>Bold</B>", false, true}},
        InsertCase{"CustomWithEquals", node("WIDTH=", "Custom List", "", true),
                   {Road::Portable, "WIDTH=", false, true}},
        InsertCase{"CustomCharacter", node("<", "Custom List"), {Road::Portable, "<", false, true}},
        // Attributes: blank, name, empty quotes, caret between the quotes.
        InsertCase{"Attribute", node("ALIGN=", "P", "sel"), {Road::Direct, " ALIGN=\"\"", true, true}},
        InsertCase{"AttributeLowerCase", node("ALIGN=", "P", "", true),
                   {Road::Direct, " align=\"\"", true, true}},
        InsertCase{"EventAttribute", node("onclick=", "A"), {Road::Direct, " onclick=\"\"", true, true}},
        InsertCase{"MixedCaseAttributeLowered", node("HTTP-EQUIV=", "META", "", true),
                   {Road::Direct, " http-equiv=\"\"", true, true}},
        InsertCase{"ValuedNowrap", node("NOWRAP=", "BODY"), {Road::Direct, " NOWRAP=\"\"", true, true}},
        // Elements: a pair around the selection, or a start tag alone.
        InsertCase{"ElementWrapsSelection", node("B", "HTML Language", "word"), portable("<B>word</B>")},
        InsertCase{"ElementEmptySelection", node("TABLE", "HTML Language"), portable("<TABLE></TABLE>")},
        InsertCase{"ElementMultiLine", node("PRE", "HTML Language", "a\r\nb"),
                   portable("<PRE>a\r\nb</PRE>")},
        InsertCase{"BreakReplacesSelection", node("BR", "HTML Language", "word"), portable("<BR>")},
        InsertCase{"Doctype", node("!DOCTYPE", "HTML Language"), portable("<!DOCTYPE>")},
        InsertCase{"Input", node("INPUT", "HTML Language", "x"), portable("<INPUT>")},
        InsertCase{"ListItem", node("LI", "HTML Language", "x"), portable("<LI>")},
        InsertCase{"Param", node("PARAM", "HTML Language"), portable("<PARAM>")},
        InsertCase{"IsIndex", node("ISINDEX", "HTML Language"), portable("<ISINDEX>")},
        InsertCase{"Option", node("OPTION", "HTML Language", "x"), portable("<OPTION>x</OPTION>")},
        InsertCase{"ElementNotLowered", node("B", "HTML Language", "w", true), portable("<B>w</B>")},
        // Characters become entities.
        InsertCase{"Times", node("\u00D7", "Math Characters"), portable("&times;")},
        InsertCase{"Divide", node("\u00F7", "Math Characters"), portable("&divide;")},
        InsertCase{"LessThan", node("<", "Math Characters"), portable("&lt;")},
        InsertCase{"Trade", node("\u2122", "Legal Characters"), portable("&trade;")},
        InsertCase{"Yen", node("\u00A5", "Currency Characters"), portable("&yen;")},
        InsertCase{"InvertedExclamation", node("\u00A1", "Latin Characters"), portable("&iexcl;")},
        InsertCase{"AeLigature", node("\u00C6", "Latin Characters"), portable("&AElig;")},
        InsertCase{"Eth", node("\u00D0", "Latin Characters"), portable("&ETH;")},
        InsertCase{"SharpS", node("\u00DF", "Latin Characters"), portable("&szlig;")},
        InsertCase{"SmallYDiaeresis", node("\u00FF", "Latin Characters"), portable("&yuml;")},
        InsertCase{"NonBreakingSpace", node("Non Breaking Space", "Character Sets"), portable("&nbsp;")},
        InsertCase{"Quote", node("\"", "Character Sets"), portable("&quot;")},
        // Everything else goes in as it stands.
        InsertCase{"BareAttribute", node("NOWRAP", "TD", "sel", true), portable("NOWRAP")},
        InsertCase{"Ismap", node("ISMAP", "IMG"), portable("ISMAP")},
        InsertCase{"Property", node("$1...$9", "Properties"), portable("$1...$9")},
        InsertCase{"Statement", node("If ... Then ... Else", "Statements"),
                   portable("If ... Then ... Else")},
        InsertCase{"VBScriptEvent", node("Initialize", "Events"), portable("Initialize")},
        InsertCase{"Object", node("toArray", "Objects"), portable("toArray")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
