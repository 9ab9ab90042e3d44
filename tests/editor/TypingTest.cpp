/*
 * Checks colouring while typing, through the Host fixture. Typing ">" colours the tag it closes,
 * and text typed after it goes on plain. In the expected colour strings, each text character maps
 * to one character: a digit is a colour index, P is plain, ? is a colour outside the set, and line
 * breaks stay in place.
 */
#include "EditingFixture.h"

#include <gtest/gtest.h>

using edtest::Host;

// Each case loads and colours before, puts the caret at its end and types typed. The "<B>\r\n"
// case shows that typing after a line end starts plain.
TEST(Typing, ClosingGreaterThanColoursTheTagAndTypingGoesOnPlain)
{
    const struct {
        const char* before; // loaded and coloured first; typing starts at its end
        const char* typed;
        const char* text;
        const char* colors;
    } cases[] = {
        {"", "<b>x", "<b>x", "555P"},
        {"", "<td>", "<td>", "1111"},
        {"", "<a href=x>y", "<a href=x>y", "3333333333P"},
        {"", "<%=a%>", "<%=a%>", "666666"},
        {"<B>x</B>", "<i>", "<B>x</B><i>", "555P5555555"},
        // typing after a line end starts plain
        {"<B>\r\n", "y", "<B>\r\ny", "555\r\nP"},
        // inside a comment the comment colour goes on; after "-->" typing is plain
        {"<!-- ab -->", "", "<!-- ab -->", "44444444444"},
        {"<!-- a", " -->z", "<!-- a -->z", "4444444444P"},
        // a ">" with no "<" before it is simply typed
        {"", "a>b", "a>b", "PPP"},
        {"x", ">", "x>", "PP"},
    };
    // Besides text and colours, every case checks that the caret ends after the typed text and
    // that bulk update and viewport painting are switched back on.
    for (const auto& c : cases) {
        Host h;
        h.load(c.before);
        h.box.setSelStart(h.box.Length());
        h.type(c.typed);
        EXPECT_EQ(h.box.Text(), QString::fromLatin1(c.text)) << c.before << " + " << c.typed;
        EXPECT_EQ(h.colors(), QString::fromLatin1(c.colors)) << c.before << " + " << c.typed;
        EXPECT_EQ(h.box.SelStart(), h.box.Length()) << "caret after what was typed";
        EXPECT_FALSE(h.box.InBulkUpdate()) << "painting is never left suspended";
        EXPECT_TRUE(h.box.viewport()->updatesEnabled());
    }
}

TEST(Typing, TypingInsideACommentKeepsTheCommentColour)
{
    Host h;
    h.load("<!-- ab -->");
    h.box.setSelStart(6); // between "a" and "b"
    h.type("<I>");
    EXPECT_EQ(h.box.Text(), "<!-- a<I>b -->");
    EXPECT_EQ(h.colors(), "44444444444444");
}

// Only the "<TD>" closed at the caret gets the table colour. The rest of the page keeps its
// colours.
TEST(Typing, GreaterThanInTheMiddleOfAPageColoursOnlyThatTag)
{
    Host h;
    h.load("<P>one</P>\r\n<TD\r\ntwo");
    h.box.setSelStart(15); // after "<TD", before the line end
    h.type(">");
    EXPECT_EQ(h.box.Text(), "<P>one</P>\r\n<TD>\r\ntwo");
    EXPECT_EQ(h.colors(), "555PPP5555\r\n1111\r\nPPP");
    EXPECT_EQ(h.box.SelStart(), 16);
    EXPECT_EQ(h.start, 0);
    EXPECT_EQ(h.length, 0);
}

// With the OnOff setting saved as "True" before loading, even a complete tag stays plain.
TEST(Typing, ColourCodingOffTypesEverythingPlain)
{
    Host h;
    vb::SaveSetting("Veltrane8", "Colors", "OnOff", "True");
    h.load("");
    h.type("<b>x");
    EXPECT_EQ(h.colors(), "PPPP");
}

// The first two characters carry a colour outside the set and read as "?". The "c" typed after
// them is plain.
TEST(Typing, UnknownColourAtTheCaretBecomesPlain)
{
    Host h;
    h.load("ab");
    h.box.setSelection(0, 2);
    h.box.setSelColor(QColor(1, 2, 3));
    h.box.setSelStart(2);
    h.type("c");
    EXPECT_EQ(h.colors(), "??P");
}

// The ">" replaces the selected "xyz", closes "<b" so it takes the tag colour, and leaves the
// caret just after it.
TEST(Typing, GreaterThanOverASelectionReplacesItAndClosesTheTag)
{
    Host h;
    h.load("a <bxyz c");
    h.box.setSelection(4, 3); // "xyz"
    h.type(">");
    EXPECT_EQ(h.box.Text(), "a <b> c");
    EXPECT_EQ(h.colors(), "PP555PP");
    EXPECT_EQ(h.box.SelStart(), 5);
}
