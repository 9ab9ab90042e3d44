#pragma once
// "The Table Builder": a table laid out cell by cell on a grid (texts, colours, font sizes,
// pictures, widths and heights) plus a page of table-wide settings; OK inserts the table.
//
// There is one Table Builder for the whole program. With "Retain Info On Exit" ticked, OK
// and Cancel only hide it, and the next opening (from the menus or from the delimited
// table importer) shows the same table again; unticked, they unload it.
#include "builders/TableMarkup.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class MarkupHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTimer;
namespace vb { class FlexGrid; }

class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(MarkupHost& host, QWidget* parent = nullptr);

    // Re-creates the per-cell picture names for the grid's current size, all empty, and
    // shows the counts of data rows and columns. Called after the grid was resized from
    // outside.
    void CheckArrays();
    // Gives the main window its input back when the dialog is no longer shown.
    void Hidden();

    // Fills the grid with an imported table: all cells cleared (texts, colours, sizes,
    // pictures and picture names), one grid row per line and one grid column per cell of
    // the widest line, the texts top-left aligned. The settings page keeps its values.
    void ImportCells(const QList<QStringList>& lines, int columns);

    // The dialog's content as the markup function takes it.
    TableSettings readSettings() const;
    TableGrid readGrid() const;

    // True once OK or Cancel (without "Retain Info On Exit") or closing the window has
    // unloaded the dialog: its content is gone and the next opening starts afresh.
    bool isUnloaded() const { return m_unloaded; }
    MarkupHost& host() const { return m_host; }

    // ---- Controls, by designer name ----
    QTabBar* TabStrip1;
    QWidget* Picture4;        // page "Grid Cells"
    QWidget* Picture5;        // page "Table Settings"
    QPushButton* Command3;    // OK
    QPushButton* Command4;    // Cancel
    QTimer* Timer2;

    // "Grid Cells"
    QPushButton* Command1;    // Text Color
    QPushButton* Command6;    // Back Color
    QPushButton* Command2;    // Image
    QLabel* Label4;
    QComboBox* Combo2;        // font size
    QCheckBox* Check1;        // Retain Info On Exit
    QFrame* Picture2;         // the viewport
    QWidget* Picture3;        // the canvas moved by the scroll bars
    vb::FlexGrid* Grid1;
    QPlainTextEdit* Text1;    // the cell editor floating over the current cell
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QLabel* Label1;
    QPushButton* cmdRowMinus;
    QPushButton* cmdRowPlus;
    QLabel* Label14;          // data rows
    QLabel* Label2;
    QPushButton* cmdColMinus;
    QPushButton* cmdColPlus;
    QLabel* Label15;          // data columns

    // "Table Settings"
    QLabel* Label11;
    QLineEdit* Text9;         // title
    QLabel* Label3;
    QComboBox* Combo1;        // alignment
    QLabel* Label5;
    QComboBox* Combo8;        // border size
    QLabel* Label6;
    QComboBox* Combo3;        // border colour
    QPushButton* Command5;    // Set Color (border)
    QLabel* Label7;
    QComboBox* Combo10;       // cell padding
    QLabel* Label8;
    QComboBox* Combo9;        // cell spacing
    QLabel* Label9;
    QComboBox* Combo4;        // frame
    QLabel* Label13;
    QComboBox* Combo6;        // rules
    QLabel* Label12;
    QComboBox* Combo5;        // text alignment
    QLabel* Label10;
    QComboBox* Combo7;        // text vertical alignment
    QCheckBox* Check2;        // Transparent Cell Backgrounds
    QCheckBox* Check4;        // Text Color
    QCheckBox* Check3;        // Percentage Width
    QComboBox* Combo11;       // table width in percent
    QCheckBox* chkRowHeight;  // Include Cell Height Information
    QGroupBox* Frame1;        // WebTV
    QLabel* Label17;
    QComboBox* txtTVAngle;
    QLabel* Label18;
    QComboBox* txtTVColor;
    QPushButton* Command7;    // Set Color (gradient)
    QLabel* Label19;
    QComboBox* cboTVTrans;

    // Picture names per cell, [row][column], the data cells from 1; empty for no picture.
    // Always as large as the grid.
    QList<QStringList> CellImagePaths;
    QList<QStringList> CellImageScratch;
    // Not 0 while a press in the grid sets the font-size list from the pressed cell.
    int SyncingCellControls = 0;
    // The colour dialog's colour, offered when it opens again.
    long long CommonDialog1Color = 0;

    // ---- Handlers ----
    void Form_Load();
    void Grid1_MouseDown(int button, int shift, int x, int y);
    void Grid1_MouseUp(int button, int shift, int x, int y);
    void Grid1_Click();
    void Text1_Change();
    void Timer2_Timer();
    void HScroll1_Change();
    void HScroll1_Scroll() { HScroll1_Change(); }
    void VScroll1_Change();
    void VScroll1_Scroll() { VScroll1_Change(); }
    void cmdRowPlus_Click();
    void cmdRowMinus_Click();
    void cmdColPlus_Click();
    void cmdColMinus_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command6_Click();
    void Command2_Click();
    void Check2_Click();
    void Check4_Click();
    void TabStrip1_Click();
    void Command3_Click();    // OK
    void Command4_Click();    // Cancel
    void Command5_Click();
    void Command7_Click();

protected:
    void reject() override;                    // Esc is Cancel
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGridPage();
    void buildSettingsPage();
    QString imageAt(int row, int col) const;
    void resizeImageArrays(int rows, int cols, bool keep);
    void placeEditor();
    void updateScrollRanges();
    void updateCanvas();
    void setEditorFontSize(double points);
    void setEditorColors(long long foreColor, long long backColor);
    std::optional<long long> pickColor();
    void focusDocument();
    void Unload();

    MarkupHost& m_host;
    bool m_unloaded = false;
    bool m_limiting = false;      // the editor is being cut back to its limit
    bool m_loadingCell = false;   // the editor takes a cell's text, however long it is
    qsizetype m_editorLength = 0; // the editor's length after the last change taken
};

// The Table Builder now loaded (shown, or hidden with its table kept), or null.
Form1* TableBuilderInstance();
// Opens the Table Builder modally: the retained one when there is one, else a new one.
void ShowTableBuilder(MarkupHost& host);
// The delimited table importer's hand-off: loads the Table Builder (keeping a retained one
// and its settings), fills its grid with the lines and their cells, and shows it modally.
// 'columns' is the number of cells of the widest line.
void ShowTableBuilderWithCells(MarkupHost& host, const QList<QStringList>& lines, int columns);
