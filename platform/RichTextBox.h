#pragma once
// The rich-text edit control behind every document editor and scratch box.
//
// Positions are 0-based and count each line end as the two characters CR LF, so Text(),
// the selection and Find() agree. Internally the text is a QTextDocument whose blocks are
// the lines: a position maps to (block, offset) in O(log n), since a line's CR LF position is
// its document position plus its block number. A position that falls between the CR and the
// LF of a line end means the end of that line.
//
// The control is a QPlainTextEdit: its document layout lays out only the lines that change
// and those shown, which keeps colouring and typing cheap in documents of megabytes.
// Character formats (colour, font, size, bold...) are kept and shown per character;
// paragraph formats (centred, bullet) are kept, reported and printed; on screen centred
// paragraphs are shown centred, bullets are not drawn.
//
// Menu shortcuts (Ctrl and Alt keys) reach the window's actions before the editor; a key no
// action takes still reaches the editor.
#include "platform/RichContent.h"
#include "platform/TextFile.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <optional>
#include <vector>

class QPainter;

namespace vb {

// Options of Find(), added together.
enum FindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

// Virtual-key codes of KeyDown. Letters and digits are their upper-case ASCII codes
// ('A' = 65 .. 'Z' = 90, '0' = 48 .. '9' = 57).
enum KeyCodes {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
    vbKeyMenu = 18, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
    vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
    vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyA = 65, vbKeyZ = 90,
    vbKey0 = 48, vbKey9 = 57, vbKeyF1 = 112, vbKeyF12 = 123
};
// Shift states of KeyDown/MouseDown/MouseMove, added together.
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Mouse buttons of MouseDown/MouseMove.
enum MouseButtons { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// Qt key code to the virtual-key code of KeyDown; 0 when it has none. Keys of the number
// pad (keypad) have codes of their own.
int VirtualKeyCode(int qtKey, bool keypad = false);

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Whole text as plain text with CR LF line ends. Setting drops all formatting; any line
    // ends (CR LF, LF, CR) are accepted.
    QString Text() const;
    void setText(const QString& text);
    int Length() const; // length of Text()

    // Whole content with colours and fonts, in our own string form (see RichContent.h).
    // Setting a string that is not in that form sets it as plain text.
    QString TextRTF() const;
    void setTextRTF(const QString& rich);
    // The same content as a value whose unchanged pieces are shared with the box and with
    // earlier values: what undo histories should keep.
    RichContent Content() const;
    void setContent(const RichContent& content); // raises Change; caret to 0
    // The selection's content, and replacing the selection by a content (caret after it),
    // for exchanging formatted text between boxes.
    RichContent SelContent() const;
    void setSelContent(const RichContent& content);

    int SelStart() const;
    void setSelStart(int pos);   // collapses the selection to a caret
    int SelLength() const;
    void setSelLength(int len);  // extends from SelStart
    QString SelText() const;     // CR LF line ends
    void setSelText(const QString& text); // caret ends after it; takes the first replaced char's format
    void setSelection(int start, int length); // both at once
    // Replaces the stretches [p, p + length) at the given positions (ascending, apart) by text
    // in one edit, as replacing the selection at each of them from the last back would: each
    // replacement takes the format of the first character it replaces, and the caret ends
    // after the first one. One Change event.
    void ReplaceRanges(const std::vector<int>& positions, int length, const QString& text);

    // Selection formatting. Getters give nullopt over mixed values. With an empty selection,
    // values set apply to the text typed next, and values read are those of the character
    // before the caret (after it at the start of the text and right after a line end).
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
    void setSelStrikeThru(bool on);
    // Paragraph formats of the paragraphs the selection touches (the caret's paragraph when
    // the selection is empty). Not a change of the text.
    void setSelCentered(bool on);
    void setSelBullet(bool on);

    // Finds text from start (to end, or the end of the text when end < 0); selects the
    // match (unless rtfNoHighlight) and returns its position, or -1.
    int Find(const QString& text, int start = 0, int end = -1, int options = 0);

    // Moves the selection's start backwards over every character not in stopChars,
    // keeping its end. A line end counts as its CR and LF.
    void SpanBackward(const QString& stopChars);

    // Colours [start, start+length) without touching the selection. Not a change of the text
    // (no Change event).
    void ColorRange(int start, int length, const QColor& color);
    // Colours many ranges at once, given in document positions (each line end one character,
    // as in document()->toRawText()), each in palette[color]; with fillColor >= 0 the whole
    // text is first painted in palette[fillColor]. For whole-page colouring: no position
    // mapping, and when the text carries one format throughout (as a page just opened, or
    // just painted plain, does), each range's format is worked out once per colour.
    struct DocColorRun {
        int start;
        int length;
        int color; // index into the palette
    };
    // A whole-text painting asked for again with nothing changed since it was done (the same
    // runs, palette and fill colour) has nothing left to do and returns at once.
    void ColorDocRuns(const QList<DocColorRun>& runs, const QList<QColor>& palette, int fillColor = -1);
    // A whole-text painting given with the text it is for (see ShowDocumentFile).
    struct PagePaint {
        QList<DocColorRun> runs;
        QList<QColor> palette;
        int fillColor = 0;
    };

    // Suspends painting while a long run of selection and formatting changes is made
    // (nestable). The changes are applied as one, and the view is brought up to date once
    // at the end; the widget stays visible and keeps its layout. Meanwhile ColorRange may hold
    // a range back until the control next reads or changes formats or text, so read formats
    // through the control, not through document() directly.
    void BeginBulkUpdate();
    void EndBulkUpdate();
    bool InBulkUpdate() const { return m_bulk > 0; }
    // While held (nestable), the view shows only its background: for long changes during
    // which the program keeps painting its windows.
    void holdPainting(bool hold);
    bool PaintingHeld() const { return m_paintHeld > 0; }

    // Files. A rich-text file (starting with "{\rtf") is read as formatted text, anything else
    // as plain text (UTF-8, with or without BOM; otherwise Windows-1252). SaveFile writes the
    // plain text in the encoding and line-end style the last LoadFile found (new text: UTF-8,
    // LF), replacing the file only once the whole text is written. On failure both return
    // false and put the reason into *error.
    bool LoadFile(const QString& path, QString* error = nullptr);
    bool SaveFile(const QString& path, QString* error = nullptr);
    // The same with the kind chosen by the caller: rich reads the file as RTF (a file that is
    // not RTF is then read as text) or writes the content as RTF; not rich always reads and
    // writes plain text, RTF code included.
    bool LoadFileAs(const QString& path, bool rich, QString* error = nullptr);
    bool SaveFileAs(const QString& path, bool rich, QString* error = nullptr);
    // Loading in two steps, so the caller can look at a file (binary? mixed line ends?)
    // before it is shown: read it, then show it (a rich-text file as text when asText).
    struct DocumentFile {
        QByteArray bytes;
        bool rich = false;    // starts with "{\rtf"
        DecodedText decoded;  // the plain-text reading (not for rich files)
        DiskStamp stamp;
    };
    static bool ReadDocumentFile(const QString& path, DocumentFile* out, QString* error = nullptr);
    void ShowDocumentFile(const DocumentFile& file, bool asText = false);
    // The same for a plain-text file (or one shown as text) whose painting is known before it
    // is shown: the text goes in painted, as ColorDocRuns(paint) would leave it, which costs
    // far less on a big page than painting it afterwards. A rich-text file is shown as is.
    void ShowDocumentFile(const DocumentFile& file, bool asText, const PagePaint& paint);
    // The file as this box last read or wrote it; ChangedOnDisk(path, FileStamp()) tells
    // whether something else has changed it since.
    const DiskStamp& FileStamp() const { return m_diskStamp; }
    TextEncoding Encoding() const { return m_encoding; }
    void setEncoding(const TextEncoding& e) { m_encoding = e; }

    // Width in twips at which lines wrap; 0 wraps at the window's edge.
    void setRightMargin(int twips);
    int RightMargin() const { return m_rightMargin; }
    void setBackColor(const QColor& c);
    QColor BackColor() const;

    // Renders characters from 'from' onto one page area (in the painter's coordinates);
    // returns the first character that did not fit: Length() when all did, 'from' itself when
    // not even one line fits.
    int PrintPage(QPainter& painter, const QRectF& area, int from);

    // Map between CR LF positions and the document's own positions.
    int toDocPos(int pos) const;
    int fromDocPos(int docPos) const;

signals:
    void Change();
    // Before the key takes effect; set keyCode to 0 to swallow it. shift: 1 shift, 2 ctrl, 4 alt.
    void KeyDown(int& keyCode, int shift);
    // Before a character is typed (Enter 13, Backspace 8, Tab 9, Escape 27; not raised for
    // Ctrl and Alt combinations); set keyAscii to 0 to swallow it, or to another code to type
    // that character instead.
    void KeyPress(int& keyAscii);
    // button: 1 left, 2 right, 4 middle; x and y in twips from the control's top-left corner.
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    // After the key or button took effect.
    void KeyUp(int keyCode, int shift);
    void MouseUp(int button, int shift, int x, int y);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct CachedPiece {
        int length = 0;      // document characters
        bool dirty = true;
        RichPiece piece;
    };
    struct ApiScope;

    QTextCursor cur() const;
    void setCur(const QTextCursor& c);
    void onContentsChange(int pos, int removed, int added);
    void markPiecesDirty(int pos, int removed, int added);
    void replaceDocRange(int from, int to, const QString& lfText, const QTextCharFormat& fmt);
    QString docText(int from, int to) const; // document text, line ends as U+2029
    void mergeSelFormat(const QTextCharFormat& f);
    void applyCharFormat(QTextCursor& c, const QTextCharFormat& f);
    void setSelParagraphFlag(int flag, bool on);
    void colourDocRange(int from, int to, const QColor& color) const;
    void flushColour() const; // applies a colour range held back during a bulk update
    QTextCharFormat formatAt(int docPos) const;
    int docLength() const; // characters of the document without its final paragraph end
    template <typename HasFormat> int styleIdOf(int formatIndex, const HasFormat& holder) const;
    RichPiece extract(int from, int to) const;
    bool refreshPieces(qint64 budgetNs) const; // budget < 0: all; false when some are left
    void scheduleRefresh();
    QList<int> paragraphRuns() const;
    void setContentAs(const RichContent& content, int firstBlockStyle); // -1: its first run's
    void showPainted(const QString& text, const PagePaint& paint);
    static size_t paintKey(const QList<DocColorRun>& runs, const QList<QColor>& palette, int fill, int total);
    bool piecesCover(int total) const;
    void deriveRuns(const std::vector<DocColorRun>& runs, const QList<QTextCharFormat>& formats, int fillColor);
    void applyParagraphs(const QList<int>& runs);
    bool stylesCompatible(const QList<CharStyle>& styles) const;
    void insertRuns(QTextCursor& c, const RichPiece& p, const QList<QTextCharFormat>& formats,
                    const QList<CharStyle>& styles);
    bool restoreChangedPieces(const RichContent& content);
    void applyRightMargin();
    void alignVisibleBlocks();
    void typeCharacter(int code);
    template <typename T, typename F> std::optional<T> selValue(F get) const;
    template <typename F> std::optional<bool> blockValue(F get) const;
    std::optional<QTextCharFormat> uniformFormat() const;

    TextEncoding m_encoding;
    DiskStamp m_diskStamp;
    int m_rightMargin = 0;
    int m_bulk = 0;
    int m_paintHeld = 0;
    int m_apiDepth = 0;
    int m_formatDepth = 0;     // inside an operation that changes formats only
    QTextCursor m_bulkCursor;   // the selection while painting is suspended
    QTextCursor m_editBlock;    // holds the document's edit block during a bulk update
    mutable QTextCursor m_fmtCursor; // reused by ColorRange
    mutable QString m_text;     // Text(), read again after a change of the text
    mutable bool m_textValid = false;
    bool m_piecesKept = false;  // a change report whose pieces are already up to date
    quint64 m_changes = 0;      // change reports of the document so far
    struct LastPaint {
        bool valid = false;
        size_t key = 0;
        quint64 changes = 0;    // m_changes right after it
    } m_lastPaint;
    mutable QList<CachedPiece> m_pieces;
    bool m_refreshPending = false;
    mutable QList<CharStyle> m_styles;
    mutable QHash<CharStyle, int> m_styleIds;
    mutable QList<int> m_formatStyle;      // document format index -> style id, -1 unknown
    struct Hint {
        bool valid = false;
        QTextBlock block;
        int number = 0;
        int docStart = 0;
    };
    mutable Hint m_hint;                   // last block found by toDocPos
    mutable QTextCharFormat m_colorFormat; // reused by ColorRange
    struct Pending {
        bool active = false;
        int from = 0, to = 0;
        QColor color;
    };
    mutable Pending m_pendingColour;       // a colour range not yet set (bulk updates only)
    bool m_onlyColours = true;             // no character carries more than a colour
    bool m_mayHaveCentred = false;         // some paragraph may be centred
    bool m_mayHaveParagraphs = false;      // some paragraph may be centred or bulleted
};

} // namespace vb
