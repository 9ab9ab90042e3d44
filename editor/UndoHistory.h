#pragma once
// The undo and redo history of one document editor: two stacks of 31 whole-document
// snapshots (text, colours, caret), slot 0 the newest. A snapshot is the control's content
// value, whose unchanged pieces are shared with the control and with the other snapshots.
// An empty undo stack has nothing in slot 0; an empty redo stack has the marker text there.
// The slots behave exactly like fixed arrays: a push drops slot 30, a step back copies
// slots 1..30 down and keeps slot 30, so a full stack keeps restoring its oldest state.
#include "editor/UndoMarker.h"
#include "platform/RichContent.h"

#include <QString>
#include <array>
#include <optional>

namespace vb {
class RichTextBox;
}
class DocumentWindow;

class UndoHistory {
public:
    static constexpr int kLevels = 31;

    explicit UndoHistory(vb::RichTextBox* box);

    void ProcessUndo();  // push the current content and caret onto the undo stack
    void ProcessRedo();  // the same onto the redo stack
    void ResetRedo();    // put the marker into redo slot 0
    void HandleUndo();   // one step back
    void HandleRedo();   // one step forward

    // Keys that end a typing run (virtual-key codes); every other key is an editing key.
    static bool EndsTypingRun(int virtualKey);

    // Inspection (tests, status): plain text (CR LF) and caret of a slot; a slot that is
    // empty gives a null text, the redo marker gives the marker text.
    QString undoText(int slot) const;
    int undoPos(int slot) const;
    QString redoText(int slot) const;
    int redoPos(int slot) const;
    bool canUndo() const;
    bool canRedo() const;
    size_t bytesHeld() const; // memory of all snapshots held, shared parts counted once

private:
    struct Slot {
        std::optional<vb::RichContent> content; // none: empty
        bool marker = false;                    // the redo-empty marker
        int pos = 0;
    };
    using Stack = std::array<Slot, kLevels>;

    void push(Stack& stack);
    void stepBack(Stack& stack);
    void restoreFrom(const Slot& slot);
    static QString slotText(const Slot& slot);

    vb::RichTextBox* m_box;
    Stack m_undo;
    Stack m_redo;
};

// The history of a document window, made on first use (its redo stack starts with the marker).
UndoHistory& DocumentUndo(DocumentWindow& document);

// The key-down rule of typing runs, for a document (usingKeys, ProcessUndo, ResetRedo): a
// run-ending key ends the run; any other key starts a run with an undo point when none is
// under way, and empties the redo stack.
template <class Document>
void TypingRunKeyDown(Document& document, int virtualKey)
{
    if (UndoHistory::EndsTypingRun(virtualKey)) {
        document.usingKeys = false;
        return;
    }
    if (!document.usingKeys)
        document.ProcessUndo();
    document.usingKeys = true;
    document.ResetRedo();
}
