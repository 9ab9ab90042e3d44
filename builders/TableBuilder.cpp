// The Table Builder's window, its settings page, OK and Cancel, and the one instance the
// menus and the importer share. Editing the grid is in TableBuilder_cells.cpp.
#include "builders/TableBuilder.h"

#include "builders/BuilderDialog.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The twips-to-pixels ratio used for every size on both pages.
constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel: 1575 twips give 105 pixels and 1455 give 97.
int px(int twips) { return qRound(twips / double(kTwipsPerPixel)); }

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, a focused button does not become the default that Enter presses.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const char* name, const QString& caption, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// An editable combo box of the settings page: the user picks an entry or types any text,
// and the text is written as it stands.
QComboBox* settingsCombo(const char* name, const QStringList& entries, const QString& start, QWidget* parent)
{
    // Every settings combo is at least 105 pixels wide, so the two columns line up.
    QComboBox* c = BuilderCombo(parent, QLatin1String(name), entries, start);
    c->setMinimumWidth(px(1575));
    return c;
}

QStringList numbers(int from, int to, int step)
{
    QStringList list;
    // The upper bound is included when the step reaches it: numbers(-90, 90, 10) gives 19 entries,
    // from -90 to 90.
    for (int n = from; n <= to; n += step)
        list << QString::number(n);
    return list;
}

} // namespace

// The customised hints keep only the title and the close button on the window frame.
Form1::Form1(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("The Table Builder"));

    // A bare tab bar rather than a tab widget, so TabStrip1_Click shows and hides the two page
    // widgets itself.
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Grid Cells"));
    TabStrip1->addTab(QStringLiteral("Table Settings"));
    TabStrip1->setDrawBase(false);
    Command3 = button("Command3", QStringLiteral("&OK"), this);
    Command4 = button("Command4", QStringLiteral("&Cancel"), this);
    for (QPushButton* b : {Command3, Command4})
        b->setMinimumWidth(px(1455));

    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture5 = new QWidget(this);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    // Both pages must be built before the connections below, which use Command5, Command7, Check2
    // and Check4 from the settings page.
    buildGridPage();
    buildSettingsPage();

    auto* pages = new QFrame(this);
    pages->setFrameShape(QFrame::StyledPanel);
    auto* pageLayout = new QVBoxLayout(pages);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    pageLayout->addWidget(Picture4);
    pageLayout->addWidget(Picture5);
    // The settings page starts hidden, to match tab 0, "Grid Cells", being current.
    Picture5->hide();

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(TabStrip1, 0, Qt::AlignBottom);
    top->addSpacing(16);
    top->addWidget(Command3);
    top->addWidget(Command4);
    top->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 8);
    outer->setSpacing(0);
    outer->addLayout(top);
    outer->addSpacing(4);
    outer->addWidget(pages);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Fires every 200 ms once the timer is started at the end of construction.
    Timer2->setInterval(200);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    // A tick set from code acts as a click does.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check4, &QCheckBox::toggled, this, [this] { Check4_Click(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    // Form_Load runs after the connections and fills the grid before the page sizes are measured.
    Form_Load();
    // Both pages take the room of the larger one, so switching pages never clips either.
    const QSize page = Picture4->sizeHint().expandedTo(Picture5->sizeHint());
    Picture4->setMinimumSize(page);
    Picture5->setMinimumSize(page);
    // The window is fixed at the size the two equal pages need.
    setFixedSize(sizeHint());
    // The timer starts only after the layout is fixed, and Unload and closeEvent stop it.
    Timer2->start();
}

void Form1::buildSettingsPage()
{
    QWidget* p = Picture5;
    Label11 = label("Label11", QStringLiteral("Table Title"), p);
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);
    Text9 = new QLineEdit(p);
    Text9->setObjectName(QStringLiteral("Text9"));

    const QStringList aligns = {"LEFT", "CENTER", "RIGHT"};
    // Padding and spacing share 15 entries: 0 to 10, then 20, 30, 50 and 100.
    const QStringList spacings = numbers(0, 10, 1) + QStringList{"20", "30", "50", "100"};
    QStringList percents;
    // Twelve entries, from 10% to 120%.
    for (int n = 10; n <= 120; n += 10)
        percents << QString::number(n) + QLatin1Char('%');

    Label3 = label("Label3", QStringLiteral("Alignment"), p);
    Combo1 = settingsCombo("Combo1", aligns, QString(), p);
    Label5 = label("Label5", QStringLiteral("Border Size"), p);
    Combo8 = settingsCombo("Combo8", numbers(0, 9, 1), QString(), p);
    Label6 = label("Label6", QStringLiteral("Border Color"), p);
    Combo3 = settingsCombo("Combo3", HtmlColorNames(), QString(), p);
    Command5 = button("Command5", QStringLiteral("Set Color"), p);
    Label7 = label("Label7", QStringLiteral("Cell Padding"), p);
    // Padding starts at 3 and spacing at 2. The combos are editable, so any text typed in is
    // written as it stands.
    Combo10 = settingsCombo("Combo10", spacings, QStringLiteral("3"), p);
    Label8 = label("Label8", QStringLiteral("Cell Spacing"), p);
    Combo9 = settingsCombo("Combo9", spacings, QStringLiteral("2"), p);
    Label9 = label("Label9", QStringLiteral("Frame"), p);
    Combo4 = settingsCombo("Combo4", {"VOID", "ABOVE", "BELOW", "HSIDES", "LHS", "RHS", "VSIDES", "BOX", "BORDER"},
                           QString(), p);
    Label13 = label("Label13", QStringLiteral("Rules"), p);
    Combo6 = settingsCombo("Combo6", {"NONE", "GROUPS", "ROWS", "COLS", "ALL"}, QString(), p);
    Label12 = label("Label12", QStringLiteral("Text Alignment"), p);
    Combo5 = settingsCombo("Combo5", aligns, QStringLiteral("LEFT"), p);
    Label10 = label("Label10", QStringLiteral("Text Vertical Alignment"), p);
    Combo7 = settingsCombo("Combo7", {"TOP", "MIDDLE", "BOTTOM", "BASELINE"}, QStringLiteral("TOP"), p);

    Check2 = new QCheckBox(QStringLiteral("Transparent Cell Backgrounds"), p);
    Check2->setObjectName(QStringLiteral("Check2"));
    // Checked before the toggled signal is connected, so this tick calls nothing, and Form_Load
    // applies it by calling Check2_Click itself.
    Check2->setChecked(true);
    Check4 = new QCheckBox(QStringLiteral("Text Color"), p);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check3 = new QCheckBox(QStringLiteral("Percentage Width"), p);
    Check3->setObjectName(QStringLiteral("Check3"));
    Combo11 = settingsCombo("Combo11", percents, QStringLiteral("100%"), p);
    chkRowHeight = new QCheckBox(QStringLiteral("Include Cell Height Information"), p);
    chkRowHeight->setObjectName(QStringLiteral("chkRowHeight"));

    Frame1 = new QGroupBox(QStringLiteral("WebTV"), p);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label17 = label("Label17", QStringLiteral("Gradient Angle"), Frame1);
    // Angles from -90 to 90 in steps of 10.
    txtTVAngle = settingsCombo("txtTVAngle", numbers(-90, 90, 10), QString(), Frame1);
    Label18 = label("Label18", QStringLiteral("Gradient Color"), Frame1);
    // Starts empty and is filled by typing or by its Set Color button.
    txtTVColor = settingsCombo("txtTVColor", {}, QString(), Frame1);
    Command7 = button("Command7", QStringLiteral("Set Color"), Frame1);
    Label19 = label("Label19", QStringLiteral("Transparency"), Frame1);
    cboTVTrans = settingsCombo("cboTVTrans", numbers(0, 100, 10), QString(), Frame1);
    auto* tv = new QGridLayout(Frame1);
    tv->addWidget(Label17, 0, 0);
    tv->addWidget(txtTVAngle, 0, 1);
    tv->addWidget(Label18, 1, 0);
    tv->addWidget(txtTVColor, 1, 1);
    tv->addWidget(Command7, 1, 2);
    tv->addWidget(Label19, 2, 0);
    tv->addWidget(cboTVTrans, 2, 1);

    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    g->addWidget(Label11, 0, 0);
    g->addWidget(Text9, 0, 1, 1, 2);
    // The left column's label/combo pairs fill rows 1 to 5 in this order.
    const struct { QLabel* l; QComboBox* c; } left[] = {
        {Label3, Combo1}, {Label5, Combo8}, {Label6, Combo3}, {Label7, Combo10}, {Label8, Combo9}};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(left[i].l, i + 1, 0);
        g->addWidget(left[i].c, i + 1, 1);
    }
    // Row 3 holds the border-colour pair, so the button sits beside Combo3.
    g->addWidget(Command5, 3, 2);
    // The WebTV group spans rows 6 to 9 under the left column.
    g->addWidget(Frame1, 6, 0, 4, 3, Qt::AlignTop);
    // The empty column 3 is a 24-pixel gap between the two halves.
    g->setColumnMinimumWidth(3, 24);
    const struct { QLabel* l; QComboBox* c; } right[] = {
        {Label9, Combo4}, {Label13, Combo6}, {Label12, Combo5}, {Label10, Combo7}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(right[i].l, i + 1, 4);
        g->addWidget(right[i].c, i + 1, 5);
    }
    g->addWidget(Check2, 5, 4, 1, 2);
    g->addWidget(Check4, 6, 4, 1, 2);
    g->addWidget(Check3, 7, 4);
    g->addWidget(Combo11, 7, 5);
    g->addWidget(chkRowHeight, 8, 4, 1, 2);
    // The stretching last row and column keep the grid packed at the top left.
    g->setRowStretch(9, 1);
    g->setColumnStretch(6, 1);
}

// ---- Load, pages, OK and Cancel --------------------------------------------------------

void Form1::Form_Load()
{
    Combo2->setCurrentIndex(2); // "12": sets the editor's and the current cell's size
    updateCanvas();
    updateScrollRanges();
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    // Places the window at the top-left of its parent or of the screen.
    move(0, 0);
    Grid1->move(0, 0);
    Picture3->move(0, 0);
    Grid1->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    Grid1->setColWidth(0, 500);
    Grid1->setColWidth(1, 1900);
    Grid1->setColWidth(2, 1900);
    // The editing box takes the current column's width in pixels.
    Text1->resize(px(Grid1->ColWidth(Grid1->Col())), Text1->height());
    resizeImageArrays(Grid1->Rows(), Grid1->Cols(), false);
    // Check2 was ticked before its signal was connected, so its effect is applied here.
    Check2_Click();
    updateCanvas();
}

void Form1::TabStrip1_Click()
{
    // Tab 0 shows the grid page and tab 1 the settings page.
    const bool first = TabStrip1->currentIndex() == 0;
    Picture4->setVisible(first);
    Picture5->setVisible(!first);
}

void Form1::Hidden()
{
    // Re-enables the main window only once this window is actually not visible.
    if (!isVisible())
        m_host.SetMainEnabled(true);
}

void Form1::focusDocument()
{
    if (vb::RichTextBox* editor = m_host.ActiveEditor())
        editor->setFocus();
}

void Form1::Unload()
{
    // The flag makes showTableBuilder delete this instance after the modal show, makes
    // loadTableBuilder replace it, and makes TableBuilderInstance report none.
    m_unloaded = true;
    Timer2->stop();
    hide();
}

void Form1::Command3_Click()
{
    // The settings and cells are read before the current cell is moved.
    const QString block = TableMarkup(readSettings(), readGrid());
    // The walk over the cells leaves the last data cell current.
    Grid1->setRow(Grid1->Rows() - 1);
    Grid1->setCol(Grid1->Cols() - 1);
    // The main window is re-enabled before this one is hidden or unloaded.
    m_host.SetMainEnabled(true);
    // When Check1 is ticked, the window is only hidden and keeps its contents for the next show.
    // Otherwise it is unloaded.
    if (Check1->isChecked()) {
        hide();
        focusDocument();
    } else {
        Unload();
    }
    // The table markup reaches the host after this window has gone.
    m_host.PortableColor(block);
}

void Form1::Command4_Click()
{
    m_host.SetMainEnabled(true);
    // Follows the same hide-or-unload choice as OK, but inserts nothing.
    if (Check1->isChecked()) {
        hide();
        Hidden();
    } else {
        Unload();
    }
    // Focus goes back to the active document in either case.
    focusDocument();
}

void Form1::reject()
{
    // Escape and other rejects go through Cancel, so they follow its hide-or-unload choice.
    Command4_Click();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the window by any other means than OK or Cancel drops the table.
    if (!m_unloaded && isVisible()) {
        m_host.SetMainEnabled(true);
        m_unloaded = true;
        Timer2->stop();
    }
    // The close is always accepted. The check above only skips the bookkeeping when OK or Cancel
    // already did it.
    event->accept();
}

std::optional<long long> Form1::pickColor()
{
    // The colour dialog opens on the last colour chosen, which both Set Color buttons share.
    const std::optional<QColor> c = vb::dialogs().chooseColor(vb::FromVbColor(CommonDialog1Color));
    // A cancelled dialog or an invalid colour returns nothing and leaves the remembered colour
    // unchanged.
    if (!c || !c->isValid())
        return std::nullopt;
    CommonDialog1Color = vb::ToVbColor(*c);
    return CommonDialog1Color;
}

void Form1::Command5_Click()
{
    // The picked colour replaces the combo's text as HTML hex.
    if (const std::optional<long long> c = pickColor())
        Combo3->setEditText(ColorToHtmlHex(*c));
}

void Form1::Command7_Click()
{
    if (const std::optional<long long> c = pickColor())
        txtTVColor->setEditText(ColorToHtmlHex(*c));
}

TableSettings Form1::readSettings() const
{
    TableSettings t;
    // Every setting is read as the text shown, whether it was picked from the list or typed.
    t.title = Text9->text();
    t.align = Combo1->currentText();
    t.border = Combo8->currentText();
    t.borderColor = Combo3->currentText();
    t.cellPadding = Combo10->currentText();
    t.cellSpacing = Combo9->currentText();
    t.frame = Combo4->currentText();
    t.rules = Combo6->currentText();
    t.textAlign = Combo5->currentText();
    t.textVAlign = Combo7->currentText();
    t.gradientAngle = txtTVAngle->currentText();
    t.gradientColor = txtTVColor->currentText();
    t.transparency = cboTVTrans->currentText();
    t.tableWidth = Combo11->currentText();
    t.transparentBackgrounds = Check2->isChecked();
    // The cells' text colours are written while the "Text Color" button is enabled.
    t.textColor = Command1->isEnabledTo(this);
    t.percentageWidth = Check3->isChecked();
    t.cellHeights = chkRowHeight->isChecked();
    return t;
}

TableGrid Form1::readGrid() const
{
    TableGrid g;
    // Row 0 and column 0 are skipped. A 3×3 grid yields 2 column widths, 2 row heights and 2 rows
    // of 2 cells.
    const int rows = Grid1->Rows();
    const int cols = Grid1->Cols();
    for (int c = 1; c < cols; ++c)
        g.colWidths << Grid1->ColWidth(c);
    g.cells.reserve(rows - 1);
    for (int r = 1; r < rows; ++r) {
        g.rowHeights << Grid1->RowHeight(r);
        QList<TableCell> row;
        row.reserve(cols - 1);
        for (int c = 1; c < cols; ++c) {
            TableCell cell;
            cell.text = Grid1->TextMatrix(r, c);
            cell.textColor = ColorToHtmlHex(Grid1->CellForeColorAt(r, c));
            // The back colour is set only when the cell has one, and otherwise keeps TableCell's
            // default.
            if (const std::optional<long long> back = Grid1->CellBackColorValueAt(r, c))
                cell.backColor = ColorToHtmlHex(*back);
            cell.fontSize = Grid1->CellFontSizeAt(r, c);
            // Each cell also carries the image recorded for its position.
            cell.image = imageAt(r, c);
            row << cell;
        }
        g.cells << row;
    }
    return g;
}

// ---- The one instance ------------------------------------------------------------------

namespace {

QPointer<Form1>& instance()
{
    // A function-local QPointer, which becomes null once the form is deleted by any path.
    static QPointer<Form1> form;
    return form;
}

// The loaded Table Builder, or a new one for this host. It has no owner window, and it
// goes with the main window it inserts into.
Form1& loadTableBuilder(MarkupHost& host)
{
    QPointer<Form1>& form = instance();
    // An unloaded instance, or one built for a different host, is deleted and replaced by a new
    // one.
    if (form && (form->isUnloaded() || &form->host() != &host))
        delete form.data();
    if (!form) {
        form = new Form1(host);
        if (QWidget* main = host.MainWidget())
            QObject::connect(main, &QObject::destroyed, form.data(), [f = form.data()] { delete f; });
    }
    return *form;
}

void showTableBuilder(Form1& form)
{
    // The guard notices if the form is deleted during the modal loop, for example when the main
    // window closes.
    QPointer<Form1> shown(&form);
    vb::ShowModal(&form);
    // Only unloaded forms are deleted. A form hidden by OK or Cancel with Check1 ticked survives
    // for the next show.
    if (shown && shown->isUnloaded())
        delete shown.data();
}

} // namespace

Form1* TableBuilderInstance()
{
    Form1* form = instance();
    // An instance that still exists but has been unloaded is reported as none.
    return form && !form->isUnloaded() ? form : nullptr;
}

void ShowTableBuilder(MarkupHost& host)
{
    showTableBuilder(loadTableBuilder(host));
}

void ShowTableBuilderWithCells(MarkupHost& host, const QList<QStringList>& lines, int columns)
{
    Form1& form = loadTableBuilder(host);
    // The cells are imported before the window is shown, so it opens already filled.
    form.ImportCells(lines, columns);
    showTableBuilder(form);
}
