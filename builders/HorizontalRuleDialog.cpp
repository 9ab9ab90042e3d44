/*
 * Builds the Horizontal Rule dialog, reads its three combo boxes and two check boxes into a
 * HorizontalRule, and on OK hands the text from HorizontalRuleMarkup to the host's PortableColor;
 * Cancel only unloads.
 */
#include "builders/HorizontalRuleDialog.h"

#include "editor/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HRule::HRule(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "HRule", "Horizontal Rule", parent)
{
    cboColor = BuilderCombo(this, "cboColor", HtmlColorNames());
    Command2 = Named(new QPushButton("Set Color", this), "Command2");
    cboHeight = BuilderCombo(this, "cboHeight", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "4");
    cboWidth = BuilderCombo(this, "cboWidth",
                            {"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"}, "100%");
    chkNoshade = new QCheckBox("Not Shaded", this);
    chkNoshade->setObjectName("chkNoshade");
    Frame1 = new QGroupBox("WebTV", this);
    Frame1->setObjectName("Frame1");
    chkTVRaised = new QCheckBox("Raised Horizontal Divider", Frame1);
    chkTVRaised->setObjectName("chkTVRaised");
    cmdOK = Named(new QPushButton("&OK", this), "cmdOK");
    cmdCancel = Named(new QPushButton("&Cancel", this), "cmdCancel");

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // Each caption is paired with its combo box; the loop places them in rows 0 to 2 and leaves r
    // at 3 for the shading check box.
    const std::pair<const char*, QComboBox*> rows[] = {
        {"Color", cboColor}, {"Height (Pixels)", cboHeight}, {"Width", cboWidth}};
    int r = 0;
    for (const auto& [label, combo] : rows) {
        auto* l = new QLabel(label, this);
        l->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        // 1800 twips at 15 twips per pixel: each combo box is at least 120 pixels wide.
        combo->setMinimumWidth(1800 / 15);
        grid->addWidget(l, r, 0);
        grid->addWidget(combo, r++, 1);
    }
    // "Set Color" sits beside the colour box, in row 0, column 2.
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(chkNoshade, r, 1, 1, 2);
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(chkTVRaised);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Frame1);
    layout->addLayout(CentredButtons({cmdOK, cmdCancel}, 1215));

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    FixLayout();
}

void HRule::Command2_Click()
{
    // The button only passes the colour combo box to PickHtmlColorInto; read() later takes
    // whatever text that box holds.
    PickHtmlColorInto(cboColor);
}

HorizontalRule HRule::read() const
{
    HorizontalRule r;
    r.color = cboColor->currentText();
    r.size = cboHeight->currentText();
    r.width = cboWidth->currentText();
    r.noShade = chkNoshade->isChecked();
    // The WebTV raised-divider box sets invertBorder, which writes INVERTBORDER.
    r.invertBorder = chkTVRaised->isChecked();
    return r;
}

void HRule::cmdOK_Click()
{
    // The controls are read into markup before Unload; only then is the text handed to the host.
    const QString text = HorizontalRuleMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void HRule::cmdCancel_Click()
{
    Unload();
}
