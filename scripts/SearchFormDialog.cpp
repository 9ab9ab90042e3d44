/*
 * Lists the search form entries with Ok and Cancel beside them. Ok, or a double-click on an entry,
 * turns the current entry into markup with SearchFormMarkup, closes the dialog and passes the text
 * to the host's PortableColor. Cancel only rejects.
 */
#include "scripts/SearchFormDialog.h"

#include "editor/MarkupHost.h"
#include "scripts/SearchFormMarkup.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

Form38::Form38(MarkupHost& host, QWidget* parent)
    // Centred on the main window, as its child.
    : QDialog(parent ? parent : host.MainWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("Insert Internet Searches"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems(SearchFormNames());
    Command2 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);
    // With auto-default off, focus alone never makes either button the one Enter presses.
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    // Wide enough for the whole caption in the title bar.
    setFixedSize(std::max(3510 / 15, 300), std::max(2145 / 15, sizeHint().height()));

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

void Form38::Command2_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // A current item that is no longer selected counts as no choice. It gives an empty text, and
    // the dialog still closes.
    const QString text = item && item->isSelected() ? SearchFormMarkup(item->text()) : QString();
    // Closing comes first, so the host receives the text after the dialog is gone.
    accept();
    m_host.PortableColor(text);
}

void Form38::List1_DblClick()
{
    Command2_Click();
}

void Form38::Command1_Click()
{
    reject();
}
