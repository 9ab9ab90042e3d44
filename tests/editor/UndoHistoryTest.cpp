/*
 * Checks UndoHistory on a Host. ProcessUndo and ProcessRedo push snapshots of text and caret, and
 * HandleUndo and HandleRedo step through them. A typing run is one undo step. Keys either end a
 * run or empty the redo stack. Each stack keeps 31 slots.
 */
#include "EditingFixture.h"

#include <gtest/gtest.h>

using edtest::Host;

// A new history has no undo and RedoEmptyMarker at the top of redo. Undo and redo on it leave the
// loaded text unchanged.
TEST(UndoHistory, StartsEmptyWithTheRedoMarker)
{
    Host h;
    EXPECT_FALSE(h.history.canUndo());
    EXPECT_TRUE(h.history.undoText(0).isNull());
    EXPECT_EQ(h.history.redoText(0), "No Undo Information!@#$%:");
    h.load("text");
    h.history.HandleUndo();
    h.history.HandleRedo();
    EXPECT_EQ(h.box.Text(), "text");
}

// Left ends the first run, so "q" is a second step. Each undo puts the caret back where its run
// began: 3, then 1.
TEST(UndoHistory, TypingRunsAreOneStepEachAndRestoreTheCaret)
{
    Host h;
    h.load("ab");
    h.box.setSelStart(1);
    h.type("xyz");                 // one run (lower-case letters, no Shift)
    h.key(Qt::Key_Left);           // ends it
    h.type("q");                   // a new run
    EXPECT_EQ(h.box.Text(), "axyqzb");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "axyzb");
    EXPECT_EQ(h.box.SelStart(), 3);
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "ab");
    EXPECT_EQ(h.box.SelStart(), 1);
    EXPECT_FALSE(h.history.canUndo());
    h.history.HandleRedo();
    EXPECT_EQ(h.box.Text(), "axyzb");
}

// For each key, EndsTypingRun on its virtual key code must match what TypingRunKeyDown does. A
// run-ending key clears usingKeys and leaves redo alone. An editing key keeps the run and empties
// redo. Neither kind takes an undo snapshot.
TEST(UndoHistory, RunEndingAndEditingKeys)
{
    const struct {
        int qtKey;
        bool endsRun;
    } cases[] = {
        {Qt::Key_Shift, true},    {Qt::Key_Control, true}, {Qt::Key_Home, true},  {Qt::Key_PageDown, true},
        {Qt::Key_F5, true},       {Qt::Key_Escape, true},  {Qt::Key_Backspace, false},
        {Qt::Key_Delete, false},  {Qt::Key_Return, false}, {Qt::Key_Alt, false},  {Qt::Key_Insert, false},
        {Qt::Key_Tab, false},     {Qt::Key_A, false},
    };
    for (const auto& c : cases) {
        const int vk = vb::VirtualKeyCode(c.qtKey);
        EXPECT_EQ(UndoHistory::EndsTypingRun(vk), c.endsRun) << vk;

        Host h;
        h.load("x");
        h.usingKeys = true;
        // Pushes one redo state so the test can see whether the key empties the stack.
        h.history.ProcessRedo();
        int key = vk;
        TypingRunKeyDown(h, key);
        EXPECT_EQ(h.usingKeys, !c.endsRun) << vk;
        // editing keys empty the redo stack; run-ending keys leave it
        EXPECT_EQ(h.history.redoText(0) == RedoEmptyMarker, !c.endsRun) << vk;
        EXPECT_FALSE(h.history.canUndo()) << "no snapshot inside a run";
    }
}

// The "c" typed after the undo empties redo, so the following HandleRedo leaves "ac" unchanged.
TEST(UndoHistory, EditingKeyAfterUndoEmptiesRedo)
{
    Host h;
    h.load("a");
    h.box.setSelStart(1);
    h.type("b");
    h.history.HandleUndo();
    EXPECT_TRUE(h.history.canRedo());
    h.type("c");
    EXPECT_FALSE(h.history.canRedo());
    h.history.HandleRedo();
    EXPECT_EQ(h.box.Text(), "ac");
}

// 33 snapshots are pushed, but only 31 are kept, newest first: slot 0 holds "32" and slot 30 holds
// "2". 31 undos walk back from 32 to 2. Further undos keep restoring "2", and canUndo stays true.
TEST(UndoHistory, ThirtyOneLevelsAndTheOldestIsRestoredAgainAndAgain)
{
    Host h;
    for (int i = 0; i <= 32; ++i) {
        h.box.setText(QString::number(i));
        h.history.ProcessUndo();
    }
    h.box.setText("now");
    EXPECT_EQ(h.history.undoText(0), "32");
    EXPECT_EQ(h.history.undoText(30), "2");
    for (int step = 1; step <= 31; ++step) {
        h.history.HandleUndo();
        EXPECT_EQ(h.box.Text(), QString::number(33 - step)) << step;
    }
    for (int extra = 0; extra < 3; ++extra) {
        h.history.HandleUndo();
        EXPECT_EQ(h.box.Text(), "2") << "the oldest kept state again";
    }
    EXPECT_TRUE(h.history.canUndo());
    // Every undo pushed the state it left onto the redo stack: 31 kept, newest first.
    h.history.HandleRedo();
    // Each extra undo pushed "2" onto redo, so the first redo gives "2" again. Slot 30 still holds
    // the same text as slot 29 after the pop.
    EXPECT_EQ(h.box.Text(), "2");
    EXPECT_EQ(h.history.redoText(29), "30");
    EXPECT_EQ(h.history.redoText(30), "30") << "slot 30 keeps its content when stepping back";
}

// 31 pushes fill every slot, so the marker that started the stack has dropped off the bottom.
TEST(UndoHistory, RedoMarkerDropsOffAFullStackWithEverythingBelowIt)
{
    Host h;
    h.load("start");
    for (int i = 0; i < 31; ++i) {
        h.box.setText(QString::number(i));
        h.history.ProcessRedo();
    }
    for (int i = 0; i < 31; ++i)
        EXPECT_NE(h.history.redoText(i), RedoEmptyMarker) << i;
    EXPECT_TRUE(h.history.canRedo());
}

// Undo re-colours the restored text, emits Change and leaves usingKeys as it was.
TEST(UndoHistory, UndoRestoresColoursMarksAChangeAndKeepsUsingKeys)
{
    Host h;
    h.load("<B>x</B>");
    h.history.ProcessUndo();
    h.box.setText("plain");
    bool changed = false;
    QObject::connect(&h.box, &vb::RichTextBox::Change, [&] { changed = true; });
    h.usingKeys = true;
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "<B>x</B>");
    EXPECT_EQ(h.colors(), "555P5555");
    EXPECT_TRUE(changed) << "undo is a change of the text (the document becomes unsaved)";
    EXPECT_TRUE(h.usingKeys) << "undo and redo leave the run state alone";
}

// InsertText ends the run and makes its own step, so "ab", "<BR>" and "cd" are undone one at a
// time.
TEST(UndoHistory, InsertionInTheMiddleOfATypingRunEndsIt)
{
    Host h;
    h.load("");
    h.type("ab");
    editor::InsertText(h, "<BR>");
    h.type("cd");
    EXPECT_EQ(h.box.Text(), "ab<BR>cd");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "ab<BR>");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "ab");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "");
}

// A comment opener typed with Shift held once is one typing run: "!" is an editing key, so
// one Undo takes all of "<!--" back. Scroll Lock is an editing key too (it empties redo).
TEST(UndoHistory, PunctuationTypedWithShiftHeldStaysInTheRun)
{
    Host h;
    h.load("Say hello now");
    h.box.setSelStart(13);
    edtest::pressKey(h.box, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    edtest::pressKey(h.box, Qt::Key_Less, "<", Qt::ShiftModifier);
    edtest::pressKey(h.box, Qt::Key_Exclam, "!", Qt::ShiftModifier);
    edtest::pressKey(h.box, Qt::Key_Minus, "-");
    edtest::pressKey(h.box, Qt::Key_Minus, "-");
    EXPECT_EQ(h.box.Text(), "Say hello now<!--");
    h.history.HandleUndo();
    EXPECT_EQ(h.box.Text(), "Say hello now");
    EXPECT_FALSE(h.history.canUndo());

    h.history.HandleRedo();
    h.history.HandleUndo();
    ASSERT_TRUE(h.history.canRedo());
    edtest::pressKey(h.box, Qt::Key_ScrollLock);
    EXPECT_FALSE(h.history.canRedo());
}
