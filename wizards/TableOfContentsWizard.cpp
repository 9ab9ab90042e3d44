/*
 * Runs the table of contents wizard: a header line plus two parallel lists, page titles in List1
 * and addresses in List2, turned into a page of links on OK. Add Page appends both boxes' text,
 * empty or not, at the same row of each list, and Remove Page deletes the selected pair. A
 * selection change in either list is handed to SelectPartner with that list first. cmdOK_Click
 * reads the pairs through entries(), builds TableOfContentsMarkup and passes it to
 * m_host.PortableColor. Any number of entries is accepted, zero included.
 */
#include "wizards/TableOfContentsWizard.h"

#include "editor/MarkupHost.h"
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

TOC::TOC(MarkupHost& host, QWidget* parent) : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("TOC"));
    setWindowTitle(QStringLiteral("Table of Contents"));

    txtHeader = Named(new QLineEdit(this), "txtHeader");
    List1 = Named(new QListWidget(this), "List1");
    List2 = Named(new QListWidget(this), "List2");
    // The lists share the designed width rather than asking for a default one.
    for (QListWidget* list : {List1, List2})
        list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    cmdRemove = Named(new QPushButton(QStringLiteral("&Remove Page"), this), "cmdRemove");
    Frame1 = Named(new QGroupBox(QStringLiteral("Add Page"), this), "Frame1");
    txtTitle = Named(new QLineEdit(Frame1), "txtTitle");
    txtURL = Named(new QLineEdit(Frame1), "txtURL");
    cmdAdd = Named(new QPushButton(QStringLiteral("&Add Page"), Frame1), "cmdAdd");
    cmdOK = Named(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");

    auto* header = new QHBoxLayout;
    header->addWidget(Named(new QLabel(QStringLiteral("Header Text"), this), "Label3"));
    header->addWidget(txtHeader, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(List1);
    lists->addWidget(List2);

    auto* add = new QGridLayout(Frame1);
    add->addWidget(Named(new QLabel(QStringLiteral("Page Title"), Frame1), "Label1"), 0, 0);
    add->addWidget(txtTitle, 0, 1);
    add->addWidget(Named(new QLabel(QStringLiteral("URL"), Frame1), "Label2"), 1, 0);
    add->addWidget(txtURL, 1, 1);
    add->addWidget(cmdAdd, 2, 1, Qt::AlignRight);
    add->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(lists, 1);
    layout->addWidget(cmdRemove, 0, Qt::AlignHCenter);
    layout->addWidget(Frame1);
    layout->addLayout(RightButtons({cmdOK, cmdCancel}));

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { List2_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    FixDesignedSize(this, 4095, 5430);
}

// Nothing is checked here, so an empty title or address still becomes a row. Both lists grow by
// one, which keeps the row indexes paired.
void TOC::cmdAdd_Click()
{
    List1->addItem(txtTitle->text());
    List2->addItem(txtURL->text());
    txtTitle->clear();
    txtURL->clear();
}

void TOC::cmdRemove_Click()
{
    // With no title selected nothing is removed. The address row is read before the first removal,
    // since removing a title can change List1's selection and, through List1_Click, List2's.
    const int title = SelectedRow(List1);
    if (title < 0)
        return;
    const int address = SelectedRow(List2);
    RemoveRow(List1, title);
    RemoveRow(List2, address);
}

void TOC::List1_Click()
{
    SelectPartner(List1, List2);
}

void TOC::List2_Click()
{
    SelectPartner(List2, List1);
}

QList<TocEntry> TOC::entries() const
{
    return PairedEntries<TocEntry>(List1, List2);
}

// The header and entries are read before close(), and the host receives the finished page
// afterwards.
void TOC::cmdOK_Click()
{
    const QString text = TableOfContentsMarkup(txtHeader->text(), entries());
    close();
    m_host.PortableColor(text);
}

void TOC::cmdCancel_Click()
{
    close();
}
