/*
 * Runs the Form Input dialog, which builds one form control. A table of the eleven kinds drives
 * the constructor, the signal wiring and read: each entry ties an option button member to its
 * caption, its click handler and its FormInputKind. Every kind's property panel sits in the same
 * grid cell. Checking an option calls its handler, which hides all panels and shows that kind's
 * panel, while the identity panel stays visible. OK reads every field into a FormInput, turns it
 * into markup and hands the text to the host.
 */
#include "builders/FormInputDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Divisor for the designed sizes below. For example, a designed 2500 becomes a fixed width of 2500
// / 15 = 166 pixels, since integer division drops the remainder.
constexpr int kTwips = 15;

// The kinds, top to bottom on screen: the option button, its caption, its handler and the
// control it makes.
const struct {
    // Member pointers let one loop create and name the buttons, another connect them, and read map
    // the checked button back to its kind. Entry order is the on-screen order, top to bottom.
    QRadioButton* Form23::*button;
    const char* name;
    const char* caption;
    void (Form23::*click)();
    // The kind that read reports while this entry's button is checked.
    FormInputKind kind;
} kKinds[] = {
    {&Form23::Option11, "Option11", "Button", &Form23::Option11_Click, FormInputKind::Button},
    {&Form23::Option1, "Option1", "&Checkbox", &Form23::Option1_Click, FormInputKind::Checkbox},
    {&Form23::Option2, "Option2", "&Hidden", &Form23::Option2_Click, FormInputKind::Hidden},
    {&Form23::Option3, "Option3", "&Image", &Form23::Option3_Click, FormInputKind::Image},
    {&Form23::Option10, "Option10", "&Listbox", &Form23::Option10_Click, FormInputKind::Listbox},
    {&Form23::Option4, "Option4", "&Password", &Form23::Option4_Click, FormInputKind::Password},
    {&Form23::Option5, "Option5", "&Radio", &Form23::Option5_Click, FormInputKind::Radio},
    {&Form23::Option6, "Option6", "R&eset", &Form23::Option6_Click, FormInputKind::Reset},
    {&Form23::Option7, "Option7", "&Submit", &Form23::Option7_Click, FormInputKind::Submit},
    {&Form23::Option8, "Option8", "&Text", &Form23::Option8_Click, FormInputKind::Text},
    {&Form23::Option9, "Option9", "Textbo&x", &Form23::Option9_Click, FormInputKind::Textbox},
};

// A panel of labelled fields, top to bottom.
QFormLayout* formOf(QFrame* p)
{
    // Zero margins keep each panel's fields flush with the other panels in the shared cell.
    // Growing fields take the panel's full width.
    auto* f = new QFormLayout(p);
    f->setContentsMargins(0, 0, 0, 0);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

} // namespace

Form23::Form23(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form23", "Form Input", parent)
{
    // The kinds, in one column inside a rectangle.
    auto* kinds = new QFrame(this);
    kinds->setObjectName("Shape1");
    kinds->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* kindsLayout = new QVBoxLayout(kinds);
    // this->*k.button is a reference to the member, so assigning to it fills Option11, Option1 and
    // the others in table order.
    for (const auto& k : kKinds) {
        QRadioButton*& button = this->*k.button;
        button = new QRadioButton(k.caption, kinds);
        button->setObjectName(k.name);
        kindsLayout->addWidget(button);
    }
    kindsLayout->addStretch(1);
    // Button is checked before the toggled signals are connected below, so no handler runs here.
    // Form_Load shows Button's panel itself.
    Option11->setChecked(true);

    // Identity panel.
    Picture10 = Named(new QFrame(this), "Picture10");
    txtName = Named(new QLineEdit(Picture10), "txtName");
    txtID = Named(new QLineEdit(Picture10), "txtID");
    txtClass = Named(new QLineEdit(Picture10), "txtClass");
    txtTitle = Named(new QLineEdit(Picture10), "txtTitle");
    // Two rows of caption and field pairs: Name and ID, then Class and Title.
    auto* identity = new QGridLayout(Picture10);
    identity->setContentsMargins(0, 0, 0, 0);
    identity->addWidget(new QLabel("Name", Picture10), 0, 0);
    identity->addWidget(txtName, 0, 1);
    identity->addWidget(new QLabel("ID", Picture10), 0, 2);
    identity->addWidget(txtID, 0, 3);
    identity->addWidget(new QLabel("Class", Picture10), 1, 0);
    identity->addWidget(txtClass, 1, 1);
    identity->addWidget(new QLabel("Title", Picture10), 1, 2);
    identity->addWidget(txtTitle, 1, 3);

    // Every property panel goes into cell 0,0 of this grid. They overlap, so visibility alone
    // decides which one is seen.
    auto* panels = new QWidget(this);
    auto* stack = new QGridLayout(panels);
    stack->setContentsMargins(0, 0, 0, 0);

    Picture1 = Named(new QFrame(panels), "Picture1");
    Text2 = Named(new QLineEdit(Picture1), "Text2");
    Check1 = new QCheckBox("Checked", Picture1);
    Check1->setObjectName("Check1");
    QFormLayout* fields = formOf(Picture1);
    fields->addRow("Value", Text2);
    // The empty caption places the check box under the value field, in the field column.
    fields->addRow(QString(), Check1);

    Picture2 = Named(new QFrame(panels), "Picture2");
    Text4 = Named(new QLineEdit(Picture2), "Text4");
    formOf(Picture2)->addRow("Value", Text4);

    Picture3 = Named(new QFrame(panels), "Picture3");
    Combo1 = BuilderCombo(Picture3, "Combo1", {"TOP", "MIDDLE", "BOTTOM"});
    Text6 = Named(new QLineEdit(Picture3), "Text6");
    fields = formOf(Picture3);
    fields->addRow("Alignment", Combo1);
    fields->addRow("Image Source", Text6);

    Picture4 = Named(new QFrame(panels), "Picture4");
    // Sizes run from 1 to 10 and start at 1, the same as FormInput's default listSize.
    cboListSize = BuilderCombo(Picture4, "cboListSize", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "1");
    txtChange = Named(new QLineEdit(Picture4), "txtChange");
    // A grid with Text Displayed and Value columns. In read, each of its rows becomes one OPTION.
    Grid1 = RowGrid(Picture4, "Grid1", 1, 2);
    cmdListMinus = new QPushButton("-", Picture4);
    cmdListPlus = new QPushButton("+", Picture4);
    cmdListMinus->setObjectName("cmdListMinus");
    cmdListPlus->setObjectName("cmdListPlus");
    for (QPushButton* b : {cmdListMinus, cmdListPlus})
        b->setFixedSize(25, 25);
    chkMultiple = new QCheckBox("Allow Multiple Selections", Picture4);
    chkMultiple->setObjectName("chkMultiple");
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel("Size", Picture4));
    sizeRow->addWidget(cboListSize);
    sizeRow->addStretch(1);
    auto* headers = new QHBoxLayout;
    auto* shownHeader = new QLabel("Text Displayed", Picture4);
    // The fixed width of 2500 / 15 = 166 pixels lines this header up over the grid's first column,
    // which Form_Load sets to 2500.
    shownHeader->setFixedWidth(2500 / kTwips);
    headers->setSpacing(0);
    headers->addWidget(shownHeader);
    headers->addWidget(new QLabel("Value", Picture4), 1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(Grid1, 1);
    gridRow->addLayout(RowButtons(cmdListMinus, cmdListPlus));
    auto* listLayout = new QVBoxLayout(Picture4);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addLayout(sizeRow);
    listLayout->addWidget(txtChange);
    listLayout->addLayout(headers);
    listLayout->addLayout(gridRow, 1);
    listLayout->addWidget(chkMultiple);

    Picture5 = Named(new QFrame(panels), "Picture5");
    Text13 = Named(new QLineEdit(Picture5), "Text13");
    Text12 = Named(new QLineEdit(Picture5), "Text12");
    fields = formOf(Picture5);
    fields->addRow("Text Displayed", Text13);
    fields->addRow("Value", Text12);

    Picture6 = Named(new QFrame(panels), "Picture6");
    Text15 = Named(new QLineEdit(Picture6), "Text15");
    formOf(Picture6)->addRow("Button Label", Text15);

    Picture8 = Named(new QFrame(panels), "Picture8");
    Text19 = Named(new QLineEdit(Picture8), "Text19");
    Text20 = Named(new QLineEdit(Picture8), "Text20");
    Text21 = Named(new QLineEdit(Picture8), "Text21");
    fields = formOf(Picture8);
    fields->addRow("Width (In Spaces)", Text19);
    fields->addRow("Maximum Length", Text20);
    fields->addRow("Value", Text21);

    Picture9 = Named(new QFrame(panels), "Picture9");
    Text23 = Named(new QLineEdit(Picture9), "Text23");
    Text24 = Named(new QLineEdit(Picture9), "Text24");
    Text26 = new QPlainTextEdit(Picture9);
    Text26->setObjectName("Text26");
    // Tab moves focus out of the box instead of being typed into the value.
    Text26->setTabChangesFocus(true);
    Text26->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fields = formOf(Picture9);
    fields->addRow("Width (In Characters)", Text23);
    fields->addRow("Height (In Characters)", Text24);
    fields->addRow("Value", Text26);

    // All property panels go into one cell, aligned to the top. Picture10 is not among them, so it
    // stays visible.
    for (QFrame* p : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture8, Picture9})
        stack->addWidget(p, 0, 0, Qt::AlignTop);
    // 4575 / 15 by 3135 / 15 gives a floor of 305 by 209 pixels, whichever panel is shown.
    panels->setMinimumSize(4575 / kTwips, 3135 / kTwips);

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");

    auto* right = new QVBoxLayout;
    right->addWidget(Picture10);
    right->addSpacing(8);
    right->addWidget(panels, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(kinds);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(CentredButtons({Command1, Command2}, 0, 20));

    // toggled also fires for the button being unchecked, so only the switch to on runs the kind's
    // handler.
    for (const auto& k : kKinds) {
        const auto click = k.click;
        connect(this->*k.button, &QRadioButton::toggled, this, [this, click](bool on) { if (on) (this->*click)(); });
    }
    connect(Grid1, &vb::FlexGrid::Click, this, [this] { Grid1_Click(); });
    connect(txtChange, &QLineEdit::textChanged, this, [this] { txtChange_Change(); });
    connect(cmdListPlus, &QPushButton::clicked, this, [this] { cmdListPlus_Click(); });
    connect(cmdListMinus, &QPushButton::clicked, this, [this] { cmdListMinus_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Leaves only Button's panel visible before the window is sized and centred.
    Form_Load();

    FixDesignedSize(this, 6645, 5505);
    CentreOnScreen(this);
    NoDefaultButton(this);
}

void Form23::Form_Load()
{
    // Hides every panel and then shows Picture6, the panel of Button, which starts checked.
    HideAll();
    Picture6->setVisible(true);
    // The grid gets 4100 / 15 = 273 pixels. The column widths 2500 and 1270 go to the grid without
    // the division.
    Grid1->setFixedWidth(4100 / kTwips);
    Grid1->setCols(2);
    Grid1->setColWidth(0, 2500);
    Grid1->setColWidth(1, 1270);
}

void Form23::HideAll()
{
    // Picture10 is left out, so the identity fields show for every kind.
    for (QFrame* p : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture8, Picture9})
        p->setVisible(false);
}

void Form23::showPanel(QFrame* panel)
{
    // Hiding everything first leaves exactly one property panel visible after the call.
    HideAll();
    panel->setVisible(true);
    // The value box serves Password and Text: what is typed is hidden while it is a password.
    Text21->setEchoMode(Option4->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

// Kinds that share fields share a panel: Button, Reset and Submit show Picture6, and Password and
// Text show Picture8.
void Form23::Option1_Click() { showPanel(Picture1); }
void Form23::Option2_Click() { showPanel(Picture2); }
void Form23::Option3_Click() { showPanel(Picture3); }
void Form23::Option4_Click() { showPanel(Picture8); }
void Form23::Option5_Click() { showPanel(Picture5); }
void Form23::Option6_Click() { showPanel(Picture6); }
void Form23::Option7_Click() { showPanel(Picture6); }
void Form23::Option8_Click() { showPanel(Picture8); }
void Form23::Option9_Click() { showPanel(Picture9); }
void Form23::Option10_Click() { showPanel(Picture4); }
void Form23::Option11_Click() { showPanel(Picture6); }

void Form23::Grid1_Click()
{
    EditCurrentCell(Grid1, txtChange);
}

void Form23::txtChange_Change()
{
    // Each edit in txtChange is written straight into the grid through setText, so the grid
    // follows the box as it is typed.
    Grid1->setText(txtChange->text());
}

void Form23::cmdListPlus_Click()
{
    // Adds a row at the end. read turns every grid row, this one included, into an OPTION.
    Grid1->setRows(Grid1->Rows() + 1);
}

void Form23::cmdListMinus_Click()
{
    DropLastRow(Grid1, 1, txtChange);
}

FormInput Form23::read() const
{
    FormInput in;
    // The buttons are exclusive within one parent, so at most one matches. With none checked, the
    // kind stays Button, the FormInput default.
    for (const auto& k : kKinds)
        if ((this->*k.button)->isChecked())
            in.kind = k.kind;
    in.name = txtName->text();
    in.id = txtID->text();
    in.cls = txtClass->text();
    in.title = txtTitle->text();
    in.checkboxValue = Text2->text();
    in.checked = Check1->isChecked();
    in.hiddenValue = Text4->text();
    in.imageAlign = Combo1->currentText();
    in.imageSource = Text6->text();
    in.listSize = cboListSize->currentText();
    in.multiple = chkMultiple->isChecked();
    // FormInput starts with one empty option. Clearing it first makes the grid rows the whole
    // list, so a grid with 3 rows gives exactly 3 options.
    in.options.clear();
    for (int r = 0; r < Grid1->Rows(); ++r)
        in.options.append({Grid1->TextMatrix(r, 0), Grid1->TextMatrix(r, 1)});
    in.radioText = Text13->text();
    in.radioValue = Text12->text();
    in.buttonLabel = Text15->text();
    in.width = Text19->text();
    in.maxLength = Text20->text();
    in.fieldValue = Text21->text();
    in.cols = Text23->text();
    in.rows = Text24->text();
    // The box keeps line breaks as LF; markup lines end in CR LF.
    in.areaText = Text26->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return in;
}

void Form23::Command1_Click()
{
    // The markup is built before Unload, so every field is read first. Form_Unload enables the
    // main window again.
    const QString text = FormInputMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void Form23::Command2_Click()
{
    Unload();
}

void Form23::Form_Unload()
{
    m_host.SetMainEnabled(true);
}
