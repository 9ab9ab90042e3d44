// The control as a window: margins, colours, printing, keys and the mouse.
#include "platform/RichTextBox.h"
#include "platform/RichTextBoxPrivate.h"
#include "platform/VbMouse.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace vb {

using namespace rtb;

int VirtualKeyCode(int qtKey, bool keypad)
{
    if (keypad) {
        // The number pad has codes of its own (Enter excepted).
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print: return 44; // Print Screen
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Help: return 47;
    case Qt::Key_Super_L:
    case Qt::Key_Meta: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // Qt uses the same upper-case ASCII codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    // Punctuation by the key that types it on a US keyboard: a shifted character shares the
    // code of its unshifted key ("!" is the 1 key), so it never reads as a navigation key.
    static const struct { char ch; int code; } punctuation[] = {
        {'!', 49}, {'@', 50}, {'#', 51}, {'$', 52}, {'%', 53}, {'^', 54}, {'&', 55}, {'*', 56},
        {'(', 57}, {')', 48}, {';', 186}, {':', 186}, {'=', 187}, {'+', 187}, {',', 188},
        {'<', 188}, {'-', 189}, {'_', 189}, {'.', 190}, {'>', 190}, {'/', 191}, {'?', 191},
        {'`', 192}, {'~', 192}, {'[', 219}, {'{', 219}, {'\\', 220}, {'|', 220}, {']', 221},
        {'}', 221}, {'\'', 222}, {'"', 222},
    };
    for (const auto& p : punctuation)
        if (qtKey == p.ch)
            return p.code;
    return 0;
}

// ---------------------------------------------------------------- window

void RichTextBox::setRightMargin(int twips)
{
    m_rightMargin = std::max(0, twips);
    applyRightMargin();
}

void RichTextBox::applyRightMargin()
{
    // The plain-text layout wraps at the viewport's width, so a wrap margin narrower than the
    // control is a right viewport margin (painted in the background colour).
    const QScrollBar* vbar = verticalScrollBar();
    const int avail = contentsRect().width() - (vbar->isVisible() ? vbar->sizeHint().width() : 0);
    const int want = m_rightMargin > 0 ? m_rightMargin / kTwipsPerPixel : avail;
    const int right = std::clamp(avail - want, 0, std::max(0, avail - 20));
    if (viewportMargins().right() != right)
        setViewportMargins(0, 0, right, 0);
}

void RichTextBox::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    applyRightMargin();
}

void RichTextBox::holdPainting(bool hold)
{
    m_paintHeld = std::max(0, m_paintHeld + (hold ? 1 : -1));
    viewport()->update();
}

void RichTextBox::paintEvent(QPaintEvent* e)
{
    if (m_paintHeld > 0) {
        QPainter(viewport()).fillRect(e->rect(), palette().brush(QPalette::Base));
        return;
    }
    if (m_mayHaveCentred)
        alignVisibleBlocks();
    QPlainTextEdit::paintEvent(e);
}

void RichTextBox::alignVisibleBlocks()
{
    // The plain-text layout lays every line out left-aligned. Centring moves a line without
    // changing where it breaks, so the lines shown are given their paragraph's alignment just
    // before they are drawn (and are found at the same places by the caret and the mouse).
    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->rect().bottom();
    const Qt::Alignment plain = document()->defaultTextOption().alignment();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        if (blockBoundingGeometry(b).translated(offset).top() > bottom) // lays the block out
            break;
        QTextLayout* layout = b.layout();
        if (!layout)
            continue;
        const Qt::Alignment want = (b.blockFormat().alignment() & Qt::AlignHCenter) ? Qt::AlignHCenter : plain;
        QTextOption option = layout->textOption();
        if (option.alignment() != want) {
            option.setAlignment(want);
            layout->setTextOption(option);
        }
    }
}

void RichTextBox::setBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c); // the strip right of the wrap margin
    setPalette(p);
}

QColor RichTextBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

int RichTextBox::PrintPage(QPainter& painter, const QRectF& area, int from)
{
    flushColour();
    const int total = Length();
    if (from >= total)
        return total;
    QTextDocument* doc = document();
    const int start = toDocPos(std::max(0, from));
    qreal y = area.top();
    for (QTextBlock b = doc->findBlock(start); b.isValid(); b = b.next()) {
        // Lay the line out afresh at the page's width, in the printer's own metrics.
        QTextLayout layout(b.text(), doc->defaultFont(), painter.device());
        layout.setFormats(b.textFormats());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (b.blockFormat().alignment() & Qt::AlignHCenter)
            opt.setAlignment(Qt::AlignHCenter);
        layout.setTextOption(opt);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const int offset = std::max(0, start - b.position()); // only the first line printed can start inside
        qreal top = -1;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.textLength() > 0 && line.textStart() + line.textLength() <= offset)
                continue; // printed on an earlier page
            if (top < 0)
                top = line.y();
            if (y + (line.y() - top) + line.height() > area.bottom() + 0.01)
                return fromDocPos(b.position() + std::max(offset, line.textStart()));
            line.draw(&painter, QPointF(area.left(), y - top));
        }
        if (top >= 0)
            y += height - top;
    }
    return total;
}

// ---------------------------------------------------------------- events

void RichTextBox::typeCharacter(int code)
{
    QTextCursor c = textCursor();
    if (code == vbKeyBack)
        c.deletePreviousChar();
    else if (code == vbKeyReturn)
        c.insertText(QStringLiteral("\n"));
    else
        c.insertText(QString(QChar(char16_t(code))));
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    flushColour();
    const int shift = VbShift(e->modifiers());
    int code = VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (code) {
        emit KeyDown(code, shift);
        if (code == 0) {
            e->accept();
            return;
        }
    }
    int ascii = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ascii = 13; break;
    case Qt::Key_Backspace: ascii = 8; break;
    case Qt::Key_Tab: ascii = (shift & (vbCtrlMask | vbAltMask)) ? 0 : 9; break;
    case Qt::Key_Escape: ascii = 27; break;
    default:
        if (!(shift & (vbCtrlMask | vbAltMask)) && !e->text().isEmpty() && e->text().at(0).isPrint())
            ascii = e->text().at(0).unicode();
    }
    if (ascii) {
        const int typed = ascii;
        emit KeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
        if (ascii != typed) {
            typeCharacter(ascii);
            e->accept();
            return;
        }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would start a line inside the paragraph; lines here are paragraphs.
        QKeyEvent plain(QEvent::KeyPress, e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        QPlainTextEdit::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// Where the mouse is, in twips from the control's top-left corner.
static QPoint twipsOf(const QAbstractScrollArea* box, const QMouseEvent* e)
{
    return box->viewport()->mapTo(box, e->position().toPoint()) * kTwipsPerPixel;
}

void RichTextBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = twipsOf(this, e);
    emit MouseDown(VbMouseButton(e->button()), VbShift(e->modifiers()), p.x(), p.y());
    QPlainTextEdit::mousePressEvent(e);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    const QPoint p = twipsOf(this, e);
    emit MouseUp(VbMouseButton(e->button()), VbShift(e->modifiers()), p.x(), p.y());
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = twipsOf(this, e);
    emit MouseMove(VbMouseButton(e->buttons()), VbShift(e->modifiers()), p.x(), p.y());
    QPlainTextEdit::mouseMoveEvent(e);
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    if (const int code = VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier); code && !e->isAutoRepeat())
        emit KeyUp(code, VbShift(e->modifiers()));
}

bool RichTextBox::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Menu shortcuts come before the editor's own Ctrl and Alt keys; a key that no menu
        // takes still reaches the editor as a key press.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            e->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The document windows show their own pop-up menus on MouseDown.
    e->accept();
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    flushColour();
    if (!source->hasText())
        return;
    // Plain text only, in the typing format, with its line ends made ours.
    QTextCursor c = textCursor();
    c.insertText(ToLf(source->text()));
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace vb
