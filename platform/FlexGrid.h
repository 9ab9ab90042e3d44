#pragma once
// The editable grid behind the builders' and tools' tables: a current cell (Row, Col), a
// rectangular selection (to RowSel, ColSel), per-cell text, colours, font, alignment and
// picture, sizes in twips, and a fill mode in which writing a cell value writes the whole
// selection.
//
// Row and column numbers count the fixed (header) row and column: with one fixed row and
// one fixed column, data cells start at (1, 1). At most one fixed row and one fixed column
// are supported; they are drawn as the view's headers, whose section borders the user drags
// to resize columns and rows. Cells are not edited in place: dialogs edit the current cell
// through a box of their own.
#include <QPixmap>
#include <QTableWidget>
#include <optional>

namespace vb {

enum FillStyleSettings { flexFillSingle = 0, flexFillRepeat = 1 };
enum AlignmentSettings {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9
};

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Counts, fixed rows and columns included. Growing adds empty cells at the end;
    // shrinking drops the last ones with everything they hold. The current cell stays
    // inside the grid.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n); // 0 or 1
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n); // 0 or 1

    // The current cell. Setting either collapses the selection to the current cell.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // The selection's other corner (equal to Row/Col while one cell is selected).
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);

    // flexFillSingle writes cell values into the current cell only; flexFillRepeat into
    // every cell of the selection.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style) { m_fillStyle = style; }

    // The current cell's values; setters follow FillStyle.
    QString Text() const;
    void setText(const QString& text);
    // Colours in blue-green-red integer form; 0 is "none": the grid's standard colour.
    // A cell whose background is black reads 1 here, since 0 already means "none".
    long long CellBackColor() const;
    void setCellBackColor(long long color);
    // The background as set: nullopt for none, otherwise the exact colour, black (0)
    // included, so black and #010000 (1) stay apart.
    std::optional<long long> CellBackColorValue() const;
    void setCellBackColorValue(std::optional<long long> color);
    long long CellForeColor() const;
    void setCellForeColor(long long color);
    // Font size in points and font name; a cell never set has the grid's font.
    double CellFontSize() const;
    void setCellFontSize(double points);
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    // Any cell's alignment, regardless of the current cell and the fill mode.
    int CellAlignmentAt(int row, int col) const;
    void setCellAlignmentAt(int row, int col, int alignment);
    // A picture shown in the cell (display only); a null pixmap removes it.
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);
    // Any cell's picture, regardless of the current cell and the fill mode.
    QPixmap CellPictureAt(int row, int col) const;
    void setCellPictureAt(int row, int col, const QPixmap& picture);
    // Where the picture sits in its cell (an AlignmentSettings value): once set, the
    // picture is drawn at its own size in that place instead of beside the text.
    int CellPictureAlignment() const;
    void setCellPictureAlignment(int alignment);
    int CellPictureAlignmentAt(int row, int col) const;
    void setCellPictureAlignmentAt(int row, int col, int alignment);

    // Any cell's text, regardless of the current cell and the fill mode.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Any cell's colours and font size, for reading a whole grid.
    long long CellBackColorAt(int row, int col) const;
    std::optional<long long> CellBackColorValueAt(int row, int col) const;
    long long CellForeColorAt(int row, int col) const;
    double CellFontSizeAt(int row, int col) const;

    // Sizes and positions in twips. A size set is read back exactly until the user drags it.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColPos(int col) const; // from the grid's left edge
    int RowPos(int row) const; // from the grid's top edge
    int DefaultRowHeight() const;
    // The current cell as drawn, in twips from the grid widget's top left corner (frame
    // and fixed row and column included), so a box placed there covers the cell exactly.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // Empties the text, colours, fonts, alignments and pictures of every cell, fixed cells
    // included; keeps the size and the current cell.
    void Clear();
    // Adds a row whose cells take the tab-separated texts (at 'index', or at the end);
    // removes a row.
    void AddItem(const QString& tabbedText, int index = -1);
    void RemoveItem(int index);

signals:
    // button: 1 left, 2 right, 4 middle; shift: 1 shift, 2 ctrl, 4 alt; x, y in twips.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Click();
    void DblClick();
    // The current cell changed (a click, a key, or a setter).
    void RowColChange();

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct CellRef { int row; int col; };
    // The item holding a cell (created on first use); header items for fixed cells; the
    // corner cell (0, 0) of a grid with both is kept in m_corner.
    QTableWidgetItem* item(int row, int col, bool create);
    const QTableWidgetItem* itemAt(int row, int col) const;
    QList<CellRef> targets() const; // the cells a setter writes
    void applyFont(QTableWidgetItem* it);
    void showSelection();
    bool isDataCell(int row, int col) const;
    void mouseCell(const QPoint& pos, int& row, int& col) const;
    QRect cellRect(int row, int col) const; // in pixels, as drawn
    void userResizedColumn(int section, int oldSize, int newSize);
    void userResizedRow(int section, int oldSize, int newSize);

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    int m_mouseRow = -1, m_mouseCol = -1; // the cell under the mouse (-1 outside the cells)
    int m_fillStyle = flexFillSingle;
    bool m_dragging = false;
    bool m_settingSize = false;
    QTableWidgetItem m_corner;
    QList<int> m_colTwips; // per column, fixed included; -1 until set
    QList<int> m_rowTwips;
};

} // namespace vb
