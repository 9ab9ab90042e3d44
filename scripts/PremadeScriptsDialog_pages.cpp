// The eight pages of the premade script dialog, as designed.
#include "scripts/PremadeScriptsDialog.h"

#include "editor/DialogSupport.h"
#include "platform/FlexGrid.h"
#include "scripts/PremadeScriptMarkup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A page's OK button at its lower right.
void addOk(QVBoxLayout* layout, QPushButton* ok)
{
    // The stretch pushes the button row to the bottom of the page, whatever the page's height.
    layout->addStretch(1);
    layout->addLayout(RightButtons({ok}));
}

// A row grid with "-" and "+" beside it, under a cell editor.
QHBoxLayout* gridWithButtons(vb::FlexGrid* grid, QPushButton* minus, QPushButton* plus)
{
    // Both buttons are fixed at 32 px, so the "-" and "+" labels keep them narrow.
    for (QPushButton* b : {minus, plus})
        b->setFixedWidth(32);
    auto* row = new QHBoxLayout;
    row->addWidget(grid);
    row->addLayout(RowButtons(minus, plus));
    // The trailing stretch keeps the grid and its buttons at the left instead of spreading them
    // across the row.
    row->addStretch(1);
    return row;
}

vb::FlexGrid* rowGrid(QWidget* page, const char* name, int rows, int cols)
{
    vb::FlexGrid* grid = RowGrid(page, name, rows, cols);
    // 110 px is the least height the grid keeps, whatever its row count.
    grid->setMinimumHeight(110);
    return grid;
}

} // namespace

QWidget* Form28::buildCatalogue()
{
    auto* page = new QWidget(this);
    // List2 holds the VBScript names and is placed in the left column, while List1 holds the
    // JavaScript names on the right. The double-click handlers pair each list with the matching
    // catalogue.
    List2 = Named(new QListWidget(page), "List2");
    List2->addItems(PremadeScriptNames(ScriptCatalogue::VBScript));
    List1 = Named(new QListWidget(page), "List1");
    List1->addItems(PremadeScriptNames(ScriptCatalogue::JavaScript));
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("VBScript"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("JavaScript"), page), 0, 1);
    grid->addWidget(List2, 1, 0);
    grid->addWidget(List1, 1, 1);
    return page;
}

QWidget* Form28::buildPopupImage()
{
    auto* page = new QWidget(this);
    // The ID field starts as "Popup1" and the beginning width as "2". The ending width starts
    // empty, and the Find button fills it from the picture's width.
    popupTxtID = Named(new QLineEdit(QStringLiteral("Popup1"), page), "popupTxtID");
    popupTxtImage = Named(new QLineEdit(page), "popupTxtImage");
    Command5 = Named(new QPushButton(QStringLiteral("&Find"), page), "Command5");
    popupTxtBegin = Named(new QLineEdit(QStringLiteral("2"), page), "popupTxtBegin");
    popupTxtEnd = Named(new QLineEdit(page), "popupTxtEnd");
    Command1 = Named(new QPushButton(QStringLiteral("&OK"), page), "Command1");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ID"), page), 0, 0);
    grid->addWidget(popupTxtID, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Image"), page), 1, 0);
    grid->addWidget(popupTxtImage, 1, 1);
    grid->addWidget(Command5, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Beginning Width (Pixels)"), page), 2, 0);
    grid->addWidget(popupTxtBegin, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ending Width      (Pixels)"), page), 3, 0);
    grid->addWidget(popupTxtEnd, 3, 1);
    // Only the field column stretches, so the labels and the Find button keep their widths.
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    addOk(layout, Command1);
    return page;
}

QWidget* Form28::buildRandomColour()
{
    auto* page = new QWidget(this);
    BCList1 = Named(new QListWidget(page), "BCList1");
    BCCommand1 = Named(new QPushButton(QStringLiteral("Add Color"), page), "BCCommand1");
    BCCommand2 = Named(new QPushButton(QStringLiteral("Remove Color"), page), "BCCommand2");
    BCOk = Named(new QPushButton(QStringLiteral("&OK"), page), "BCOk");
    auto* side = new QVBoxLayout;
    side->addWidget(BCCommand1);
    side->addWidget(BCCommand2);
    side->addStretch(1);
    side->addWidget(BCOk);
    auto* layout = new QHBoxLayout(page);
    // The list takes all spare width, and the buttons stay in a column at its right, with OK
    // pushed to the bottom.
    layout->addWidget(BCList1, 1);
    layout->addLayout(side);
    return page;
}

QWidget* Form28::buildRandomText()
{
    auto* page = new QWidget(this);
    TextText1 = Named(new QLineEdit(page), "TextText1");
    // The random text grid starts with two rows and one column.
    TextGrid1 = rowGrid(page, "TextGrid1", 2, 1);
    cmdTextMinus = Named(new QPushButton(QStringLiteral("-"), page), "cmdTextMinus");
    cmdTextPlus = Named(new QPushButton(QStringLiteral("+"), page), "cmdTextPlus");
    TextCommand2 = Named(new QPushButton(QStringLiteral("&OK"), page), "TextCommand2");
    // 3495 / 15 is 233 by integer division, matching the column width Form_Load gives, plus the
    // frame on both sides.
    TextGrid1->setFixedWidth(3495 / 15 + 2 * TextGrid1->frameWidth());
    // setFixedWidth has already resized the grid to that width, so the editor above takes the same
    // width.
    TextText1->setFixedWidth(TextGrid1->width());
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(TextText1);
    layout->addLayout(gridWithButtons(TextGrid1, cmdTextMinus, cmdTextPlus), 1);
    addOk(layout, TextCommand2);
    return page;
}

QWidget* Form28::buildLinkBox()
{
    auto* page = new QWidget(this);
    LBText1 = Named(new QLineEdit(QStringLiteral("LinkBox"), page), "LBText1");
    LBText3 = Named(new QLineEdit(page), "LBText3");
    // The link box grid starts with one row and two columns, and Form_Load sets the column widths.
    LBGrid1 = rowGrid(page, "LBGrid1", 1, 2);
    cmdLBMinus = Named(new QPushButton(QStringLiteral("-"), page), "cmdLBMinus");
    cmdLBPlus = Named(new QPushButton(QStringLiteral("+"), page), "cmdLBPlus");
    LBCommand1 = Named(new QPushButton(QStringLiteral("&OK"), page), "LBCommand1");
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Name"), page));
    name->addWidget(LBText1);
    name->addStretch(1);
    auto* captions = new QHBoxLayout;
    auto* listing = new QLabel(QStringLiteral("Listing"), page);
    // 2750 / 15 is 183, the width of column 0, so "Link Address" starts above the second column.
    listing->setFixedWidth(2750 / 15);
    captions->addWidget(listing);
    captions->addWidget(new QLabel(QStringLiteral("Link Address"), page));
    captions->addStretch(1);
    // This is the same 386 px that Form_Load gives LBGrid1, so the cell editor sits flush over the
    // grid.
    LBText3->setFixedWidth(5800 / 15);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(name);
    layout->addWidget(LBText3);
    layout->addLayout(captions);
    layout->addLayout(gridWithButtons(LBGrid1, cmdLBMinus, cmdLBPlus), 1);
    addOk(layout, LBCommand1);
    return page;
}

QWidget* Form28::buildStatusBar()
{
    auto* page = new QWidget(this);
    txtMessage = Named(new QLineEdit(page), "txtMessage");
    cmdScrollOK = Named(new QPushButton(QStringLiteral("&OK"), page), "cmdScrollOK");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("The Message"), page));
    layout->addWidget(txtMessage);
    addOk(layout, cmdScrollOK);
    return page;
}

QWidget* Form28::buildRollover()
{
    auto* page = new QWidget(this);
    txtMainImage = Named(new QLineEdit(page), "txtMainImage");
    Command2 = Named(new QPushButton(QStringLiteral("Find Image"), page), "Command2");
    txtRollImage = Named(new QLineEdit(page), "txtRollImage");
    Command3 = Named(new QPushButton(QStringLiteral("Find Image"), page), "Command3");
    Command4 = Named(new QPushButton(QStringLiteral("&OK"), page), "Command4");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Main Image"), page), 0, 0);
    grid->addWidget(txtMainImage, 0, 1);
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mouseover Image"), page), 1, 0);
    grid->addWidget(txtRollImage, 1, 1);
    grid->addWidget(Command3, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    addOk(layout, Command4);
    return page;
}

QWidget* Form28::buildChangingBackground()
{
    auto* page = new QWidget(this);
    const auto swatch = [page](const char* name, const QColor& colour) {
        // The size is passed to ColorSwatch and also fixed on the label, so the layout cannot
        // stretch the swatch.
        QLabel* label = ColorSwatch(page, name, colour, QSize(60, 22));
        label->setFixedSize(60, 22);
        label->setToolTip(QStringLiteral("Click to choose the colour"));
        return label;
    };
    // The swatches start black and white, and the steps field starts at "20".
    lblCBColor1 = swatch("lblCBColor1", Qt::black);
    lblCBColor2 = swatch("lblCBColor2", Qt::white);
    txtCBSteps = Named(new QLineEdit(QStringLiteral("20"), page), "txtCBSteps");
    txtCBSteps->setFixedWidth(60);
    Command7 = Named(new QPushButton(QStringLiteral("&OK"), page), "Command7");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Color 1"), page), 0, 0);
    grid->addWidget(lblCBColor1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Color 2"), page), 1, 0);
    grid->addWidget(lblCBColor2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Steps"), page), 2, 0);
    grid->addWidget(txtCBSteps, 2, 1);
    // Spare width goes to an empty third column, which keeps the swatches and the steps field
    // narrow.
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    addOk(layout, Command7);
    return page;
}
