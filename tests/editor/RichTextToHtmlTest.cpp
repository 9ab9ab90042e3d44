/*
 * Checks RichTextToHtml, which turns the formatted content of one RichTextBox into HTML and uses a
 * second box as its workspace. Each case fills a source box with an RTF body placed inside a fixed
 * header that defines two fonts and a colour table. The case then converts it and compares the
 * result with markup built by font(). The table covers escaping, blank runs, breaks, centring,
 * bullets, tabs, styles, half-point sizes and font changes. Two further tests check that the
 * scratch box holds the result and what an empty box produces.
 */
#include "editor/TextImport.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Lets gtest print a failing QString as quoted text instead of as raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Font 0 is Arial and font 1 is Times New Roman. Colour 1 is 255,0,0 and colour 2 is 0,0,128, so
// \cf1 shows up as #FF0000 and \cf2 as #000080. The outer group is left open here, and convert
// closes it.
const QByteArray kHeader = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n";

// The appended "}" closes the group that kHeader opens. If scratchText is given, it receives the
// scratch box's text after the conversion.
QString convert(const QByteArray& body, QString* scratchText = nullptr)
{
    vb::RichTextBox source, scratch;
    // The scratch box starts non-empty, so a passing LeavesTheResultInTheScratchBox shows that the
    // old text was replaced.
    scratch.setText("old scratch");
    source.setContent(vb::ReadRtf(kHeader + body + "}"));
    const QString html = RichTextToHtml(source, scratch);
    if (scratchText)
        *scratchText = scratch.Text();
    return html;
}

// Builds the opening FONT tag for a formatting run, with the point size, SIZE digit, colour and
// face. For example, font("12", "3") gives <FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000
// FACE="Arial">. With first false, "</FONT>" comes before it, because each later run closes the
// previous FONT.
QString font(const char* size, const char* digit, const char* color = "#000000", const char* face = "Arial",
             bool first = true)
{
    return QString::fromLatin1(first ? "" : "</FONT>") + "<FONT STYLE=\"font-size:" + size + "pt\" SIZE=" +
           digit + " COLOR=" + color + " FACE=\"" + face + "\">";
}

struct Case {
    const char* name;
    QByteArray rtf;
    QString html;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RichTextToHtmlCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextToHtmlCases, Converts)
{
    EXPECT_EQ(convert(GetParam().rtf), GetParam().html);
}

// \fs counts half-points, so \fs24 is 12pt with digit 3 and \fs21 is 10.5pt. A tab becomes 12, 16
// or 4 &nbsp; at 12, 10 or 36 points, and stays a tab at 48. Style tags open in the fixed order B,
// I, U, S whatever the RTF order, and close in that same order. A new FONT tag is written before a
// pending </B>. Formatting changes at a line start come before <CENTER>.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextToHtmlCases,
    ::testing::Values(
        Case{"one_plain_line", "\\pard\\f0\\fs24 abc", font("12", "3") + "abc</FONT>"},
        Case{"entities_in_order", "\\f0\\fs24 a<<b>  \"c\" R&D",
             font("12", "3") + "a&lt;&lt;b&gt;&nbsp; &quot;c&quot; R&D</FONT>"},
        Case{"blank_runs_like_plain_text", "\\f0\\fs24 x    y",
             font("12", "3") + "x&nbsp;&nbsp;&nbsp; y</FONT>"},
        Case{"line_breaks", "\\f0\\fs24 one\\par two\\par",
             font("12", "3") + "one<BR>" + CRLF + "two<BR>" + CRLF + "</FONT>"},
        Case{"second_line_centred", "\\pard\\f0\\fs24 one\\par\\pard\\qc two",
             font("12", "3") + "one<BR>" + CRLF + "<CENTER>two</CENTER></FONT>"},
        Case{"centring_closed_at_next_plain_line", "\\pard\\qc\\f0\\fs24 t\\par\\pard b",
             font("12", "3") + "<CENTER>t<BR>" + CRLF + "</CENTER>b</FONT>"},
        Case{"two_bullets",
             "\\pard{\\pntext\\f0 *\\tab}{\\*\\pn\\pnlvlblt}\\f0\\fs24 a\\par{\\pntext\\f0 *\\tab}b",
             font("12", "3") + "<UL><LI>a<BR>" + CRLF + "<LI>b</UL></FONT>"},
        Case{"list_closed_at_plain_line",
             "\\pard{\\pntext\\f0 *\\tab}{\\*\\pn\\pnlvlblt}\\f0\\fs24 a\\par\\pard b",
             font("12", "3") + "<UL><LI>a<BR>" + CRLF + "</UL>b</FONT>"},
        Case{"tab_in_12_points", "\\f0\\fs24 a\\tab b",
             font("12", "3") + "a" + QStringLiteral("&nbsp;").repeated(12) + "b</FONT>"},
        Case{"tab_in_10_points", "\\f0\\fs20 a\\tab b",
             font("10", "2") + "a" + QStringLiteral("&nbsp;").repeated(16) + "b</FONT>"},
        Case{"tab_in_36_points", "\\f0\\fs72 \\tab", font("36", "7") + QStringLiteral("&nbsp;").repeated(4) + "</FONT>"},
        Case{"tab_in_48_points_stays", "\\f0\\fs96 a\\tab b", font("48", "7") + "a\tb</FONT>"},
        Case{"underlined_to_the_end", "\\f0\\fs24 a\\ul b", font("12", "3") + "a<U>b</U></FONT>"},
        Case{"italic_to_the_end", "\\f0\\fs24 \\i a\\ul b\\ulnone c",
             font("12", "3") + "<I>a<U>b</U>c</I></FONT>"},
        Case{"all_styles_open_in_order", "\\f0\\fs24\\strike\\ul\\i\\b x",
             font("12", "3") + "<B><I><U><S>x</B></I></U></S></FONT>"},
        Case{"half_point_size", "\\f0\\fs21 x", font("10.5", "2") + "x</FONT>"},
        Case{"half_point_rounds_to_even", "\\f0\\fs23 x", font("11.5", "3") + "x</FONT>"},
        Case{"tiny_size_has_empty_digit", "\\f0\\fs14 x", font("7", "") + "x</FONT>"},
        Case{"font_change_comes_before_the_bold_end", "\\f0\\fs24\\b a\\b0\\cf1 b",
             font("12", "3") + "<B>a" + font("12", "3", "#FF0000", "Arial", false) + "</B>b</FONT>"},
        Case{"face_and_size_runs", "\\f0\\fs24 one \\f1\\fs32 two\\cf2  three",
             font("12", "3") + "one " + font("16", "4", "#000000", "Times New Roman", false) + "two" +
                 font("16", "4", "#000080", "Times New Roman", false) + " three</FONT>"},
        Case{"tags_at_line_start_take_the_line_formatting",
             "\\pard\\f0\\fs24 a\\par\\pard\\qc\\f1\\fs32 b",
             font("12", "3") + "a<BR>" + CRLF + font("16", "4", "#000000", "Times New Roman", false) +
                 "<CENTER>b</CENTER></FONT>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The returned HTML equals the scratch box's text afterwards, so the conversion leaves its output
// there.
TEST(RichTextToHtml, LeavesTheResultInTheScratchBox)
{
    QString scratch;
    const QString html = convert("\\f0\\fs24 x\\par y", &scratch);
    EXPECT_EQ(scratch, html);
}

// With nothing loaded, only one empty black FONT element comes out. The regex accepts any point
// size, an empty or 1 to 7 SIZE digit, and any face.
TEST(RichTextToHtml, EmptyTextGivesTheDefaultFormattingOnly)
{
    vb::RichTextBox source, scratch;
    const QString html = RichTextToHtml(source, scratch);
    const QRegularExpression shape(
        "^<FONT STYLE=\"font-size:[0-9.]+pt\" SIZE=[1-7]? COLOR=#000000 FACE=\"[^\"]*\"></FONT>$");
    EXPECT_TRUE(shape.match(html).hasMatch()) << html.toStdString();
}

} // namespace
