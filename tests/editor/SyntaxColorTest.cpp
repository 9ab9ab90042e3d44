#include "editor/SyntaxColor.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace editor;

namespace {

// Colour of every character after the run, 0 where nothing was painted, found the slow
// and literal way: each "<" to the first ">" after it painted in turn, then each comment.
struct Painted {
    std::vector<int> colors;
    int tagCount = 0;
    int lastFound = -1;
};

Painted paintLiterally(const QString& text, int from, int rangeEnd)
{
    Painted out;
    out.colors.assign(text.size(), 0);
    const bool whole = rangeEnd < 0;
    for (int p = from;;) {
        const int s = int(text.indexOf('<', p));
        if (s < 0 || (!whole && s >= rangeEnd))
            break;
        ++out.tagCount;
        const int g = int(text.indexOf('>', s + 1));
        if (g < 0 || (!whole && g >= rangeEnd))
            break;
        const QString tag = text.mid(s, g - s + 1);
        const int color = TagColorIndex(TagName(tag));
        for (int i = s; i <= g; ++i)
            out.colors[i] = color;
        out.lastFound = s;
        p = s + 1;
    }
    for (int p = from; p < text.size();) {
        const int c = int(text.indexOf("<!--", p));
        if (c < 0 || (!whole && c >= rangeEnd))
            break;
        const int d = int(text.indexOf("-->", c + 1));
        if (d < 0 || (!whole && d >= rangeEnd))
            break;
        for (int i = c; i < d + 3; ++i)
            out.colors[i] = kCommentColor;
        out.lastFound = c;
        p = d + 2;
    }
    return out;
}

std::vector<int> colorsOf(const ColorPlan& plan, int size)
{
    std::vector<int> colors(size, 0);
    int lastEnd = -1;
    for (const ColorSpan& s : plan.spans) {
        EXPECT_GE(s.start, lastEnd) << "spans overlap or are out of order";
        EXPECT_GT(s.length, 0);
        lastEnd = s.start + s.length;
        for (int i = s.start; i < lastEnd && i < size; ++i)
            colors[i] = s.color;
    }
    return colors;
}

} // namespace

TEST(TagClass, SubstringListsDecideInOrder)
{
    const struct {
        const char* tag;
        int color;
    } cases[] = {
        {"<I>", kOtherColor},            // "<I" is also the start of "<IFRAME", but list 1 comes first
        {"<B>", kOtherColor},
        {"<TH>", kTableColor},
        {"<TD ALIGN=left>", kTableColor},
        {"<COL>", kTableColor},
        {"</COLGROUP>", kTableColor},
        {"<TABLE>", kTableColor},
        {"<tbody>", kTableColor},
        {"<a href=x.htm>", kLinkColor},
        {"</a>", kLinkColor},
        {"<A>", kLinkColor},
        {"<FRAME SRC=a.htm>", kFrameColor},
        {"</FRAME>", kFrameColor},        // inside "</FRAMESET"
        {"<NOFRAMES>", kFrameColor},
        {"<iframe src=x>", kFrameColor},
        {"<%= x %>", kServerColor},
        {"<%Response.Write x%>", kServerColor},
        {"<ABBR>", kOtherColor},
        {"<AREA SHAPE=rect>", kOtherColor},
        {"<TT>", kOtherColor},
        {"<TEXTAREA>", kOtherColor},
        {"<!DOCTYPE HTML>", kOtherColor},
        {"<TABLE\r\nWIDTH=100>", kOtherColor}, // the line break is part of the name
        {"<>", kOtherColor},
        {"< b>", kOtherColor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagColorIndex(TagName(QString::fromLatin1(c.tag))), c.color) << c.tag;
}

TEST(TagClass, NameEndsAtFirstSpaceOrBeforeTheLastCharacter)
{
    EXPECT_EQ(TagName(u"<A HREF=x.htm>"), u"<A");
    EXPECT_EQ(TagName(u"<BR>"), u"<BR");
    EXPECT_EQ(TagName(u"</TABLE>"), u"</TABLE");
    EXPECT_EQ(TagName(u"<TD\tALIGN=x>"), u"<TD\tALIGN=x"); // a tab does not end the name
}

TEST(ColorPlan, WholeDocumentCases)
{
    const struct {
        const char* text;
        std::vector<ColorSpan> spans;
        int tagCount;
        int lastFound;
    } cases[] = {
        {"plain text only", {}, 0, -1},
        // the stray "<" colours up to the ">" of <B>, then <B> again on its own
        {"a < b <B>", {{2, 7, kOtherColor}}, 2, 6},
        {"<TD>x</TD>", {{0, 4, kTableColor}, {5, 5, kTableColor}}, 2, 5},
        {"<!-- <B>x</B> -->", {{0, 17, kCommentColor}}, 3, 0},
        // an unclosed comment is only a tag, up to the first ">"
        {"<!-- <B>x", {{0, 8, kOtherColor}}, 2, 5},
        {"<A HREF=a>x</A><!-- c -->", {{0, 10, kLinkColor}, {11, 4, kLinkColor}, {15, 10, kCommentColor}}, 3, 15},
        {"<B>x<!-->y", {{0, 3, kOtherColor}, {4, 5, kCommentColor}}, 2, 4},
        {"x <B", {}, 1, -1},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const ColorPlan plan = PlanColoring(text, 0, 0, -1);
        ASSERT_EQ(plan.spans.size(), c.spans.size()) << c.text;
        for (size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(plan.spans[i].start, c.spans[i].start) << c.text;
            EXPECT_EQ(plan.spans[i].length, c.spans[i].length) << c.text;
            EXPECT_EQ(plan.spans[i].color, c.spans[i].color) << c.text;
        }
        EXPECT_EQ(plan.tagCount, c.tagCount) << c.text;
        EXPECT_EQ(plan.lastFound, c.lastFound) << c.text;
    }
}

TEST(ColorPlan, RangeColoursOnlyTagsClosedInsideIt)
{
    const QString text = "<B>x</B><A HREF=y>z</A>";
    // Range over "<B>x</B><A HR": the link tag opens inside but closes after it, which ends
    // the pass; nothing after it is looked at.
    const ColorPlan plan = PlanColoring(QStringView(text).mid(0, 15), 0, 0, 13);
    ASSERT_EQ(plan.spans.size(), 2u);
    EXPECT_EQ(plan.spans[0].start, 0);
    EXPECT_EQ(plan.spans[1].start, 4);
    EXPECT_EQ(plan.spans[1].length, 4);
    EXPECT_EQ(plan.tagCount, 3);

    // A window that starts inside the text keeps absolute positions.
    const ColorPlan tail = PlanColoring(QStringView(text).mid(8), 8, 8, int(text.size()));
    ASSERT_EQ(tail.spans.size(), 2u);
    EXPECT_EQ(tail.spans[0].start, 8);
    EXPECT_EQ(tail.spans[0].color, kLinkColor);
    EXPECT_EQ(tail.lastFound, 19);
}

TEST(ColorPlan, MatchesTheLiteralPaintingOnRandomMarkup)
{
    // Random texts over the characters that matter, compared with the literal algorithm
    // (which paints tag after tag, each over the previous), whole and in ranges.
    const QString alphabet = "<<<>>!--- %%ABTDIF/\r\n x";
    QRandomGenerator rng(12345);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int len = 1 + rng.bounded(40);
        for (int i = 0; i < len; ++i)
            text += alphabet[rng.bounded(int(alphabet.size()))];
        const Painted whole = paintLiterally(text, 0, -1);
        const ColorPlan plan = PlanColoring(text, 0, 0, -1);
        ASSERT_EQ(colorsOf(plan, len), whole.colors) << text.toStdString();
        ASSERT_EQ(plan.tagCount, whole.tagCount) << text.toStdString();
        ASSERT_EQ(plan.lastFound, whole.lastFound) << text.toStdString();

        const int from = rng.bounded(len);
        const int end = from + rng.bounded(len - from + 1);
        const Painted range = paintLiterally(text, from, end);
        const QStringView window = QStringView(text).mid(from, std::min(end + 2, len) - from);
        const ColorPlan rplan = PlanColoring(window, from, from, end);
        ASSERT_EQ(colorsOf(rplan, len), range.colors) << text.toStdString() << " " << from << ".." << end;
        ASSERT_EQ(rplan.tagCount, range.tagCount) << text.toStdString();
        ASSERT_EQ(rplan.lastFound, range.lastFound) << text.toStdString();
    }
}
