/*
 * Builds and runs the list builder. The constructor lays out the widgets and connects their
 * signals before Form_Load, so Form_Load's choices run the same handlers a user's clicks would.
 * The kind buttons switch Grid1 between one item column and a term and definition pair, and show
 * the numbering panel only for ordered lists. A grid click loads its cell into Text1, whose edits
 * are written back into the grid, and Command3 colours cells. At OK, read gathers the controls
 * into ListFields, ListMarkup renders them and the text goes to the host.
 */
#include "builders/ListBuilder.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "platform/FlexGrid.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Divides a designed size to get widget pixels, e.g. 4215 / 15 = 281 for the editor and grid
// width.
constexpr int kTwips = 15;
// The width of the single item column; the two definition columns below add up to it, 1310 + 2550
// = 3860, so switching kinds keeps the grid's used width.
constexpr int kItemWidth = 3860;
constexpr int kTermWidth = 1310;
constexpr int kDefinitionWidth = 2550;

} // namespace

Form9::Form9(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form9", "The List Builder", parent)
{
    Option1 = new QRadioButton("Definition List", this);
    Option5 = new QRadioButton("Directory List", this);
    Option4 = new QRadioButton("Itemized List", this);
    Option2 = new QRadioButton("Ordered List", this);
    Option3 = new QRadioButton("UnOrdered List", this);
    Option1->setObjectName("Option1");
    Option2->setObjectName("Option2");
    Option3->setObjectName("Option3");
    Option4->setObjectName("Option4");
    Option5->setObjectName("Option5");
    auto* kinds = new QHBoxLayout;
    // The buttons are laid out in this order, not in name order: Definition, Directory, Itemized,
    // Ordered, UnOrdered.
    for (QRadioButton* o : {Option1, Option5, Option4, Option2, Option3})
        kinds->addWidget(o);
    kinds->addStretch(1);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Grid1 = new vb::FlexGrid(this);
    Grid1->setObjectName("Grid1");
    // One fixed header row and one editable item row to start; cmdMinus never drops below these
    // two.
    Grid1->setFixedCols(0);
    Grid1->setFixedRows(1);
    Grid1->setRows(2);
    Grid1->setCols(1);
    Grid1->setMinimumHeight(3375 / kTwips);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Grid1)})
        w->setFixedWidth(4215 / kTwips);
    auto* left = new QVBoxLayout;
    left->addWidget(Text1);
    left->addWidget(Grid1, 1);

    Command3 = new QPushButton("Text Color", this);
    Command3->setObjectName("Command3");
    Label5 = new QLabel("No Colors Set", this);
    Label5->setObjectName("Label5");
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setStyleSheet("color: red;");
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(Command3);
    colorRow->addWidget(Label5, 1);

    // The ordered list's panel, inside its drawn rectangle.
    auto* shape2 = new QFrame(this);
    shape2->setObjectName("Shape2");
    shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1 = new QFrame(shape2);
    Picture1->setObjectName("Picture1");
    Text3 = new QLineEdit("1", Picture1);
    Text3->setObjectName("Text3");
    List1 = new QListWidget(Picture1);
    List1->setObjectName("List1");
    List1->addItems({"Large Letters", "Small Letters", "Large Roman Numerals", "Small Roman Numerals",
                     "Regular Numbers"});
    List1->setMinimumHeight(840 / kTwips + 20);
    Label4 = new QLabel(Picture1);
    Label4->setObjectName("Label4");
    Label4->setStyleSheet("color: red;");
    auto* panel = new QGridLayout(Picture1);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* label1 = new QLabel("Starting Number", Picture1);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel("Type:", Picture1);
    label2->setObjectName("Label2");
    panel->addWidget(label1, 0, 0, 1, 2);
    panel->addWidget(Text3, 0, 2);
    panel->addWidget(label2, 1, 0);
    panel->addWidget(Label4, 1, 1, 1, 2);
    panel->addWidget(List1, 2, 1, 1, 2);
    panel->setColumnStretch(2, 1);
    auto* shapeLayout = new QVBoxLayout(shape2);
    shapeLayout->addWidget(Picture1);
    shapeLayout->addStretch(1);
    shape2->setMinimumSize(3135 / kTwips, 2295 / kTwips);
    // The panel's place stays while other kinds hide it.
    QSizePolicy keep = Picture1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Picture1->setSizePolicy(keep);

    cmdMinus = new QPushButton("-", this);
    cmdPlus = new QPushButton("+", this);
    cmdMinus->setObjectName("cmdMinus");
    cmdPlus->setObjectName("cmdPlus");
    for (QPushButton* b : {cmdMinus, cmdPlus})
        b->setFixedSize(375 / kTwips + 4, 375 / kTwips);
    auto* rowsBox = new QGridLayout;
    rowsBox->addWidget(cmdMinus, 0, 0);
    rowsBox->addWidget(cmdPlus, 1, 0);
    auto* label3 = new QLabel("Number Of Rows", this);
    label3->setObjectName("Label3");
    rowsBox->addWidget(label3, 0, 1, 2, 1);
    rowsBox->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(colorRow);
    right->addWidget(shape2);
    right->addStretch(1);
    right->addLayout(rowsBox);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addLayout(middle, 1);
    layout->addLayout(CentredButtons({Command1, Command2}, 0, 20));

    // Each kind reacts only to its button turning on; the button turning off in the same switch
    // fires toggled(false), which is ignored.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) Option5_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(Grid1, &vb::FlexGrid::Click, this, [this] { Grid1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { cmdPlus_Click(); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { cmdMinus_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Runs after the connections above, so checking Option2 calls Option2_Click and selecting the
    // last style fills Label4 through List1_Click.
    Form_Load();

    // Fixed border: the designed size, or more where the captions need it.
    FixDesignedSize(this, 7980, 5160);
    CentreOnScreen(this);
    NoDefaultButton(this);
    Text1->setFocus();
}

void Form9::Form_Load()
{
    UseItemColors = false;
    Grid1->setColWidth(0, kItemWidth);
    Option2->setChecked(true);
    Picture1->show();
    List1->setCurrentRow(List1->count() - 1); // "Regular Numbers"
}

// Shared by the four one-column kinds: it drops any definition column, restores the full item
// width and shows the numbering panel only when asked, which only Option2 does.
void Form9::oneColumn(bool showNumbering)
{
    Grid1->setCols(1);
    Grid1->setColWidth(0, kItemWidth);
    Picture1->setVisible(showNumbering);
}

// The definition list uses two columns, one for terms and one for definitions; the numbering panel
// hides but keeps its space, so the layout does not jump.
void Form9::Option1_Click()
{
    Grid1->setCols(2);
    Grid1->setColWidth(0, kTermWidth);
    Grid1->setColWidth(1, kDefinitionWidth);
    Picture1->hide();
}

void Form9::Option2_Click() { oneColumn(true); }
void Form9::Option3_Click() { oneColumn(false); }
void Form9::Option4_Click() { oneColumn(false); }
void Form9::Option5_Click() { oneColumn(false); }

// With no current row, the style label is cleared instead of being read from a null item.
void Form9::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    Label4->setText(item ? item->text() : QString());
}

// Shows Text1's text in the given colour, converted from the grid's colour value, so the editor
// matches the cell it edits.
void Form9::setEditorColor(long long color)
{
    QPalette p = Text1->palette();
    p.setColor(QPalette::Text, vb::FromVbColor(color));
    Text1->setPalette(p);
}

void Form9::Grid1_Click()
{
    Grid1->setCellAlignment(vb::flexAlignLeftTop);
    // Load the current cell alone, then let every later edit fill the whole selection.
    Grid1->setFillStyle(vb::flexFillSingle);
    EditCurrentCell(Grid1, Text1);
    Grid1->setFillStyle(vb::flexFillRepeat);
    setEditorColor(Grid1->CellForeColor());
}

// Writes the editor's text into the grid; after a grid click, the fill style makes this reach
// every selected cell.
void Form9::Text1_Change()
{
    Grid1->setText(Text1->text());
}

// Appends an empty item row; there is no upper limit.
void Form9::cmdPlus_Click()
{
    Grid1->setRows(Grid1->Rows() + 1);
}

void Form9::cmdMinus_Click()
{
    DropLastRow(Grid1, 2, Text1); // the fixed row and one item stay
}

// Picks a text colour, starting from the last one chosen; a cancelled or invalid choice changes
// nothing. Otherwise the colour goes to the editor and to the grid's current cell or selection,
// and UseItemColors turns on and stays on, so ListMarkup wraps every item in FONT, coloured or
// not.
void Form9::Command3_Click()
{
    const std::optional<QColor> picked = vb::dialogs().chooseColor(vb::FromVbColor(m_pickedColor));
    if (!picked || !picked->isValid())
        return;
    m_pickedColor = vb::ToVbColor(*picked);
    setEditorColor(m_pickedColor);
    Grid1->setCellForeColor(m_pickedColor);
    UseItemColors = true;
    Label5->setText("Using Selected Colors");
}

// Any kind not matched falls to Directory, which is Option5. Row 0 is the fixed header, so items
// come from row 1 onward, empty ones included. Definitions are read only when a second column
// exists, which only the definition kind sets. The TYPE value comes from the current style entry,
// or is empty when none is selected.
ListFields Form9::read() const
{
    ListFields list;
    if (Option1->isChecked())
        list.kind = ListKind::Definition;
    else if (Option2->isChecked())
        list.kind = ListKind::Ordered;
    else if (Option3->isChecked())
        list.kind = ListKind::Unordered;
    else if (Option4->isChecked())
        list.kind = ListKind::Itemized;
    else
        list.kind = ListKind::Directory;
    list.useItemColors = UseItemColors;
    list.start = Text3->text();
    list.type = ListTypeValue(List1->currentItem() ? List1->currentItem()->text() : QString());
    for (int r = 1; r < Grid1->Rows(); ++r) {
        ListItem item;
        item.text = Grid1->TextMatrix(r, 0);
        item.color = ColorToHtmlHex(Grid1->CellForeColorAt(r, 0));
        if (Grid1->Cols() > 1) {
            item.definition = Grid1->TextMatrix(r, 1);
            item.definitionColor = ColorToHtmlHex(Grid1->CellForeColorAt(r, 1));
        }
        list.items.append(item);
    }
    return list;
}

// The markup is built from the controls before the dialog closes, then passed to the host.
void Form9::Command1_Click()
{
    const QString text = ListMarkup(read());
    close();
    m_host.PortableColor(text);
}

// Cancel inserts nothing and gives the keyboard back to the active editor.
void Form9::Command2_Click()
{
    close();
    FocusActiveEditor(m_host);
}
