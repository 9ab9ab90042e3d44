/*
 * Runs the form builder dialog. The constructor lays out the FORM fields and buttons and connects
 * each button to its handler. Command3 fills the fields with an e-mail preset. OK turns the fields
 * into FORM markup through read and FormMarkup and hands the text to the host, while Cancel only
 * closes. Both exits unload the dialog and return focus to the active editor, and Form_Unload
 * enables the main window again.
 */
#include "builders/FormBuilder.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form11::Form11(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form11", "Form Builder", parent)
{
    auto* layout = new QVBoxLayout(this);
    // Each call puts a caption above its field in the main column, in call order.
    auto addField = [&](const char* label, QWidget* w) {
        layout->addWidget(new QLabel(label, this));
        layout->addWidget(w);
    };
    txtName = Named(new QLineEdit(this), "txtName");
    txtID = Named(new QLineEdit(this), "txtID");
    txtClass = Named(new QLineEdit(this), "txtClass");
    txtTitle = Named(new QLineEdit(this), "txtTitle");
    // Name and ID, class and title side by side, as the designed column is short.
    const std::pair<const char*, QLineEdit*> rows[2][2] = {{{"Name", txtName}, {"ID", txtID}},
                                                           {{"Class", txtClass}, {"Title", txtTitle}}};
    // Builds one horizontal row for each pair of fields, with each field under its own caption in
    // a small column.
    for (const auto& fields : rows) {
        auto* row = new QHBoxLayout;
        for (const auto& [caption, box] : fields) {
            auto* col = new QVBoxLayout;
            col->addWidget(new QLabel(caption, this));
            col->addWidget(box);
            row->addLayout(col);
        }
        layout->addLayout(row);
    }

    Text1 = Named(new QLineEdit(this), "Text1");
    addField("URL which processes the actions of the form", Text1);
    Command3 = new QPushButton("Use E-mail For Form Handling", this);
    Command3->setObjectName("Command3");
    layout->addWidget(Command3);
    Combo3 = BuilderCombo(this, "Combo3", {"GET", "POST"});
    addField("Method", Combo3);
    Combo1 = BuilderCombo(this, "Combo1", {"_blank", "_parent", "_self", "_top"});
    addField("Target", Combo1);
    Combo2 = BuilderCombo(this, "Combo2", {"application/x-www-form-urlencoded", "multipart/form-data"});
    addField("EncType", Combo2);
    layout->addStretch(1);

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");
    layout->addLayout(CentredButtons({Command1, Command2}, 0, 20));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    FixDesignedSize(this, 5250, 4335);
    CentreOnScreen(this);
    NoDefaultButton(this);
}

FormFields Form11::read() const
{
    FormFields f;
    f.name = txtName->text();
    f.id = txtID->text();
    f.cls = txtClass->text();
    f.title = txtTitle->text();
    f.action = Text1->text();
    f.method = Combo3->currentText();
    f.target = Combo1->currentText();
    f.enctype = Combo2->currentText();
    return f;
}

void Form11::Command1_Click()
{
    // The markup is built from the fields before Unload. Focus goes back to the active editor
    // before the text reaches the host.
    const QString text = FormMarkup(read());
    Unload();
    FocusActiveEditor(m_host);
    m_host.PortableColor(text);
}

void Form11::Command2_Click()
{
    Unload();
    FocusActiveEditor(m_host);
}

void Form11::Command3_Click()
{
    const std::optional<QString> address =
        vb::dialogs().inputBox("Enter E-mail address", vb::kProgramTitle, QString());
    // A cancelled box or an empty address leaves every field as it was.
    if (!address || address->isEmpty())
        return;
    Text1->setText(MailFormAction(*address));
    Combo3->setEditText("POST");
    Combo2->setEditText("multipart/form-data");
    txtName->setText("MailForm");
}

void Form11::Form_Unload()
{
    // Enables the main window again when the dialog unloads, whichever button closed it.
    m_host.SetMainEnabled(true);
}
