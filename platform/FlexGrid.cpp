/*
 * Builds a spreadsheet-like grid on QTableWidget, whose grid coordinates include an optional fixed
 * row and fixed column. The horizontal header draws the fixed row and the vertical header the
 * fixed column, so item() maps grid cells to header items, to the m_corner item, or to table items
 * shifted by m_fixedRows and m_fixedCols. The current cell (m_row, m_col) and the far selection
 * corner (m_rowSel, m_colSel) are kept here and copied into Qt's selection by showSelection. Cell
 * formatting is stored in private roles beside the Qt roles that draw it, and targets() lets each
 * setter act on the current cell or the whole block. Sizes are kept in twips, 15 per pixel, in
 * m_rowTwips and m_colTwips, where -1 means the default.
 */
#include "platform/FlexGrid.h"

#include "platform/VbColor.h"
#include "platform/VbMouse.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// The private roles keep each value as it was set, such as a colour number or an alignment code,
// while the Qt roles beside them hold what the view draws.
constexpr int kBackRole = Qt::UserRole + 1;
constexpr int kForeRole = Qt::UserRole + 2;
constexpr int kAlignRole = Qt::UserRole + 3;
constexpr int kPictureRole = Qt::UserRole + 4;
constexpr int kPictureAlignRole = Qt::UserRole + 5;
// At 15 twips per pixel, the default column width of 960 twips is 64 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kDefaultColWidthTwips = 960;

Qt::Alignment toQtAlignment(int a)
{
    switch (a) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    // Codes outside the nine cases draw left-aligned and vertically centred.
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Draws a cell's picture where its picture alignment puts it, over the cell's usual
// background and text; cells without one are drawn as the view always draws them.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariant align = index.data(kPictureAlignRole);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>(); // fitted to the cell
        // Without a picture alignment, a picture, if any, is drawn by the base delegate as an
        // ordinary decoration icon beside the text.
        if (!align.isValid() || picture.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The decoration is removed from the option, so the style paints background, selection and
        // text without the picture, which is then drawn in its own place.
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        opt.decorationSize = QSize();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QRect area = option.rect.adjusted(2, 2, -2, -2);
        // The picture shrinks to fit the cell less a 2-pixel margin, keeping its shape, and is
        // never enlarged: a 100 by 50 picture in a 40 by 40 area becomes 40 by 20. expandedTo
        // keeps the target at least one pixel when the cell is tiny.
        const QSize size = picture.deviceIndependentSize().toSize().scaled(
            area.size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).boundedTo(picture.deviceIndependentSize().toSize());
        painter->drawPixmap(QStyle::alignedRect(opt.direction, toQtAlignment(align.toInt()), size, area),
                            picture);
    }
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new PictureDelegate(this));
    // Cells cannot be edited in place, and the selection is always one rectangle.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(true);
    // Header clicks would select whole rows or columns. Here the headers stand for fixed cells, so
    // they do not respond to clicks and are not highlighted.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A minimum of one pixel lets setColWidth and setRowHeight make sections almost as small as
    // asked.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // These record sizes the user drags. The size setters raise m_settingSize, so the setters' own
    // changes are not recorded as user choices.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FlexGrid::userResizedColumn);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &FlexGrid::userResizedRow);
    // A flex grid starts with two rows and two columns, one of each fixed.
    setRows(2);
    setCols(2);
    // setCols sizes only data columns, so column 0 is sized here; when it is fixed, this sets the
    // vertical header's width.
    setColWidth(0, kDefaultColWidthTwips);
}

// ---- Size -------------------------------------------------------------------------------

int FlexGrid::Rows() const { return rowCount() + m_fixedRows; }
int FlexGrid::Cols() const { return columnCount() + m_fixedCols; }

void FlexGrid::setRows(int rows)
{
    // The count never drops below the fixed rows; the table itself holds only the rest.
    rows = std::max(rows, m_fixedRows);
    const int old = rowCount();
    setRowCount(rows - m_fixedRows);
    // New entries start at -1, the default height, and entries past the end are dropped.
    m_rowTwips.resize(Rows(), -1);
    for (int r = old; r < rowCount(); ++r) {
        // Every data row gets a vertical header item, which is where item() keeps the fixed
        // column's text for that row.
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
        // This calls the class's own setRowHeight, where -1 lays the row out at DefaultRowHeight.
        setRowHeight(r + m_fixedRows, -1);
    }
    // Example: with 10 rows and the current row at 8, setRows(5) moves the current row to 4 and
    // collapses the row selection onto it.
    if (m_row >= Rows() || m_rowSel >= Rows()) {
        m_row = std::min(m_row, Rows() - 1);
        m_rowSel = m_row;
        showSelection();
    }
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, m_fixedCols);
    const int old = columnCount();
    setColumnCount(cols - m_fixedCols);
    m_colTwips.resize(Cols(), -1);
    for (int c = old; c < columnCount(); ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
        // The entry stays -1 because the width below is set under m_settingSize; otherwise the
        // user-resize handler would record 960 as if it had been chosen.
        m_colTwips[c + m_fixedCols] = -1;
        m_settingSize = true;
        setColumnWidth(c, kDefaultColWidthTwips / kTwipsPerPixel);
        m_settingSize = false;
    }
    if (m_col >= Cols() || m_colSel >= Cols()) {
        m_col = std::min(m_col, Cols() - 1);
        m_colSel = m_col;
        showSelection();
    }
}

void FlexGrid::setFixedRows(int n)
{
    n = std::clamp(n, 0, 1);
    if (n == m_fixedRows)
        return;
    // At least one row beyond the fixed one is kept.
    const int rows = std::max(Rows(), n + 1);
    m_fixedRows = n;
    horizontalHeader()->setVisible(n == 1);
    // Emptying the table drops every data row along with its cells, vertical header items and
    // heights. setRows then rebuilds the count under the new fixed number, so cell contents do not
    // survive the change.
    setRowCount(0);
    m_rowTwips.clear();
    setRows(rows);
    // The current cell moves to the first data row.
    m_row = m_rowSel = std::min(n, Rows() - 1);
    showSelection();
}

void FlexGrid::setFixedCols(int n)
{
    n = std::clamp(n, 0, 1);
    if (n == m_fixedCols)
        return;
    const int cols = std::max(Cols(), n + 1);
    m_fixedCols = n;
    // The vertical header draws the fixed column, so it is shown only while there is one.
    verticalHeader()->setVisible(n == 1);
    // As with rows, all data columns, their cells and their widths are dropped and rebuilt.
    setColumnCount(0);
    m_colTwips.clear();
    setCols(cols);
    m_col = m_colSel = std::min(n, Cols() - 1);
    showSelection();
}

// ---- Current cell and selection ---------------------------------------------------------

void FlexGrid::setRow(int row)
{
    // Setting the row collapses the selection onto the current cell. RowColChange fires only when
    // the row itself changed, not for a collapse alone.
    row = std::clamp(row, 0, Rows() - 1);
    const bool changed = row != m_row;
    m_row = m_rowSel = row;
    m_colSel = m_col;
    showSelection();
    if (changed)
        emit RowColChange();
}

void FlexGrid::setCol(int col)
{
    col = std::clamp(col, 0, Cols() - 1);
    const bool changed = col != m_col;
    m_col = m_colSel = col;
    m_rowSel = m_row;
    showSelection();
    if (changed)
        emit RowColChange();
}

void FlexGrid::setRowSel(int row)
{
    // Only the far corner moves; the current cell stays put and no signal fires.
    m_rowSel = std::clamp(row, 0, Rows() - 1);
    showSelection();
}

void FlexGrid::setColSel(int col)
{
    m_colSel = std::clamp(col, 0, Cols() - 1);
    showSelection();
}

bool FlexGrid::isDataCell(int row, int col) const
{
    return row >= m_fixedRows && col >= m_fixedCols && row < Rows() && col < Cols();
}

void FlexGrid::showSelection()
{
    // Signals are blocked so that rebuilding Qt's selection does not emit the table's own
    // selection and current-cell signals.
    QSignalBlocker block(this);
    clearSelection();
    if (rowCount() == 0 || columnCount() == 0)
        return;
    // The block is clipped to the data area, since fixed cells are headers and cannot be selected:
    // with one fixed row, grid rows 0 to 3 become table rows 0 to 2. When the whole block lies in
    // the fixed row, r1 is -1 and nothing is selected.
    const int r0 = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int r1 = std::max(m_row, m_rowSel) - m_fixedRows;
    const int c0 = std::max(std::min(m_col, m_colSel), m_fixedCols) - m_fixedCols;
    const int c1 = std::max(m_col, m_colSel) - m_fixedCols;
    if (r1 < 0 || c1 < 0)
        return;
    if (isDataCell(m_row, m_col))
        setCurrentCell(m_row - m_fixedRows, m_col - m_fixedCols, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(r0, c0, r1, c1), true);
}

QList<FlexGrid::CellRef> FlexGrid::targets() const
{
    // Only with flexFillRepeat do setters fill the whole block, fixed cells included; otherwise
    // they touch the current cell alone.
    if (m_fillStyle != flexFillRepeat)
        return {{m_row, m_col}};
    QList<CellRef> cells;
    for (int r = std::min(m_row, m_rowSel); r <= std::max(m_row, m_rowSel); ++r)
        for (int c = std::min(m_col, m_colSel); c <= std::max(m_col, m_colSel); ++c)
            cells.append({r, c});
    return cells;
}

// ---- Cells ------------------------------------------------------------------------------

QTableWidgetItem* FlexGrid::item(int row, int col, bool create)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return nullptr;
    // The corner cell has no place in the view, so its item is kept as a member rather than in the
    // table.
    if (row < m_fixedRows && col < m_fixedCols)
        return &m_corner;
    // Fixed-row cells are the column header items and fixed-column cells are the row header items;
    // either may be null where no header item exists.
    if (row < m_fixedRows)
        return horizontalHeaderItem(col - m_fixedCols);
    if (col < m_fixedCols)
        return verticalHeaderItem(row - m_fixedRows);
    QTableWidgetItem* it = QTableWidget::item(row - m_fixedRows, col - m_fixedCols);
    // A data cell gets an item only when create is true, so reading an empty cell adds nothing.
    // New items are selectable but not editable.
    if (!it && create) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - m_fixedRows, col - m_fixedCols, it);
    }
    return it;
}

const QTableWidgetItem* FlexGrid::itemAt(int row, int col) const
{
    // With create false this never adds an item, so the const accessors only read.
    return const_cast<FlexGrid*>(this)->item(row, col, false);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = item(row, col, true))
        it->setText(text);
}

QString FlexGrid::Text() const { return TextMatrix(m_row, m_col); }

void FlexGrid::setText(const QString& text)
{
    for (const CellRef& c : targets())
        setTextMatrix(c.row, c.col, text);
}

std::optional<long long> FlexGrid::CellBackColorValueAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    const QVariant v = it ? it->data(kBackRole) : QVariant();
    // An empty optional means no background colour was ever set for the cell.
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

long long FlexGrid::CellBackColorAt(int row, int col) const
{
    const std::optional<long long> v = CellBackColorValueAt(row, col);
    if (!v)
        return 0;
    // 0 is returned only for an unset colour; a stored 0 is reported as 1 so the two cases stay
    // apart.
    return *v == 0 ? 1 : *v;
}

long long FlexGrid::CellForeColorAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    return it ? it->data(kForeRole).toLongLong() : 0;
}

double FlexGrid::CellFontSizeAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    const QVariant f = it ? it->data(Qt::FontRole) : QVariant();
    return f.isValid() ? f.value<QFont>().pointSizeF() : font().pointSizeF();
}

long long FlexGrid::CellBackColor() const { return CellBackColorAt(m_row, m_col); }
long long FlexGrid::CellForeColor() const { return CellForeColorAt(m_row, m_col); }
double FlexGrid::CellFontSize() const { return CellFontSizeAt(m_row, m_col); }

std::optional<long long> FlexGrid::CellBackColorValue() const { return CellBackColorValueAt(m_row, m_col); }

void FlexGrid::setCellBackColor(long long color)
{
    // 0 clears the background instead of being stored as a colour.
    setCellBackColorValue(color ? std::optional<long long>(color) : std::nullopt);
}

void FlexGrid::setCellBackColorValue(std::optional<long long> color)
{
    // Clearing needs no item where there is none, which keeps wide selections cheap.
    for (const CellRef& c : targets())
        if (QTableWidgetItem* it = item(c.row, c.col, color.has_value())) {
            // Clearing leaves the item in place but empties both roles, so the view falls back to
            // its normal background.
            it->setData(kBackRole, color ? QVariant(*color) : QVariant());
            it->setData(Qt::BackgroundRole, color ? QVariant(QBrush(FromVbColor(*color))) : QVariant());
        }
}

void FlexGrid::setCellForeColor(long long color)
{
    for (const CellRef& c : targets())
        if (QTableWidgetItem* it = item(c.row, c.col, color != 0)) {
            it->setData(kForeRole, color);
            it->setData(Qt::ForegroundRole, color ? QVariant(QBrush(FromVbColor(color))) : QVariant());
        }
}

void FlexGrid::setCellFontSize(double points)
{
    // Zero, negative, NaN and infinite sizes are ignored; the first test also catches NaN, since
    // every comparison with NaN is false.
    if (!(points > 0) || !std::isfinite(points))
        return;
    for (const CellRef& c : targets())
        if (QTableWidgetItem* it = item(c.row, c.col, true)) {
            const QVariant v = it->data(Qt::FontRole);
            // A cell without its own font starts from the grid's font, so only the size differs
            // from it.
            QFont f = v.isValid() ? v.value<QFont>() : font();
            f.setPointSizeF(points);
            it->setData(Qt::FontRole, f);
        }
}

QString FlexGrid::CellFontName() const
{
    const QTableWidgetItem* it = itemAt(m_row, m_col);
    const QVariant f = it ? it->data(Qt::FontRole) : QVariant();
    return f.isValid() ? f.value<QFont>().family() : font().family();
}

void FlexGrid::setCellFontName(const QString& name)
{
    for (const CellRef& c : targets())
        if (QTableWidgetItem* it = item(c.row, c.col, true)) {
            const QVariant v = it->data(Qt::FontRole);
            // As with the size, only the family changes; the cell's other font attributes are
            // kept.
            QFont f = v.isValid() ? v.value<QFont>() : font();
            f.setFamily(name);
            it->setData(Qt::FontRole, f);
        }
}

int FlexGrid::CellAlignment() const { return CellAlignmentAt(m_row, m_col); }

int FlexGrid::CellAlignmentAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    const QVariant a = it ? it->data(kAlignRole) : QVariant();
    // A cell that was never aligned reports flexAlignGeneral.
    return a.isValid() ? a.toInt() : int(flexAlignGeneral);
}

void FlexGrid::setCellAlignment(int alignment)
{
    for (const CellRef& c : targets())
        setCellAlignmentAt(c.row, c.col, alignment);
}

void FlexGrid::setCellAlignmentAt(int row, int col, int alignment)
{
    if (QTableWidgetItem* it = item(row, col, true)) {
        it->setData(kAlignRole, alignment);
        // The code is kept as given, and its Qt alignment drives drawing.
        it->setTextAlignment(toQtAlignment(alignment));
    }
}

QPixmap FlexGrid::CellPicture() const { return CellPictureAt(m_row, m_col); }

QPixmap FlexGrid::CellPictureAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    return it ? it->data(kPictureRole).value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    for (const CellRef& c : targets())
        setCellPictureAt(c.row, c.col, picture);
}

void FlexGrid::setCellPictureAt(int row, int col, const QPixmap& picture)
{
    // Clearing the picture creates no item for a cell that has none.
    QTableWidgetItem* it = item(row, col, !picture.isNull());
    if (!it)
        return;
    it->setData(kPictureRole, picture);
    if (picture.isNull()) {
        it->setData(Qt::DecorationRole, QVariant());
        return;
    }
    // Shown whole inside the cell as it is now sized.
    const QSize box(std::max(1, ColWidth(col) / kTwipsPerPixel - 4),
                    std::max(1, RowHeight(row) / kTwipsPerPixel - 4));
    // Example: a 960-twip column and a 300-twip row give a box of 64-4 by 20-4, that is 60 by 16
    // pixels, so a 100 by 100 picture is drawn from a 16 by 16 copy while the original stays in
    // kPictureRole. Pictures that already fit are used unscaled.
    it->setData(Qt::DecorationRole,
                picture.width() > box.width() || picture.height() > box.height()
                    ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : picture);
}

int FlexGrid::CellPictureAlignment() const { return CellPictureAlignmentAt(m_row, m_col); }

int FlexGrid::CellPictureAlignmentAt(int row, int col) const
{
    const QTableWidgetItem* it = itemAt(row, col);
    const QVariant a = it ? it->data(kPictureAlignRole) : QVariant();
    // A cell without its own picture alignment reports flexAlignLeftCenter, but the delegate
    // places the picture by alignment only once an alignment has actually been set.
    return a.isValid() ? a.toInt() : int(flexAlignLeftCenter);
}

void FlexGrid::setCellPictureAlignment(int alignment)
{
    for (const CellRef& c : targets())
        setCellPictureAlignmentAt(c.row, c.col, alignment);
}

void FlexGrid::setCellPictureAlignmentAt(int row, int col, int alignment)
{
    if (QTableWidgetItem* it = item(row, col, true))
        it->setData(kPictureAlignRole, alignment);
}

void FlexGrid::Clear()
{
    // clearContents deletes the data cells' items but leaves the header items, so those and the
    // corner are emptied role by role below. Row and column counts and sizes stay as they are.
    clearContents();
    auto reset = [](QTableWidgetItem* it) {
        if (!it)
            return;
        it->setText(QString());
        for (int role : {kBackRole, kForeRole, kAlignRole, kPictureRole, kPictureAlignRole, int(Qt::BackgroundRole),
                         int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::DecorationRole),
                         int(Qt::TextAlignmentRole)})
            it->setData(role, QVariant());
    };
    reset(&m_corner);
    for (int c = 0; c < columnCount(); ++c)
        reset(horizontalHeaderItem(c));
    for (int r = 0; r < rowCount(); ++r)
        reset(verticalHeaderItem(r));
}

void FlexGrid::AddItem(const QString& tabbedText, int index)
{
    // An index in the fixed rows or past the end appends; for example, with 3 rows, AddItem(text,
    // 7) adds row 3.
    const int row = index < m_fixedRows || index >= Rows() ? Rows() : index;
    if (row == Rows()) {
        // Appending through setRows also sizes the new row and gives it a header item.
        setRows(Rows() + 1);
    } else {
        insertRow(row - m_fixedRows);
        setVerticalHeaderItem(row - m_fixedRows, new QTableWidgetItem(QString()));
        // Inserting keeps m_rowTwips aligned with grid rows, and the new row's entry starts at the
        // default.
        m_rowTwips.insert(row, -1);
    }
    // Tab-separated fields fill columns from 0, so the first field goes to the fixed column when
    // there is one. Fields beyond the last column are dropped: "a\tb\tc" on a 2-column grid sets
    // only "a" and "b".
    const QStringList cells = tabbedText.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < Cols(); ++c)
        setTextMatrix(row, c, cells.at(c));
}

void FlexGrid::RemoveItem(int index)
{
    // Fixed rows and indexes outside the grid are left alone.
    if (index < m_fixedRows || index >= Rows())
        return;
    removeRow(index - m_fixedRows);
    m_rowTwips.removeAt(index);
    // The current row moves up when the last row was removed, and the row selection collapses onto
    // it; the column selection is unchanged.
    if (m_row >= Rows())
        m_row = Rows() - 1;
    m_rowSel = m_row;
    showSelection();
}

// ---- Sizes ------------------------------------------------------------------------------

int FlexGrid::DefaultRowHeight() const
{
    // The font's line height plus 6 pixels, in twips: a 16-pixel font gives 22 × 15 = 330.
    return (fontMetrics().height() + 6) * kTwipsPerPixel;
}

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int t = m_colTwips.value(col, -1);
    return t >= 0 ? t : kDefaultColWidthTwips;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    // Negative widths become 0. Twips round to the nearest pixel, so 100 twips draw as 7 pixels
    // while m_colTwips keeps 100.
    twips = std::max(twips, 0);
    m_colTwips[col] = twips;
    const int px = int(std::lround(twips / double(kTwipsPerPixel)));
    m_settingSize = true;
    // A fixed column is drawn by the vertical header, so its width becomes the header's fixed
    // width.
    if (col < m_fixedCols)
        verticalHeader()->setFixedWidth(px);
    else
        setColumnWidth(col - m_fixedCols, px);
    m_settingSize = false;
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    const int t = m_rowTwips.value(row, -1);
    return t >= 0 ? t : DefaultRowHeight();
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    // -1 puts the row back to the default height.
    if (row < m_rowTwips.size())
        m_rowTwips[row] = twips < 0 ? -1 : twips;
    // -1 draws the row at the current default height, and the stored twips and drawn pixels can
    // differ by rounding.
    const int px = int(std::lround((twips < 0 ? DefaultRowHeight() : twips) / double(kTwipsPerPixel)));
    m_settingSize = true;
    // The fixed row is the horizontal header, whose height is fixed to match.
    if (row < m_fixedRows)
        horizontalHeader()->setFixedHeight(px);
    else
        QTableWidget::setRowHeight(row - m_fixedRows, px);
    m_settingSize = false;
}

void FlexGrid::changeEvent(QEvent* e)
{
    QTableWidget::changeEvent(e);
    // Rows of the default height follow the grid's font, as their reported height does.
    if (e->type() == QEvent::FontChange)
        for (int r = m_fixedRows; r < Rows(); ++r)
            if (m_rowTwips.value(r, -1) < 0)
                setRowHeight(r, -1);
}

int FlexGrid::ColPos(int col) const
{
    int pos = 0;
    // Positions add up stored widths from the first column, the fixed one included, and ignore
    // scrolling; a column past the end sums all columns.
    for (int c = 0; c < col && c < Cols(); ++c)
        pos += ColWidth(c);
    return pos;
}

int FlexGrid::RowPos(int row) const
{
    int pos = 0;
    for (int r = 0; r < row && r < Rows(); ++r)
        pos += RowHeight(r);
    return pos;
}

QRect FlexGrid::cellRect(int row, int col) const
{
    // Outside the grid an empty rectangle comes back, so CellLeft and the other position getters
    // report 0.
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return QRect();
    // The headers' sizes as the view lays them out, also before it is first shown.
    const QHeaderView* top = horizontalHeader();
    const QHeaderView* left = verticalHeader();
    const int leftWidth = left->isHidden()
        ? 0 : std::min(std::max(left->minimumWidth(), left->sizeHint().width()), left->maximumWidth());
    const int topHeight = top->isHidden()
        ? 0 : std::min(std::max(top->minimumHeight(), top->sizeHint().height()), top->maximumHeight());
    const QPoint origin = contentsRect().topLeft() + QPoint(leftWidth, topHeight);
    int x, w, y, h;
    // A fixed column lies left of the data origin and takes the vertical header's width. Data
    // cells use the view's position, which moves with scrolling.
    if (col < m_fixedCols) {
        w = leftWidth;
        x = origin.x() - w;
    } else {
        x = origin.x() + columnViewportPosition(col - m_fixedCols);
        w = columnWidth(col - m_fixedCols);
    }
    if (row < m_fixedRows) {
        h = topHeight;
        y = origin.y() - h;
    } else {
        y = origin.y() + rowViewportPosition(row - m_fixedRows);
        h = QTableWidget::rowHeight(row - m_fixedRows);
    }
    return QRect(x, y, w, h);
}

// Pixels are turned into twips, so a cell 64 pixels wide reports 960.
int FlexGrid::CellLeft() const { return cellRect(m_row, m_col).x() * kTwipsPerPixel; }
int FlexGrid::CellTop() const { return cellRect(m_row, m_col).y() * kTwipsPerPixel; }
int FlexGrid::CellWidth() const { return cellRect(m_row, m_col).width() * kTwipsPerPixel; }
int FlexGrid::CellHeight() const { return cellRect(m_row, m_col).height() * kTwipsPerPixel; }

void FlexGrid::userResizedColumn(int section, int, int newSize)
{
    // Only user drags are recorded, in twips: dragging a column to 80 pixels stores 1200. Section
    // numbers count table columns, so they are shifted by the fixed count to give grid columns.
    if (!m_settingSize && section + m_fixedCols < m_colTwips.size())
        m_colTwips[section + m_fixedCols] = newSize * kTwipsPerPixel;
}

void FlexGrid::userResizedRow(int section, int, int newSize)
{
    if (!m_settingSize && section + m_fixedRows < m_rowTwips.size())
        m_rowTwips[section + m_fixedRows] = newSize * kTwipsPerPixel;
}

// ---- Mouse and keys ---------------------------------------------------------------------

void FlexGrid::mouseCell(const QPoint& pos, int& row, int& col) const
{
    const QModelIndex index = indexAt(pos);
    // A point outside every data cell gives -1 for both row and column.
    row = index.isValid() ? index.row() + m_fixedRows : -1;
    col = index.isValid() ? index.column() + m_fixedCols : -1;
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    // The base press handler is not called, so focus is taken here and Qt's own click selection
    // does not run.
    setFocus(Qt::MouseFocusReason);
    int row, col;
    mouseCell(e->position().toPoint(), row, col);
    m_mouseRow = row;
    m_mouseCol = col;
    if (row >= 0 && col >= 0) {
        const bool changed = row != m_row || col != m_col;
        m_row = m_rowSel = row;
        m_col = m_colSel = col;
        showSelection();
        // Only the left button starts a drag that extends the selection.
        m_dragging = e->button() == Qt::LeftButton;
        if (changed)
            emit RowColChange();
    }
    // MouseDown fires on every press, on a cell or not, with the pointer in twips: an x of 10
    // pixels gives 150.
    emit MouseDown(VbMouseButton(e->button()), VbShift(e->modifiers()),
                   int(e->position().x()) * kTwipsPerPixel, int(e->position().y()) * kTwipsPerPixel);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    int row, col;
    mouseCell(e->position().toPoint(), row, col);
    m_mouseRow = row;
    m_mouseCol = col;
    // Dragging moves only the far corner; the current cell stays where the press put it, and no
    // RowColChange fires.
    if (m_dragging && row >= 0 && col >= 0 && (row != m_rowSel || col != m_colSel)) {
        m_rowSel = row;
        m_colSel = col;
        showSelection();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    // Click follows a press that started a drag, or a release over a cell; MouseUp always comes
    // first.
    const bool wasOnCell = m_dragging || (m_mouseRow >= 0 && m_mouseCol >= 0);
    m_dragging = false;
    emit MouseUp(VbMouseButton(e->button()), VbShift(e->modifiers()),
                 int(e->position().x()) * kTwipsPerPixel, int(e->position().y()) * kTwipsPerPixel);
    if (wasOnCell)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click goes through the same press handling before DblClick
    // fires.
    mousePressEvent(e);
    emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    int dr = 0, dc = 0;
    switch (e->key()) {
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    default:
        // Typing belongs to the dialog's own editing box, not to a search in the grid.
        e->ignore();
        return;
    }
    // Arrows stay inside the data area; for example, with one fixed row, Up from row 1 stays at
    // row 1 and fires nothing.
    const int row = std::clamp(m_row + dr, m_fixedRows, std::max(m_fixedRows, Rows() - 1));
    const int col = std::clamp(m_col + dc, m_fixedCols, std::max(m_fixedCols, Cols() - 1));
    // Shift with an arrow moves only the far corner of the selection, leaving the current cell in
    // place and firing no RowColChange.
    if (e->modifiers() & Qt::ShiftModifier) {
        m_rowSel = std::clamp(m_rowSel + dr, m_fixedRows, Rows() - 1);
        m_colSel = std::clamp(m_colSel + dc, m_fixedCols, Cols() - 1);
        showSelection();
        return;
    }
    // A plain arrow collapses the selection onto the new current cell.
    if (row != m_row || col != m_col) {
        m_row = m_rowSel = row;
        m_col = m_colSel = col;
        showSelection();
        emit RowColChange();
    }
}

} // namespace vb
