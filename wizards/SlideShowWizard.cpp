/*
 * Runs the slide show wizard, where the user builds two parallel lists: picture sources in List1
 * and captions in List2. Add Item appends to both lists at once and Remove Item deletes the
 * selected row from each, so row i of one list always pairs with row i of the other. A selection
 * change in either list calls SelectPartner with that list first. slides() reads the pairs through
 * PairedEntries, and cmdOK_Click needs at least two rows before it builds SlideShowMarkup and
 * passes the text to m_host.PortableColor.
 */
#include "wizards/SlideShowWizard.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "wizards/PairedLists.h"
#include "wizards/WizardSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Slideshow::Slideshow(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("Slideshow"));
    setWindowTitle(QStringLiteral("Slide Show Wizard"));

    List1 = Named(new QListWidget(this), "List1");
    List2 = Named(new QListWidget(this), "List2");
    // The lists share the designed width rather than asking for a default one.
    for (QListWidget* list : {List1, List2})
        list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Command5 = Named(new QPushButton(QStringLiteral("Remove Item"), this), "Command5");
    Frame1 = Named(new QGroupBox(QStringLiteral("Add Image"), this), "Frame1");
    txtSRC = Named(new QLineEdit(Frame1), "txtSRC");
    Command1 = Named(new QPushButton(QStringLiteral("Find"), Frame1), "Command1");
    txtCaption = Named(new QLineEdit(Frame1), "txtCaption");
    Command4 = Named(new QPushButton(QStringLiteral("Add Item"), Frame1), "Command4");
    cmdOK = Named(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
    Command2 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command2");

    auto* lists = new QGridLayout;
    lists->addWidget(Named(new QLabel(QStringLiteral("Source"), this), "Label3"), 0, 0);
    lists->addWidget(Named(new QLabel(QStringLiteral("Caption"), this), "Label4"), 0, 1);
    lists->addWidget(List1, 1, 0);
    lists->addWidget(List2, 1, 1);
    lists->addWidget(Command5, 2, 0, 1, 2, Qt::AlignHCenter);

    auto* add = new QGridLayout(Frame1);
    add->addWidget(Named(new QLabel(QStringLiteral("Source"), Frame1), "Label1"), 0, 0);
    add->addWidget(txtSRC, 0, 1);
    add->addWidget(Command1, 0, 2);
    add->addWidget(Named(new QLabel(QStringLiteral("Caption"), Frame1), "Label2"), 1, 0);
    add->addWidget(txtCaption, 1, 1, 1, 2);
    add->addWidget(Command4, 2, 1, 1, 2, Qt::AlignRight);
    add->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(Frame1);
    layout->addLayout(RightButtons({cmdOK, Command2}));

    // Each lambda drops the clicked(bool) or selection-change argument, so every handler takes no
    // parameters and can also be called directly.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { List2_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    FixDesignedSize(this, 4665, 4980);
}

// The chosen file's path is written into txtSRC. The filter string is in the pipe-separated
// description|pattern form and offers gif, jpg and bmp files.
void Slideshow::Command1_Click()
{
    // The host's file dialog starts in the website folder.
    PickWebsiteFileInto(m_host, txtSRC, QStringLiteral("Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp"));
}

// Both boxes must hold text; otherwise a message is shown and the lists stay as they were. On
// success each list gains one row at the same index, which keeps the pairs aligned, and both boxes
// are cleared for the next slide.
void Slideshow::Command4_Click()
{
    if (txtCaption->text().isEmpty() || txtSRC->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Both Source and Caption boxes must be filled."));
        return;
    }
    List1->addItem(txtSRC->text());
    List2->addItem(txtCaption->text());
    txtSRC->clear();
    txtCaption->clear();
}

void Slideshow::Command5_Click()
{
    // Both selected rows are read before either list changes. Removing a row can change that
    // list's selection and, through List1_Click or List2_Click, its partner's.
    const int source = SelectedRow(List1);
    const int caption = SelectedRow(List2);
    RemoveRow(List1, source);
    RemoveRow(List2, caption);
}

// Called on every selection change in List1. List1 is passed as the list that changed and List2 as
// its partner; List2_Click passes them the other way round.
void Slideshow::List1_Click()
{
    SelectPartner(List1, List2);
}

void Slideshow::List2_Click()
{
    SelectPartner(List2, List1);
}

// Pairs row i of List1 (the source) with row i of List2 (the caption) into Slide values, in list
// order.
QList<Slide> Slideshow::slides() const
{
    return PairedEntries<Slide>(List1, List2);
}

// With fewer than two rows a message is shown and the dialog stays open: one row gives the
// message, two rows give a page. Otherwise the text is built while the lists are still filled, the
// dialog closes, and only then does the host receive the markup.
void Slideshow::cmdOK_Click()
{
    if (List1->count() < 2) {
        vb::MsgBox(QStringLiteral("Two or more list entries must be made."));
        return;
    }
    const QString text = SlideShowMarkup(slides());
    close();
    m_host.PortableColor(text);
}

// Cancel closes the dialog and passes nothing to the host.
void Slideshow::Command2_Click()
{
    close();
}
