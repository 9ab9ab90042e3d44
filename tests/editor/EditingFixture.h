#pragma once
// An editor with its undo history and the shared colouring state, wired the way a document
// window wires its key handlers, for tests of colouring, insertion and undo.
#include "editor/EditCommands.h"
#include "editor/UndoHistory.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "platform/VbColor.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

namespace edtest {

// Distinct tag colours, blue-green-red; the plain colour is black (the setting's default).
inline constexpr long long kColors[7] = {0, 0x800000, 0x008000, 0x0000C0, 0x808080, 0x800080, 0x008080};

// 'P' for black (the plain colour), '1'..'6' for the tag colours, '?' for any other.
inline QChar colorLetter(const std::optional<QColor>& c, const long long (&colors)[7])
{
    if (!c)
        return u'*';
    const long long v = vb::ToVbColor(*c);
    if (v == 0)
        return u'P';
    for (int i = 1; i <= 6; ++i)
        if (v == colors[i])
            return QChar(u'0' + i);
    return u'?';
}

// One letter per character of Text(); line ends appear as themselves.
inline QString colorLetters(vb::RichTextBox& box, const long long (&colors)[7])
{
    const QString text = box.Text();
    const int keepStart = box.SelStart(), keepLength = box.SelLength();
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += text[i];
            continue;
        }
        box.setSelection(i, 1);
        out += colorLetter(box.SelColor(), colors);
    }
    box.setSelection(keepStart, keepLength);
    return out;
}

inline void pressKey(vb::RichTextBox& box, int qtKey, const QString& text = QString(),
                     Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(&box, &press);
}

// Types text through the control's key events, as the keyboard would (Shift first where
// the character needs it).
inline void typeInto(vb::RichTextBox& box, const QString& s)
{
    for (QChar c : s) {
        const bool shifted = c.isUpper() || QStringLiteral("<>!%\"").contains(c);
        if (shifted)
            pressKey(box, Qt::Key_Shift, QString(), Qt::ShiftModifier);
        const int qtKey = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        pressKey(box, qtKey, QString(c), shifted ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

class Host : public editor::EditingHost {
public:
    Host() : history(&box)
    {
        box.resize(600, 400);
        QObject::connect(&box, &vb::RichTextBox::KeyDown, [this](int& key, int) { TypingRunKeyDown(*this, key); });
        QObject::connect(&box, &vb::RichTextBox::KeyPress,
                         [this](int& key) { editor::ColorTypedKey(*this, box, key); });
    }

    vb::RichTextBox* colorTarget() override { return &box; }
    long long tagColor(int index) const override { return kColors[index]; }
    int& rangeStart() override { return start; }
    int& rangeLength() override { return length; }
    void showColorStatus(const QString& s) override { statuses << s; }
    void ProcessUndo() { history.ProcessUndo(); }
    void ResetRedo() { history.ResetRedo(); }
    void takeUndoPoint(bool resetRedo) override
    {
        usingKeys = false;
        history.ProcessUndo();
        if (resetRedo)
            history.ResetRedo();
    }

    // Whole-document colouring of new text, as opening a document does.
    void load(const QString& text)
    {
        box.setText(text);
        start = length = 0;
        editor::RunSmartcolor(*this);
    }

    QString colors() { return colorLetters(box, kColors); }
    QChar typingColor() const { return colorLetter(box.SelColor(), kColors); }
    void type(const QString& s) { typeInto(box, s); }
    void key(int qtKey, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        pressKey(box, qtKey, text, mods);
    }

    vbtest::TempSettings settings;
    vb::RichTextBox box;
    UndoHistory history;
    bool usingKeys = false;
    int start = 0, length = 0;
    QStringList statuses;
};

} // namespace edtest
