// Provisional implementation; replaced by the full control.
#include "platform/RichTextBox.h"

#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vb {

static QString toDoc(QString t)
{
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    document()->setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed != added || removed == 0)
            emit Change();
        else
            emit Change();
    });
}

QString RichTextBox::Text() const
{
    QString t = document()->toPlainText();
    t.replace('\n', "\r\n");
    return t;
}

void RichTextBox::setText(const QString& text) { setPlainText(toDoc(text)); }
int RichTextBox::Length() const { return Text().size(); }
QString RichTextBox::TextRTF() const { return toHtml(); }
void RichTextBox::setTextRTF(const QString& rich) { setHtml(rich); }

int RichTextBox::toDocPos(int pos) const
{
    const QString t = Text();
    int doc = 0;
    for (int i = 0; i < pos && i < t.size(); ++i)
        if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n'))
            ++doc;
    return doc;
}

int RichTextBox::fromDocPos(int docPos) const
{
    const QTextBlock b = document()->findBlock(docPos);
    return docPos + (b.isValid() ? b.blockNumber() : 0);
}

int RichTextBox::SelStart() const { return fromDocPos(textCursor().selectionStart()); }
void RichTextBox::setSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, toDocPos(pos), document()->characterCount() - 1));
    setTextCursor(c);
}
int RichTextBox::SelLength() const { return fromDocPos(textCursor().selectionEnd()) - SelStart(); }
void RichTextBox::setSelLength(int len)
{
    QTextCursor c = textCursor();
    const int s = SelStart();
    c.setPosition(toDocPos(s));
    c.setPosition(qBound(0, toDocPos(s + len), document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
}
QString RichTextBox::SelText() const
{
    QString t = textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, "\r\n");
    return t;
}
void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    c.insertText(toDoc(text));
    setTextCursor(c);
}

std::optional<QColor> RichTextBox::SelColor() const { return textCursor().charFormat().foreground().color(); }
void RichTextBox::setSelColor(const QColor& c) { setTextColor(c); }
std::optional<QString> RichTextBox::SelFontName() const { return textCursor().charFormat().font().family(); }
void RichTextBox::setSelFontName(const QString& name) { setFontFamily(name); }
std::optional<double> RichTextBox::SelFontSize() const { return textCursor().charFormat().font().pointSizeF(); }
void RichTextBox::setSelFontSize(double points) { if (points > 0) setFontPointSize(points); }
std::optional<bool> RichTextBox::SelBold() const { return textCursor().charFormat().fontWeight() >= QFont::Bold; }
std::optional<bool> RichTextBox::SelItalic() const { return textCursor().charFormat().fontItalic(); }
std::optional<bool> RichTextBox::SelUnderline() const { return textCursor().charFormat().fontUnderline(); }
std::optional<bool> RichTextBox::SelStrikeThru() const { return textCursor().charFormat().fontStrikeOut(); }
std::optional<bool> RichTextBox::SelCentered() const { return textCursor().blockFormat().alignment() == Qt::AlignHCenter; }
std::optional<bool> RichTextBox::SelBullet() const { return textCursor().currentList() != nullptr; }
void RichTextBox::setSelBold(bool on) { setFontWeight(on ? QFont::Bold : QFont::Normal); }
void RichTextBox::setSelItalic(bool on) { setFontItalic(on); }
void RichTextBox::setSelUnderline(bool on) { setFontUnderline(on); }

int RichTextBox::Find(const QString& text, int start, int end, int options)
{
    const QString t = Text();
    const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int p = t.indexOf(text, start, cs);
    if (p < 0 || (end >= 0 && p + text.size() > end))
        return -1;
    setSelStart(p);
    setSelLength(text.size());
    return p;
}

void RichTextBox::SpanBackward(const QString& stopChars)
{
    const QString t = Text();
    const int end = SelStart() + SelLength();
    int s = SelStart();
    while (s > 0 && !stopChars.contains(t[s - 1]))
        --s;
    setSelStart(s);
    setSelLength(end - s);
}

void RichTextBox::ColorRange(int start, int length, const QColor& color)
{
    QTextCursor c(document());
    c.setPosition(toDocPos(start));
    c.setPosition(toDocPos(start + length), QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(color);
    c.mergeCharFormat(f);
}

void RichTextBox::BeginBulkUpdate() { if (m_bulk++ == 0) setUpdatesEnabled(false); }
void RichTextBox::EndBulkUpdate() { if (--m_bulk == 0) setUpdatesEnabled(true); }

bool RichTextBox::LoadFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    setText(QString::fromUtf8(f.readAll()));
    return true;
}

bool RichTextBox::SaveFile(const QString& path, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    f.write(document()->toPlainText().toUtf8());
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

void RichTextBox::setRightMargin(int twips)
{
    m_rightMargin = twips;
    if (twips > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(twips / 15);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void RichTextBox::setBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

int RichTextBox::PrintPage(QPainter&, const QRectF&, int from) { return Length() > from ? Length() : from; }

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    int code = e->key() & 0xFFFF;
    emit KeyDown(code, 0);
    if (code == 0)
        return;
    if (!e->text().isEmpty()) {
        int ascii = e->text().at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0)
            return;
    }
    QTextEdit::keyPressEvent(e);
}

void RichTextBox::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(e->button() == Qt::RightButton ? 2 : 1, 0, 0, 0);
    QTextEdit::mousePressEvent(e);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(0, 0, 0, 0);
    QTextEdit::mouseMoveEvent(e);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        textCursor().insertText(toDoc(source->text()));
}

} // namespace vb
