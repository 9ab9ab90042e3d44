/*
 * Checks TextToHtml, which escapes <, > and " and writes <BR> plus CR LF for each line end. It
 * also checks PointsToHtmlSize, which maps a point size to the HTML SIZE digit.
 */
#include "editor/TextImport.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QString in;
    QString out;
};

const QString CRLF = QStringLiteral("\r\n");

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TextToHtmlCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextToHtmlCases, Converts)
{
    EXPECT_EQ(TextToHtml(GetParam().in), GetParam().out);
}

// In a blank run each blank but the last becomes &nbsp;, so four blanks give three &nbsp; and a
// space, and a single blank stays as it is. LF alone counts as a line end, but a lone CR passes
// through. Ampersands, tabs and apostrophes are not escaped.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToHtmlCases,
    ::testing::Values(
        Case{"entities", "a<b>\"c\"", "a&lt;b&gt;&quot;c&quot;"},
        Case{"adjacent_lt", "<<", "&lt;&lt;"},
        Case{"adjacent_gt_and_quotes", ">>\"\"", "&gt;&gt;&quot;&quot;"},
        Case{"four_blanks", "    ", "&nbsp;&nbsp;&nbsp; "},
        Case{"two_blanks", "a  b", "a&nbsp; b"},
        Case{"one_blank", " ", " "},
        Case{"blank_runs_apart", "a   b  c", "a&nbsp;&nbsp; b&nbsp; c"},
        Case{"crlf_lines", "x" + CRLF + "y", "x<BR>" + CRLF + "y"},
        Case{"trailing_line_end", "x" + CRLF, "x<BR>" + CRLF},
        Case{"empty_lines", CRLF + CRLF, "<BR>" + CRLF + "<BR>" + CRLF},
        // Files written on this platform end lines with LF alone: nothing is lost.
        Case{"lf_only_keeps_last_char", "ab\ncd\n", "ab<BR>" + CRLF + "cd<BR>" + CRLF},
        Case{"lf_at_start", "\nx", "<BR>" + CRLF + "x"},
        Case{"mixed_line_ends", "a\r\nb\nc", "a<BR>" + CRLF + "b<BR>" + CRLF + "c"},
        Case{"lone_cr_passes", "a\rb", "a\rb"},
        Case{"ampersand_untouched", "R&D &lt;", "R&D &lt;"},
        Case{"tab_untouched", "a\tb", "a\tb"},
        Case{"apostrophe_untouched", "it's", "it's"},
        Case{"empty", "", ""},
        Case{"tag_with_attribute", "<A HREF=\"x\">", "&lt;A HREF=&quot;x&quot;&gt;"}),
    [](const auto& info) { return std::string(info.param.name); });

// The checked pairs pin exact boundaries: below 8 gives an empty digit, then 8 gives 1, 10 gives
// 2, 12 gives 3, 14 gives 4, 18 gives 5, 24 gives 6, and 36 and above give 7.
TEST(PointsToHtmlSize, Table)
{
    const std::pair<int, const char*> cases[] = {
        {-3, ""}, {7, ""}, {8, "1"}, {9, "1"}, {10, "2"}, {11, "2"}, {12, "3"}, {13, "3"},
        {14, "4"}, {17, "4"}, {18, "5"}, {23, "5"}, {24, "6"}, {35, "6"}, {36, "7"}, {72, "7"}};
    for (const auto& [points, digit] : cases)
        EXPECT_EQ(PointsToHtmlSize(points), QString::fromLatin1(digit)) << points;
}

} // namespace
