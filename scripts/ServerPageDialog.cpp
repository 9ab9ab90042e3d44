/*
 * Offers two independent choices, a server variable and a conditional keyword, each in its own
 * framed pick-only list with its own OK, plus a shared Cancel. Either OK turns its own list's
 * current entry into an output expression through the ServerPageMarkup functions. finish then
 * closes the dialog before handing the text to the host's PortableColor. An OK whose list has
 * nothing chosen does nothing, and the dialog stays open.
 */
#include "scripts/ServerPageDialog.h"

#include "builders/BuilderDialog.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "scripts/ServerPageMarkup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A framed pick-only list with its own OK button, nothing chosen at first.
QGroupBox* group(QWidget* parent, const QString& caption, QComboBox* list, QPushButton* ok)
{
    // The list takes the row's spare width, and the button keeps its own size.
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    row->addWidget(list, 1);
    row->addWidget(ok);
    return box;
}

} // namespace

ASP::ASP(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("ASP"));
    setWindowTitle(QStringLiteral("ASP"));

    Combo1 = BuilderCombo(this, "Combo1", ServerVariableNames(), QString(), false);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Combo2 = BuilderCombo(this, "Combo2", ServerConditionalKeywords(), QString(), false);
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(this, QStringLiteral("Server Variables"), Combo1, Command1));
    layout->addWidget(group(this, QStringLiteral("Conditionals"), Combo2, Command2));
    layout->addStretch(1);
    layout->addLayout(RightButtons({Command3}));
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    // Frozen at the size the two groups and Cancel need.
    setFixedSize(sizeHint());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void ASP::finish(const QString& text)
{
    // Closing first means the host receives the text with this dialog already closed.
    accept();
    m_host.PortableColor(text);
}

void ASP::Command1_Click()
{
    // An index of -1 means nothing has been picked yet. The click is then ignored, and the dialog
    // stays open.
    if (Combo1->currentIndex() >= 0)
        finish(ServerVariableMarkup(Combo1->currentText()));
}

// Works like the server variable OK, but for the conditionals list.
void ASP::Command2_Click()
{
    if (Combo2->currentIndex() >= 0)
        finish(ServerConditionalMarkup(Combo2->currentText()));
}

void ASP::Command3_Click()
{
    reject();
}
