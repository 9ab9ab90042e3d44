#include "scripts/InTagScriptDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "scripts/ScriptTagMarkup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InScript::InScript(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("InScript"));
    setWindowTitle(QStringLiteral("In-tag Scripts"));

    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setEditable(true);
    cboLanguage->setInsertPolicy(QComboBox::NoInsert);
    cboLanguage->setCompleter(nullptr); // what is typed is written as typed
    cboLanguage->addItems({"Javascript", "JScript", "VBS", "VBScript"});
    cboLanguage->setEditText(QStringLiteral("Javascript"));
    cboEvent = new QComboBox(this);
    cboEvent->setObjectName(QStringLiteral("cboEvent"));
    cboEvent->setEditable(true);
    cboEvent->setInsertPolicy(QComboBox::NoInsert);
    cboEvent->setCompleter(nullptr); // what is typed is written as typed
    cboEvent->addItems(ScriptEventNames());
    cboEvent->setCurrentIndex(-1);
    cboEvent->setEditText(QString());
    txtString = new QLineEdit(this);
    txtString->setObjectName(QStringLiteral("txtString"));
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Language"), cboLanguage);
    form->addRow(QStringLiteral("Event"), cboEvent);
    form->addRow(QStringLiteral("Code"), txtString);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(RightButtons({Command2, Command1}));
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    resize(4680 / 15, sizeHint().height());
    setFixedSize(size());

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void InScript::Command2_Click()
{
    const QString code = txtString->text();
    const QString event = cboEvent->currentText();
    if (code.isEmpty() || event.isEmpty()) {
        vb::MsgBox(kInTagScriptIncomplete);
        return;
    }
    const QString text = InTagScriptMarkup(cboLanguage->currentText(), event, code);
    accept();
    // Straight into the selection, as typing inside a tag would: no undo point, no colouring.
    m_host.WriteSelection(text);
}

void InScript::Command1_Click()
{
    reject();
}
