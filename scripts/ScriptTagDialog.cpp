#include "scripts/ScriptTagDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "scripts/ScriptTagMarkup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form27::Form27(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Insert Script"));

    cboScript = new QComboBox(this);
    cboScript->setObjectName(QStringLiteral("cboScript"));
    cboScript->setEditable(true);
    cboScript->setInsertPolicy(QComboBox::NoInsert);
    cboScript->setCompleter(nullptr); // what is typed is written as typed
    cboScript->addItems({"Javascript", "JScript", "VBScript", "VBS"});
    cboScript->setEditText(QStringLiteral("Javascript"));
    cboEvent = new QComboBox(this);
    cboEvent->setObjectName(QStringLiteral("cboEvent"));
    cboEvent->setEditable(true);
    cboEvent->setInsertPolicy(QComboBox::NoInsert);
    cboEvent->setCompleter(nullptr); // what is typed is written as typed
    cboEvent->addItems(ScriptEventNames());
    cboEvent->setCurrentIndex(-1);
    cboEvent->setEditText(QString());
    txtObject = new QLineEdit(this);
    txtObject->setObjectName(QStringLiteral("txtObject"));
    txtSource = new QLineEdit(this);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* eventRow = new QHBoxLayout;
    eventRow->addWidget(cboEvent, 1);
    eventRow->addWidget(new QLabel(QStringLiteral("For"), this));
    eventRow->addWidget(txtObject, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Language"), cboScript);
    form->addRow(QStringLiteral("Event"), eventRow);
    form->addRow(QStringLiteral("Source"), txtSource);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(RightButtons({Command1, Command2}));
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    resize(5160 / 15, sizeHint().height());
    setFixedSize(size());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form27::Command1_Click()
{
    ScriptTag tag;
    tag.language = cboScript->currentText();
    tag.event = cboEvent->currentText();
    tag.forObject = txtObject->text();
    tag.source = txtSource->text();
    const QString text = ScriptTagMarkup(tag);
    accept();
    m_host.PortableColor(text);
}

void Form27::Command2_Click()
{
    reject();
}

void Form27::Form_Unload()
{
    m_host.SetMainEnabled(true);
}

void Form27::done(int result)
{
    QDialog::done(result);
    Form_Unload();
}
