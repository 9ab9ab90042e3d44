// The Table Builder's page "Grid Cells": the grid on its scrolled canvas, the cell editor
// floating over the current cell, colours, font sizes, pictures, rows and columns.
#include "builders/TableBuilder.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// Twips convert to pixels at 15 to one, so the viewport's 8535 by 4215 twips become 569 by 281
// pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kCanvasTwips = 200000;   // the least size of the canvas and the grid on it
constexpr int kMaxCellText = 31000;    // characters the cell editor takes
// A column added by the plus button is 1900 twips wide, which is 127 pixels.
constexpr int kNewColumnTwips = 1900;
// Both scroll bars count in units of 10 twips, so a single step of 50 is 500 twips, about 33
// pixels.
constexpr int kScrollUnitTwips = 10;

// Rounds to the nearest pixel by adding half a pixel before dividing: 22 twips give (22+7)/15 = 1
// pixel, and 23 twips give 30/15 = 2.
int px(long long twips) { return int((twips + kTwipsPerPixel / 2) / kTwipsPerPixel); }

// The fill mode of the grid is "repeat" while the dialog rests; a step that needs "single"
// gets it back however it ends.
class SingleFill {
public:
    // The constructor switches the grid to single fill and the destructor puts repeat fill back,
    // so an early return inside the guarded step still leaves the grid in repeat fill.
    explicit SingleFill(vb::FlexGrid* grid) : m_grid(grid) { grid->setFillStyle(vb::flexFillSingle); }
    ~SingleFill() { m_grid->setFillStyle(vb::flexFillRepeat); }
    // Copying is deleted so that only one destructor restores the fill mode.
    SingleFill(const SingleFill&) = delete;
    SingleFill& operator=(const SingleFill&) = delete;
private:
    vb::FlexGrid* m_grid;
};

// Without auto-default, the button does not become the dialog's default when it takes focus, so
// Enter does not press it.
QPushButton* smallButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFixedSize(26, 20);
    return b;
}

QLabel* countLabel(const char* name, QWidget* parent)
{
    // Starts at 2, the data count of the initial 3 by 3 grid once its first row or column is left
    // out.
    auto* l = new QLabel(QStringLiteral("2"), parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(26, 18);
    return l;
}

// Where the grid's last column and last row end, in twips from its origin.
std::pair<long long, long long> gridEnd(const vb::FlexGrid* grid)
{
    // Needs at least one row and one column. Example: a last column at 3000 twips that is 1900
    // wide ends at 4900.
    const int lastRow = grid->Rows() - 1;
    const int lastCol = grid->Cols() - 1;
    return {(long long)grid->ColPos(lastCol) + grid->ColWidth(lastCol),
            (long long)grid->RowPos(lastRow) + grid->RowHeight(lastRow)};
}

} // namespace

// The grid and the cell editor are both children of the canvas, so moving the canvas inside the
// fixed viewport scrolls them together.
void Form1::buildGridPage()
{
    QWidget* p = Picture4;
    Command1 = Named(new QPushButton(QStringLiteral("Text Color"), p), "Command1");
    Command6 = Named(new QPushButton(QStringLiteral("Back Color"), p), "Command6");
    Command2 = Named(new QPushButton(QStringLiteral("Image"), p), "Command2");
    for (QPushButton* b : {Command1, Command6, Command2})
        b->setAutoDefault(false);
    // Text colour starts disabled; only ticking Check4 enables it.
    Command1->setEnabled(false);
    Label4 = Named(new QLabel(QStringLiteral("Font Size"), p), "Label4");
    Combo2 = Named(new QComboBox(p), "Combo2");
    // Entry index i holds the size of size code i+1, which Grid1_MouseDown relies on.
    Combo2->addItems({"8", "10", "12", "14", "18", "24", "36"});
    Combo2->setMinimumWidth(80);
    Check1 = Named(new QCheckBox(QStringLiteral("Retain Info On Exit"), p), "Check1");
    Check1->setChecked(true);

    Picture2 = Named(new QFrame(p), "Picture2");
    Picture2->setFrameShape(QFrame::NoFrame);
    Picture2->setFixedSize(px(8535), px(4215));
    Picture3 = Named(new QWidget(Picture2), "Picture3");
    Grid1 = Named(new vb::FlexGrid(Picture3), "Grid1");
    Grid1->setRows(3);
    Grid1->setCols(3);
    Grid1->setFillStyle(vb::flexFillRepeat);
    // The grid never scrolls itself; its scroll bars stay off, and HScroll1 and VScroll1 move the
    // canvas instead.
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setAutoScroll(false);
    QPalette white = Grid1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Grid1->setPalette(white);
    Text1 = Named(new QPlainTextEdit(Picture3), "Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont editorFont(QStringLiteral("Times New Roman"));
    // At 9.75 points the default editor size is the smallest that gets size code 2.
    editorFont.setPointSizeF(9.75);
    Text1->setFont(editorFont);
    Text1->hide();

    VScroll1 = Named(new QScrollBar(Qt::Vertical, p), "VScroll1");
    HScroll1 = Named(new QScrollBar(Qt::Horizontal, p), "HScroll1");
    for (QScrollBar* s : {VScroll1, HScroll1}) {
        s->setSingleStep(50);
        s->setPageStep(200);
        // The range stays empty until updateScrollRanges measures the grid.
        s->setMaximum(0);
    }

    Label1 = Named(new QLabel(QStringLiteral("Rows"), p), "Label1");
    cmdRowMinus = smallButton("cmdRowMinus", QStringLiteral("-"), p);
    cmdRowPlus = smallButton("cmdRowPlus", QStringLiteral("+"), p);
    Label14 = countLabel("Label14", p);
    Label2 = Named(new QLabel(QStringLiteral("Columns"), p), "Label2");
    cmdColMinus = smallButton("cmdColMinus", QStringLiteral("-"), p);
    cmdColPlus = smallButton("cmdColPlus", QStringLiteral("+"), p);
    Label15 = countLabel("Label15", p);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(4);
    tools->addWidget(Command1);
    tools->addWidget(Command6);
    tools->addWidget(Command2);
    tools->addSpacing(16);
    tools->addWidget(Label4);
    tools->addWidget(Combo2);
    tools->addSpacing(16);
    tools->addWidget(Check1);
    tools->addStretch();

    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    rows->addStretch();
    rows->addWidget(Label1);
    rows->addWidget(cmdRowMinus);
    rows->addWidget(cmdRowPlus);
    rows->addSpacing(6);
    rows->addWidget(Label14);
    rows->addStretch();

    auto* cols = new QHBoxLayout;
    cols->setSpacing(4);
    cols->addStretch();
    cols->addWidget(Label2);
    cols->addWidget(cmdColMinus);
    cols->addWidget(cmdColPlus);
    cols->addSpacing(6);
    cols->addWidget(Label15);
    cols->addStretch();

    // Layout rows: 0 tools, 1 gap, 2 row counter with viewport and vertical bar, 3 horizontal bar,
    // 4 gap, 5 column counter.
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(0);
    g->setVerticalSpacing(0);
    g->addLayout(tools, 0, 1, 1, 2);
    g->setRowMinimumHeight(1, 8);
    g->addLayout(rows, 2, 0);
    g->setColumnMinimumWidth(0, 40);
    g->addWidget(Picture2, 2, 1);
    g->addWidget(VScroll1, 2, 2);
    g->addWidget(HScroll1, 3, 1);
    g->setRowMinimumHeight(4, 6);
    g->addLayout(cols, 5, 1, 1, 2);

    connect(Grid1, &vb::FlexGrid::MouseDown, this, &Form1::Grid1_MouseDown);
    connect(Grid1, &vb::FlexGrid::MouseUp, this, &Form1::Grid1_MouseUp);
    connect(Grid1, &vb::FlexGrid::Click, this, [this] { Grid1_Click(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(cmdRowPlus, &QPushButton::clicked, this, [this] { cmdRowPlus_Click(); });
    connect(cmdRowMinus, &QPushButton::clicked, this, [this] { cmdRowMinus_Click(); });
    connect(cmdColPlus, &QPushButton::clicked, this, [this] { cmdColPlus_Click(); });
    connect(cmdColMinus, &QPushButton::clicked, this, [this] { cmdColMinus_Click(); });
    // This also fires when Grid1_MouseDown sets the list; SyncingCellControls makes Combo2_Click
    // ignore that.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    // Picking the size the list already shows applies it too, as to a newly selected range.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// ---- Picture names ---------------------------------------------------------------------

QString Form1::imageAt(int row, int col) const
{
    // Out-of-range cells report an empty name, so callers treat them as cells without a picture.
    if (row < 0 || row >= CellImagePaths.size())
        return QString();
    const QStringList& names = CellImagePaths.at(row);
    return col >= 0 && col < names.size() ? names.at(col) : QString();
}

// Every data cell has an entry; with 'keep', the entries of the cells that remain are
// carried over through the scratch copy.
void Form1::resizeImageArrays(int rows, int cols, bool keep)
{
    // The old table is copied aside before the new, all-empty table replaces it.
    if (keep)
        CellImageScratch = CellImagePaths;
    // Negative sizes become 0; every new entry starts empty.
    QList<QStringList> fresh(std::max(rows, 0), QStringList(std::max(cols, 0)));
    if (keep)
        for (int r = 1; r < rows && r < CellImageScratch.size(); ++r) {
            const QStringList& old = CellImageScratch.at(r);
            for (int c = 1; c < cols && c < old.size(); ++c)
                if (!old.at(c).isEmpty())
                    fresh[r][c] = old.at(c);
        }
    CellImagePaths = fresh;
    CellImageScratch.clear();
}

void Form1::CheckArrays()
{
    // Without keep, every name is cleared; the grid's own pictures are not touched here.
    resizeImageArrays(Grid1->Rows(), Grid1->Cols(), false);
    // The first row and column are not counted: a grid of 3 rows shows 2.
    Label14->setText(QString::number(Grid1->Rows() - 1));
    Label15->setText(QString::number(Grid1->Cols() - 1));
}

// ---- The editor over the current cell --------------------------------------------------

void Form1::setEditorFontSize(double points)
{
    QFont f = Text1->font();
    f.setPointSizeF(points);
    Text1->setFont(f);
}

void Form1::setEditorColors(long long foreColor, long long backColor)
{
    QPalette pal = Text1->palette();
    if (foreColor >= 0)
        pal.setColor(QPalette::Text, vb::FromVbColor(foreColor));
    if (backColor >= 0)
        pal.setColor(QPalette::Base, vb::FromVbColor(backColor));
    Text1->setPalette(pal);
}

void Form1::placeEditor()
{
    // The editor is 280 twips wider than the cell; for a 1900-twip cell that is px(2180) = 145
    // pixels.
    Text1->setGeometry(px(Grid1->CellLeft()), px(Grid1->CellTop()), px(Grid1->CellWidth() + 280LL),
                       px(Grid1->CellHeight()));
    // Raising keeps the editor above the grid, its sibling on the canvas.
    Text1->raise();
}

void Form1::Grid1_MouseDown(int, int, int, int)
{
    // Any value other than 0 makes Combo2_Click and Text1_Change return at once while the list is
    // set here.
    SyncingCellControls = -1;
    const double s = Grid1->CellFontSize();
    setEditorFontSize(s);
    // The list holds the sizes of the size codes 1 to 7, in order; below 8 points it stays.
    if (s >= 8)
        Combo2->setCurrentIndex(TableFontSizeCode(s).toInt() - 1);
    SyncingCellControls = 0;
}

void Form1::Grid1_MouseUp(int, int, int, int)
{
    // A picture cell opens no editor.
    if (!imageAt(Grid1->Row(), Grid1->Col()).isEmpty())
        return;
    Text1->show();
    Text1->setFocus();
}

void Form1::Grid1_Click()
{
    Grid1->setCellAlignment(vb::flexAlignLeftTop);
    if (!imageAt(Grid1->Row(), Grid1->Col()).isEmpty()) {
        Text1->hide(); // a cell holding a picture takes no text
        return;
    }
    Text1->show();
    // isEnabledTo reads Command1's own enabled state, set by Check4, whichever page is shown; the
    // cell's text colour is taken only while text colours are on.
    if (Command1->isEnabledTo(this))
        setEditorColors(Grid1->CellForeColor(), -1);
    const std::optional<long long> back = Grid1->CellBackColorValue();
    // A cell without a colour, or any cell while backgrounds are transparent, is edited on white.
    setEditorColors(-1, back && !Check2->isChecked() ? *back : vb::RGB(255, 255, 255));
    placeEditor();
    {
        // Single fill keeps these writes to the one current cell; the guard restores repeat fill
        // when the block ends.
        SingleFill single(Grid1);
        // setPlainText raises textChanged, so Text1_Change writes the text back and records its
        // length; the flag lets a text longer than the limit through whole.
        m_loadingCell = true;
        Text1->setPlainText(Grid1->Text()); // written back into this one cell
        m_loadingCell = false;
        Grid1->setCellFontName(Text1->font().family());
        // With everything selected, typing replaces the old text.
        Text1->selectAll();
    }
}

void Form1::Text1_Change()
{
    // Also skips the textChanged raised by this method's own cut.
    if (SyncingCellControls != 0 || m_limiting)
        return;
    QString text = Text1->toPlainText();
    // Growth is measured against the length taken last, not against the limit.
    const qsizetype grown = text.size() - m_editorLength;
    if (!m_loadingCell && grown > 0 && text.size() > kMaxCellText) {
        // Typing and pasting stop at the editor's limit: only what this edit added is cut
        // back, and a longer text a cell already held (an import) stays whole.
        const qsizetype excess = text.size() - std::max<qsizetype>(kMaxCellText, m_editorLength);
        // The cut ends at the cursor, which is normally just after the added text; the clamp keeps
        // its start at 0 or beyond.
        const qsizetype end = std::clamp<qsizetype>(Text1->textCursor().position(), excess, text.size());
        m_limiting = true;
        QTextCursor cut(Text1->document());
        cut.setPosition(int(end - excess));
        cut.setPosition(int(end), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        Text1->setTextCursor(cut);
        m_limiting = false;
        text = Text1->toPlainText();
    }
    m_editorLength = text.size();
    // Each accepted change is written at once to the grid's current cell.
    Grid1->setText(text);
}

void Form1::Combo2_Click()
{
    if (SyncingCellControls != 0)
        return;
    bool ok = false;
    // An entry that is not a number changes nothing.
    const double size = Combo2->currentText().toDouble(&ok);
    if (!ok)
        return;
    setEditorFontSize(size);
    // The grid's fill mode decides whether one cell or the whole selection takes the size.
    Grid1->setCellFontSize(size);
}

// ---- Colours and pictures --------------------------------------------------------------

void Form1::Command1_Click()
{
    const std::optional<long long> c = pickColor();
    if (!c)
        return;
    setEditorColors(*c, -1);
    Grid1->setCellForeColor(*c); // black is the standard text colour, 0
}

void Form1::Command6_Click()
{
    const std::optional<long long> c = pickColor();
    if (!c)
        return;
    setEditorColors(-1, *c);
    // Kept exactly, black included; the grid tells a black cell from one without colour.
    Grid1->setCellBackColorValue(*c);
}

void Form1::Command2_Click()
{
    FileAsk ask;
    ask.filter = QStringLiteral("Image Files (*.GIF;*.JPG;*.BMP)|*.GIF;*.JPG;*.BMP");
    const std::optional<QString> path = m_host.AskFile(ask);
    // Cancelling gives no path or an empty one; both leave the cell as it is.
    if (!path || path->isEmpty())
        return;
    // Only the file's name is kept for the cell, not its folder.
    const QString name = QFileInfo(*path).fileName();
    SingleFill single(Grid1);
    QPixmap picture;
    // On failure the cell and its name stay unchanged, and the guard still restores repeat fill.
    if (!picture.load(*path)) {
        vb::MsgBox(QStringLiteral("The picture ") + name + QStringLiteral(" could not be loaded."));
        return;
    }
    Grid1->setCellPicture(picture);
    const int row = Grid1->Row();
    const int col = Grid1->Col();
    // The name is recorded only when the arrays reach this cell; the picture is set either way.
    if (row < CellImagePaths.size() && col < CellImagePaths.at(row).size())
        CellImagePaths[row][col] = name;
    // A picture cell holds no text, matching Grid1_Click, which hides the editor there.
    Grid1->setText(QString());
    Text1->hide();
}

void Form1::Check2_Click()
{
    // With transparent backgrounds, cell back colours cannot be set.
    Command6->setEnabled(!Check2->isChecked());
}

void Form1::Check4_Click()
{
    if (Check4->isChecked()) {
        Command1->setEnabled(true);
        return;
    }
    Command1->setEnabled(false);
    // Every cell, the fixed ones too, back to the standard text colour; the last cell
    // stays current.
    Grid1->setFillStyle(vb::flexFillRepeat);
    // Selecting from the first cell to the last while in repeat fill makes the single colour write
    // below reach every cell.
    Grid1->setRow(0);
    Grid1->setCol(0);
    Grid1->setRowSel(Grid1->Rows() - 1);
    Grid1->setColSel(Grid1->Cols() - 1);
    Grid1->setCellForeColor(0);
    // Making the last cell current again moves the grid away from the whole-grid range.
    Grid1->setRow(Grid1->Rows() - 1);
    Grid1->setCol(Grid1->Cols() - 1);
    setEditorColors(0, -1);
    Text1->hide();
}

// ---- Rows and columns ------------------------------------------------------------------

void Form1::cmdRowPlus_Click()
{
    // The counter, the picture names and the scroll range must follow each size change, or imageAt
    // and the bars would describe the old size.
    Grid1->setRows(Grid1->Rows() + 1);
    Label14->setText(QString::number(Grid1->Rows() - 1));
    resizeImageArrays(Grid1->Rows(), Grid1->Cols(), true);
    Text1->hide();
    updateScrollRanges();
}

void Form1::cmdRowMinus_Click()
{
    // At least one data row stays: 2 rows are the first row plus one data row. The label is
    // refreshed even when nothing was removed.
    if (Grid1->Rows() >= 3) {
        Grid1->setRows(Grid1->Rows() - 1);
        resizeImageArrays(Grid1->Rows(), Grid1->Cols(), true);
    }
    Label14->setText(QString::number(Grid1->Rows() - 1));
    Text1->hide();
    updateScrollRanges();
}

void Form1::cmdColPlus_Click()
{
    Grid1->setCols(Grid1->Cols() + 1);
    // Only the new column gets the width; the others keep theirs.
    Grid1->setColWidth(Grid1->Cols() - 1, kNewColumnTwips);
    Label15->setText(QString::number(Grid1->Cols() - 1));
    resizeImageArrays(Grid1->Rows(), Grid1->Cols(), true);
    Text1->hide();
    updateScrollRanges();
}

void Form1::cmdColMinus_Click()
{
    // As with rows, at least one data column always remains.
    if (Grid1->Cols() >= 3) {
        Grid1->setCols(Grid1->Cols() - 1);
        resizeImageArrays(Grid1->Rows(), Grid1->Cols(), true);
    }
    Label15->setText(QString::number(Grid1->Cols() - 1));
    Text1->hide();
    updateScrollRanges();
}

// ---- Import ----------------------------------------------------------------------------

void Form1::ImportCells(const QList<QStringList>& lines, int columns)
{
    Text1->hide();
    Grid1->Clear();
    // An empty import still gives one data row and one data column: 0 lines make 2 grid rows.
    Grid1->setRows(std::max<qsizetype>(lines.size(), 1) + 1);
    Grid1->setCols(std::max(columns, 1) + 1);
    // Picture names are all cleared and the counters show the imported size.
    CheckArrays();
    Grid1->setRow(1);
    Grid1->setCol(1);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList& cells = lines.at(r);
        // Cells beyond 'columns' are skipped, and empty cells stay as cleared.
        for (int c = 0; c < cells.size() && c < columns; ++c)
            if (!cells.at(c).isEmpty()) {
                Grid1->setTextMatrix(r + 1, c + 1, cells.at(c));
                Grid1->setCellAlignmentAt(r + 1, c + 1, vb::flexAlignLeftTop);
            }
    }
    // The cell the import reached last stays current: the last line's last cell, or the
    // line before when the text ended with a line end.
    qsizetype lastLine = lines.size();
    // Example: lines ["a","b"], ["c"], [""] end with an empty line, so the current cell becomes
    // row 2, column clamp(1, 1, Cols-1) = 1.
    if (lastLine >= 2 && lines.last() == QStringList{QString()})
        --lastLine;
    if (lastLine >= 1) {
        Grid1->setRow(int(lastLine));
        Grid1->setCol(int(std::clamp<qsizetype>(lines.at(lastLine - 1).size(), 1, Grid1->Cols() - 1)));
    }
    updateCanvas();
    updateScrollRanges();
}

// ---- Scrolling -------------------------------------------------------------------------

void Form1::Timer2_Timer()
{
    // On each tick, the editor position, the scroll ranges and the canvas size are brought back in
    // line with any changed cell sizes.
    placeEditor();
    updateScrollRanges();
    updateCanvas();
}

void Form1::updateScrollRanges()
{
    const auto [width, height] = gridEnd(Grid1);
    // Example: a grid ending 9000 twips down gives a maximum of 900; at the bottom, the canvas
    // moves up px(9000) = 600 pixels, which puts the grid's end at the viewport's top.
    VScroll1->setMaximum(int(std::min<long long>(height / kScrollUnitTwips, INT_MAX)));
    HScroll1->setMaximum(int(std::min<long long>(width / kScrollUnitTwips, INT_MAX)));
}

// The grid lies whole on the canvas, which reaches at least one viewport beyond the grid's
// end, so any scroll position shows grid or blank canvas and the grid never scrolls itself.
void Form1::updateCanvas()
{
    const auto [width, height] = gridEnd(Grid1);
    // Example: a grid 6000 twips wide needs 400 + 569 + 64 = 1033 pixels, less than px(200000) =
    // 13333, so the canvas stays 13333 wide; only grids past 12700 pixels make it grow.
    const int w = int(std::min<long long>(std::max<long long>(px(kCanvasTwips), px(width) + Picture2->width() + 64),
                                          QWIDGETSIZE_MAX));
    const int h = int(std::min<long long>(std::max<long long>(px(kCanvasTwips), px(height) + Picture2->height() + 64),
                                          QWIDGETSIZE_MAX));
    // Resizing only on a real change keeps each timer tick from relaying out the widgets.
    if (Grid1->size() != QSize(w, h))
        Grid1->resize(w, h);
    if (Picture3->size() != QSize(w, h))
        Picture3->resize(w, h);
}

void Form1::HScroll1_Change()
{
    // Example: a value of 100 is 1000 twips, so the canvas moves to x = -px(1000) = -67.
    Picture3->move(-px((long long)HScroll1->value() * kScrollUnitTwips), Picture3->y());
}

void Form1::VScroll1_Change()
{
    Picture3->move(Picture3->x(), -px((long long)VScroll1->value() * kScrollUnitTwips));
}
