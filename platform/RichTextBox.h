#pragma once
// The rich-text edit control behind every document editor and scratch box.
//
// Positions are 0-based and count each line end as the two characters CR LF, so Text(),
// the selection and Find() agree. Internally the text is a QTextDocument whose blocks are
// the lines; a position maps to (block, offset) in O(log n).
#include <QColor>
#include <QTextEdit>
#include <optional>

class QPainter;
class QPrinter;

namespace vb {

// Options of Find(), added together.
enum FindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

// How a file was read, so it can be written back the same way.
struct TextEncoding {
    enum Kind { Utf8, Utf8Bom, Windows1252 } kind = Utf8;
    enum LineEnds { LF, CRLF, CR } lineEnds = LF;
};

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Whole text as plain text with CR LF line ends. Setting drops all formatting.
    QString Text() const;
    void setText(const QString& text);
    int Length() const; // length of Text()

    // Whole content with colours and fonts, in our own string form.
    QString TextRTF() const;
    void setTextRTF(const QString& rich);

    int SelStart() const;
    void setSelStart(int pos);   // collapses the selection to a caret
    int SelLength() const;
    void setSelLength(int len);  // extends from SelStart
    QString SelText() const;     // CR LF line ends
    void setSelText(const QString& text); // caret ends after it; takes the first replaced char's format

    // Selection formatting. Getters give nullopt over mixed values.
    std::optional<QColor> SelColor() const;
    void setSelColor(const QColor& c);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    std::optional<bool> SelBold() const;
    std::optional<bool> SelItalic() const;
    std::optional<bool> SelUnderline() const;
    std::optional<bool> SelStrikeThru() const;
    std::optional<bool> SelCentered() const;
    std::optional<bool> SelBullet() const;
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);

    // Finds text from start (to end, or the end of the text when end < 0); selects the
    // match and returns its position, or -1.
    int Find(const QString& text, int start = 0, int end = -1, int options = 0);

    // Moves the selection's start backwards over every character not in stopChars,
    // keeping its end.
    void SpanBackward(const QString& stopChars);

    // Colours [start, start+length) in one edit block, without touching the selection.
    void ColorRange(int start, int length, const QColor& color);

    // Suspends repainting while a long run of formatting changes is made (nestable).
    void BeginBulkUpdate();
    void EndBulkUpdate();

    // Files. A rich-text file is read as formatted text, anything else as plain text
    // (UTF-8, with or without BOM; otherwise Windows-1252). SaveFile writes the plain text
    // in the encoding and line-end style the last LoadFile found (new text: UTF-8, LF).
    bool LoadFile(const QString& path, QString* error = nullptr);
    bool SaveFile(const QString& path, QString* error = nullptr);
    TextEncoding Encoding() const { return m_encoding; }
    void setEncoding(const TextEncoding& e) { m_encoding = e; }

    // Width in twips at which lines wrap; 0 wraps at the window's edge.
    void setRightMargin(int twips);
    int RightMargin() const { return m_rightMargin; }
    void setBackColor(const QColor& c);

    // Renders characters from 'from' onto one page area; returns the first character
    // that did not fit (Length() when all did).
    int PrintPage(QPainter& painter, const QRectF& area, int from);

    // Map between CR LF positions and the document's own positions.
    int toDocPos(int pos) const;
    int fromDocPos(int docPos) const;

signals:
    void Change();
    // Before the key takes effect; set keyCode to 0 to swallow it. shift: 1 shift, 2 ctrl, 4 alt.
    void KeyDown(int& keyCode, int shift);
    // Before a character is typed; set keyAscii to 0 to swallow it, or change it.
    void KeyPress(int& keyAscii);
    void MouseDown(int button, int shift, int x, int y); // button: 1 left, 2 right, 4 middle
    void MouseMove(int button, int shift, int x, int y);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TextEncoding m_encoding;
    int m_rightMargin = 0;
    int m_bulk = 0;
};

} // namespace vb
