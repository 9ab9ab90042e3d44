/*
 * A dialog that collects the HTML application options and writes their skeleton into the host's
 * document. The constructor builds the text fields, the three editable lists, the six option boxes
 * and the buttons, then connects each button to its click method. options() reads the current
 * state of the widgets into HtmlApplicationOptions. OK passes that through HtmlApplicationMarkup
 * and hands the text to the host. Find fills the icon field from the host's file dialog.
 */
#include "wizards/HtmlApplicationWizard.h"

#include "builders/BuilderDialog.h"
#include "editor/MarkupHost.h"
#include "wizards/WizardSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every window option starts checked, which matches the true defaults of HtmlApplicationOptions.
QCheckBox* Option(const char* name, const char* caption, QWidget* parent)
{
    auto* box = Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
    box->setChecked(true);
    return box;
}

} // namespace

HTA::HTA(MarkupHost& host, QWidget* parent) : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("HTA"));
    setWindowTitle(QStringLiteral("New HTML Application"));

    txtName = Named(new QLineEdit(this), "txtName");
    txtVersion = Named(new QLineEdit(this), "txtVersion");
    txtIcon = Named(new QLineEdit(this), "txtIcon");
    Command3 = Named(new QPushButton(QStringLiteral("&Find"), this), "Command3");
    // Editable lists: whatever text each holds is written, typed or picked.
    cboBorder = BuilderCombo(this, QStringLiteral("cboBorder"), {"dialog", "none", "thick", "thin"},
                             QStringLiteral("thin"));
    cboBorderStyle = BuilderCombo(this, QStringLiteral("cboBorderStyle"),
                                  {"complex", "normal", "raised", "static", "sunken"}, QStringLiteral("normal"));
    cboState = BuilderCombo(this, QStringLiteral("cboState"), {"maximize", "minimize", "normal"},
                            QStringLiteral("normal"));
    chkMaximize = Option("chkMaximize", "Maximize Button", this);
    chkMinimize = Option("chkMinimize", "Minimize Button", this);
    chkShowInTaskbar = Option("chkShowInTaskbar", "Show In Taskbar", this);
    chkSingle = Option("chkSingle", "Single Instance", this);
    chksysmenu = Option("chksysmenu", "System Menu Visible", this);
    chkCaption = Option("chkCaption", "Window Caption", this);
    Command2 = Named(new QPushButton(QStringLiteral("&OK"), this), "Command2");
    Command2->setDefault(true);
    Command1 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command1");

    auto* fields = new QGridLayout;
    // Each row pairs a caption label with its field. The icon field spans one column so that Find
    // can share its row, while the other fields span two.
    const struct { const char* label; const char* caption; QWidget* field; } rows[] = {
        {"Label2", "Application Name", txtName}, {"Label3", "Version", txtVersion},
        {"Label6", "Icon", txtIcon}, {"Label1", "Border", cboBorder},
        {"Label5", "Border Style", cboBorderStyle}, {"Label4", "Window State", cboState}};
    int r = 0;
    for (const auto& row : rows) {
        fields->addWidget(Named(new QLabel(QString::fromLatin1(row.caption), this), row.label), r, 0);
        fields->addWidget(row.field, r, 1, 1, row.field == txtIcon ? 1 : 2);
        ++r;
    }
    // Row 2 is the Icon row, the third entry in the table above, so Find sits right of the icon
    // field.
    fields->addWidget(Command3, 2, 2);
    // Converts the designed width, 1800 twips less 120, into pixels and subtracts 8. At 15 twips
    // per pixel this gives 112 - 8 = 104 pixels.
    fields->setColumnMinimumWidth(0, (1800 - 120) / kWizardTwipsPerPixel - 8);
    fields->setColumnStretch(1, 1);

    auto* options = new QGridLayout;
    options->addWidget(chkMaximize, 0, 0);
    options->addWidget(chkMinimize, 1, 0);
    options->addWidget(chkShowInTaskbar, 2, 0);
    options->addWidget(chkSingle, 0, 1);
    options->addWidget(chksysmenu, 1, 1);
    options->addWidget(chkCaption, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(options);
    layout->addStretch(1);
    // OK comes before Cancel in the right-aligned button row.
    layout->addLayout(RightButtons({Command2, Command1}));

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The designed size is in twips, 4455 by 4545.
    FixDesignedSize(this, 4455, 4545);
}

void HTA::Command3_Click()
{
    // The icon is written with its full path; the host's file dialog starts in the
    // website folder.
    FileAsk ask;
    ask.filter = QStringLiteral("(Icon Files) *.ico|*.ico");
    // A cancelled file dialog gives no value, and the icon text stays as it was.
    if (const std::optional<QString> path = m_host.AskFile(ask))
        txtIcon->setText(*path);
}

HtmlApplicationOptions HTA::options() const
{
    // Each value is read as it stands, with no checks, so an empty name or version is written
    // empty.
    HtmlApplicationOptions o;
    o.name = txtName->text();
    o.version = txtVersion->text();
    o.icon = txtIcon->text();
    o.border = cboBorder->currentText();
    o.borderStyle = cboBorderStyle->currentText();
    o.windowState = cboState->currentText();
    o.caption = chkCaption->isChecked();
    o.maximizeButton = chkMaximize->isChecked();
    o.minimizeButton = chkMinimize->isChecked();
    o.showInTaskbar = chkShowInTaskbar->isChecked();
    o.singleInstance = chkSingle->isChecked();
    o.sysMenu = chksysmenu->isChecked();
    return o;
}

void HTA::Command2_Click()
{
    // The text is built from the widgets before the dialog closes, and only then handed to the
    // host's PortableColor.
    const QString text = HtmlApplicationMarkup(options());
    close();
    m_host.PortableColor(text);
}

void HTA::Command1_Click()
{
    // Cancel writes nothing into the document.
    close();
}
