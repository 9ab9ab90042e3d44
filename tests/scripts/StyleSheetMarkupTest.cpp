/*
 * Checks the pure markup builders behind the style sheet editor against exact strings:
 * StyleSheetMarkup for a list of named rules with an optional STYLE frame, InlineStyleMarkup for
 * an element wrapped around a selection, and InTagStyleMarkup for a bare STYLE attribute. It also
 * pins the property table the builders and the editor share: the names in index order, the
 * category page of each, and the suggestion lists. Each case is written out with CR LF, so any
 * change in spacing, order or blank lines shows up.
 */
#include "scripts/StyleSheetMarkup.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// CR LF, the line ending every builder writes.
const QString N = QStringLiteral("\r\n");

// Values by property name, so a case reads like what the user filled in.
StyleValues values(const std::map<QString, QString>& byName)
{
    StyleValues v;
    for (const auto& [name, value] : byName) {
        // An unknown name fails the test and is skipped, so v is never indexed at -1.
        const int p = int(StylePropertyNames().indexOf(name));
        EXPECT_GE(p, 0) << name.toStdString();
        if (p >= 0)
            v[p] = value;
    }
    return v;
}

// A case label, the sheet as a list of name and values pairs with the frame flag, and the exact
// text expected.
struct SheetCase {
    const char* what;
    StyleSheet sheet;
    QString expected;
};

class StyleSheetText : public ::testing::TestWithParam<SheetCase> {};

TEST_P(StyleSheetText, IsExact)
{
    // Compared as std::string so a failure prints both texts in full.
    EXPECT_EQ(StyleSheetMarkup(GetParam().sheet).toStdString(), GetParam().expected.toStdString());
}

// Test names are case0, case1 and so on, because the labels contain spaces. The third case shows
// that output follows table order rather than the map's order, and that names and values keep
// their blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleSheetText,
    ::testing::Values(
        SheetCase{"framed BODY: nine lines",
                  {{{"BODY", values({{"font-family", "Arial"}, {"color", "#FF0000"}})}}, true},
                  "<STYLE TYPE=\"text/css\">" + N + "<!--" + N + "BODY {" + N + " font-family: Arial;" + N
                      + " color: #FF0000;" + N + "}" + N + N + "-->" + N + "</STYLE>" + N},
        SheetCase{"no frame; empty rules kept; duplicates each with their own values",
                  {{{"P", values({{"font-size", "10pt"}})}, {"H1", {}}, {"P", values({{"color", "RED"}})}}, false},
                  "P {" + N + " font-size: 10pt;" + N + "}" + N + N + "H1 {" + N + "}" + N + N + "P {" + N
                      + " color: RED;" + N + "}" + N + N},
        SheetCase{"property order, cursor last; values and names as typed",
                  {{{" td.x ", values({{"cursor", "hand"}, {"page-break-before", "always"},
                                        {"font-family", "\"Times New Roman\", serif"},
                                        {"margin-top", " 3px "}})}},
                   false},
                  " td.x  {" + N + " font-family: \"Times New Roman\", serif;" + N + " margin-top:  3px ;" + N
                      + " page-break-before: always;" + N + " cursor: hand;" + N + "}" + N + N},
        SheetCase{"no elements, no frame: nothing", {{}, false}, ""},
        SheetCase{"no elements, framed",
                  {{}, true},
                  "<STYLE TYPE=\"text/css\">" + N + "<!--" + N + "-->" + N + "</STYLE>" + N}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct InlineCase {
    QString element;
    std::map<QString, QString> filled;
    QString selection;
    QString expected;
};

TEST(InlineStyleText, WrapsTheSelectionUnlessTheElementHasNoEndTag)
{
    // An element found in EmptyElements gets no end tag, and the selection is dropped. Any other
    // element wraps the selection between CR LF lines, even an empty one. Properties come in table
    // order, so font-weight is written before color.
    const InlineCase cases[] = {
        {"DIV", {}, "Hello", "<DIV STYLE=\"\">" + N + "Hello" + N + "</DIV>"},
        {"DIV", {}, "", "<DIV STYLE=\"\">" + N + N + "</DIV>"},
        {"SPAN", {{"color", "RED"}, {"font-weight", "bold"}}, "a" + N + "b",
         "<SPAN STYLE=\" font-weight: bold; color: RED;\">" + N + "a" + N + "b" + N + "</SPAN>"},
        {"BR", {{"clear", "both"}}, "gone", "<BR STYLE=\" clear: both;\">"},
        {"!-- --", {}, "x", "<!-- -- STYLE=\"\">"},
        {"!DOCTYPE", {}, "x", "<!DOCTYPE STYLE=\"\">"},
        // Exact comparison: another case or a blank makes an ordinary element.
        {"br", {}, "x", "<br STYLE=\"\">" + N + "x" + N + "</br>"},
        {"BR ", {}, "x", "<BR  STYLE=\"\">" + N + "x" + N + "</BR >"},
    };
    for (const InlineCase& c : cases)
        EXPECT_EQ(InlineStyleMarkup(c.element, values(c.filled), c.selection).toStdString(),
                  c.expected.toStdString())
            << c.element.toStdString();
    // Every listed empty element, checked one by one, drops the selection.
    for (const QString& name : EmptyElements())
        EXPECT_EQ(InlineStyleMarkup(name, {}, "sel"), "<" + name + " STYLE=\"\">");
    EXPECT_EQ(EmptyElements().size(), 19);
}

TEST(InTagStyleText, IsTheAttributeAloneWithItsLeadingBlank)
{
    EXPECT_EQ(InTagStyleMarkup({}), " STYLE=\"\"");
    // Cursor is written last although it sorts first by name, because the output follows table
    // order.
    EXPECT_EQ(InTagStyleMarkup(values({{"width", "50px"}, {"height", "auto"}, {"cursor", "wait"}})),
              " STYLE=\" height: auto; width: 50px; cursor: wait;\"");
}

TEST(StyleProperties, NamesPagesAndSuggestions)
{
    const QStringList& names = StylePropertyNames();
    // Anchors pin the index of selected names, and the last index, 61, is cursor.
    ASSERT_EQ(names.size(), kStylePropertyCount);
    const std::pair<int, const char*> anchors[] = {
        {0, "font-family"}, {11, "vertical-align"}, {12, "background-attachment"}, {17, "color"},
        {18, "border-bottom-color"}, {33, "border-width"}, {45, "table-layout"}, {46, "display"},
        {50, "clip"}, {58, "z-index"}, {59, "page-break-after"}, {60, "page-break-before"}, {61, "cursor"}};
    for (const auto& [p, name] : anchors)
        EXPECT_EQ(names.at(p), name) << p;
    QStringList distinct = names;
    // removeDuplicates returns how many entries it removed, so 0 means all names differ.
    EXPECT_EQ(distinct.removeDuplicates(), 0);

    int perPage[kStyleCategoryCount] = {};
    // Counting properties per page gives 12, 6, 29, 4, 9 and 2, a total of 62. Cursor, though last
    // in the table, belongs to page 2.
    for (int p = 0; p < kStylePropertyCount; ++p)
        ++perPage[StylePropertyPage(p)];
    EXPECT_EQ(std::vector<int>(perPage, perPage + 6), (std::vector<int>{12, 6, 29, 4, 9, 2}));
    EXPECT_EQ(StylePropertyPage(61), 2);

    // Looks up suggestions by name through the index in StylePropertyNames.
    const auto s = [](const char* name) { return StyleSuggestions(int(StylePropertyNames().indexOf(name))); };
    EXPECT_EQ(s("font-family"), QStringList());
    EXPECT_EQ(s("font-size"), (QStringList{"8pt", "10pt", "12pt", "14pt", "16pt", "18pt", "20pt", "22pt", "24pt",
                                           "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"}));
    EXPECT_EQ(s("font-weight").mid(3), (QStringList{"lighter", "100", "200", "300", "400", "500", "600", "700",
                                                    "800", "900"}));
    EXPECT_EQ(s("line-height").first(3), (QStringList{"normal", "2pt", "4pt"}));
    EXPECT_EQ(s("text-indent").size(), 12);
    EXPECT_EQ(s("margin-left"), (QStringList{"auto", "2px", "4px", "8px", "10px", "12px", "14px", "16px", "18px",
                                             "20px", "22px", "24px"}));
    // The padding suggestions are the margin ones without the leading auto.
    EXPECT_EQ(s("padding-top"), s("margin-left").mid(1));
    EXPECT_EQ(s("background-color").size(), 17);
    EXPECT_EQ(s("background-color").first(2), (QStringList{"transparent", "AQUA"}));
    EXPECT_EQ(s("border-top-color").last(), "YELLOW");
    // The per-side border styles offer the same list as border-style.
    EXPECT_EQ(s("border-left-style"), s("border-style"));
    EXPECT_EQ(s("border-width"), (QStringList{"medium", "thin", "thick"}));
    EXPECT_EQ(s("width").last(), "500px");
    EXPECT_EQ(s("height").size(), 11);
    EXPECT_EQ(s("top"), (QStringList{"auto", "10px", "20px", "30px", "40px", "50px"}));
    EXPECT_EQ(s("clip").last(), "rect(top right bottom left)");
    EXPECT_EQ(s("cursor").size(), 16);
    EXPECT_EQ(s("list-style-image"), QStringList{"none"});
    EXPECT_EQ(s("z-index"), QStringList{"auto"});
    EXPECT_EQ(s("page-break-after"), (QStringList{"auto", "always", "left", "right"}));
}

} // namespace
