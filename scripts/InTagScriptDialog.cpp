/*
 * Dialog that collects a script language, an event name and one line of code. On OK it writes the
 * resulting in-tag script markup into the host's current selection. Cancel closes it without
 * writing anything.
 */
#include "scripts/InTagScriptDialog.h"

#include "builders/BuilderDialog.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "scripts/ScriptTagDialog.h"
#include "scripts/ScriptTagMarkup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

InScript::InScript(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("InScript"));
    setWindowTitle(QStringLiteral("In-tag Scripts"));

    cboLanguage = BuilderCombo(this, "cboLanguage", {"Javascript", "JScript", "VBS", "VBScript"},
                              QStringLiteral("Javascript"));
    cboEvent = BuilderCombo(this, "cboEvent", ScriptEventNames());
    txtString = Named(new QLineEdit(this), "txtString");
    Command2 = Named(new QPushButton(QStringLiteral("&OK"), this), "Command2");
    Command1 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command1");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Language"), cboLanguage);
    form->addRow(QStringLiteral("Event"), cboEvent);
    form->addRow(QStringLiteral("Code"), txtString);
    LayOutScriptDialog(this, form, Command2, Command1, 4680);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void InScript::Command2_Click()
{
    const QString code = txtString->text();
    const QString event = cboEvent->currentText();
    // Empty code or no chosen event shows a message and leaves the dialog open so the user can
    // finish it.
    if (code.isEmpty() || event.isEmpty()) {
        vb::MsgBox(kInTagScriptIncomplete);
        return;
    }
    const QString text = InTagScriptMarkup(cboLanguage->currentText(), event, code);
    // The dialog is accepted, and so hidden, before the text is written into the host's selection.
    accept();
    // Straight into the selection, as typing inside a tag would: no undo point, no colouring.
    m_host.WriteSelection(text);
}

void InScript::Command1_Click()
{
    reject();
}
