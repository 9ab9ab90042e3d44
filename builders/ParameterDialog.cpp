/*
 * Builds the Insert Parameters dialog: a name/value grid, a line edit above it that edits the
 * grid's current cell, buttons that add and remove rows, and OK and Cancel. Clicking a cell loads
 * it into the box through EditCurrentCell, and each change in the box is written straight back to
 * the current cell. OK reads every row into PARAM lines, unloads the dialog and only then passes
 * the text to the host's PortableColor. Form_Unload re-enables the main window.
 */
#include "builders/ParameterDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/FlexGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

Form33::Form33(MarkupHost& host, QWidget* parent)
    : BuilderDialog(host, "Form33", "Insert Parameters", parent)
{
    Label1 = Named(new QLabel("Parameter Name", this), "Label1");
    Label2 = Named(new QLabel("Parameter Value", this), "Label2");
    Text1 = Named(new QLineEdit(this), "Text1");
    Grid1 = RowGrid(this, "Grid1", 1, 2);
    cmdPlus = Named(new QPushButton("+", this), "cmdPlus");
    cmdMinus = Named(new QPushButton("-", this), "cmdMinus");
    for (QPushButton* b : {cmdPlus, cmdMinus})
        b->setFixedWidth(32);
    Command2 = Named(new QPushButton("&OK", this), "Command2");
    Command1 = Named(new QPushButton("&Cancel", this), "Command1");

    auto* grid = new QGridLayout;
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Grid1, 2, 0, 1, 2);
    grid->addLayout(RowButtons(cmdPlus, cmdMinus), 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(CentredButtons({Command2, Command1}, 1215));

    connect(Grid1, &vb::FlexGrid::Click, this, [this] { Grid1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { cmdPlus_Click(); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { cmdMinus_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Form_Load sets the grid and label sizes before FixLayout, so the layout is fixed around
    // them.
    Form_Load();
    FixLayout();
}

void Form33::Form_Load()
{
    Grid1->setColWidth(0, 3000);
    Grid1->setColWidth(1, 1750);
    // Room for the two columns, a few rows and the scroll bar that more rows bring; the
    // labels stand over their columns.
    Grid1->setFixedSize((3000 + 1750) / 15 + 2 * Grid1->frameWidth() + 2
                            + Grid1->verticalScrollBar()->sizeHint().width(),
                        1800 / 15);
    // 3000 / 15 = 200 pixels, the width of column 0, so Label2 starts over column 1.
    Label1->setFixedWidth(3000 / 15);
}

void Form33::Grid1_Click()
{
    EditCurrentCell(Grid1, Text1);
}

void Form33::Text1_Change()
{
    // Writes to whichever cell is current, so typing edits the clicked cell as it happens.
    Grid1->setText(Text1->text());
}

void Form33::cmdPlus_Click()
{
    // Adds one row at the end.
    Grid1->setRows(Grid1->Rows() + 1);
}

void Form33::cmdMinus_Click()
{
    DropLastRow(Grid1, 1, Text1);
}

QList<Parameter> Form33::read() const
{
    QList<Parameter> list;
    // Every row from 0 becomes a parameter, blank ones included.
    for (int r = 0; r < Grid1->Rows(); ++r)
        list.append({Grid1->TextMatrix(r, 0), Grid1->TextMatrix(r, 1)});
    return list;
}

void Form33::Command2_Click()
{
    const QString text = ParameterMarkup(read());
    // The dialog is unloaded before the markup goes to the host.
    Unload();
    m_host.PortableColor(text);
}

void Form33::Command1_Click()
{
    Unload();
}

void Form33::Form_Unload()
{
    m_host.SetMainEnabled(true);
}
