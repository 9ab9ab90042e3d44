/*
 * Tests the colour bar's swatch strip. A mouse-down inside a swatch emits that swatch's colour as
 * an uppercase "#RRGGBB" string; the empty slots and the space above or below emit the bar's
 * window colour; and the sliver past the white swatch emits nothing. The Other button's colour
 * chooser is driven through scripted dialog answers, and the chooser is checked to open on the
 * last colour accepted.
 */
#include "app/ColorBar.h"

#include "support/InitialColors.h"
#include "support/TestDoubles.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ColorBarTest : public ::testing::Test {
protected:
    // Each test clicks on the swatches, so they are painted before it runs.
    void SetUp() override { bar.paintSwatches(); }

    // What one click types, or nothing.
    QStringList click(double x, double y)
    {
        QStringList typed;
        // The connection lives for one mouse-down only. Left in place, a later emission would
        // write into this call's local list after it is gone.
        const auto c = QObject::connect(&bar, &ColorBar::colorChosen,
                                        [&typed](const QString& hex) { typed << hex; });
        bar.Picture14_MouseDown(1, 0, x, y);
        QObject::disconnect(c);
        return typed;
    }

    static QString hex(const QColor& c)
    {
        // Each channel is written as two uppercase hex digits with a leading zero, for example
        // QColor(240,240,240) gives "#F0F0F0", matching what the bar emits.
        return QStringLiteral("#%1%2%3")
            .arg(c.red(), 2, 16, QLatin1Char('0'))
            .arg(c.green(), 2, 16, QLatin1Char('0'))
            .arg(c.blue(), 2, 16, QLatin1Char('0'))
            .toUpper();
    }

    ColorBar bar;
};

struct SwatchCase {
    int slot;
    const char* expected;
};

// Gives gtest a readable parameter label such as "slot 19" instead of a byte dump.
void PrintTo(const SwatchCase& c, std::ostream* os) { *os << "slot " << c.slot; }

class ColorBarSwatchTest : public ColorBarTest, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(ColorBarSwatchTest, ClickInTheSwatchTypesItsColour)
{
    // Slots are 105 units wide from x 0, so slot 19's middle is 105*19+50 = 2045. A y of 135 lies
    // inside the swatch row.
    const double middle = 105.0 * GetParam().slot + 50;
    EXPECT_EQ(click(middle, 135), QStringList{QString::fromLatin1(GetParam().expected)});
}

INSTANTIATE_TEST_SUITE_P(Slots, ColorBarSwatchTest, ::testing::Values(
    SwatchCase{2, "#2D0000"},   // first dark red
    SwatchCase{6, "#E10000"},   // last dark red
    SwatchCase{7, "#FF2D2D"},   // first pink
    SwatchCase{17, "#0FFF0F"},  // light greens start at 15
    SwatchCase{19, "#69FF69"},
    SwatchCase{22, "#F0FFF0"},
    SwatchCase{43, "#2D1600"},  // browns: halves to the even neighbour
    SwatchCase{45, "#874400"},
    SwatchCase{47, "#E17000"},
    SwatchCase{48, "#FF942D"},  // peaches
    SwatchCase{52, "#FFEEE1"},
    SwatchCase{73, "#000000"},  // greys start at 0
    SwatchCase{78, "#E1E1E1"},
    SwatchCase{79, "#FFFFFF"}));

TEST_F(ColorBarTest, SeventyEightSwatchesInRampOrder)
{
    const std::vector<QColor> colors = ColorBarSwatchColors();
    ASSERT_EQ(colors.size(), 78u);
    // The browns' greens and the peaches' greens round halves to even.
    const int brownGreens[] = {22, 45, 68, 90, 112};
    const int peachGreens[] = {148, 170, 192, 215, 238};
    for (int k = 0; k < 5; ++k) {
        // The vector starts at slot 2 because slots 0 and 1 are empty, so brown slot 43 is
        // colors[41] and peach slot 48 is colors[46].
        EXPECT_EQ(colors[43 - 2 + k].green(), brownGreens[k]);
        EXPECT_EQ(colors[48 - 2 + k].green(), peachGreens[k]);
    }
}

TEST_F(ColorBarTest, ClicksOutsideTheSwatchesTypeTheBackground)
{
    const QString background = hex(bar.palette().color(QPalette::Window));
    // x 100 falls in slot 0, which has no swatch.
    EXPECT_EQ(click(100, 135), QStringList{background});  // slots 0 and 1 are empty
    EXPECT_EQ(click(2000, 10), QStringList{background});  // above the swatches
    EXPECT_EQ(click(2000, 260), QStringList{background}); // below them
}

TEST_F(ColorBarTest, RightEdgeOfTheWhiteSwatchIsIgnored)
{
    // Slot 79 starts at 79*105 = 8295. Up to 8370 still yields white, while from 8371 nothing at
    // all is emitted.
    EXPECT_EQ(click(8370, 135), QStringList{"#FFFFFF"});
    EXPECT_TRUE(click(8371, 135).isEmpty());
    EXPECT_TRUE(click(8500, 135).isEmpty()); // over the "Other" button
}

TEST_F(ColorBarTest, TheDrawingIsKeptAcrossHideAndShow)
{
    bar.show();
    bar.hide();
    bar.show();
    EXPECT_EQ(click(105.0 * 19 + 50, 135), QStringList{"#69FF69"});
}

TEST_F(ColorBarTest, OtherTypesTheChosenColourAndCancelTypesNothing)
{
    vbtest::ScriptedDialogs dialogs;
    QStringList typed;
    QObject::connect(&bar, &ColorBar::colorChosen, [&typed](const QString& hex) { typed << hex; });
    // Answers are consumed in order: the first click gets this colour, and the second gets a
    // cancel that must emit nothing.
    dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    dialogs.answerColor(std::nullopt);
    EXPECT_EQ(bar.clrbutton->text(), "Other");
    EXPECT_EQ(bar.clrbutton->toolTip(), "Opens a Color Chooser Dialog Box.");
    bar.clrbutton->click();
    bar.clrbutton->click();
    EXPECT_EQ(typed, QStringList{"#123456"});
    EXPECT_FALSE(bar.clrbutton->isDown());
}

TEST_F(ColorBarTest, TheChooserOpensOnTheLastColourChosen)
{
    InitialColorDialogs dialogs;
    dialogs.answerColor(QColor(10, 20, 30));
    dialogs.answerColor(std::nullopt); // a cancel keeps the last choice
    dialogs.answerColor(QColor(40, 50, 60));
    // initials records the colour each dialog opened on: black first, then the accepted colour,
    // which the cancel leaves unchanged.
    for (int i = 0; i < 3; ++i)
        bar.clrbutton_Click();
    EXPECT_EQ(dialogs.initials,
              (QList<QColor>{QColor(Qt::black), QColor(10, 20, 30), QColor(10, 20, 30)}));
}

} // namespace
