/*
 * Runs both frame wizards in one class, oriented by the subclass. Next checks the band count and
 * swaps the count page for the layout page, where each band is a grid whose rows or columns are
 * its frames; + and − change their number and share the grid's length evenly. Pressing a frame
 * loads the panel, whose handlers write every edit into the inherited FrameTable at SelectedCell
 * and SelectedBand. Finish turns the table and the grids' counts into markup for the host.
 */
#include "wizards/FrameWizard.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Settings.h"
#include "wizards/WizardSupport.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <string>

namespace {

// Designed sizes in twips.
constexpr int kColumnGridWidth = 975, kColumnGridHeight = 3375;
constexpr int kRowGridWidth = 4575, kRowGridHeight = 855;

int px(int twips)
{
    // Integer division, so any part of a pixel left over is dropped.
    return twips / kWizardTwipsPerPixel;
}

// Whole twips, halves to the even number.
int roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2287.5
    // becomes 2288 and 1687.5 becomes 1688.
    return int(std::nearbyint(value));
}

} // namespace

FrameWizard::FrameWizard(MarkupHost& host, FrameOrientation o, const char* objectName, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), FrameTable(InitialFrameTable(o)), orientation(o), m_host(host)
{
    const bool cols = o == FrameOrientation::ColumnsFirst;
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("Frame Wizard"));

    // The count page.
    Stepper[0] = Named(new QWidget(this), "Stepper0");
    Label1 = Named(new QLabel(cols ? QStringLiteral("Number Of Columns (1 - 4)")
                                   : QStringLiteral("Number Of Rows (1 - 4)"), Stepper[0]), "Label1");
    Text1 = Named(new QLineEdit(Stepper[0]), "Text1");
    Text1->setMaximumWidth(px(1215));
    {
        auto* v = new QVBoxLayout(Stepper[0]);
        v->addStretch(1);
        v->addWidget(Label1, 0, Qt::AlignHCenter);
        v->addWidget(Text1, 0, Qt::AlignHCenter);
        v->addStretch(2);
    }

    // The layout page, hidden until the count is accepted.
    Stepper[1] = Named(new QWidget(this), "Stepper1");
    // Every band's grid, caption and buttons are made here, all hidden; acceptCount shows only the
    // bands the count asks for.
    for (int b = 0; b < kFrameBands; ++b) {
        Row1[b] = RowGrid(Stepper[1], ("Row1_" + std::to_string(b)).c_str(), 1, 1);
        Row1[b]->horizontalHeader()->hide();
        Row1[b]->verticalHeader()->hide();
        Row1[b]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Row1[b]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Row1[b]->setFixedSize(px(cols ? kColumnGridWidth : kRowGridWidth),
                              px(cols ? kColumnGridHeight : kRowGridHeight));
        // The band index is captured, so one handler serves all the grids and learns which was
        // pressed.
        connect(Row1[b], &vb::FlexGrid::MouseDown, this, [this, b] { Row1_MouseDown(b); });
        LabelRow[b] = new QLabel((cols ? QStringLiteral("Column ") : QStringLiteral("Row ")) + QString::number(b + 1),
                                 Stepper[1]);
        LabelRow[b]->setObjectName(QStringLiteral("LabelRow_%1").arg(b));
        cmdMinus[b] = new QPushButton(QStringLiteral("-"), Stepper[1]);
        cmdMinus[b]->setObjectName(QStringLiteral("cmdMinus_%1").arg(b));
        m_plus[b] = new QPushButton(QStringLiteral("+"), Stepper[1]);
        m_plus[b]->setObjectName(QStringLiteral("%1_%2").arg(cols ? "cndPlus" : "cmdPlus").arg(b));
        connect(cmdMinus[b], &QPushButton::clicked, this, [this, b] { cmdMinus_Click(b); });
        connect(m_plus[b], &QPushButton::clicked, this, [this, b] { plus_Click(b); });
        for (QWidget* w : bandWidgets(b))
            w->hide();
    }
    // Both builders call buildPanel, so the panel's boxes and buttons exist only after this point.
    if (cols)
        buildColumnsFirst();
    else
        buildRowsFirst();
    Stepper[1]->hide();

    // The columns wizard's buttons carry no & accelerator; the rows wizard's answer to Alt+C and
    // Alt+N.
    Command2 = Named(new QPushButton(cols ? QStringLiteral("Cancel") : QStringLiteral("&Cancel"), this), "Command2");
    Command1 = Named(new QPushButton(cols ? QStringLiteral("Next") : QStringLiteral("&Next"), this), "Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Stepper[0], 1);
    main->addWidget(Stepper[1], 1);
    main->addLayout(buttons);

    // Connected only now, after the builders above have created these widgets.
    connect(txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });
    connect(txtSource, &QLineEdit::textChanged, this, [this] { txtSource_Change(); });
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { txtWidth_Change(); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { txtHeight_Change(); });
    connect(chkScrollbars, &QCheckBox::toggled, this, [this] { chkScrollbars_Click(); });
    connect(chkBorder, &QCheckBox::toggled, this, [this] { chkBorder_Click(); });
    connect(chkResize, &QCheckBox::toggled, this, [this] { chkResize_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // The filter sees mouse presses in these boxes, so eventFilter can record the one last
    // clicked.
    for (QLineEdit* box : {txtName, txtSource, txtWidth, txtHeight})
        box->installEventFilter(this);

    // Sized for the fuller of the two pages: the layout page with every band and the panel.
    QList<QWidget*> layoutPage = {Stepper[1], picControl};
    for (int b = 0; b < kFrameBands; ++b)
        for (QWidget* w : bandWidgets(b))
            layoutPage << w;
    // The count page is hidden and the layout page, with every band and the panel, shown only
    // while the size is taken.
    Stepper[0]->setVisible(false);
    for (QWidget* w : layoutPage)
        w->setVisible(true);
    for (QLayout* l : findChildren<QLayout*>())
        l->invalidate(); // a window not yet shown keeps its old measures otherwise
    FixDesignedSize(this, 6570, 5520);
    // Everything shown for the measurement is hidden again and the count page restored, so the
    // wizard opens on its first step.
    for (QWidget* w : layoutPage)
        w->setVisible(false);
    Stepper[0]->setVisible(true);
    // Form_Load runs here, so the main window is disabled from construction, not from when the
    // wizard is shown.
    Form_Load();
}

FrameWizard::~FrameWizard()
{
    // A wizard destroyed without Cancel, Finish or done still enables the main window again;
    // Form_Unload's flag keeps this to once.
    Form_Unload();
}

std::array<QWidget*, 4> FrameWizard::bandWidgets(int band) const
{
    return {Row1[band], LabelRow[band], cmdMinus[band], m_plus[band]};
}

QWidget* FrameWizard::buildPanel(bool threeColumns)
{
    picControl = Named(new QWidget(Stepper[1]), "picControl");
    txtName = Named(new QLineEdit(picControl), "txtName");
    txtSource = Named(new QLineEdit(picControl), "txtSource");
    Command3 = Named(new QPushButton(QStringLiteral("Find"), picControl), "Command3");
    txtWidth = Named(new QLineEdit(picControl), "txtWidth");
    txtHeight = Named(new QLineEdit(picControl), "txtHeight");
    chkScrollbars = Named(new QCheckBox(QStringLiteral("Scrollbars"), picControl), "chkScrollbars");
    chkBorder = Named(new QCheckBox(QStringLiteral("Frame Border"), picControl), "chkBorder");
    chkResize = Named(new QCheckBox(QStringLiteral("Resizable"), picControl), "chkResize");
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), picControl); };

    // Find is kept no taller than a line edit, so it lines up with the boxes around it.
    Command3->setMaximumHeight(txtSource->sizeHint().height());
    // Columns first puts the panel in one narrow column beside the bands; rows first lays it out
    // in three columns under them.
    if (!threeColumns) {
        auto* v = new QVBoxLayout(picControl);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(label("Frame Name"));
        v->addWidget(txtName);
        v->addWidget(label("Frame Source"));
        v->addWidget(txtSource);
        v->addWidget(Command3, 0, Qt::AlignRight);
        v->addWidget(label("Frame Width"));
        v->addWidget(txtWidth);
        v->addWidget(label("Frame Height"));
        v->addWidget(txtHeight);
        v->addWidget(chkScrollbars);
        v->addWidget(chkBorder);
        v->addWidget(chkResize);
        v->addStretch(1);
    } else {
        // "Find" beside the caption, so the source box keeps the column's whole width.
        auto* source = new QHBoxLayout;
        source->addWidget(label("Frame Source"), 1);
        source->addWidget(Command3);
        auto* g = new QGridLayout(picControl);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(label("Frame Name"), 0, 0);
        g->addWidget(txtName, 1, 0);
        g->addLayout(source, 2, 0);
        g->addWidget(txtSource, 3, 0);
        g->addWidget(label("Frame Width"), 0, 1);
        g->addWidget(txtWidth, 1, 1);
        g->addWidget(label("Frame Height"), 2, 1);
        g->addWidget(txtHeight, 3, 1);
        g->addWidget(chkScrollbars, 1, 2);
        g->addWidget(chkBorder, 2, 2);
        g->addWidget(chkResize, 3, 2);
        // The name and source column gets three parts of the width, the size and check box columns
        // two each.
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 2);
        g->setColumnStretch(2, 2);
    }
    picControl->hide();
    return picControl;
}

void FrameWizard::buildColumnsFirst()
{
    // Bands stand side by side, each a caption over its grid with − and + stacked below; the panel
    // goes after them at the right.
    auto* h = new QHBoxLayout(Stepper[1]);
    for (int b = 0; b < kFrameBands; ++b) {
        auto* v = new QVBoxLayout;
        v->addWidget(LabelRow[b], 0, Qt::AlignHCenter);
        v->addWidget(Row1[b]);
        for (QPushButton* button : {cmdMinus[b], m_plus[b]}) {
            button->setFixedSize(px(495), px(375));
            v->addWidget(button, 0, Qt::AlignHCenter);
        }
        v->addStretch(1);
        h->addLayout(v);
    }
    h->addStretch(1);
    QWidget* panel = buildPanel(false);
    panel->setFixedWidth(px(1695));
    h->addWidget(panel);
}

void FrameWizard::buildRowsFirst()
{
    // Bands are stacked, each a caption, its grid and its − and + buttons in one row, with the
    // panel under them all.
    auto* v = new QVBoxLayout(Stepper[1]);
    for (int b = 0; b < kFrameBands; ++b) {
        auto* h = new QHBoxLayout;
        h->addWidget(LabelRow[b]);
        h->addWidget(Row1[b]);
        for (QPushButton* button : {cmdMinus[b], m_plus[b]}) {
            button->setFixedSize(px(375), px(375));
            h->addWidget(button);
        }
        h->addStretch(1);
        v->addLayout(h);
    }
    v->addStretch(1);
    v->addWidget(buildPanel(true));
}

bool FrameWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses are recorded; the event then goes on to QDialog's filter, so the box still
    // handles the press.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == txtName) txtName_Click();
        else if (watched == txtSource) txtSource_Click();
        else if (watched == txtWidth) txtWidth_Click();
        else if (watched == txtHeight) txtHeight_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void FrameWizard::Form_Load()
{
    m_host.SetMainEnabled(false);
    const bool cols = orientation == FrameOrientation::ColumnsFirst;
    // Each grid starts as one cell sized from the designed measures: columns first 1075 wide by
    // 3575 high, rows first 4775 wide by 755 high.
    for (vb::FlexGrid* grid : Row1) {
        if (cols) {
            grid->setRowHeight(0, kColumnGridHeight + 200);
            grid->setColWidth(0, kColumnGridWidth + 100);
        } else {
            grid->setRowHeight(0, kRowGridHeight - 100);
            grid->setColWidth(0, kRowGridWidth + 200);
        }
    }
    // Assigning to the FrameTable base gives the wizard a fresh table for its orientation,
    // discarding any frame data it held.
    static_cast<FrameTable&>(*this) = InitialFrameTable(orientation);
}

void FrameWizard::Form_Unload()
{
    // Cancel, Finish, done and the destructor all call this; the flag makes every call after the
    // first do nothing, so the main window is enabled and the focus moved only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_host.SetMainEnabled(true);
    // Disabling the main window took the focus from the document: it goes back there.
    FocusActiveEditor(m_host);
}

void FrameWizard::done(int result)
{
    // Escape and the close box unload it before it goes, as Cancel does.
    Form_Unload();
    QDialog::done(result);
}

void FrameWizard::showSelectedFrame()
{
    // Only the frame that the panel edits is highlighted.
    for (int b = 0; b < kFrameBands; ++b)
        if (b != SelectedBand || picControl->isHidden())
            Row1[b]->clearSelection();
}

int FrameWizard::CellCount(int band) const
{
    return orientation == FrameOrientation::ColumnsFirst ? Row1[band]->Rows() : Row1[band]->Cols();
}

Frameset FrameWizard::frameset() const
{
    Frameset f;
    f.orientation = orientation;
    // The counts of all bands are copied, used or not, with LastBand beside them.
    f.lastBand = LastBand;
    for (int b = 0; b < kFrameBands; ++b)
        f.cellCounts[b] = CellCount(b);
    f.table = *this;
    return f;
}

QLineEdit* FrameWizard::bandSizeBox() const
{
    // Columns first, a band is a column, so the width box sizes the whole band; rows first, the
    // height box does.
    return orientation == FrameOrientation::ColumnsFirst ? txtWidth : txtHeight;
}

QLineEdit* FrameWizard::cellSizeBox() const
{
    return orientation == FrameOrientation::ColumnsFirst ? txtHeight : txtWidth;
}

void FrameWizard::Command1_Click()
{
    // The count page is hidden only by acceptCount, so its state tells whether Next is on the
    // first step or is now Finish.
    if (!Stepper[0]->isHidden())
        acceptCount();
    else
        writeFrameset();
}

void FrameWizard::Command2_Click()
{
    Form_Unload();
    close();
}

void FrameWizard::acceptCount()
{
    // Whole numbers only: a fraction would write one count of bands while showing another.
    const double v = vb::Val(Text1->text());
    // The count must be a whole number from 1 to kFrameBands: "2.5" and "0" are refused and the
    // count page stays.
    if (v < 1 || v > kFrameBands || v != std::floor(v)) {
        vb::MsgBox(QStringLiteral("Invalid Value"));
        return;
    }
    // The first frame pressed puts the focus in the name box.
    LastBox = txtName;
    Stepper[0]->hide();
    Stepper[1]->show();
    // Zero-based, so a count of 3 gives LastBand 2 and shows bands 0 to 2; the other bands stay
    // hidden.
    LastBand = int(v) - 1;
    for (int b = 0; b <= LastBand; ++b) {
        // Every cell a band can hold, not just the one its grid shows, gets the band's even share
        // and a cell size of 100%, so a frame added later already holds the band's size.
        for (int c = 0; c < kFrameCells; ++c) {
            BandSize(*this, orientation, c, b) = EvenShare(LastBand + 1);
            CellSize(*this, orientation, c, b) = QStringLiteral("100%");
        }
        for (QWidget* w : bandWidgets(b))
            w->show();
    }
    Command1->setText(QStringLiteral("Finish"));
    // The count box is gone: the focus goes to Finish, not on to Cancel, so the next Enter
    // finishes rather than throwing the layout away.
    Command1->setFocus();
    showSelectedFrame();
}

void FrameWizard::writeFrameset()
{
    const QString text = FramesetMarkup(frameset());
    m_host.PortableColor(text);
    Form_Unload();
    close();
}

void FrameWizard::Row1_MouseDown(int index)
{
    if (index < 0 || index >= kFrameBands)
        return;
    // The grid's current row, or column for rows first, is selected before any box is loaded: each
    // change to a box runs its handler, which writes into the selected frame, so the new frame
    // must already be selected or the previous one would take its values.
    SelectedCell = orientation == FrameOrientation::ColumnsFirst ? Row1[index]->Row() : Row1[index]->Col();
    SelectedBand = index;
    picControl->show();
    const int c = SelectedCell, b = SelectedBand;
    // Only a box whose text or state differs counts as an edit, as typing there would.
    const auto load = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    load(txtName, FrameNames[c][b]);
    load(txtSource, FrameSources[c][b]);
    // The band size box shows the size the band is written with (its cell 0), so that a
    // size typed for the band is never replaced by an older copy held by a cell that was
    // added after it.
    const QString band = BandSize(*this, orientation, 0, b);
    const QString cell = CellSize(*this, orientation, c, b);
    load(txtWidth, bandSizeBox() == txtWidth ? band : cell);
    load(txtHeight, bandSizeBox() == txtHeight ? band : cell);
    // setChecked runs the toggle handler only when the state changes, and then it writes back the
    // value just read.
    chkResize->setChecked(FrameResize[c][b] == 1);
    chkScrollbars->setChecked(FrameScrolling[c][b] == 1);
    chkBorder->setChecked(FrameBorder[c][b] == 1);
    showSelectedFrame();
    // The focus returns to the box last clicked, or to the name box after the count is accepted.
    if (LastBox)
        LastBox->setFocus();
}

void FrameWizard::txtName_Change()
{
    // Writes into whichever frame Row1_MouseDown last selected; before any selection that is cell
    // 0 of band 0.
    FrameNames[SelectedCell][SelectedBand] = txtName->text();
}

void FrameWizard::txtSource_Change()
{
    FrameSources[SelectedCell][SelectedBand] = txtSource->text();
}

void FrameWizard::txtWidth_Change()
{
    if (bandSizeBox() == txtWidth) {
        // The band's size is copied into every cell the band now has, e.g. cells 0 to 2 of a
        // three-frame band; cells beyond stay as they were.
        for (int c = 0; c < CellCount(SelectedBand); ++c)
            FrameWidths[c][SelectedBand] = txtWidth->text();
    } else {
        FrameWidths[SelectedCell][SelectedBand] = txtWidth->text();
    }
}

void FrameWizard::txtHeight_Change()
{
    if (bandSizeBox() == txtHeight) {
        // As with the width: the band size goes to each present cell, a cell size to the selected
        // frame only.
        for (int c = 0; c < CellCount(SelectedBand); ++c)
            FrameHeights[c][SelectedBand] = txtHeight->text();
    } else {
        FrameHeights[SelectedCell][SelectedBand] = txtHeight->text();
    }
}

void FrameWizard::chkScrollbars_Click()
{
    FrameScrolling[SelectedCell][SelectedBand] = chkScrollbars->isChecked() ? 1 : 0;
}

void FrameWizard::chkBorder_Click()
{
    FrameBorder[SelectedCell][SelectedBand] = chkBorder->isChecked() ? 1 : 0;
}

void FrameWizard::chkResize_Click()
{
    FrameResize[SelectedCell][SelectedBand] = chkResize->isChecked() ? 1 : 0;
}

void FrameWizard::Command3_Click()
{
    PickWebsiteFileInto(m_host, txtSource);
}

void FrameWizard::setCellCount(int band, int n)
{
    if (orientation == FrameOrientation::ColumnsFirst)
        Row1[band]->setRows(n);
    else
        Row1[band]->setCols(n);
}

void FrameWizard::respread(int band)
{
    // Example, rows first with 2 frames: each column is set to 4575 / 2 = 2287.5, rounded to 2288
    // twips, not to the wider one-cell size Form_Load gave.
    const int n = CellCount(band);
    const bool cols = orientation == FrameOrientation::ColumnsFirst;
    const double size = cols ? kColumnGridHeight : kRowGridWidth;
    for (int c = 0; c < n; ++c) {
        if (cols)
            Row1[band]->setRowHeight(c, roundHalfEven(size / n));
        else
            Row1[band]->setColWidth(c, roundHalfEven(size / n));
        // Each present frame's cell size is reset to an even share of n, so a resize discards cell
        // sizes typed for the band's frames.
        CellSize(*this, orientation, c, band) = EvenShare(n);
    }
}

void FrameWizard::plus_Click(int index)
{
    // No more than kFrameCells frames per band; at the cap, + does nothing.
    if (index < 0 || index >= kFrameBands || CellCount(index) >= kFrameCells)
        return;
    setCellCount(index, CellCount(index) + 1);
    respread(index);
    // The grid changed under the selection, so the panel is hidden and a frame must be pressed
    // again before editing.
    picControl->hide();
    showSelectedFrame();
}

void FrameWizard::cmdMinus_Click(int index)
{
    if (index < 0 || index >= kFrameBands)
        return;
    // A band keeps at least one frame; at one, − only hides the panel.
    if (CellCount(index) > 1) {
        // A removed frame's name, source and flags stay in the table and return if the frame is
        // added back; only its size is reset by respread.
        setCellCount(index, CellCount(index) - 1);
        respread(index);
    }
    picControl->hide();
    showSelectedFrame();
}

FormWizard2::FormWizard2(MarkupHost& host, QWidget* parent)
    : FrameWizard(host, FrameOrientation::ColumnsFirst, "FormWizard2", parent)
{
}

FormWizard3::FormWizard3(MarkupHost& host, QWidget* parent)
    : FrameWizard(host, FrameOrientation::RowsFirst, "FormWizard3", parent)
{
}
