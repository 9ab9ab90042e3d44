// The Table Builder's markup, byte for byte, for grid states and settings.
#include "builders/TableMarkup.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// A grid of rows x cols default cells, every column 1900 twips and every row 300 twips.
TableGrid grid(int rows, int cols)
{
    // Rows and cells are appended in step, so rowHeights and cells each hold one entry per row,
    // and each cells row holds cols default-constructed TableCell values.
    TableGrid g;
    for (int c = 0; c < cols; ++c)
        g.colWidths << 1900;
    for (int r = 0; r < rows; ++r) {
        g.rowHeights << 300;
        g.cells << QList<TableCell>(cols);
    }
    return g;
}

// One cell's TD element with default settings around the given FONT start tag and content.
QString cell(const QString& td, const QString& font, const QString& content)
{
    // Each part sits on its own CRLF-ended line, so empty content still leaves a blank line
    // between the FONT start and end tags.
    return td + "\r\n" + font + "\r\n" + content + "\r\n</FONT>\r\n</TD>\r\n";
}

const QString kDefaultTd = R"(<TD WIDTH="126.666666666667" ALIGN="LEFT" VALIGN="TOP">)";

} // namespace

TEST(TableMarkup, AFreshTableIsTwoRowsOfTwoEmptyCells)
{
    // Default settings give padding 3, spacing 2, LEFT/TOP cells and FONT SIZE 3, and no THEAD
    // without a title. Only the block's leading line break is a bare LF. A 1900-twip column comes
    // out as 1900 / 15 = 126.666666666667 pixels.
    const QString expected =
        "\n<!-- Begin Table -->\r\n"
        "<TABLE CELLPADDING=\"3\" CELLSPACING=\"2\">\r\n"
        "<TR>\r\n"
        "<TD WIDTH=\"126.666666666667\" ALIGN=\"LEFT\" VALIGN=\"TOP\">\r\n<FONT SIZE=\"3\">\r\n\r\n</FONT>\r\n</TD>\r\n"
        "<TD WIDTH=\"126.666666666667\" ALIGN=\"LEFT\" VALIGN=\"TOP\">\r\n<FONT SIZE=\"3\">\r\n\r\n</FONT>\r\n</TD>\r\n"
        "</TR>\r\n"
        "<TR>\r\n"
        "<TD WIDTH=\"126.666666666667\" ALIGN=\"LEFT\" VALIGN=\"TOP\">\r\n<FONT SIZE=\"3\">\r\n\r\n</FONT>\r\n</TD>\r\n"
        "<TD WIDTH=\"126.666666666667\" ALIGN=\"LEFT\" VALIGN=\"TOP\">\r\n<FONT SIZE=\"3\">\r\n\r\n</FONT>\r\n</TD>\r\n"
        "</TR>\r\n"
        "</TABLE>\r\n"
        "<!-- End Table -->\r\n";
    EXPECT_EQ(TableMarkup(TableSettings{}, grid(2, 2)), expected);
}

TEST(TableMarkup, EveryTableWideSettingInItsPlace)
{
    // Every field is set, so the string pins the order of the TABLE attributes from ALIGN to
    // WIDTH, and of the TD attributes: WIDTH, HEIGHT, BGCOLOR, ALIGN, VALIGN.
    TableSettings t;
    t.title = "<B>Prices</B>";
    t.align = "CENTER";
    t.border = "1";
    t.borderColor = "#00FF00";
    t.cellPadding = "0";
    t.cellSpacing = "10";
    t.frame = "BOX";
    t.rules = "ALL";
    t.textAlign = "RIGHT";
    t.textVAlign = "BASELINE";
    t.gradientAngle = "-90";
    t.gradientColor = "#FF0000";
    t.transparency = "50";
    t.tableWidth = "80%";
    t.percentageWidth = true;
    t.cellHeights = true;
    t.transparentBackgrounds = false;
    t.textColor = true;
    TableGrid g = grid(1, 3);
    // The single 425-twip row makes cellHeights write HEIGHT as 425 / 15 = 28.3333333333333.
    g.rowHeights = {425};
    // transparentBackgrounds false gives a default cell BGCOLOR #FFFFFF, and textColor true adds
    // COLOR #000000 to the FONT tag.
    const QString td = R"(<TD WIDTH="33%" HEIGHT="28.3333333333333" BGCOLOR="#FFFFFF" ALIGN="RIGHT" VALIGN="BASELINE">)";
    const QString font = R"(<FONT COLOR="#000000" SIZE="3">)";
    // The title becomes a THEAD row whose TH spans all three columns, with its markup copied
    // unescaped; the body rows then sit inside TBODY, and ALIGN is written without quotes.
    const QString expected =
        "\n<!-- Begin Table -->\r\n"
        "<CENTER>\r\n"
        "<TABLE ALIGN=CENTER BORDER=\"1\" BORDERCOLOR=\"#00FF00\" CELLPADDING=\"0\" CELLSPACING=\"10\" "
        "FRAME=\"BOX\" RULES=\"ALL\" GRADANGLE=\"-90\" GRADCOLOR=\"#FF0000\" TRANSPARENCY=\"50\" WIDTH=\"80%\">\r\n"
        "<THEAD>\r\n<TR>\r\n<TH COLSPAN=\"3\"><B>Prices</B></TH>\r\n</TR>\r\n</THEAD>\r\n<TBODY>\r\n"
        "<TR>\r\n" + cell(td, font, "") + cell(td, font, "") + cell(td, font, "") + "</TR>\r\n"
        "</TBODY>\r\n"
        "</TABLE>\r\n"
        "</CENTER>\r\n"
        "<!-- End Table -->\r\n";
    EXPECT_EQ(TableMarkup(t, g), expected);
}

TEST(TableMarkup, OnlyExactlyCenterWrapsTheTable)
{
    struct Case { QString align; QString tableTag; bool wrapped; };
    const Case cases[] = {
        {"CENTER", "<TABLE ALIGN=CENTER CELLPADDING=\"3\" CELLSPACING=\"2\">", true},
        {"center", "<TABLE ALIGN=center CELLPADDING=\"3\" CELLSPACING=\"2\">", false},
        {"LEFT", "<TABLE ALIGN=LEFT CELLPADDING=\"3\" CELLSPACING=\"2\">", false},
        {" ", "<TABLE ALIGN=  CELLPADDING=\"3\" CELLSPACING=\"2\">", false},
    };
    // The align value goes into the tag verbatim, so a single blank leaves two blanks after
    // ALIGN=, while the CENTER element appears only for the exact upper-case CENTER.
    for (const Case& c : cases) {
        TableSettings t;
        t.align = c.align;
        const QString out = TableMarkup(t, grid(1, 1));
        // Bounding the tag with CRLF on both sides checks that it fills its whole line.
        EXPECT_TRUE(out.contains("\r\n" + c.tableTag + "\r\n")) << c.align.toStdString();
        EXPECT_EQ(out.contains("<CENTER>\r\n"), c.wrapped) << c.align.toStdString();
        EXPECT_EQ(out.contains("</CENTER>\r\n"), c.wrapped) << c.align.toStdString();
    }
}

TEST(TableMarkup, EmptySettingsWriteNothingButPercentageWidthWritesItsWidthAlways)
{
    TableSettings t;
    // Clearing the four settings that have defaults leaves the TABLE tag bare and each TD with
    // WIDTH alone.
    t.cellPadding.clear();
    t.cellSpacing.clear();
    t.textAlign.clear();
    t.textVAlign.clear();
    EXPECT_TRUE(TableMarkup(t, grid(1, 1)).startsWith("\n<!-- Begin Table -->\r\n<TABLE>\r\n<TR>\r\n<TD WIDTH=\"126.666666666667\">\r\n"));
    // Percentage width writes WIDTH from tableWidth even when that is empty.
    t.percentageWidth = true;
    t.tableWidth.clear();
    EXPECT_TRUE(TableMarkup(t, grid(1, 1)).contains("<TABLE WIDTH=\"\">\r\n"));
}

TEST(TableMarkup, CellWidthsInPixelsOrPercentOfTheWholePixelWidth)
{
    struct Case { QList<int> widths; bool percent; QStringList expected; };
    const Case cases[] = {
        {{1500, 1900, 300, 1000}, false, {"100", "126.666666666667", "20", "66.6666666666667"}},
        {{1900}, true, {"99%"}},                  // P = 127
        {{1900, 1900}, true, {"50%", "50%"}},     // P = 253
        {{1900, 1900, 1900}, true, {"33%", "33%", "33%"}},
        {{500, 1500}, true, {"25%", "75%"}},
    };
    for (const Case& c : cases) {
        TableSettings t;
        t.percentageWidth = c.percent;
        TableGrid g = grid(1, int(c.widths.size()));
        g.colWidths = c.widths;
        const QString out = TableMarkup(t, g);
        // Each match must lie after the previous one, so the widths are checked in column order.
        int from = 0;
        for (const QString& w : c.expected) {
            const QString td = "<TD WIDTH=\"" + w + "\" ALIGN=";
            const int at = out.indexOf(td, from);
            EXPECT_GE(at, 0) << w.toStdString();
            from = at + 1;
        }
        EXPECT_EQ(out.count("<TD "), c.expected.size());
    }
}

// A 16-bit width sum could not hold 18 default columns, and a zero sum has no pixels to
// divide by.
TEST(TableMarkup, WideTablesAndZeroWidthsStillGiveCorrectWidths)
{
    TableSettings t;
    const QString wide = TableMarkup(t, grid(1, 18));
    EXPECT_EQ(wide.count("<TD WIDTH=\"126.666666666667\" ALIGN="), 18);
    t.percentageWidth = true;
    EXPECT_EQ(TableMarkup(t, grid(1, 18)).count("<TD WIDTH=\"5%\" ALIGN="), 18); // 126.67 / 2280
    // Two hundred columns make P = 25333, so 126.67 pixels is under 1% and truncates to 0%.
    EXPECT_EQ(TableMarkup(t, grid(1, 200)).count("<TD WIDTH=\"0%\" ALIGN="), 200);

    TableGrid zero = grid(1, 4);
    zero.colWidths = {0, 0, 0, 0};
    // With a zero total, every column gets an equal share: 100 / 4 = 25%.
    EXPECT_EQ(TableMarkup(t, zero).count("<TD WIDTH=\"25%\" ALIGN="), 4);
    TableGrid narrow = grid(1, 2);
    narrow.colWidths = {2, 5}; // 7 twips: less than half a pixel in all
    const QString out = TableMarkup(t, narrow);
    // The shares follow the twips, 2/7 = 28.6% and 5/7 = 71.4%, truncated to 28 and 71.
    EXPECT_TRUE(out.contains("<TD WIDTH=\"28%\" ALIGN=")) << out.toStdString();
    EXPECT_TRUE(out.contains("<TD WIDTH=\"71%\" ALIGN="));
}

TEST(TableMarkup, ColoursSizesPicturesAndTextOfACell)
{
    TableSettings t;
    t.transparentBackgrounds = false;
    t.textColor = true;
    TableGrid g = grid(1, 5);
    g.cells[0][0].backColor = "#000000";              // a picked black
    g.cells[0][1].backColor = "#010000";              // a picked red of 1 stays itself
    g.cells[0][2].textColor = "#FF0000";
    g.cells[0][2].fontSize = 24;
    g.cells[0][3].image = "logo.gif";
    g.cells[0][4].text = "1 < 2\n\"two  blanks\"\r\nend & more\rlast";
    g.cells[0][4].image = "a.jpg";
    const QString w = R"(<TD WIDTH="126.666666666667" )";
    // The IMG comes before the text. The characters < and " are escaped but & is not, the first of
    // two blanks becomes &nbsp;, and LF, CRLF and CR each turn into <BR> plus CRLF. Picked
    // backgrounds are kept as given, untouched cells get #FFFFFF, and 24 points gives SIZE 6.
    const QString expected =
        "\n<!-- Begin Table -->\r\n<TABLE CELLPADDING=\"3\" CELLSPACING=\"2\">\r\n<TR>\r\n"
        + cell(w + R"(BGCOLOR="#000000" ALIGN="LEFT" VALIGN="TOP">)", R"(<FONT COLOR="#000000" SIZE="3">)", "")
        + cell(w + R"(BGCOLOR="#010000" ALIGN="LEFT" VALIGN="TOP">)", R"(<FONT COLOR="#000000" SIZE="3">)", "")
        + cell(w + R"(BGCOLOR="#FFFFFF" ALIGN="LEFT" VALIGN="TOP">)", R"(<FONT COLOR="#FF0000" SIZE="6">)", "")
        + cell(w + R"(BGCOLOR="#FFFFFF" ALIGN="LEFT" VALIGN="TOP">)", R"(<FONT COLOR="#000000" SIZE="3">)",
               R"(<IMG SRC="logo.gif">)")
        + cell(w + R"(BGCOLOR="#FFFFFF" ALIGN="LEFT" VALIGN="TOP">)", R"(<FONT COLOR="#000000" SIZE="3">)",
               "<IMG SRC=\"a.jpg\">1 &lt; 2<BR>\r\n&quot;two&nbsp; blanks&quot;<BR>\r\nend & more<BR>\r\nlast")
        + "</TR>\r\n</TABLE>\r\n<!-- End Table -->\r\n";
    EXPECT_EQ(TableMarkup(t, g), expected);

    // Transparent backgrounds and no text colours leave both out, whatever the cells hold.
    const QString plain = TableMarkup(TableSettings{}, g);
    EXPECT_FALSE(plain.contains("BGCOLOR"));
    // COLOR= matches both BGCOLOR= and FONT COLOR=, so no text colour is written either.
    EXPECT_FALSE(plain.contains("COLOR="));
    EXPECT_TRUE(plain.contains(R"(<FONT SIZE="6">)"));
}

TEST(TableMarkup, FontSizeCodes)
{
    // The cases bracket each step: 9 gives 1 and 9.75 gives 2, 11 gives 2 and 12 gives 3, 17 gives
    // 4 and 18 gives 5, 35 gives 6 and 36 gives 7.
    const struct { double points; const char* code; } cases[] = {
        {4, "1"}, {7.9, "1"}, {8, "1"}, {9, "1"}, {9.75, "2"}, {10, "2"}, {11, "2"}, {12, "3"},
        {14, "4"}, {17, "4"}, {18, "5"}, {24, "6"}, {35, "6"}, {36, "7"}, {72, "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(TableFontSizeCode(c.points), c.code) << c.points;
}
