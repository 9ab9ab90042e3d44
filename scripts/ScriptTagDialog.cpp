/*
 * Builds the Insert Script dialog, which has a language box, an event box with the object it
 * applies to, a source box, and OK and Cancel, laid out at a fixed size by LayOutScriptDialog. OK
 * gathers the four values into a ScriptTag and turns them into markup with ScriptTagMarkup. It
 * then closes the dialog and hands the text to the host's PortableColor. Every close, whether OK
 * or Cancel, goes through done, which calls Form_Unload only after the base class has finished
 * closing.
 */
#include "scripts/ScriptTagDialog.h"

#include "builders/BuilderDialog.h"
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

    // Javascript is preselected, which matches ScriptTag's own default language.
    cboScript = BuilderCombo(this, "cboScript", {"Javascript", "JScript", "VBScript", "VBS"},
                            QStringLiteral("Javascript"));
    cboEvent = BuilderCombo(this, "cboEvent", ScriptEventNames());
    txtObject = Named(new QLineEdit(this), "txtObject");
    txtSource = Named(new QLineEdit(this), "txtSource");
    Command1 = Named(new QPushButton(QStringLiteral("&OK"), this), "Command1");
    Command2 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command2");

    auto* eventRow = new QHBoxLayout;
    eventRow->addWidget(cboEvent, 1);
    eventRow->addWidget(new QLabel(QStringLiteral("For"), this));
    eventRow->addWidget(txtObject, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Language"), cboScript);
    form->addRow(QStringLiteral("Event"), eventRow);
    form->addRow(QStringLiteral("Source"), txtSource);
    // 5160 twips becomes 344 pixels, because the layout divides by 15.
    LayOutScriptDialog(this, form, Command1, Command2, 5160);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void LayOutScriptDialog(QDialog* dialog, QFormLayout* form, QPushButton* ok, QPushButton* cancel, int widthTwips)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(RightButtons({ok, cancel}));
    // In a QDialog, push buttons are auto-default. Turning that off keeps a button that merely has
    // focus from becoming the one Enter presses.
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
    // Only the width comes from twips. The height is whatever the rows need, and both are then
    // frozen so the user cannot resize the dialog.
    dialog->resize(widthTwips / 15, dialog->sizeHint().height());
    dialog->setFixedSize(dialog->size());
}

void Form27::Command1_Click()
{
    ScriptTag tag;
    tag.language = cboScript->currentText();
    tag.event = cboEvent->currentText();
    tag.forObject = txtObject->text();
    tag.source = txtSource->text();
    const QString text = ScriptTagMarkup(tag);
    // accept runs done, which re-enables the main window through Form_Unload, so PortableColor
    // receives the text with the main window already usable again.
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
