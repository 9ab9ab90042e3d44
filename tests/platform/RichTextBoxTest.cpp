/*
 * Exercises RichTextBox through its public calls and through synthetic Qt key, mouse and shortcut
 * events. It checks that positions count each line end as CR LF, and that finds, spans and
 * selections agree with Text(). It also checks that formats survive rich strings, content
 * snapshots, bulk updates and pasting between boxes. Each test builds its own boxes, so the only
 * state shared between tests is the application clipboard, which the paste test clears. Keys go
 * through sendKey, which delivers a press synchronously, so text and signals can be checked as
 * soon as it returns; ChangeSpy counts Change signals where text edits must be told apart from
 * formatting.
 */
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <array>
#include <tuple>
#include <functional>
#include <gtest/gtest.h>

using namespace vb;

namespace {

// Counts Change events of a box.
struct ChangeSpy {
    int count = 0;
    // The lambda captures this, so the spy must stay at one address while the box can emit Change;
    // tests reset count to zero between steps instead of making a new spy.
    explicit ChangeSpy(RichTextBox& box) { QObject::connect(&box, &RichTextBox::Change, [this] { ++count; }); }
};

// Sends only a KeyPress, never the matching release, through QApplication::sendEvent, which
// delivers at once; text is what the key types and stays empty for keys such as arrows, Home and
// Delete.
void sendKey(QWidget& w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&w, &press);
}

} // namespace

TEST(RichTextBox, LineEndsOfAnyKindBecomeCrLfAndNothingIsLost)
{
    struct Case { QString in, text; };
    // Lone LF and lone CR each become CR LF, while an existing CR LF stays one pair. So
    // "x\r\n\ny\r" gives "x\r\n\r\ny\r\n": the pair is kept, and the lone LF and the trailing CR
    // are each expanded.
    const Case cases[] = {
        {"a\nb\nc", "a\r\nb\r\nc"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\r\r", "a\r\nb\r\n\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"x\r\n\ny\r", "x\r\n\r\ny\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        RichTextBox box;
        box.setText(c.in);
        EXPECT_EQ(box.Text(), c.text) << c.in.toStdString();
        // Length() counts both characters of every CR LF, so "a\nb\nc" reads back as 7 long, the
        // size of "a\r\nb\r\nc".
        EXPECT_EQ(box.Length(), c.text.size());
        // Selecting everything by position gives back the same text.
        box.setSelStart(0);
        // Selecting from 0 over Length() must cover the whole text, including a trailing line end
        // and the empty case where the length is 0.
        box.setSelLength(box.Length());
        EXPECT_EQ(box.SelText(), c.text);
    }
}

TEST(RichTextBox, PositionsCountCrLfAsTwoInTextSelectionAndFind)
{
    RichTextBox box;
    box.setText("ab\r\n\r\ncd<x>\r\nlast");
    const QString t = box.Text();
    struct Case { QString what; int pos; };
    // Offsets index Text(): in "ab\r\n\r\ncd<x>\r\nlast" c is at 6, < at 8 and l at 13 because
    // each line end counts two. The first check confirms the table against QString::indexOf before
    // Find is compared with it.
    const Case cases[] = {{"ab", 0}, {"cd", 6}, {"<x>", 8}, {"last", 13}, {"\r\n\r\n", 2}, {"d<", 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(t.indexOf(c.what), c.pos);
        // Find both returns the offset and selects the match, so SelStart, SelLength and SelText
        // are checked after it.
        EXPECT_EQ(box.Find(c.what, 0), c.pos) << c.what.toStdString();
        EXPECT_EQ(box.SelStart(), c.pos);
        EXPECT_EQ(box.SelLength(), c.what.size());
        EXPECT_EQ(box.SelText(), c.what);
        // And back through the document's own positions.
        EXPECT_EQ(box.fromDocPos(box.toDocPos(c.pos)), c.pos);
    }
    // Typing at a position lands where Text() says it is.
    box.setSelStart(8);
    // With the caret at 8, just before "<", the inserted Z shifts the rest right by one and the
    // caret ends after the inserted text, at 9.
    box.setSelText("Z");
    EXPECT_EQ(box.Text(), "ab\r\n\r\ncdZ<x>\r\nlast");
    EXPECT_EQ(box.SelStart(), 9);
}

TEST(RichTextBox, APositionBetweenCrAndLfMeansTheEndOfTheLine)
{
    RichTextBox box;
    box.setText("abc\r\ndef");
    // 4 lies between CR (3) and LF (4..5): it is the end of "abc".
    box.setSelStart(4);
    // Position 4 has the CR at index 3 before it and the LF at index 4 after it, so it is read as
    // 3, the end of "abc".
    EXPECT_EQ(box.SelStart(), 3);
    box.setSelText("X");
    EXPECT_EQ(box.Text(), "abcX\r\ndef");
    // A selection ending between them stops at the end of the line.
    box.setSelStart(0);
    // After the insert, CR sits at 4 and LF at 5. A length of 5 ends at position 5, between them,
    // so the end is pulled back to 4 and the selection holds just "abcX".
    box.setSelLength(5);
    EXPECT_EQ(box.SelText(), "abcX");
    EXPECT_EQ(box.SelLength(), 4);
    // Past the end clamps to the end.
    box.setSelStart(100);
    // 100 is beyond the 9 characters of "abcX\r\ndef", so SelStart becomes Length().
    EXPECT_EQ(box.SelStart(), box.Length());
}

TEST(RichTextBox, FindOptionsStartAndEnd)
{
    RichTextBox box;
    // In "Table table\r\nTABLEs tab_le table" the words start at 0, 6, 13, 20 and 27, and the text
    // is 32 long; an end of -1 searches to the end of the text.
    box.setText("Table table\r\nTABLEs tab_le table");
    struct Case { QString what; int start, end, options, expected; };
    // Cases read as (what, start, end, options, expected). The match must lie wholly in [start,
    // end): "table" at 13..18 fits an end of 18, while the match at 27..32 does not fit an end of
    // 26.
    const Case cases[] = {
        {"table", 0, -1, 0, 0},                    // ignores case without match case
        {"table", 0, -1, rtfMatchCase, 6},
        {"TABLE", 1, -1, rtfMatchCase, 13},
        {"table", 13, -1, rtfWholeWord, 27},       // "TABLEs" is not a whole word
        {"tab", 0, -1, rtfWholeWord, -1},          // "tab_le": underscore joins the word
        {"table", 7, 18, 0, 13},                   // match within [start, end)
        {"table", 14, 26, 0, -1},                  // next match would end past 'end'
        {"table", 27, 32, rtfWholeWord | rtfMatchCase, 27},
        {"\r\nTAB", 0, -1, rtfMatchCase, 11},
        {"", 0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        // The caret is reset to 3 before each find, so a failed find can be seen to leave it where
        // it was.
        box.setSelStart(3);
        EXPECT_EQ(box.Find(c.what, c.start, c.end, c.options), c.expected) << c.what.toStdString() << " " << c.start;
        if (c.expected >= 0) {
            EXPECT_EQ(box.SelStart(), c.expected);
            EXPECT_EQ(box.SelLength(), c.what.size());
        } else {
            EXPECT_EQ(box.SelStart(), 3); // a failed find leaves the selection alone
        }
    }
}

TEST(RichTextBox, SpanBackwardExtendsToTheStopCharacter)
{
    struct Case { QString text; int caret; QString stop; int start, length; };
    // Cases read as (text, caret, stop characters, expected start, expected length). The start
    // moves back to just after the nearest stop character before the caret, or to 0 if there is
    // none, and the end stays at the caret. With CR as the stop in "line1\r\nline2" the start
    // would land at 6, between CR and LF, and is read as 5.
    const Case cases[] = {
        {"ab <b>x", 5, "<", 4, 1},           // after "<b" : selects "b"
        {"<a>\r\n<tag\r\nattr", 15, "<", 6, 9}, // line ends are crossed when not stop characters
        {"no tag here", 6, "<", 0, 6},       // no stop before: back to the start
        {"line1\r\nline2", 10, "\n", 7, 3},  // LF stops
        {"line1\r\nline2", 10, "\r", 5, 5},  // CR stops: between CR and LF is the line's end
        {"a\r\n\r\nb<c\r\nd", 11, "<", 7, 4}, // over a line end
        {"a<", 2, "<", 2, 0},                // directly after the stop character
    };
    for (const Case& c : cases) {
        RichTextBox box;
        box.setText(c.text);
        box.setSelStart(c.caret);
        box.SpanBackward(c.stop);
        EXPECT_EQ(box.SelStart(), c.start) << c.text.toStdString();
        EXPECT_EQ(box.SelLength(), c.length) << c.text.toStdString();
    }
    // The end of an existing selection is kept.
    RichTextBox box;
    box.setText("x <abc def");
    // The selection covers 5..8 ("c d"). Only its start moves, back to 3 just after "<", so the
    // end at 8 is kept and the text becomes "abc d".
    box.setSelStart(5);
    box.setSelLength(3);
    box.SpanBackward("<");
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelText(), "abc d");
}

TEST(RichTextBox, SelTextReplacesTakesFirstReplacedFormatAndMovesCaret)
{
    RichTextBox box;
    box.setText("red blue");
    // Positions 0..2 are red and 4..7 blue; the space at 3 keeps its default format.
    box.ColorRange(0, 3, Qt::red);
    box.ColorRange(4, 4, Qt::blue);
    box.setSelStart(2);
    box.setSelLength(4); // "d bl": first replaced character is red
    // The LF becomes CR LF, so the four inserted characters take 2..5 and the caret lands after
    // them at 6 with nothing selected; the inserted text is read back with the format of "d", the
    // first character replaced.
    box.setSelText("X\nY");
    EXPECT_EQ(box.Text(), "reX\r\nYue");
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelStart(2);
    box.setSelLength(4);
    EXPECT_EQ(box.SelText(), "X\r\nY");
    ASSERT_TRUE(box.SelColor().has_value());
    EXPECT_EQ(*box.SelColor(), QColor(Qt::red));
}

TEST(RichTextBox, EmptySelectionFormatsReadNeighbourAndApplyToTypedText)
{
    RichTextBox box;
    box.setText("ab\r\ncd");
    box.ColorRange(0, 1, Qt::red);   // a
    box.ColorRange(1, 1, Qt::green); // b
    box.ColorRange(4, 1, Qt::blue);  // c
    struct Case { int caret; QColor expected; };
    // Cases read as (caret, colour SelColor reports). With no selection the colour comes from a
    // neighbour: the character after at the very start of the text or right after a line end,
    // otherwise the character before.
    const Case cases[] = {
        {0, Qt::red},    // start of text: the character after
        {1, Qt::red},    // the character before
        {2, Qt::green},  // end of line: the character before
        {4, Qt::blue},   // right after a line end: the character after
    };
    for (const Case& c : cases) {
        box.setSelStart(c.caret);
        ASSERT_TRUE(box.SelColor().has_value());
        EXPECT_EQ(*box.SelColor(), c.expected) << c.caret;
    }
    // A selection over two colours has none.
    box.setSelStart(0);
    box.setSelLength(2);
    // a is red and b green, so the two-character selection has no single colour and SelColor is
    // empty.
    EXPECT_FALSE(box.SelColor().has_value());
    // Set with a caret: applies to what is typed next, not to the neighbours.
    box.setSelStart(1);
    // A colour set on an empty selection only changes the format for typing at the caret: SelColor
    // reports magenta at once, the q typed next is magenta, and a at 0 stays red.
    box.setSelColor(Qt::magenta);
    EXPECT_EQ(*box.SelColor(), QColor(Qt::magenta));
    box.setFocus();
    sendKey(box, Qt::Key_Q, "q");
    EXPECT_EQ(box.Text(), "aqb\r\ncd");
    box.setSelStart(1);
    box.setSelLength(1);
    EXPECT_EQ(*box.SelColor(), QColor(Qt::magenta));
    box.setSelStart(0);
    box.setSelLength(1);
    EXPECT_EQ(*box.SelColor(), QColor(Qt::red));
}

TEST(RichTextBox, RichContentRestoresTextColoursAndFonts)
{
    RichTextBox box;
    // The text is 30 long: "<b>" at 0..2, "bold" at 3..6, "</b>" at 7..10, "plain" at 13..17 and
    // "end" at 27..29. Formats are set on those ranges so each probe below covers one run of
    // uniform format.
    box.setText("<b>bold</b>\r\nplain line\r\n\r\nend");
    box.ColorRange(0, 3, QColor(0x12, 0x34, 0x56));
    box.setSelection(3, 4);
    box.setSelBold(true);
    box.setSelFontName("Courier New");
    box.setSelFontSize(14.5);
    box.setSelection(13, 5);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    box.setSelColor(QColor(255, 0, 0));
    // TextRTF serialises text and formats into one string; the second box starts with other text,
    // so setTextRTF is seen to replace it entirely.
    const QString rich = box.TextRTF();

    RichTextBox other;
    other.setText("something else");
    other.setTextRTF(rich);
    EXPECT_EQ(other.Text(), box.Text());
    // Reading the string back out of the restored box gives the identical string, so the round
    // trip is stable and not just equal in text.
    EXPECT_EQ(other.TextRTF(), rich);
    struct Probe { int start, len; };
    const Probe probes[] = {{0, 3}, {3, 4}, {7, 4}, {13, 5}, {18, 5}, {23, 4}, {27, 3}};
    for (const Probe& p : probes) {
        box.setSelection(p.start, p.len);
        other.setSelection(p.start, p.len);
        // The optionals are compared whole, so a property with no single value in one box must
        // also have none in the other.
        EXPECT_EQ(other.SelColor(), box.SelColor()) << p.start;
        EXPECT_EQ(other.SelFontName(), box.SelFontName()) << p.start;
        EXPECT_EQ(other.SelFontSize(), box.SelFontSize()) << p.start;
        EXPECT_EQ(other.SelBold(), box.SelBold()) << p.start;
        EXPECT_EQ(other.SelItalic(), box.SelItalic()) << p.start;
        EXPECT_EQ(other.SelUnderline(), box.SelUnderline()) << p.start;
        EXPECT_EQ(other.SelStrikeThru(), box.SelStrikeThru()) << p.start;
    }
    box.setSelection(3, 4);
    EXPECT_EQ(*box.SelFontName(), "Courier New");
    EXPECT_EQ(*box.SelFontSize(), 14.5);
    EXPECT_TRUE(*box.SelBold());
    box.setSelection(0, 3);
    EXPECT_EQ(*box.SelColor(), QColor(0x12, 0x34, 0x56));
    // A string not in our form is taken as plain text.
    other.setTextRTF("just text\n");
    // Besides being taken as plain text, the trailing LF becomes CR LF, as with setText.
    EXPECT_EQ(other.Text(), "just text\r\n");
}

TEST(RichTextBox, ContentSnapshotsShareUnchangedPiecesAndRestoreExactly)
{
    QString page;
    // Rows are appended until the page reaches 200000 characters, enough for Content() to split it
    // into more than four pieces.
    for (int i = 0; page.size() < 200000; ++i)
        page += QString("<tr><td>row %1</td></tr>\r\n").arg(i);
    RichTextBox box;
    box.setText(page);
    box.ColorRange(0, 4, Qt::blue);
    // The snapshot taken before the edit is kept, both to compare piece storage and to restore it
    // later.
    const RichContent before = box.Content();
    box.setSelection(100000, 0);
    // 17 characters are inserted at 100000 and then coloured, so both the text and the formats of
    // one piece change.
    box.setSelText("<!-- inserted -->");
    box.ColorRange(100000, 17, Qt::darkGreen);
    const RichContent after = box.Content();
    ASSERT_GT(before.pieces.size(), 4);
    ASSERT_EQ(after.pieces.size(), before.pieces.size());
    int shared = 0;
    for (qsizetype i = 0; i < after.pieces.size(); ++i)
        shared += after.pieces[i].text.constData() == before.pieces[i].text.constData();
    EXPECT_EQ(shared, after.pieces.size() - 1); // only the edited piece was read again
    const QString afterString = box.TextRTF();
    // The older snapshot restores the original text, then the newer one restores the edit, so
    // snapshots stay usable after the box has moved on.
    box.setContent(before);
    EXPECT_EQ(box.Text(), page);
    box.setContent(after);
    EXPECT_EQ(box.TextRTF(), afterString);
    EXPECT_EQ(box.Text().mid(100000, 17), "<!-- inserted -->");

    // An undo history: states after edits of every kind, put back in any order.
    struct State { RichContent content; QString rich, text; };
    QList<State> states;
    // keep records each state three ways, as snapshot, rich string and plain text, so every
    // restore can be checked against all of them.
    auto keep = [&] { states.append({box.Content(), box.TextRTF(), box.Text()}); };
    keep();
    // Replaces 10 characters at 16380 with text containing a line end, a spot the test labels as a
    // piece edge.
    box.setSelection(16380, 10);
    box.setSelText("across\r\na piece edge");
    keep();
    box.ColorRange(50000, 40000, Qt::red); // colours over several pieces
    keep();
    // Deleting 60000 characters from 70000 removes text spanning several whole pieces.
    box.setSelection(70000, 60000);
    box.setSelText(""); // deletes whole pieces
    keep();
    box.setSelection(0, 0);
    box.setSelText("start\n");
    box.setSelection(box.Length(), 0);
    box.setSelText("\nend");
    keep();
    // States are restored out of order, with 0 and 4 restored twice, so no restore can rely on the
    // state before it.
    for (int k : {3, 0, 4, 1, 2, 4, 0}) {
        box.setContent(states[k].content);
        ASSERT_EQ(box.Text(), states[k].text) << k;
        // Text() is also compared with the document's own plain text, its LF line ends turned into
        // CR LF, so the box's text cannot drift from the document.
        ASSERT_EQ(box.Text(), box.document()->toPlainText().replace("\n", "\r\n")) << k;
        ASSERT_EQ(box.TextRTF(), states[k].rich) << k;
        RichTextBox fresh; // the same state read from the string alone
        // A box built from the rich string alone must show the same colours as the restored box at
        // positions near the edits.
        fresh.setTextRTF(states[k].rich);
        for (int pos : {16385, 50010, 69990, 89990}) {
            box.setSelection(pos, 1);
            fresh.setSelection(pos, 1);
            EXPECT_EQ(fresh.SelColor(), box.SelColor()) << k << " at " << pos;
        }
    }
}

TEST(RichTextBox, ColouringInABulkUpdateEndsAsColouringRangeByRange)
{
    // The text is 56 characters long; each case is a list of (start, length, colour) ranges
    // applied in order.
    const QString text = "<a href=x>link</a></td></tr>\r\n<!-- c -->\r\nplain <b>x</b>";
    struct Op { int start, length; QColor color; };
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0);
    // Touching, overlapping, contained and out-of-order ranges, in one or more colours.
    const QList<QList<Op>> cases = {
        {{0, 43, Qt::black}, {0, 10, red}, {14, 4, red}, {18, 5, blue}, {23, 5, blue}},
        {{0, 10, red}, {5, 10, red}, {8, 2, blue}, {9, 6, red}},
        {{30, 10, green}, {0, 5, green}, {3, 30, green}, {2, 1, red}},
        {{0, 48, blue}, {44, 4, red}, {40, 8, red}, {47, 1, blue}},
    };
    for (qsizetype k = 0; k < cases.size(); ++k) {
        RichTextBox direct, bulk;
        direct.setText(text);
        bulk.setText(text);
        for (const Op& op : cases[k])
            direct.ColorRange(op.start, op.length, op.color);
        // The same ranges go to a second box between BeginBulkUpdate and EndBulkUpdate, and the
        // result must equal the box coloured one call at a time.
        bulk.BeginBulkUpdate();
        for (const Op& op : cases[k])
            bulk.ColorRange(op.start, op.length, op.color);
        // Read inside the bulk update: sees every range set so far.
        bulk.setSelection(cases[k].last().start, cases[k].last().length);
        EXPECT_EQ(bulk.SelColor(), std::optional<QColor>(cases[k].last().color)) << k;
        bulk.EndBulkUpdate();
        // Both the serialised string and the colour of every single character must match, so bulk
        // colouring may not move the points where one colour ends and the next starts.
        EXPECT_EQ(bulk.TextRTF(), direct.TextRTF()) << k;
        for (int pos = 0; pos < direct.Length(); ++pos) {
            direct.setSelection(pos, 1);
            bulk.setSelection(pos, 1);
            ASSERT_EQ(bulk.SelColor(), direct.SelColor()) << k << " at " << pos;
        }
    }
}

TEST(RichTextBox, ParagraphFormatsApplyToEveryTouchedLine)
{
    RichTextBox box;
    // "two" is 5..7, "three" 10..14 and "four" starts at 17, so a selection of 7 from 5 runs from
    // inside "two" into "three" and touches exactly those two lines.
    box.setText("one\r\ntwo\r\nthree\r\nfour");
    ChangeSpy spy(box);
    box.setSelection(5, 7); // from inside "two" into "three"
    box.setSelCentered(true);
    box.setSelBullet(true);
    struct Case { int start, length; std::optional<bool> centred, bullet; };
    // Cases read as (start, length, centred, bullet). A caret reads its own line, and a selection
    // over lines whose values differ reads nullopt. 9 lies between the CR and LF ending "two", so
    // 9 for 5 covers only "two" and "three".
    const Case cases[] = {
        {0, 0, false, false}, {5, 0, true, true}, {9, 5, true, true}, {17, 0, false, false},
        {0, 10, std::nullopt, std::nullopt}, {10, 8, std::nullopt, std::nullopt},
    };
    auto check = [&](RichTextBox& b, const char* what) {
        for (const Case& c : cases) {
            b.setSelection(c.start, c.length);
            EXPECT_EQ(b.SelCentered(), c.centred) << what << " " << c.start << "+" << c.length;
            EXPECT_EQ(b.SelBullet(), c.bullet) << what << " " << c.start << "+" << c.length;
        }
    };
    check(box, "set");
    // Paragraph formatting raised no Change.
    EXPECT_EQ(spy.count, 0);
    RichTextBox copy;
    // The paragraph formats must survive the rich string as well.
    copy.setTextRTF(box.TextRTF());
    check(copy, "restored");
    box.setSelection(5, 0);
    // With a caret in "two", clearing affects only that line; "three" keeps its formats.
    box.setSelCentered(false);
    box.setSelBullet(false);
    box.setSelection(0, 17);
    EXPECT_EQ(box.SelCentered(), std::nullopt); // "three" still centred
    box.setSelection(0, 8);
    EXPECT_EQ(box.SelCentered(), std::optional<bool>(false));
}

TEST(RichTextBox, CentredParagraphsAreShownCentred)
{
    RichTextBox box;
    // The box gets a fixed size and is shown and grabbed so a layout exists; cursorRect then gives
    // the caret's position in pixels.
    box.resize(400, 200);
    box.setText("left\r\nmiddle\r\nleft again");
    box.setSelection(7, 0);
    box.setSelCentered(true);
    box.show();
    (void)box.grab(); // paints
    struct Case { int caret; bool centred; };
    // Carets 0, 6 and 14 are at the starts of "left", "middle" and "left again"; the bounds 100
    // and 20 only separate a centred caret from one at the left margin in a 400 wide box.
    for (const Case& c : {Case{0, false}, Case{6, true}, Case{14, false}}) {
        box.setSelStart(c.caret);
        if (c.centred)
            EXPECT_GT(box.cursorRect().x(), 100) << c.caret;
        else
            EXPECT_LT(box.cursorRect().x(), 20) << c.caret;
    }
}

TEST(RichTextBox, FormattedTextMovesBetweenBoxesWithItsFormats)
{
    RichTextBox from;
    // In the source, "BOLD" at 6..9 becomes bold Courier New, "red" at 11..13 red, and the "title"
    // line starting at 16 centred.
    from.setText("plain BOLD red\r\ntitle\r\nrest");
    from.setSelection(6, 4);
    from.setSelBold(true);
    from.setSelFontName("Courier New");
    from.ColorRange(11, 3, QColor(255, 0, 0));
    from.setSelection(16, 0);
    from.setSelCentered(true);
    from.setSelection(6, 15); // "BOLD red\r\ntitle"
    // SelContent copies the 15 selected characters with their formats; its plainText() joins lines
    // with a bare LF rather than CR LF.
    const RichContent piece = from.SelContent();
    EXPECT_EQ(piece.plainText(), "BOLD red\ntitle");

    RichTextBox to;
    to.setText("<>\r\nend");
    ChangeSpy spy(to);
    to.setSelection(1, 0);
    // Inserting at 1, between "<" and ">", raises Change once and leaves the caret after the 15
    // inserted characters, at 16.
    to.setSelContent(piece);
    EXPECT_EQ(spy.count, 1);
    EXPECT_EQ(to.Text(), "<BOLD red\r\ntitle>\r\nend");
    EXPECT_EQ(to.SelStart(), 16);
    struct Probe { int inFrom, inTo; };
    // Each probe pairs a source position with its target, which is 5 less because the fragment
    // started at 6 and was pasted at 1.
    for (const Probe& p : {Probe{6, 1}, Probe{9, 4}, Probe{10, 5}, Probe{11, 6}, Probe{13, 8}, Probe{16, 11}}) {
        from.setSelection(p.inFrom, 1);
        to.setSelection(p.inTo, 1);
        EXPECT_EQ(to.SelColor(), from.SelColor()) << p.inTo;
        EXPECT_EQ(to.SelBold(), from.SelBold()) << p.inTo;
        EXPECT_EQ(to.SelFontName(), from.SelFontName()) << p.inTo;
    }
    to.setSelection(12, 0);
    EXPECT_EQ(to.SelCentered(), std::optional<bool>(true)); // the pasted "title" line
    to.setSelection(0, 0);
    // The first line keeps the paragraph format it had.
    EXPECT_EQ(to.SelCentered(), std::optional<bool>(false));
    EXPECT_EQ(to.Text(), to.document()->toPlainText().replace("\n", "\r\n"));
}

TEST(RichTextBox, ChangeIsRaisedForTextChangesButNotForFormatting)
{
    RichTextBox box;
    ChangeSpy spy(box);
    struct Step { const char* name; std::function<void()> act; bool changes; };
    // The rich string comes from a separate box so setTextRTF can be tested as a text change on
    // this one.
    const QString rich = [] {
        RichTextBox other;
        other.setText("rich");
        return other.TextRTF();
    }();
    // Steps run in order on one box, so later steps rely on text left by earlier ones: z typed at
    // 1 after setTextRTF is removed again by the backspace, leaving "rich".
    const Step steps[] = {
        {"setText", [&] { box.setText("hello <b>x</b>"); }, true},
        {"ColorRange", [&] { box.ColorRange(6, 3, Qt::red); }, false},
        {"setSelColor", [&] { box.setSelection(0, 5); box.setSelColor(Qt::blue); }, false},
        {"setSelBold", [&] { box.setSelBold(true); }, false},
        {"bulk colouring", [&] { box.BeginBulkUpdate(); box.ColorRange(0, 3, Qt::green); box.EndBulkUpdate(); }, false},
        {"Find/SelStart", [&] { box.Find("x"); box.setSelStart(2); }, false},
        {"setSelText", [&] { box.setSelText("Y"); }, true},
        {"setTextRTF", [&] { box.setTextRTF(rich); }, true},
        {"typed key", [&] { box.setSelStart(1); sendKey(box, Qt::Key_Z, "z"); }, true},
        {"backspace", [&] { sendKey(box, Qt::Key_Backspace); }, true},
    };
    for (const Step& s : steps) {
        spy.count = 0;
        s.act();
        // Only whether Change fired matters, not how often.
        EXPECT_EQ(spy.count > 0, s.changes) << s.name;
    }
    EXPECT_EQ(box.Text(), "rich");
    // The handler sees the new text already.
    QString seen;
    // The handler reads Text() during the signal, so the text must already hold the edit when
    // Change is emitted.
    QObject::connect(&box, &RichTextBox::Change, [&] { seen = box.Text(); });
    box.setSelStart(4);
    // Enter typed as "\r" at the end appears as one CR LF pair.
    sendKey(box, Qt::Key_Return, "\r");
    EXPECT_EQ(seen, "rich\r\n");
}

TEST(RichTextBox, KeyEventsComeFirstAndCanSwallowOrReplaceKeys)
{
    RichTextBox box;
    box.setText("ab");
    box.setSelStart(2);
    QList<std::pair<int, int>> downs;
    QList<int> presses;
    int swallowDown = -1, swallowPress = -1, replacePress = -1, replaceWith = 0;
    // KeyDown passes the key code by reference with a shift value; the handler sets it to 0 for
    // the Delete key.
    QObject::connect(&box, &RichTextBox::KeyDown, [&](int& code, int shift) {
        downs.append({code, shift});
        EXPECT_EQ(box.Text().size() >= 2, true);
        if (code == swallowDown)
            code = 0;
    });
    // KeyPress passes the typed character by reference: 0 swallows it, and any other value is
    // typed in its place.
    QObject::connect(&box, &RichTextBox::KeyPress, [&](int& ascii) {
        presses.append(ascii);
        if (ascii == swallowPress)
            ascii = 0;
        else if (ascii == replacePress)
            ascii = replaceWith;
    });
    // Cases read as (Qt key, text, modifiers, KeyDown code, shift, KeyPress character or 0 for
    // none, text after). Shift reports 1 for Shift and 2 for Control, ">" reports 190 and "#" 51,
    // Return presses 13, and one backspace removes the whole CR LF pair.
    struct Case { int key; QString text; Qt::KeyboardModifiers mods; int down, shift, press; QString after; };
    swallowDown = vbKeyDelete;
    swallowPress = '#';
    replacePress = 'q';
    replaceWith = 'Q';
    const Case cases[] = {
        {Qt::Key_C, "c", Qt::NoModifier, 'C', 0, 'c', "abc"},
        {Qt::Key_C, "C", Qt::ShiftModifier, 'C', 1, 'C', "abcC"},
        {Qt::Key_Greater, ">", Qt::ShiftModifier, 190, 1, '>', "abcC>"},
        {Qt::Key_NumberSign, "#", Qt::ShiftModifier, 51, 1, '#', "abcC>"},       // swallowed press
        {Qt::Key_Q, "q", Qt::NoModifier, 'Q', 0, 'q', "abcC>Q"},                  // replaced press
        {Qt::Key_Return, "\r", Qt::NoModifier, vbKeyReturn, 0, 13, "abcC>Q\r\n"},
        {Qt::Key_Backspace, "\b", Qt::NoModifier, vbKeyBack, 0, 8, "abcC>Q"},
        {Qt::Key_Left, "", Qt::NoModifier, vbKeyLeft, 0, 0, "abcC>Q"},
        {Qt::Key_Delete, "", Qt::NoModifier, vbKeyDelete, 0, 0, "abcC>Q"},         // swallowed down
        {Qt::Key_F5, "", Qt::ControlModifier, vbKeyF1 + 4, 2, 0, "abcC>Q"},
    };
    for (const Case& c : cases) {
        downs.clear();
        presses.clear();
        sendKey(box, c.key, c.text, c.mods);
        // Every key, including Left, Delete and F5 that type nothing, raises exactly one KeyDown;
        // KeyPress is raised only for keys with a character.
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(downs[0].first, c.down) << c.text.toStdString();
        EXPECT_EQ(downs[0].second, c.shift);
        EXPECT_EQ(presses.size(), c.press ? 1 : 0);
        if (c.press && !presses.isEmpty())
            EXPECT_EQ(presses[0], c.press);
        EXPECT_EQ(box.Text(), c.after) << c.text.toStdString();
    }
}

TEST(RichTextBox, KeyUpComesAfterTheKeyTookEffect)
{
    RichTextBox box;
    box.setText("abc");
    box.setSelStart(3);
    QList<std::tuple<int, int, int>> ups; // code, shift, caret when raised
    // The caret is recorded inside the handler, so its value shows whether the key had already
    // acted.
    QObject::connect(&box, &RichTextBox::KeyUp, [&](int code, int shift) { ups.append({code, shift, box.SelStart()}); });
    sendKey(box, Qt::Key_Left);
    // The release carries Shift although the press had none, and KeyUp reports it as shift 1.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &release);
    ASSERT_EQ(ups.size(), 1);
    // Left moved the caret from 3 to 2 before KeyUp was raised.
    EXPECT_EQ(ups[0], std::make_tuple(int(vbKeyLeft), 1, 2));
    // Shift+Enter starts a new line like Enter, never a line break inside a line.
    sendKey(box, Qt::Key_Return, "\r", Qt::ShiftModifier);
    // The caret is still at 2, so the new line splits "abc" after "ab".
    EXPECT_EQ(box.Text(), "ab\r\nc");
}

TEST(RichTextBox, MenuShortcutsComeBeforeTheEditorsOwnKeys)
{
    RichTextBox box;
    struct Case { int key; Qt::KeyboardModifiers mods; bool editorTakesIt; };
    for (const Case& c : {Case{Qt::Key_V, Qt::ControlModifier, false}, Case{Qt::Key_Z, Qt::ControlModifier, false},
                          Case{Qt::Key_F, Qt::AltModifier, false}, Case{Qt::Key_Delete, Qt::NoModifier, true}}) {
        // The ShortcutOverride event starts ignored and the editor accepts it only for keys it
        // handles itself. Ctrl+V, Ctrl+Z and Alt+F must stay unaccepted so a menu shortcut on them
        // wins, while Delete is accepted.
        QKeyEvent over(QEvent::ShortcutOverride, c.key, c.mods);
        over.ignore();
        QApplication::sendEvent(&box, &over);
        EXPECT_EQ(over.isAccepted(), c.editorTakesIt) << c.key;
    }
}

TEST(RichTextBox, PasteInsertsPlainTextWithOurLineEnds)
{
    RichTextBox box;
    box.setText("ab");
    box.setSelStart(1);
    auto* mime = new QMimeData; // the clipboard takes it
    mime->setHtml("<b>bold</b>");
    // The clipboard holds both HTML and text with an LF and a lone CR; paste must use the text
    // form.
    mime->setText("x\ny\rz");
    QApplication::clipboard()->setMimeData(mime);
    box.paste();
    QApplication::clipboard()->clear();
    // Both line ends become CR LF, and the pasted text goes between a and b.
    EXPECT_EQ(box.Text(), "ax\r\ny\r\nzb");
    box.setSelection(1, 1);
    // The HTML's bold was not applied.
    EXPECT_FALSE(*box.SelBold());
}

TEST(RichTextBox, TextAndContentStayInStepWithEveryKindOfEdit)
{
    // A text long enough to span several shared pieces of the content.
    QString page;
    // Lines are appended until the text passes 60000 characters.
    for (int i = 0; page.size() < 60000; ++i)
        page += QString("<p>line %1</p>\r\n").arg(i);
    RichTextBox box;
    box.setText(page);
    box.resize(400, 300);
    (void)box.Content();
    // fresh reads the document directly and converts its LF line ends, giving the text Text() must
    // equal after every step.
    auto fresh = [&box] { return box.document()->toPlainText().replace("\n", "\r\n"); };
    struct Step { const char* name; std::function<void()> act; };
    // Edits by keys, by program and inside a bulk update are applied in order to the same box. In
    // the backspace step the first Backspace removes the line end Enter just made; Home and a
    // second Backspace then join the line to the one above.
    const Step steps[] = {
        {"colour across a piece edge", [&] { box.ColorRange(16000, 800, Qt::red); }},
        {"type", [&] { box.setSelStart(16390); sendKey(box, Qt::Key_A, "a"); }},
        {"enter", [&] { sendKey(box, Qt::Key_Return, "\r"); }},
        {"backspace joins lines", [&] { sendKey(box, Qt::Key_Backspace, "\b"); sendKey(box, Qt::Key_Home); sendKey(box, Qt::Key_Backspace, "\b"); }},
        {"delete a selection over lines", [&] { box.setSelection(30000, 5000); sendKey(box, Qt::Key_Delete); }},
        {"replace by program", [&] { box.setSelection(100, 20); box.setSelText("one\ntwo\rthree"); }},
        {"colour in bulk", [&] { box.BeginBulkUpdate(); box.ColorRange(0, 50, Qt::blue); box.setSelection(5, 0); box.setSelText("<x>"); box.ColorRange(40000, 10, Qt::green); box.EndBulkUpdate(); }},
        {"select all and type", [&] { box.selectAll(); sendKey(box, Qt::Key_B, "b"); }},
        {"set again", [&] { box.setText(page); box.ColorRange(20000, 30, Qt::red); }},
    };
    for (const Step& s : steps) {
        s.act();
        ASSERT_EQ(box.Text(), fresh()) << s.name;
        RichTextBox copy;
        // A box rebuilt from the snapshot alone must match the live box in text and in colour at
        // fixed positions; those past the current end are skipped, as after select-all-and-type
        // only "b" is left.
        copy.setContent(box.Content());
        ASSERT_EQ(copy.Text(), box.Text()) << s.name;
        for (int pos : {0, 10, 16100, 16380, 16790, 16810, 20010, 40005}) {
            if (pos >= box.Length())
                continue;
            box.setSelection(pos, 1);
            copy.setSelection(pos, 1);
            EXPECT_EQ(copy.SelColor(), box.SelColor()) << s.name << " at " << pos;
        }
    }
}

TEST(RichTextBox, ContentStaysRightWhenTheDocumentIsReplacedBehindItsBack)
{
    RichTextBox box;
    box.setText("x");
    box.ColorRange(0, 1, Qt::red);
    (void)box.Content();
    box.setPlainText("y"); // the widget's own call, not ours: the document drops its formats
    box.ColorRange(0, 1, Qt::blue);
    RichTextBox copy;
    // The snapshot taken afterwards must show the replaced text and the new blue colour, not the
    // earlier red x.
    copy.setContent(box.Content());
    EXPECT_EQ(copy.Text(), "y");
    copy.setSelection(0, 1);
    EXPECT_EQ(copy.SelColor(), std::optional<QColor>(QColor(Qt::blue)));
}

TEST(RichTextBox, PrintPageReturnsWhereTheNextPageStarts)
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QString("Line %1 of the document\r\n").arg(i);
    // One long paragraph that wraps over several printed lines.
    text += QString("word ").repeated(400) + "\r\n";
    for (int i = 60; i < 90; ++i)
        text += QString("Line %1 of the document\r\n").arg(i);
    RichTextBox box;
    box.setText(text);
    // Pages are drawn into a 600 by 400 image; area leaves a 20 pixel margin on each side.
    QImage page(600, 400, QImage::Format_RGB32);
    const QRectF area(20, 20, 560, 360);
    QList<int> starts;
    int from = 0;
    while (from < box.Length()) {
        page.fill(Qt::white);
        QPainter p(&page);
        // PrintPage draws from offset from and returns where the next page starts; the loop
        // asserts progress on every page, or it would never end.
        const int next = box.PrintPage(p, area, from);
        ASSERT_GT(next, from);
        starts.append(next);
        from = next;
    }
    ASSERT_GT(starts.size(), 1);
    // The last page ends exactly at Length().
    EXPECT_EQ(starts.last(), box.Length());
    // Each page starts at the beginning of a printed line: after a line end, or inside the
    // long paragraph at the start of a word.
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        // The two characters before each page start are checked; "d " is the end of a "word ".
        const QString before = box.Text().mid(starts[i] - 2, 2);
        EXPECT_TRUE(before == "\r\n" || before == "d ") << starts[i] << " " << before.toStdString();
    }
    // The long paragraph is taller than a page, so a page must start inside it.
    const int longStart = int(box.Text().indexOf("word ")), longEnd = int(box.Text().indexOf("Line 60"));
    EXPECT_TRUE(std::any_of(starts.begin(), starts.end(), [&](int s) { return s > longStart && s < longEnd; }));
    // An area too small for one line takes nothing: the caller can tell.
    QPainter p(&page);
    // Height 2 fits no line, so the returned start equals the 0 passed in, showing that nothing
    // was printed.
    EXPECT_EQ(box.PrintPage(p, QRectF(0, 0, 500, 2), 0), 0);
    // An empty document is one (blank) page.
    RichTextBox empty;
    // For an empty document PrintPage returns 0, which equals its Length.
    EXPECT_EQ(empty.PrintPage(p, area, 0), 0);
    EXPECT_EQ(empty.Length(), 0);
}

TEST(RichTextBox, MouseEventsReportVbButtonsAndTwips)
{
    RichTextBox box;
    box.resize(300, 200);
    box.setText("text");
    QList<std::array<int, 4>> downs, moves, ups;
    QObject::connect(&box, &RichTextBox::MouseUp, [&](int b, int s, int x, int y) { ups.append({b, s, x, y}); });
    QObject::connect(&box, &RichTextBox::MouseDown, [&](int b, int s, int x, int y) { downs.append({b, s, x, y}); });
    QObject::connect(&box, &RichTextBox::MouseMove, [&](int b, int s, int x, int y) { moves.append({b, s, x, y}); });
    const QPoint at(10, 12);
    // Events are sent to the viewport at (10, 12); inBox maps that point into the box's own
    // coordinates, which the signals report.
    const QPoint inBox = box.viewport()->mapTo(&box, at);
    struct Case { Qt::MouseButton button; Qt::KeyboardModifiers mods; int vb, shift; };
    // Cases read as (Qt button, modifiers, reported button, reported shift): left, right and
    // middle report 1, 2 and 4, and Shift and Control report 1 and 2.
    for (const Case& c : {Case{Qt::LeftButton, Qt::NoModifier, 1, 0}, Case{Qt::RightButton, Qt::ShiftModifier, 2, 1},
                          Case{Qt::MiddleButton, Qt::ControlModifier, 4, 2}}) {
        downs.clear();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), box.viewport()->mapToGlobal(QPointF(at)), c.button,
                          c.button, c.mods);
        QApplication::sendEvent(box.viewport(), &press);
        ASSERT_EQ(downs.size(), 1);
        // x and y are the box coordinates multiplied by 15, so a box x of 12 is reported as 180.
        EXPECT_EQ(downs[0], (std::array<int, 4>{c.vb, c.shift, inBox.x() * 15, inBox.y() * 15}));
        ups.clear();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), box.viewport()->mapToGlobal(QPointF(at)),
                            c.button, Qt::NoButton, c.mods);
        QApplication::sendEvent(box.viewport(), &release);
        ASSERT_EQ(ups.size(), 1);
        EXPECT_EQ(ups[0], (std::array<int, 4>{c.vb, c.shift, inBox.x() * 15, inBox.y() * 15}));
    }
    // The move names no button of its own but has the left button held in its buttons state, and
    // MouseMove reports 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), box.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0][0], 1);
}

// Every printable character typed on the keyboard reaches KeyDown with the code of the key
// that types it (US layout): shifted punctuation shares its key's code and never reads as
// Page Up, End, Home or an arrow.
TEST(RichTextBox, KeyDownCodesOfEveryPrintableCharacter)
{
    // Characters at the same index in unshifted and shifted share one key, so both map to keyCodes
    // at that index: '>' at index 19 of shifted gets 190, the same as '.'.
    const QString unshifted = QStringLiteral("`1234567890-=[]\\;',./");
    const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    const int keyCodes[] = {192, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187,
                            219, 221, 220, 186, 222, 188, 190, 191};
    RichTextBox box;
    int seen = -1;
    QObject::connect(&box, &RichTextBox::KeyDown, [&](int& code, int) { seen = code; });
    // Every ASCII character from space (32) to '~' (126) is typed into one box, 95 in all.
    for (int ch = 32; ch < 127; ++ch) {
        const QChar c(ch);
        int expected = ch; // space, digits and upper-case letters are their own codes
        if (c.isLower())
            expected = c.toUpper().unicode();
        if (const int u = unshifted.indexOf(c); u >= 0)
            expected = keyCodes[u];
        if (const int s = shifted.indexOf(c); s >= 0)
            expected = keyCodes[s];
        // Shift is held for upper-case letters and for shifted punctuation, matching how they are
        // typed.
        const bool shift = c.isUpper() || shifted.contains(c);
        // Qt names a key by its upper-case character; punctuation by the character itself.
        const int qtKey = c.isLetter() ? c.toUpper().unicode() : ch;
        seen = -1;
        sendKey(box, qtKey, QString(c), shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(seen, expected) << "character '" << char(ch) << "'";
    }
    // The box must end up holding all 95 characters, so none of the keys lost its character.
    EXPECT_EQ(box.Text().size(), 127 - 32) << "every character was typed";
}

// The named keys of the key tables, including the lock and system keys that used to raise
// no KeyDown at all.
TEST(RichTextBox, KeyDownCodesOfNamedKeys)
{
    // Each entry is (Qt key, expected KeyDown code, keypad modifier set). With the modifier,
    // Key_Enter and the keypad digit and operator keys report keypad codes, e.g. Key_5 gives 101,
    // while Key_Return and Key_Enter both give 13.
    const struct { int qtKey; int code; bool keypad; } cases[] = {
        {Qt::Key_Backspace, 8, false}, {Qt::Key_Tab, 9, false}, {Qt::Key_Return, 13, false},
        {Qt::Key_Enter, 13, true}, {Qt::Key_Shift, 16, false}, {Qt::Key_Control, 17, false},
        {Qt::Key_Alt, 18, false}, {Qt::Key_Pause, 19, false}, {Qt::Key_CapsLock, 20, false},
        {Qt::Key_Escape, 27, false}, {Qt::Key_PageUp, 33, false}, {Qt::Key_PageDown, 34, false},
        {Qt::Key_End, 35, false}, {Qt::Key_Home, 36, false}, {Qt::Key_Left, 37, false},
        {Qt::Key_Up, 38, false}, {Qt::Key_Right, 39, false}, {Qt::Key_Down, 40, false},
        {Qt::Key_Select, 41, false}, {Qt::Key_Printer, 42, false}, {Qt::Key_Print, 44, false},
        {Qt::Key_Insert, 45, false}, {Qt::Key_Delete, 46, false}, {Qt::Key_Help, 47, false},
        {Qt::Key_Meta, 91, false}, {Qt::Key_Menu, 93, false}, {Qt::Key_F1, 112, false},
        {Qt::Key_F12, 123, false}, {Qt::Key_NumLock, 144, false}, {Qt::Key_ScrollLock, 145, false},
        {Qt::Key_5, 101, true}, {Qt::Key_Asterisk, 106, true}, {Qt::Key_Plus, 107, true},
        {Qt::Key_Minus, 109, true}, {Qt::Key_Slash, 111, true},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        // seen starts at -1, so a key that raises no KeyDown fails the check instead of passing
        // with a stale code.
        int seen = -1;
        QObject::connect(&box, &RichTextBox::KeyDown, [&](int& code, int) { seen = code; });
        sendKey(box, c.qtKey, {}, c.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(seen, c.code) << "Qt key " << std::hex << c.qtKey;
    }
}
