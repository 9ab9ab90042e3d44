/*
 * Checks the markup generators behind the premade script pages. Each one takes a page's values and
 * returns the script text joined with CR LF, or an empty optional when a value is refused.
 * Expected texts are spelled out line by line with L, so every line break shows in a failure. The
 * changing background fade is the most involved: it reads the steps text with StepsValue, rounds
 * it and, starting from the first colour, adds a per-channel step truncated toward zero line by
 * line.
 */
#include "support/Printers.h" // readable Qt strings in failures
#include "scripts/ScriptGeneratorMarkup.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

namespace {

// The lines, each followed by CR LF.
const auto L = &vbtest::CrlfText;

TEST(PopupImageMarkup, GrowsTheNamedPictureToItsEndWidth)
{
    // A default PopupImage already has the id and begin width the dialog shows, so only the image
    // and end width are set.
    PopupImage p;
    EXPECT_EQ(p.id, "Popup1");
    EXPECT_EQ(p.beginWidth, "2");
    p.image = "logo.gif";
    p.endWidth = "120";
    // The id names the picture, the script function and its self-call; the width grows by 10 every
    // 50 ms while it is below the end width.
    EXPECT_EQ(PopupImageMarkup(p),
              L({"<IMG WIDTH=\"2\" ID=\"Popup1\" SRC=\"logo.gif\">", "<SCRIPT language=\"Javascript\">", "<!--",
                 "function Popup1Script() {", "if(Popup1.width < 120)", "{", "Popup1.width = Popup1.width+10",
                 "setTimeout('Popup1Script()',50)", "}", "}", "Popup1Script()", "-->", "</SCRIPT>"}));
}

TEST(PopupImageMarkup, RefusesWhenAnyBoxIsEmpty)
{
    // Fields in declaration order: id, image, begin width, end width.
    const PopupImage full{"Pic", "a b.jpg", " ", "9"};
    ASSERT_TRUE(PopupImageMarkup(full)) << "a blank counts as a value";
    // Each field is cleared in turn through a member pointer while the others stay filled, so each
    // one alone must cause a refusal.
    for (QString PopupImage::*field : {&PopupImage::id, &PopupImage::image, &PopupImage::beginWidth,
                                       &PopupImage::endWidth}) {
        PopupImage p = full;
        p.*field = QString();
        EXPECT_FALSE(PopupImageMarkup(p));
    }
    EXPECT_EQ(kPopupImageIncomplete, "Please make sure all text boxes have a value.");
}

TEST(RandomScriptMarkup, OneIfBlockPerEntryEachAfterAnEmptyLine)
{
    // Three colours give Rnd * 3 and blocks for the ranges 0-1, 1-2 and 2-3; a repeated colour
    // gets its own block.
    EXPECT_EQ(RandomBackgroundColorMarkup({"#FF0000", "#00FF00", "#FF0000"}),
              L({"<!-- Begin Random Background Color Script -->", "<SCRIPT language=\"VBScript\">", "<!--",
                 "Dim Random", "Randomize", "Random = Rnd * 3", "", "If Random < 1 AND Random > 0 Then",
                 "window.document.bgColor = \"#FF0000\"", "End If", "", "If Random < 2 AND Random > 1 Then",
                 "window.document.bgColor = \"#00FF00\"", "End If", "", "If Random < 3 AND Random > 2 Then",
                 "window.document.bgColor = \"#FF0000\"", "End If", "-->", "</SCRIPT>",
                 "<!-- End Random Background Color Script -->"}));
    // An empty list keeps the frame, counts 0 and has no If block.
    EXPECT_EQ(RandomBackgroundColorMarkup({}),
              L({"<!-- Begin Random Background Color Script -->", "<SCRIPT language=\"VBScript\">", "<!--",
                 "Dim Random", "Randomize", "Random = Rnd * 0", "-->", "</SCRIPT>",
                 "<!-- End Random Background Color Script -->"}));

    // Empty rows count; the second comparison spells the variable with a small t; quotes
    // are written as typed.
    EXPECT_EQ(RandomTextMarkup({"", ""}),
              L({"<!-- Begin Random Text Script -->", "<SCRIPT language=\"VBScript\">", "<!--", "Dim RandomText",
                 "Randomize", "RandomText = Rnd * 2", "", "If RandomText < 1 AND Randomtext > 0 Then",
                 "window.document.write(\"\")", "End If", "", "If RandomText < 2 AND Randomtext > 1 Then",
                 "window.document.write(\"\")", "End If", "-->", "</SCRIPT>", "<!-- End Random Text Script -->"}));
    // The inner quotes are not escaped and are written just as the grid holds them.
    const QString quoted = RandomTextMarkup({"Say \"hi\""});
    EXPECT_TRUE(quoted.contains("\r\nwindow.document.write(\"Say \"hi\"\")\r\n")) << quoted.toStdString();
}

TEST(RandomScriptMarkup, NumbersPastNineAreWrittenInFull)
{
    // Twelve entries check that counts are written as full decimal numbers, both in the multiplier
    // and in the last range.
    QStringList colours;
    for (int i = 0; i < 12; ++i)
        colours << "#000000";
    const QString text = RandomBackgroundColorMarkup(colours);
    EXPECT_TRUE(text.contains("\r\nRandom = Rnd * 12\r\n"));
    EXPECT_TRUE(text.contains("\r\nIf Random < 12 AND Random > 11 Then\r\n"));
    EXPECT_EQ(text.count("End If"), 12);
}

TEST(LinkBoxMarkup, ListsEachRowAndEndsWithoutALineEnd)
{
    // The second row has no listing text, giving an option with only its value; the ampersands in
    // the address are not escaped.
    EXPECT_EQ(LinkBoxMarkup("Sites", {{"Home", "index.htm"}, {"", "http://example.com/a?b=1&c=2"}}),
              L({"<!--Begin LinkBox -->", "<FORM>", "<SELECT ID=\"Sites\" SIZE=\"1\">",
                 "<OPTION VALUE=\"index.htm\">Home", "<OPTION VALUE=\"http://example.com/a?b=1&c=2\">", "</SELECT>",
                 "<BUTTON ONCLICK=\"location.href=Sites.value\">Goto</BUTTON>", "</FORM>"})
                  + "<!-- End LinkBox -->");
    // An empty id and no rows still produce the form, with an empty ID and the button reading
    // .value.
    EXPECT_EQ(LinkBoxMarkup("", {}),
              L({"<!--Begin LinkBox -->", "<FORM>", "<SELECT ID=\"\" SIZE=\"1\">", "</SELECT>",
                 "<BUTTON ONCLICK=\"location.href=.value\">Goto</BUTTON>", "</FORM>"})
                  + "<!-- End LinkBox -->");
}

TEST(ScrollingStatusBarMarkup, StartsWithAnEmptyLineAndPadsTheMessage)
{
    // The script scrolls by rotating the message in window.status one character every 100 ms.
    const QString body = L({"<SCRIPT language=\"Javascript\">", "<!--", "TheMessage = \"Welcome!      \"",
                            "placer = 0", "Scrollbar()", "function Scrollbar() {",
                            "fronter = TheMessage.substring(placer,TheMessage.length)",
                            "backer = TheMessage.substring(0,placer)", "window.status = fronter + backer",
                            "if (placer < TheMessage.length) {", "placer++", "}", "else {", "placer = 0", "}",
                            "setTimeout(\"Scrollbar()\",100)", "}", "-->", "</SCRIPT>"});
    // The whole markup is one CR LF followed by the script, and the message gains six trailing
    // blanks.
    EXPECT_EQ(ScrollingStatusBarMarkup("Welcome!"), "\r\n" + body);
    // An empty message still gets the six blanks.
    EXPECT_TRUE(ScrollingStatusBarMarkup("").contains("\r\nTheMessage = \"      \"\r\n"));
}

TEST(ImageRolloverMarkup, OneLineWithLowerCaseEvents)
{
    EXPECT_EQ(ImageRolloverMarkup("off.gif", "on.gif"),
              "<IMAGE SRC=\"off.gif\" onmouseover=\"src='on.gif'\" onmouseout=\"src='off.gif'\">");
    // Empty names are written as empty attribute values rather than refused.
    EXPECT_EQ(ImageRolloverMarkup("", ""), "<IMAGE SRC=\"\" onmouseover=\"src=''\" onmouseout=\"src=''\">");
}

// The fade script writing these colours.
QString fade(const QStringList& colours)
{
    // Builds the expected fade text: a fixed header, one bgColor line per colour, then a line
    // restoring the colour saved at the start.
    QString text = L({"<!-- Place this script right after the BODY tag -->", "<SCRIPT language=\"Javascript\">",
                      "<!--", "var oldcolor = document.bgColor"});
    for (const QString& c : colours)
        text += "document.bgColor=\"" + c + "\"\r\n";
    return text + L({"document.bgColor=oldcolor", "-->", "</SCRIPT>"});
}

TEST(ChangingBackgroundMarkup, DefaultsFadeFromBlackInTwentySteps)
{
    // The defaults are black, white and 20 steps: 255 / 20 truncates to 12 = 0x0C per channel, so
    // twenty lines run from #000000 up to 19 * 12 = 228 = #E4E4E4.
    EXPECT_EQ(ChangingBackgroundMarkup(ChangingBackground{}),
              fade({"#000000", "#0C0C0C", "#181818", "#242424", "#303030", "#3C3C3C", "#484848", "#545454",
                    "#606060", "#6C6C6C", "#787878", "#848484", "#909090", "#9C9C9C", "#A8A8A8", "#B4B4B4",
                    "#C0C0C0", "#CCCCCC", "#D8D8D8", "#E4E4E4"}));
}

TEST(ChangingBackgroundMarkup, StepsPerChannelTruncateTowardsZero)
{
    struct Case {
        const char* c1;
        const char* c2;
        const char* steps;
        QStringList colours;
    };
    const Case cases[] = {
        // Downwards in one channel, up in another, unchanged in the third.
        {"#FF1000", "#00FF00", "3", {"#FF1000", "#AA5F00", "#55AE00"}},
        {"#FFFFFF", "#000000", "4", {"#FFFFFF", "#C0C0C0", "#818181", "#424242"}},
        // -7 \ 2 is -3, not -4.
        {"#070707", "#000000", "2", {"#070707", "#040404"}},
        {"#123456", "#ABCDEF", "1", {"#123456"}},
        // 2.5: divides by 2 (half to even), two lines; 3.5 divides by 4, three lines.
        {"#000000", "#FFFFFF", "2.5", {"#000000", "#7F7F7F"}},
        {"#000000", "#FFFFFF", "3.5", {"#000000", "#3F3F3F", "#7E7E7E"}},
        // Blanks around the number and other forms of numbers.
        {"#000000", "#0A0A0A", " 2 ", {"#000000", "#050505"}},
        {"#000000", "#0A0A0A", "2e0", {"#000000", "#050505"}},
        {"#000000", "#0A0A0A", "+2.", {"#000000", "#050505"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangingBackgroundMarkup({c.c1, c.c2, c.steps}), fade(c.colours))
            << c.c1 << " " << c.c2 << " " << c.steps;
}

TEST(ChangingBackgroundMarkup, RefusesStepsThatAreNoNumberBelowOneOrBeyondTheBound)
{
    EXPECT_EQ(kChangingBackgroundBadSteps, "The Steps box must be filled with a numberic value above 0.");
    // Refused are empty or blank text, non-numbers, trailing letters, values below one, a comma
    // decimal, inf and nan, hex, anything rounding above 255 (255.5 rounds half to even to 256),
    // and values far beyond, including one that overflows a double.
    for (const char* steps : {"", " ", "abc", "20abc", "0", "0.99", "-3", "1,5", "inf", "nan", "0x10", "256",
                              "255.5", "1e9", "99999999999999999999", "1e400"})
        EXPECT_FALSE(ChangingBackgroundMarkup({"#000000", "#FFFFFF", steps})) << steps;
}

TEST(ChangingBackgroundMarkup, TheBoundStillFadesAndLimitsTheLines)
{
    // At the bound each step still moves by one; one step more would move by nothing.
    const std::optional<QString> text = ChangingBackgroundMarkup({"#000000", "#FFFFFF", "255"});
    ASSERT_TRUE(text);
    // 255 steps from black to white move each channel by exactly 1, so 255 lines run from #000000
    // to #FEFEFE; with 256 the truncated step would be 0.
    EXPECT_EQ(text->count("document.bgColor=\"#"), kChangingBackgroundMaxSteps);
    EXPECT_TRUE(text->contains("document.bgColor=\"#FEFEFE\"\r\ndocument.bgColor=oldcolor"));
    // 255.4 rounds to the bound and runs 255 lines.
    const std::optional<QString> almost = ChangingBackgroundMarkup({"#000000", "#FFFFFF", "255.4"});
    ASSERT_TRUE(almost);
    EXPECT_EQ(almost->count("document.bgColor=\"#"), 255);
}

TEST(StepsValue, ReadsOnlyWholeNumbers)
{
    // StepsValue parses decimals, a leading point and a sign, and trims outer blanks; it gives no
    // value for inner blanks, a doubled sign or an exponent with no digits before it. Range checks
    // are left to ChangingBackgroundMarkup.
    EXPECT_EQ(StepsValue("20"), 20.0);
    EXPECT_EQ(StepsValue(" 2.5 "), 2.5);
    EXPECT_EQ(StepsValue(".5"), 0.5);
    EXPECT_EQ(StepsValue("-4"), -4.0);
    EXPECT_FALSE(StepsValue("2 0"));
    EXPECT_FALSE(StepsValue("--2"));
    EXPECT_FALSE(StepsValue("e5"));
}

} // namespace
