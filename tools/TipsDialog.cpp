/*
 * Shows a dialog with a tip picked at random from a fixed list, a Next Tip button that picks
 * again, and two large buttons that close the dialog and have the host run its new-document or
 * open command. A check box writes the start-up preference each time it is clicked. ShowTips reads
 * that preference before showing the dialog modally, so the box starts out showing the stored
 * choice.
 */
#include "tools/TipsDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "tools/ToolWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

const QStringList& Didyouknow::Tips()
{
    // A function-local static is built once, on the first call, and every caller gets the same
    // list.
    static const QStringList tips = {
        "The Table Builder supports WYSIWYG cell sizing.",
        "Several pre-made Javascripts and VBScripts are available to help enhance your website.",
        "HTML generated graphics are available through \"Special Effects\"",
        "You can use the Image Map Editor to create context sensitive images.",
        "Veltrane 8.0 supports both header and inline Style Sheets.",
        "Veltrane 8.0 can convert both text files and table files to HTML.",
        "Veltrane 8.0 supports ActiveX controls and Java Applets.",
        "The Frame Builder allows you to draw out your own frames.",
        "VRML Site maps can be generated with the VRML Builder.",
        "Microsoft Visual Filters are supported through the Image tool.",
        "Internet Explorer 5.0 or higher is used as the main preview window.",
        "The editing and preview panes can now be divided horizontally or vertically, and both are resizable.  (IE)",
    };
    return tips;
}

Didyouknow::Didyouknow(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Didyouknow"), QStringLiteral("Did You Know?"));

    auto* panel = new QFrame(this);
    panel->setObjectName("Picture1");
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    // The panel takes the colour used behind text fields, so it stands apart from the dialog's own
    // background.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    panel->setPalette(pal);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* picture = new QLabel(panel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label1 = new QLabel("Did You Know...", panel);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(panel);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label2->setMinimumHeight(975 / 15);
    auto* head = new QHBoxLayout;
    head->addWidget(picture);
    head->addWidget(Label1, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(head);
    panelLayout->addWidget(Label2, 1);

    Command2 = new QPushButton("&Next Tip", this);
    Command3 = new QPushButton(style()->standardIcon(QStyle::SP_FileIcon), "&Create A New Document", this);
    Command5 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), "&Open an Existing Webpage", this);
    // Both large buttons get the same icon size and height so they line up side by side.
    for (QPushButton* b : {Command3, Command5}) {
        b->setIconSize(QSize(32, 32));
        b->setMinimumHeight(56);
        b->setStyleSheet("text-align: center;");
    }
    Check1 = new QCheckBox("Show me at startup", this);
    // Checked by default; ShowTips clears it when the stored preference is "no".
    Check1->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addWidget(Command2);
    layout->addLayout(buttons);
    layout->addWidget(Check1);

    // The designed size with 40 pixels more, so the two captions are not cut off.
    FixDesignedSize(this, 4095 + 40 * 15, 4125);
    // Centred on the screen, wherever the main window stands (at start-up it may not have
    // its final place yet).
    CentreOnScreen(this, parent);

    // The lambdas wrap the handlers so the clicked signal's checked argument is not passed on.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // Runs after Label2 exists, so a tip is already shown when the dialog appears.
    Form_Load();
}

void Didyouknow::showRandomTip()
{
    const auto& tips = Tips();
    // bounded(n) returns a value from 0 to n-1, so any tip can come up, including the one already
    // shown.
    Label2->setText(tips.at(int(QRandomGenerator::global()->bounded(tips.size()))));
}

void Didyouknow::Form_Load()
{
    showRandomTip();
}

void Didyouknow::Command2_Click()
{
    showRandomTip();
}

void Didyouknow::Check1_Click()
{
    // Saved on each click rather than on closing, so the choice holds however the dialog is
    // closed.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", Check1->isChecked() ? "yes" : "no");
}

void Didyouknow::Command3_Click()
{
    // The dialog is closed first, so the command runs with the tips window already gone.
    close();
    m_host.RunCommand("mnuNewItem");
}

void Didyouknow::Command5_Click()
{
    close();
    m_host.RunCommand("mnuOpenItem");
}

void ShowTips(MarkupHost& host)
{
    Didyouknow dialog(host, host.MainWidget());
    // Any stored value other than "no", and the default "yes" when nothing is stored, leaves the
    // box checked.
    if (vb::GetSetting("Veltrane8", "Startup", "ShowStart", "yes") == "no")
        dialog.Check1->setChecked(false);
    // Shown whatever the preference says; the box only records the choice.
    vb::ShowModal(&dialog);
}
