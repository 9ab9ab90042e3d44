#include "EditingFixture.h"

#include <gtest/gtest.h>

using edtest::Host;

TEST(Smartcolor, WholeDocumentColoursByClassAndKeepsTheCaret)
{
    const struct {
        const char* text;
        const char* colors;
    } cases[] = {
        {"<I>x</I>", "555P5555"},
        {"<TH>a", "1111P"},
        {"<%= x %>", "66666666"},
        {"</a>", "3333"},
        {"<TABLE\r\nWIDTH=1>", "555555\r\n55555555"},
        {"a < b <B>", "PP5555555"},
        {"<!-- <B>x</B> -->z", "44444444444444444P"},
        {"<!-- <B>x", "55555555P"},
        {"<TD><A HREF=\"x\">y</A></TD>", "1111333333333333P333311111"},
        {"<FRAME SRC=a><IFRAME>", "222222222222222222222"},
    };
    for (const auto& c : cases) {
        Host h;
        h.box.setText(c.text);
        h.box.setSelStart(2);
        editor::RunSmartcolor(h);
        EXPECT_EQ(h.colors(), QString::fromLatin1(c.colors)) << c.text;
        EXPECT_EQ(h.box.SelStart(), 2) << c.text;
        EXPECT_EQ(h.box.SelLength(), 0) << c.text;
        EXPECT_EQ(h.statuses, QStringList({"Color Coding", ""})) << c.text;
    }
}

TEST(Smartcolor, RecolouringRepaintsOldColoursPlain)
{
    Host h;
    h.load("<B>x</B>");
    h.box.setText("x<B>");
    h.box.setSelection(0, 1);
    h.box.setSelColor(vb::FromVbColor(edtest::kColors[3]));
    editor::RunSmartcolor(h);
    EXPECT_EQ(h.colors(), "P555");
}

TEST(Smartcolor, TextWithoutTagsIsPlainAndTheRangeIsCleared)
{
    Host h;
    h.box.setText("just words");
    h.box.setSelection(0, 4);
    h.box.setSelColor(vb::FromVbColor(edtest::kColors[1]));
    h.box.setSelStart(5);
    editor::RunSmartcolor(h);
    EXPECT_EQ(h.colors(), "PPPPPPPPPP");
    EXPECT_EQ(h.box.SelStart(), 5);
}

TEST(Smartcolor, CodingSwitchedOffPaintsPlainAndClearsTheRange)
{
    Host h;
    vb::SaveSetting("Veltrane8", "Colors", "OnOff", "1");
    h.load("<B>x</B>");
    EXPECT_EQ(h.colors(), "PPPPPPPP");

    // A range run leaves existing colours alone and still clears the range.
    vb::SaveSetting("Veltrane8", "Colors", "OnOff", "0");
    h.load("<B>x</B>");
    vb::SaveSetting("Veltrane8", "Colors", "OnOff", "True");
    h.start = 0;
    h.length = 3;
    editor::RunSmartcolor(h);
    EXPECT_EQ(h.colors(), "555P5555");
    EXPECT_EQ(h.start, 0);
    EXPECT_EQ(h.length, 0);
}

TEST(Smartcolor, PlainColourComesFromTheSettingsAtEachRun)
{
    Host h;
    vb::SaveSetting("Veltrane8", "Colors", "ForeColor", QString::number(edtest::kColors[4]));
    h.load("a<B>");
    EXPECT_EQ(h.colors(), "4555");
    vb::SaveSetting("Veltrane8", "Colors", "ForeColor", "0");
    h.load("a<B>");
    EXPECT_EQ(h.colors(), "P555");
}

TEST(Smartcolor, RangeRunsTouchOnlyTagsClosedInsideTheRange)
{
    const struct {
        const char* text;
        int start, length;
        const char* colors;
        int caret; // where the run leaves it
    } cases[] = {
        // only the middle tag lies in the range; one tag: caret = its start + the length
        {"<B>x<I>y<U>", 4, 3, "PPPP555PPPP", 7},
        // a tag opening inside and closing after the range ends the pass, uncoloured
        {"<B>x<A HREF=y>", 0, 8, "555PPPPPPPPPPP", 0},
        // two tags: the caret stays at the start of the last one
        {"ab<B></B>cd", 2, 7, "PP5555555PP", 5},
        // a comment in the range: caret at its start
        {"<!-- a --><B>", 0, 13, "4444444444555", 0},
        // a "-->" that starts inside the range is taken whole; its "<" counts as the one
        // tag, so the caret moves the range's length on from the comment's start
        {"<!-- a -->x", 0, 9, "4444444444P", 9},
    };
    for (const auto& c : cases) {
        Host h;
        h.box.setText(c.text);
        h.box.setSelStart(1);
        h.start = c.start;
        h.length = c.length;
        editor::RunSmartcolor(h);
        EXPECT_EQ(h.colors(), QString::fromLatin1(c.colors)) << c.text;
        EXPECT_EQ(h.box.SelStart(), c.caret) << c.text;
        EXPECT_EQ(h.start, 0);
        EXPECT_EQ(h.length, 0);
        EXPECT_TRUE(h.statuses.isEmpty()) << "a range run shows no status";
    }
}

TEST(Smartcolor, RangeRunLeavesColoursOutsideTheRange)
{
    Host h;
    h.load("<B>x</B>");
    h.box.setSelection(3, 1);
    h.box.setSelColor(vb::FromVbColor(edtest::kColors[1]));
    h.start = 4;
    h.length = 4;
    editor::RunSmartcolor(h);
    EXPECT_EQ(h.colors(), "55515555");
}
