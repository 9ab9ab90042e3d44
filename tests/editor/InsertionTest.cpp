/*
 * Exercises the editing commands on a Host, which pairs a text box with an undo history and a
 * per-character colour string. Each test checks the resulting text, colouring, caret and undo or
 * redo entries. InsertText, WrapSelection, the clipboard commands and the case commands are each
 * tried on small documents. The tag tables behind the menu items are looked up by item name.
 */
#include "EditingFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using edtest::Host;

TEST(InsertText, CaretEndsWhereTheRangeRunLeavesIt)
{
    // Each case inserts at offset 2 of "abcd"; colors holds one code per character, with CR LF
    // left as is.
    const struct {
        const char* inserted;
        const char* text;
        const char* colors;
        int caret;
    } cases[] = {
        {"<B></B>", "ab<B></B>cd", "PP5555555PP", 5},          // between the two tags
        {"<BR>", "ab<BR>cd", "PP5555PP", 6},                    // after the single tag
        {"plain", "abplaincd", "PPPPPPPPP", 7},                 // no tag: after the text
        {"<!-- Begin Table -->\r\n<TABLE>\r\n</TABLE>\r\n<!-- End Table -->\r\n",
         "ab<!-- Begin Table -->\r\n<TABLE>\r\n</TABLE>\r\n<!-- End Table -->\r\ncd",
         "PP44444444444444444444\r\n1111111\r\n11111111\r\n444444444444444444\r\nPP", 43}, // start of the last comment
    };
    // In the table case the caret of 43 is 2 for "ab" plus 22, 9 and 10 for the first three lines
    // with their CR LF, which puts it at the start of the closing comment.
    for (const auto& c : cases) {
        Host h;
        h.load("abcd");
        h.box.setSelStart(2);
        editor::InsertText(h, c.inserted);
        EXPECT_EQ(h.box.Text(), QString::fromLatin1(c.text)) << c.inserted;
        EXPECT_EQ(h.colors(), QString::fromLatin1(c.colors)) << c.inserted;
        EXPECT_EQ(h.box.SelStart(), c.caret) << c.inserted;
        EXPECT_EQ(h.box.SelLength(), 0);
        EXPECT_EQ(h.start, 0);
        EXPECT_EQ(h.length, 0);
    }
}

TEST(InsertText, ReplacesTheSelectionAndOneUndoRestoresIt)
{
    Host h;
    h.load("<P>old</P>");
    h.history.ProcessRedo(); // something to redo, which the insertion must drop
    // Selects "old" (start 3, length 3) between the P tags.
    h.box.setSelection(3, 3);
    editor::InsertText(h, "<I>new</I>");
    EXPECT_EQ(h.box.Text(), "<P><I>new</I></P>");
    // The insertion resets the redo stack to its empty marker and leaves usingKeys false.
    EXPECT_EQ(h.history.redoText(0), RedoEmptyMarker);
    EXPECT_FALSE(h.usingKeys);
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "<P>old</P>");
    EXPECT_EQ(h.colors(), "555PPP5555");
    EXPECT_EQ(h.box.SelStart(), 3);
}

TEST(InsertText, LineFeedsAloneAreTakenAsCrLfAndNothingIsLost)
{
    Host h;
    h.load("");
    // Measured with CR LF, the first three lines take 9, 6 and 7 characters, so the caret lands at
    // 22.
    editor::InsertText(h, "<TABLE>\n<TR>\n</TR>\n</TABLE>");
    EXPECT_EQ(h.box.Text(), "<TABLE>\r\n<TR>\r\n</TR>\r\n</TABLE>");
    // every tag coloured, the last one too: the range measured the text with CR LF
    EXPECT_EQ(h.colors(), "1111111\r\n1111\r\n11111\r\n11111111");
    EXPECT_EQ(h.box.SelStart(), 22); // at the start of the last tag
}

TEST(InsertText, LowerCaseOptionChangesOnlyTagsOutsideQuotes)
{
    Host h;
    // LowerCase must read exactly "True". Tag and attribute names are lowered, while quoted values
    // and text between tags keep their case. Stored as "true", it leaves "<B>" as it is.
    vb::SaveSetting("Veltrane8", "Settings", "LowerCase", "True");
    h.load("");
    editor::InsertText(h, "<TABLE WIDTH=100% TITLE=\"Big\">Hello</TABLE>");
    EXPECT_EQ(h.box.Text(), "<table width=100% title=\"Big\">Hello</table>");
    vb::SaveSetting("Veltrane8", "Settings", "LowerCase", "true"); // compared exactly
    // Moves the caret to the end so the second insertion appends.
    h.box.setSelStart(h.box.Length());
    editor::InsertText(h, "<B>");
    EXPECT_TRUE(h.box.Text().endsWith("<B>"));
}

TEST(InsertText, EmptyTextRecoloursTheWholeDocumentWithAnUndoPoint)
{
    Host h;
    // The text is set directly on the box, not through load; inserting nothing still colours all
    // of it and records "<B>x" as the undo text.
    h.box.setText("<B>x");
    h.box.setSelStart(4);
    editor::InsertText(h, "");
    EXPECT_EQ(h.box.Text(), "<B>x");
    EXPECT_EQ(h.colors(), "555P");
    EXPECT_TRUE(h.history.canUndo());
    EXPECT_EQ(h.history.undoText(0), "<B>x");
}

TEST(WrapSelection, TagsAroundTheSelectionOrInPlaceOfIt)
{
    const struct {
        const char* first;
        const char* last;
        int selStart, selLength;
        const char* text;
        int caret;
    } cases[] = {
        {"<B>", "</B>", 2, 5, "a <B>Hello</B> b", 10},
        {"<B>", "</B>", 2, 0, "a <B></B>Hello b", 5},
        {"<BR>", "", 2, 5, "a <BR> b", 6},
        {"<H1>", "</H1>", 0, 1, "<H1>a</H1> Hello b", 5},
    };
    // A selection of "Hello" is wrapped, leaving the caret at 10 (2 + 3 + 5) before the closing
    // tag. An empty selection puts both tags at offset 2 with the caret at 5, between them. An
    // empty closing tag replaces the selection with the opening tag, leaving the caret at 6, after
    // it.
    for (const auto& c : cases) {
        Host h;
        h.load("a Hello b");
        h.box.setSelection(c.selStart, c.selLength);
        editor::WrapSelection(h, c.first, c.last);
        EXPECT_EQ(h.box.Text(), QString::fromLatin1(c.text)) << c.first;
        EXPECT_EQ(h.box.SelStart(), c.caret) << c.first;
    }
}

TEST(TagItems, MenuAndPopUpItemsInsertTheirTags)
{
    const auto& items = editor::TagItems();
    // Returns an empty TagItem after recording a failure when no item has the name, so the checks
    // that follow still run.
    auto find = [&](const char* name) {
        for (const auto& i : items)
            if (i.item == QLatin1String(name))
                return i;
        ADD_FAILURE() << name;
        return editor::TagItem{};
    };
    EXPECT_EQ(find("mnuPopStrike").first, "<STRIKE>");
    EXPECT_EQ(find("mnuListDefDeftem").first, "<DD>");
    EXPECT_TRUE(find("mnuListDefDeftem").last.isEmpty());
    EXPECT_EQ(find("mnuListItemizedItem").last, "</MENU>");
    // HeadingItem takes a zero-based level: 0 gives H1, and 5 closes with H6.
    EXPECT_EQ(editor::HeadingItem(0).first, "<H1>");
    EXPECT_EQ(editor::HeadingItem(5).last, "</H6>");
}

class Clipboard : public ::testing::Test {
protected:
    // The clipboard is cleared before each test so an earlier test's text can't be pasted.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void put(const QString& s) { QGuiApplication::clipboard()->setText(s); }
    QString clip() const { return QGuiApplication::clipboard()->text(); }
    Host h;
};

TEST_F(Clipboard, PasteColoursMarkupOnlyWhenItHoldsBothBrackets)
{
    const struct {
        const char* doc;
        int caret;
        const char* clip;
        const char* text;
        const char* colors;
        bool twoUndoPoints; // markup goes through the insertion routine, which takes its own
    } cases[] = {
        {"ab", 1, "<B>x</B>", "a<B>x</B>b", "P555P5555P", true},
        {"<B>", 3, "a < b", "<B>a < b", "555PPPPP", false},
        {"<B>", 3, "x > y", "<B>x > y", "555PPPPP", false},
        {"<B>", 3, "plain", "<B>plain", "555PPPPP", false},
        // inside a comment: the comment colour, tags not coloured
        {"<!-- ab -->", 6, "<B>x</B>", "<!-- a<B>x</B>b -->", "4444444444444444444", false},
        // line feeds alone are taken as CR LF
        {"", 0, "<P>\nx", "<P>\r\nx", "555\r\nP", true},
    };
    // In every case undo text 0 is the pre-paste document. Text holding both brackets outside a
    // comment also leaves a second copy at 1.
    for (const auto& c : cases) {
        Host local;
        local.load(c.doc);
        local.box.setSelStart(c.caret);
        put(c.clip);
        editor::PasteClipboard(local);
        EXPECT_EQ(local.box.Text(), QString::fromLatin1(c.text)) << c.clip;
        EXPECT_EQ(local.colors(), QString::fromLatin1(c.colors)) << c.clip;
        EXPECT_EQ(local.history.undoText(0), QString::fromLatin1(c.doc)) << c.clip;
        if (c.twoUndoPoints)
            EXPECT_EQ(local.history.undoText(1), QString::fromLatin1(c.doc)) << "the pre-paste text twice";
        else
            EXPECT_TRUE(local.history.undoText(1).isNull()) << c.clip;
    }
}

TEST_F(Clipboard, PasteOfAnEmptyClipboardDeletesTheSelectionAfterAnUndoPoint)
{
    h.load("abc");
    // Selects "b"; the empty clipboard removes it, and Undo brings it back.
    h.box.setSelection(1, 1);
    editor::PasteClipboard(h);
    EXPECT_EQ(h.box.Text(), "ac");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "abc");
}

TEST_F(Clipboard, CutCopyAndDelete)
{
    h.load("one <B>two</B>");
    // Selects "<B>two</B>", 10 characters from offset 4.
    h.box.setSelection(4, 10);
    editor::CopySelection(h);
    EXPECT_EQ(clip(), "<B>two</B>");
    EXPECT_FALSE(h.history.canUndo()) << "copy takes no undo point";

    editor::CutSelection(h);
    EXPECT_EQ(h.box.Text(), "one ");
    EXPECT_EQ(clip(), "<B>two</B>");
    EXPECT_EQ(h.history.undoText(0), "one <B>two</B>");

    h.box.setSelection(0, 2);
    editor::DeleteSelection(h);
    EXPECT_EQ(h.box.Text(), "e ");
    EXPECT_EQ(h.history.undoText(0), "one <B>two</B>") << "delete takes no undo point";

    // After the delete two characters remain, so Select All covers 0 to 2.
    editor::SelectAllText(h);
    EXPECT_EQ(h.box.SelStart(), 0);
    EXPECT_EQ(h.box.SelLength(), 2);
}

TEST(CaseCommands, TagsChangeCaseWithAnUndoPointKeepingRedo)
{
    Host h;
    h.load("<b class=\"Big\">x</b><!-- <i> -->");
    h.box.setSelStart(5);
    // true raises tag and attribute names. The quoted value and the tag inside the comment stay as
    // they were, and the caret stays at 5.
    editor::ChangeCaseOfDocument(h, true);
    EXPECT_EQ(h.box.Text(), "<B CLASS=\"Big\">x</B><!-- <i> -->");
    EXPECT_EQ(h.box.SelStart(), 5);
    EXPECT_EQ(h.colors(), "555555555555555P5555" + QString(12, u'4'));

    // Undo, then a case command, then Redo: the redo stack survives the case command.
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "<b class=\"Big\">x</b><!-- <i> -->");
    // The case command runs between Undo and Redo; Redo still restores the upper-case text, so the
    // redo entry was kept.
    editor::ChangeCaseOfDocument(h, false);
    h.history.HandleRedo();
    EXPECT_EQ(h.box.Text(), "<B CLASS=\"Big\">x</B><!-- <i> -->");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "<b class=\"Big\">x</b><!-- <i> -->");
}
