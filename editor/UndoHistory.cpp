/*
 * Undo and redo for one rich text box, by whole snapshots. HandleUndo and HandleRedo each push the
 * current state onto the opposite stack before restoring the top of their own stack and stepping
 * it back, so moving one way always makes the other way possible. Callers outside decide when
 * ProcessUndo is called, through the typing-run rule. The inspection methods only read the slots.
 */
#include "editor/UndoHistory.h"

#include "platform/RichTextBox.h"

#include <algorithm>
#include <unordered_set>

UndoHistory::UndoHistory(vb::RichTextBox* box) : m_box(box)
{
    // The redo stack starts with the marker in slot 0, so canRedo and HandleRedo treat it as
    // empty.
    m_redo[0].marker = true;
}

void UndoHistory::push(Stack& stack)
{
    // Copying from the bottom up drops slot 30 and frees slot 0.
    for (int i = kLevels - 1; i >= 1; --i)
        stack[i] = stack[i - 1];
    stack[0].content = m_box->Content();
    stack[0].marker = false;
    stack[0].pos = m_box->SelStart();
}

void UndoHistory::stepBack(Stack& stack)
{
    // Slot 30 is left as it was, so after this it appears in both slot 29 and slot 30.
    for (int i = 0; i < kLevels - 1; ++i)
        stack[i] = stack[i + 1];
}

void UndoHistory::restoreFrom(const Slot& slot)
{
    m_box->setContent(*slot.content);
    // The caret is clamped into 0..Length() of the restored content.
    m_box->setSelStart(std::clamp(slot.pos, 0, m_box->Length()));
}

void UndoHistory::ProcessUndo()
{
    push(m_undo);
}

void UndoHistory::ProcessRedo()
{
    push(m_redo);
}

void UndoHistory::ResetRedo()
{
    // Only slot 0 is reset. Deeper redo slots remain but cannot be reached: every redo check looks
    // at slot 0, and after later pushes a step back brings the marker up to slot 0 again, which
    // blocks redo.
    m_redo[0] = Slot{std::nullopt, true, 0};
}

void UndoHistory::HandleUndo()
{
    if (!m_undo[0].content)
        return;
    // The redo push comes before the restore, so it captures the state being left.
    ProcessRedo();
    restoreFrom(m_undo[0]);
    stepBack(m_undo);
    m_box->setFocus();
}

void UndoHistory::HandleRedo()
{
    if (m_redo[0].marker || !m_redo[0].content)
        return;
    ProcessUndo();
    restoreFrom(m_redo[0]);
    stepBack(m_redo);
    m_box->setFocus();
}

bool UndoHistory::EndsTypingRun(int key)
{
    switch (key) {
    case 16: case 17:          // Shift, Ctrl
    case 19: case 20:          // Pause, Caps Lock
    case 27:                   // Esc
    case 33: case 34:          // Page Up, Page Down
    case 35: case 36:          // End, Home
    case 37: case 38: case 39: case 40: // arrows
    case 41: case 42:          // Select, Print
    case 44:                   // Print Screen
    case 47:                   // Help
    case 144:                  // Num Lock
        return true;
    default:
        return key >= 112 && key <= 123; // F1 to F12
    }
}

QString UndoHistory::slotText(const Slot& slot)
{
    if (slot.marker)
        return RedoEmptyMarker;
    if (!slot.content)
        return QString();
    // This is plain text only, with LF line ends turned into CR LF; the colours are not part of
    // it.
    return slot.content->plainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString UndoHistory::undoText(int slot) const
{
    // std::array::at throws std::out_of_range for a slot outside 0..30.
    return slotText(m_undo.at(slot));
}

int UndoHistory::undoPos(int slot) const
{
    return m_undo.at(slot).pos;
}

QString UndoHistory::redoText(int slot) const
{
    return slotText(m_redo.at(slot));
}

int UndoHistory::redoPos(int slot) const
{
    return m_redo.at(slot).pos;
}

bool UndoHistory::canUndo() const
{
    return bool(m_undo[0].content);
}

bool UndoHistory::canRedo() const
{
    return !m_redo[0].marker && m_redo[0].content;
}

size_t UndoHistory::bytesHeld() const
{
    // Pieces are shared between snapshots: count each text and run list once.
    std::unordered_set<const void*> seen;
    size_t total = sizeof(UndoHistory);
    auto add = [&](const vb::RichContent& c) {
        // Piece and paragraph lists are counted for every snapshot; styles, piece texts and run
        // lists are counted only the first time their data pointer is seen.
        total += size_t(c.pieces.capacity()) * sizeof(vb::RichPiece) + size_t(c.paragraphs.capacity()) * sizeof(int);
        if (seen.insert(c.styles.constData()).second)
            total += size_t(c.styles.capacity()) * sizeof(vb::CharStyle);
        for (const vb::RichPiece& p : c.pieces) {
            if (seen.insert(p.text.constData()).second)
                total += size_t(p.text.capacity()) * sizeof(QChar);
            if (seen.insert(p.runs.constData()).second)
                total += size_t(p.runs.capacity()) * sizeof(int);
        }
    };
    for (const Stack* stack : {&m_undo, &m_redo})
        for (const Slot& s : *stack)
            if (s.content)
                add(*s.content);
    return total;
}
