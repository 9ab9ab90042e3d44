#include "builders/FormBuilder.h"

#include "builders/EditorFocus.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTwips = 15;

QComboBox* editableCombo(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

} // namespace

Form11::Form11(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName("Form11");
    // A fixed border: a title and a close button, no sizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Form Builder");

    auto* layout = new QVBoxLayout(this);
    auto addField = [&](const char* label, QWidget* w) {
        layout->addWidget(new QLabel(label, this));
        layout->addWidget(w);
    };
    auto line = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    txtName = line("txtName");
    txtID = line("txtID");
    txtClass = line("txtClass");
    txtTitle = line("txtTitle");
    // Name and ID, class and title side by side, as the designed column is short.
    auto* pairs = new QHBoxLayout;
    for (auto [a, b] : {std::pair{"Name", txtName}, std::pair{"ID", txtID}}) {
        auto* col = new QVBoxLayout;
        col->addWidget(new QLabel(a, this));
        col->addWidget(b);
        pairs->addLayout(col);
    }
    layout->addLayout(pairs);
    auto* pairs2 = new QHBoxLayout;
    for (auto [a, b] : {std::pair{"Class", txtClass}, std::pair{"Title", txtTitle}}) {
        auto* col = new QVBoxLayout;
        col->addWidget(new QLabel(a, this));
        col->addWidget(b);
        pairs2->addLayout(col);
    }
    layout->addLayout(pairs2);

    Text1 = line("Text1");
    addField("URL which processes the actions of the form", Text1);
    Command3 = new QPushButton("Use E-mail For Form Handling", this);
    Command3->setObjectName("Command3");
    layout->addWidget(Command3);
    Combo3 = editableCombo(this, "Combo3", {"GET", "POST"});
    addField("Method", Combo3);
    Combo1 = editableCombo(this, "Combo1", {"_blank", "_parent", "_self", "_top"});
    addField("Target", Combo1);
    Combo2 = editableCombo(this, "Combo2", {"application/x-www-form-urlencoded", "multipart/form-data"});
    addField("EncType", Combo2);
    layout->addStretch(1);

    Command1 = new QPushButton("&OK", this);
    Command2 = new QPushButton("&Cancel", this);
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Command1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addSpacing(20);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    const QSize hint = sizeHint();
    setFixedSize(std::max(5250 / kTwips, hint.width()), std::max(4335 / kTwips, hint.height()));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

FormSpec Form11::read() const
{
    FormSpec f;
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
    const QString text = FormMarkup(read());
    unload();
    FocusActiveEditor(m_host);
    m_host.PortableColor(text);
}

void Form11::Command2_Click()
{
    unload();
    FocusActiveEditor(m_host);
}

void Form11::Command3_Click()
{
    const std::optional<QString> address =
        vb::dialogs().inputBox("Enter E-mail address", vb::kProgramTitle, QString());
    if (!address || address->isEmpty())
        return;
    Text1->setText(MailFormAction(*address));
    Combo3->setEditText("POST");
    Combo2->setEditText("multipart/form-data");
    txtName->setText("MailForm");
}

void Form11::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_host.SetMainEnabled(true);
}

void Form11::unload()
{
    Form_Unload();
    close();
}

void Form11::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}
