/*
 * Tests the markup builders for four text effects (3D text, sloped text, gradient divider and
 * gradient text) and their check functions, which return an empty text when the input can be
 * written and a message otherwise. It then tests the CStuff dialog that gathers those inputs, and
 * the Tools menu command that opens it. The dialog tests run on a fixture with private settings,
 * scripted message and colour boxes, and a host that records each inserted string. The helpers in
 * the anonymous namespace build the expected markup, so each test compares whole strings rather
 * than fragments.
 */
#include "scripts/TextEffectsDialog.h"
#include "scripts/TextEffectsMarkup.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Gives one cell per colour, each with the same width percent and ending in CRLF; an empty list
// gives an empty text, which is the body of a divider with no cells.
QString Cells(const QStringList& colors, const QString& width)
{
    QString out;
    for (const QString& c : colors)
        out += "<TD WIDTH=\"" + width + "%\" BGCOLOR=\"" + c + "\">&nbsp;</TD>\r\n";
    return out;
}

// The height is written verbatim into both the font-size and fontsize styles, so "12px" stays
// "12px" and "5" stays "5".
QString Divider(const QString& height, const QString& cells)
{
    return "<!-- Begin Gradient Divider -->\r\n<TABLE STYLE=\"font-size: " + height + "; fontsize: " + height
         + "\" CELLSPACING=0 BORDER=0 WIDTH=\"100%\">\r\n<TR>\r\n" + cells
         + "</TR>\r\n</TABLE>\r\n<!-- End Gradient Divider-->";
}

// Each pair becomes a FONT element of that size around its text; pairs with empty text give the
// empty elements that pad a sloped line to a whole cycle.
QString Sloped(const QList<QPair<int, QString>>& elements)
{
    QString out;
    for (const auto& e : elements)
        out += QString("<FONT SIZE=\"%1\">").arg(e.first) + e.second + "</FONT>";
    return out;
}

// Switches the default locale for one test, so number texts are checked under a comma locale.
struct LocaleGuard {
    // Members are initialised before the constructor body runs, so this captures the previous
    // default locale before it is replaced, and the destructor restores it.
    QLocale old;
    explicit LocaleGuard(QLocale::Language l) { QLocale::setDefault(QLocale(l)); }
    ~LocaleGuard() { QLocale::setDefault(old); }
};

} // namespace

// With only the text set, defaults apply: Arial at 30pt, back copy #C0C0C0 and front copy #0000C0
// moved 2px right and 48px up.
TEST(TextEffectsMarkup, ThreeDTextWritesTwoOffsetCopies)
{
    ThreeDText e;
    e.text = "Hello";
    EXPECT_EQ(ThreeDTextMarkup(e),
              "<!-- Begin 3D Text -->\r\n"
              "<DIV STYLE=\"margin-left: 0px; margin-top: 0px; font-family: Arial; font-size: 30pt; fontsize: 30pt; "
              "font-weight: medium; font-style: normal; color: #C0C0C0;\">\r\n"
              "Hello\r\n"
              "</DIV>\r\n"
              "<DIV STYLE=\"margin-left: 2px; margin-top: -48px ; font-family: Arial; font-size: 30pt; fontsize: 30pt; "
              "font-weight: medium; font-style: normal; color: #0000C0;\">\r\n"
              "Hello\r\n"
              "</DIV>\r\n"
              "<!-- End 3D Text -->\r\n");
}

TEST(TextEffectsMarkup, ThreeDTextOffsetFollowsTheSizeWithAPointAsDecimalSign)
{
    // A German locale writes numbers with a comma, so these cases prove the offset is still
    // written with a point.
    const LocaleGuard comma(QLocale::German);
    // The offset grows with the size, and fractions survive: 30 gives -48 and 12.5 gives -20.75; "
    // 14pt" is read as 14, and the size is written back as 14.
    const struct { const char* size; const char* offset; const char* written; } cases[] = {
        {"30", "-48", "30"}, {"20", "-32", "20"}, {"11", "-18.5", "11"},
        {"12.5", "-20.75", "12.5"}, {"21", "-34.5", "21"}, {" 14pt", "-23", "14"},
    };
    for (const auto& c : cases) {
        ThreeDText e;
        e.size = c.size;
        const QString m = ThreeDTextMarkup(e);
        EXPECT_TRUE(m.contains(QString("margin-top: %1px ;").arg(c.offset))) << c.size << m.toStdString();
        EXPECT_TRUE(m.contains(QString("font-size: %1pt; fontsize: %1pt;").arg(c.written))) << c.size;
    }
}

TEST(TextEffectsMarkup, SlopedTextRisesAndFallsInWholeCycles)
{
    // Sizes climb by one per character from small to large, then fall back. After the text runs
    // out, empty elements continue until the cycle ends one above small: "abc" with 1 to 3 gives
    // 1,2,3, then an empty 2. Equal sizes need no padding, and empty text gives nothing.
    const struct { const char* text; const char* small; const char* large; QList<QPair<int, QString>> out; } cases[] = {
        {"abc", "1", "3", {{1, "a"}, {2, "b"}, {3, "c"}, {2, ""}}},
        {"abc", "4", "4", {{4, "a"}, {4, "b"}, {4, "c"}}},
        {"abcdefghijklm", "1", "7",
         {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {6, "h"}, {5, "i"}, {4, "j"},
          {3, "k"}, {2, "l"}, {1, "m"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {6, ""},
          {5, ""}, {4, ""}, {3, ""}, {2, ""}}},
        // Beyond a rise of six the cycle keeps to the smallest size plus six.
        {"ab", "2", "20", {{2, "a"}, {3, "b"}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {7, ""}, {6, ""},
                           {5, ""}, {4, ""}, {3, ""}}},
        // Halves round to the even number: 2.5 is 2, 3.5 is 4.
        {"xy", "2.5", "3.5", {{2, "x"}, {3, "y"}, {4, ""}, {3, ""}}},
        {"", "1", "3", {}},
        // A character outside the basic plane stays whole.
        {"a\U0001F600", "1", "1", {{1, "a"}, {1, "\U0001F600"}}},
    };
    for (const auto& c : cases) {
        // Each case must first pass the check with an empty message, so the markup is only
        // compared for input the dialog would accept.
        const SlopedText e{QString::fromUtf8(c.text), c.small, c.large};
        EXPECT_EQ(SlopedTextCheck(e), "") << c.text;
        EXPECT_EQ(SlopedTextMarkup(e), Sloped(c.out)) << c.text;
    }
}

TEST(TextEffectsMarkup, GradientDividerStepsFromColourToColour)
{
    // The expected colours match a per-component step of (end - start) / steps cut toward zero and
    // added once per cell: 255/10 is 25, so cells go 0x00, 0x19, 0x32, … 0xE1, and white itself is
    // never reached.
    GradientDivider e; // black to white, 10 steps, height 5
    EXPECT_EQ(GradientDividerMarkup(e),
              Divider("5", Cells({"#000000", "#191919", "#323232", "#4B4B4B", "#646464", "#7D7D7D", "#969696",
                                  "#AFAFAF", "#C8C8C8", "#E1E1E1"},
                                 "10")));

    // Per component, falling as well as rising; the width is not rounded.
    e.color1 = "#FF0080";
    e.color2 = "#00FF80";
    // 100/3 is written unrounded as 33.3333333333333.
    e.steps = "3";
    e.height = "12px";
    EXPECT_EQ(GradientDividerMarkup(e),
              Divider("12px", Cells({"#FF0080", "#AA5580", "#55AA80"}, "33.3333333333333")));

    // Halves of steps round to the even number.
    e.steps = "2.5";
    EXPECT_EQ(GradientDividerMarkup(e), Divider("12px", Cells({"#FF0080", "#807F80"}, "50")));

    // A negative step count writes the frame of the table and no cell.
    e.steps = "-4";
    EXPECT_EQ(GradientDividerCheck(e), "");
    EXPECT_EQ(GradientDividerMarkup(e), Divider("12px", ""));
}

TEST(TextEffectsMarkup, GradientTextColoursEachCharacter)
{
    // For "Hi" the step is 255/2, cut to 127, giving #7F7F7F for the second letter. The second
    // case shows that "<" is written as is and the height "+1" is passed through verbatim.
    GradientText e;
    e.text = "Hi";
    EXPECT_EQ(GradientTextMarkup(e),
              "<!-- Begin Gradient Text -->\r\n<FONT SIZE=\"3\">\r\n"
              "<FONT COLOR=\"#000000\">H</FONT><FONT COLOR=\"#7F7F7F\">i</FONT></FONT>\r\n"
              "<!-- End Gradient Text -->\r\n");

    e.text = "<";
    e.height = "+1";
    e.color1 = "#123456";
    EXPECT_EQ(GradientTextMarkup(e),
              "<!-- Begin Gradient Text -->\r\n<FONT SIZE=\"+1\">\r\n"
              "<FONT COLOR=\"#123456\"><</FONT></FONT>\r\n"
              "<!-- End Gradient Text -->\r\n");
}

TEST(TextEffectsMarkup, ChecksRefuseWhatCannotBeWritten)
{
    const QString filled = "All Textboxes must be filled";
    const QString slope = "Small Font is larger Than Large Font";
    const QString sizes = "Font sizes must be numbers from -32768 to 32767";
    const QString boxes = "All textboxes must be filled with a value";
    const QString steps = "Steps must be a number from 1 to 32767";

    // The first two fields must be filled, while the third may be empty and still pass.
    EXPECT_EQ(ThreeDTextCheck({"", "30", "x"}), filled);
    EXPECT_EQ(ThreeDTextCheck({"Arial", "", "x"}), filled);
    EXPECT_EQ(ThreeDTextCheck({"Arial", "30", ""}), "");

    // Both sizes must parse whole, with surrounding spaces allowed, within -32768..32767. "7x", an
    // empty text and 40000 are refused, negatives are accepted, and only a small size above the
    // large one gives the slope message.
    const struct { const char* small; const char* large; QString message; } sloped[] = {
        {"3", "1", slope}, {"1", "3", ""}, {"abc", "3", sizes}, {"1", "", sizes}, {"1", "7x", sizes},
        {"1", "40000", sizes}, {"-3", "-1", ""}, {" 2 ", "2", ""},
    };
    for (const auto& c : sloped)
        EXPECT_EQ(SlopedTextCheck({"abc", c.small, c.large}), c.message) << c.small << " " << c.large;

    // Steps must round to 1..32767. 0.5 and -0.4 round to 0 and are refused, while 0.6 rounds to
    // 1. Trailing letters and 99999 are refused too, and an empty height or step count gives the
    // fill message.
    const struct { const char* height; const char* steps; QString message; } dividers[] = {
        {"", "10", boxes}, {"5", "", boxes}, {"5", "0.3", steps}, {"5", "0.5", steps}, {"5", "-0.4", steps},
        {"5", "5abc", steps}, {"5", "99999", steps}, {"5", "0.6", ""}, {"5", "32767", ""},
    };
    for (const auto& c : dividers) {
        GradientDivider e;
        e.height = c.height;
        e.steps = c.steps;
        EXPECT_EQ(GradientDividerCheck(e), c.message) << c.height << "/" << c.steps;
    }

    EXPECT_EQ(GradientTextCheck({}), "A string of text must be specified");
}

TEST(TextEffectsMarkup, StepsBoxNeverRestsAtZero)
{
    // Empty, non-numeric and zero texts need a reset, but "0.3" and "5abc" do not, even though the
    // check refuses both; the reset rule and the check rule differ.
    for (const char* t : {"", "0", "abc", "0.0", " "})
        EXPECT_TRUE(StepsNeedReset(t)) << t;
    for (const char* t : {"1", "-2", "0.3", "5abc"})
        EXPECT_FALSE(StepsNeedReset(t)) << t;
}

// ---- The dialog ----

namespace {

class TextEffectsDialogTest : public vbtest::DialogTest {};

} // namespace

TEST_F(TextEffectsDialogTest, OpensWithTheDesignedFieldsAndTheSelection)
{
    // Start 4, length 3 selects "two", which the dialog takes as the sloped text (Text1).
    host.editor->setText("one two three");
    host.editor->setSelection(4, 3);
    CStuff dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Special Effects");
    ASSERT_EQ(dlg.TabStrip1->count(), 4);
    const char* tabs[] = {"3D Text", "Sloped Text", "Gradient Divider", "Gradient Text"};
    const char* tips[] = {"Creates 3-D Text", "Creates a line of sloped text", "Creates a horizontal gradient divider",
                          "Creates a line of text with gradient coloring"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dlg.TabStrip1->tabText(i), tabs[i]);
        EXPECT_EQ(dlg.TabStrip1->tabToolTip(i), tips[i]);
    }
    // The dialog opens on the first tab, whose page is Picture4.
    EXPECT_EQ(dlg.pages->currentWidget(), dlg.Picture4);
    EXPECT_EQ(dlg.Command1->text(), "&OK");
    EXPECT_EQ(dlg.Command2->text(), "&Cancel");

    EXPECT_EQ(dlg.Text1->text(), "two");
    EXPECT_EQ(dlg.Combo4->currentText(), "Arial");
    QStringList fonts;
    for (int i = 0; i < dlg.Combo4->count(); ++i)
        fonts << dlg.Combo4->itemText(i);
    EXPECT_EQ(fonts, host.fonts);
    // The size list runs from 10 to 48 in 20 entries, with 30 chosen.
    EXPECT_EQ(dlg.Combo5->currentText(), "30");
    EXPECT_EQ(dlg.Combo5->itemText(0), "10");
    EXPECT_EQ(dlg.Combo5->itemText(dlg.Combo5->count() - 1), "48");
    EXPECT_EQ(dlg.Combo5->count(), 20);
    EXPECT_EQ(dlg.Combo1->currentText(), "1");
    EXPECT_EQ(dlg.Combo2->currentText(), "1");
    EXPECT_EQ(dlg.Combo3->currentText(), "3");
    EXPECT_EQ(dlg.Combo3->count(), 7);
    EXPECT_EQ(dlg.Text2->text(), "5");
    EXPECT_EQ(dlg.Text3->text(), "10");
    EXPECT_EQ(CStuff::swatchColor(dlg.Label22), "#C0C0C0");
    EXPECT_EQ(CStuff::swatchColor(dlg.Label23), "#0000C0");
    EXPECT_EQ(CStuff::swatchColor(dlg.lblDivGradient1), "#000000");
    EXPECT_EQ(CStuff::swatchColor(dlg.lblDivGradient2), "#FFFFFF");
    EXPECT_EQ(CStuff::swatchColor(dlg.lblGradient1), "#000000");
    EXPECT_EQ(CStuff::swatchColor(dlg.lblGradient2), "#FFFFFF");
}

TEST_F(TextEffectsDialogTest, OkWritesTheVisibleTabsEffectAndCloses)
{
    // Pages are in tab order: Picture4, Picture1, Picture2, Picture3. Each case fills only its own
    // tab's boxes, and OK must insert exactly one string and hide the dialog.
    const struct { int tab; std::function<void(CStuff&)> fill; QString expected; } cases[] = {
        {0, [](CStuff& d) { d.Text17->setText("Hi"); d.Combo5->setEditText("20"); },
         [] { ThreeDText e; e.text = "Hi"; e.size = "20"; return ThreeDTextMarkup(e); }()},
        {1, [](CStuff& d) { d.Text1->setText("abc"); d.Combo2->setEditText("3"); },
         Sloped({{1, "a"}, {2, "b"}, {3, "c"}, {2, ""}})},
        {2, [](CStuff& d) { d.Text2->setText("8"); d.Text3->setText("2"); },
         Divider("8", Cells({"#000000", "#7F7F7F"}, "50"))},
        {3, [](CStuff& d) { d.Text16->setText("A"); }, [] { GradientText e; e.text = "A"; return GradientTextMarkup(e); }()},
    };
    for (const auto& c : cases) {
        host.inserted.clear();
        CStuff dlg(host);
        dlg.show();
        dlg.TabStrip1->setCurrentIndex(c.tab);
        // Only the current tab's page may be shown, because OK writes the effect of the visible
        // tab.
        for (QWidget* page : {dlg.Picture4, dlg.Picture1, dlg.Picture2, dlg.Picture3})
            EXPECT_EQ(page->isVisible(), page == dlg.pages->widget(c.tab)) << c.tab;
        c.fill(dlg);
        dlg.Command1->click();
        EXPECT_FALSE(dlg.isVisible()) << c.tab;
        EXPECT_EQ(host.inserted, QStringList{c.expected}) << c.tab;
    }
}

TEST_F(TextEffectsDialogTest, RefusedInputKeepsTheDialogOpenAsItWas)
{
    const struct { int tab; std::function<void(CStuff&)> fill; const char* message; } cases[] = {
        {0, [](CStuff& d) { d.Combo4->setEditText(""); }, "All Textboxes must be filled"},
        {1, [](CStuff& d) { d.Combo1->setEditText("5"); }, "Small Font is larger Than Large Font"},
        {1, [](CStuff& d) { d.Combo2->setEditText("big"); }, "Font sizes must be numbers from -32768 to 32767"},
        {2, [](CStuff& d) { d.Text2->setText(""); }, "All textboxes must be filled with a value"},
        {2, [](CStuff& d) { d.Text3->setText("0.3"); }, "Steps must be a number from 1 to 32767"},
        {3, [](CStuff&) {}, "A string of text must be specified"},
    };
    for (const auto& c : cases) {
        CStuff dlg(host);
        dlg.show();
        dlg.TabStrip1->setCurrentIndex(c.tab);
        c.fill(dlg);
        // These values are taken before OK to prove that a refusal changes neither the large size
        // nor the step count.
        const SlopedText sloped = dlg.slopedText();
        const GradientDivider divider = dlg.gradientDivider();
        // The reply is scripted before the click, so the message box returns at once instead of
        // waiting.
        dialogs.answer(vb::MsgResult::OK);
        dlg.Command1->click();
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes.back().text, c.message);
        EXPECT_EQ(dialogs.boxes.back().buttons, vb::MsgButtons::OK);
        EXPECT_EQ(dialogs.boxes.back().title, "Veltrane 8.0");
        EXPECT_TRUE(dlg.isVisible()) << c.message;
        EXPECT_EQ(dlg.pages->currentIndex(), c.tab);
        EXPECT_EQ(dlg.slopedText().largest, sloped.largest);
        EXPECT_EQ(dlg.gradientDivider().steps, divider.steps);
        EXPECT_TRUE(host.inserted.isEmpty()) << c.message;
    }
}

TEST_F(TextEffectsDialogTest, StepsBoxTurnsZeroIntoOneReadyToBeTypedOver)
{
    CStuff dlg(host);
    // Emptying the box writes "1" back and selects it, so the next keystroke replaces it. A
    // non-number does the same, while "-2" is kept.
    dlg.Text3->setText("");
    EXPECT_EQ(dlg.Text3->text(), "1");
    EXPECT_EQ(dlg.Text3->selectedText(), "1");
    dlg.Text3->setText("x");
    EXPECT_EQ(dlg.Text3->text(), "1");
    dlg.Text3->setText("-2");
    EXPECT_EQ(dlg.Text3->text(), "-2");
}

// A click on a swatch opens the colour dialog for that swatch alone.
TEST_F(TextEffectsDialogTest, SwatchesTakeThePickedColourAndKeepTheirsOnCancel)
{
    CStuff dlg(host);
    // Each scripted colour answers the next colour dialog; nullopt answers it as cancelled, so the
    // swatch keeps its colour.
    dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    vbtest::Click(dlg.lblDivGradient1);
    EXPECT_EQ(CStuff::swatchColor(dlg.lblDivGradient1), "#123456");
    dialogs.answerColor(std::nullopt);
    vbtest::Click(dlg.lblDivGradient1);
    EXPECT_EQ(CStuff::swatchColor(dlg.lblDivGradient1), "#123456");

    // Each swatch is its own.
    dialogs.answerColor(QColor(255, 0, 0));
    // Label23 is the front colour of the 3D text; the back colour, shown by Label22, must stay
    // #C0C0C0.
    vbtest::Click(dlg.Label23);
    EXPECT_EQ(dlg.threeDText().frontColor, "#FF0000");
    EXPECT_EQ(dlg.threeDText().backColor, "#C0C0C0");
    dialogs.answerColor(QColor(0, 255, 0));
    // The gradient text swatches and the divider swatches are separate, so picking one leaves the
    // other white.
    vbtest::Click(dlg.lblGradient2);
    EXPECT_EQ(dlg.gradientText().color2, "#00FF00");
    EXPECT_EQ(dlg.gradientDivider().color2, "#FFFFFF");
}

TEST_F(TextEffectsDialogTest, CancelWritesNothing)
{
    CStuff dlg(host);
    dlg.show();
    // Text typed before Cancel must not reach the document.
    dlg.Text17->setText("x");
    dlg.Command2->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}

using TextEffectsCommandTest = vbtest::MainWindowTest;

// Through the Tools menu: the selection fills the sloped text, and the effect replaces it.
TEST_F(TextEffectsCommandTest, MenuReplacesTheSelectionWithSlopedText)
{
    // Storing "no" before loading keeps the start-up tips from opening a modal window that onModal
    // would then receive.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load(false);
    vb::RichTextBox* editor = main->ActiveForm()->Text1;
    editor->setText("say hi now");
    // Start 4, length 2 selects "hi".
    editor->setSelection(4, 2);
    bool shown = false;
    // This runs while the dialog is modal. Sizes 1 to 2 on "hi" make a cycle of exactly two
    // characters, so nothing is padded and the markup replaces "hi" in place.
    dialogs.onModal = [&](QWidget* w) {
        auto* dlg = qobject_cast<CStuff*>(w);
        ASSERT_TRUE(dlg);
        shown = true;
        EXPECT_EQ(dlg->Text1->text(), "hi");
        dlg->TabStrip1->setCurrentIndex(1);
        dlg->Combo2->setEditText("2");
        dlg->Command1_Click();
    };
    main->Dispatch("mnuSpecialEffectsItem");
    EXPECT_TRUE(shown);
    EXPECT_EQ(editor->Text(), "say <FONT SIZE=\"1\">h</FONT><FONT SIZE=\"2\">i</FONT> now");
}
