/*
 * Builds the Background Sounds dialog as three tab panels, BGSOUND, EMBED and AUDIOSCOPE, each
 * laid out in its own labelled grid, with OK and Cancel below. The Find buttons open a website
 * file picker filtered to sound files and put the chosen file into their source box. The Color
 * buttons pick an HTML colour into their combo. OK copies every control into a Sound, using the
 * current tab as the page, formats it with SoundMarkup, unloads and then hands the text to the
 * host. ShowSoundDialog builds a dialog on the stack, presets its BGSOUND source and shows it
 * modally.
 */
#include "builders/SoundDialog.h"

#include "editor/DialogSupport.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Form6::Form6(MarkupHost& host, QWidget* parent)
    : BuilderDialog(host, "Form6", "Background Sounds", parent)
{
    TabStrip1 = BuilderTabs(this);
    // The panels are created without a parent, and addTab reparents each one into the tab widget.
    for (int i = 0; i < 3; ++i) {
        picOption[i] = new QWidget;
        picOption[i]->setObjectName(QStringLiteral("picOption(%1)").arg(i));
    }

    QWidget* bg = picOption[0];
    Text1 = BuilderBox(bg, "Text1", 2400);
    Command3 = Named(new QPushButton("Find", bg), "Command3");
    // The loop count starts at INFINITE. The other entries are plain counts.
    Combo1 = BuilderCombo(bg, "Combo1", {"INFINITE", "1", "2", "3", "4", "5", "10", "20", "50", "100"},
                          "INFINITE");
    QGridLayout* grid = LabelledGrid(bg);
    AddLabelledRow(grid, 0, "Source", Text1, Command3);
    AddLabelledRow(grid, 1, "Loop", Combo1);
    // The empty stretching row keeps both rows at the top of the panel.
    grid->setRowStretch(2, 1);

    QWidget* embed = picOption[1];
    txtEMSource = BuilderBox(embed, "txtEMSource", 2400);
    Command4 = Named(new QPushButton("Find", embed), "Command4");
    chkEMHidden = new QCheckBox("Controls Hidden", embed);
    chkEMHidden->setObjectName("chkEMHidden");
    chkEMStart = new QCheckBox("Start music on page load", embed);
    chkEMStart->setObjectName("chkEMStart");
    grid = LabelledGrid(embed);
    AddLabelledRow(grid, 0, "Source", txtEMSource, Command4);
    grid->addWidget(chkEMHidden, 1, 1, 1, 2);
    grid->addWidget(chkEMStart, 2, 1, 1, 2);
    // The stretch below the check boxes keeps the rows at the top of the panel.
    grid->setRowStretch(3, 1);

    QWidget* scope = picOption[2];
    cboTVAlign = BuilderCombo(scope, "cboTVAlign", {"absbottom", "absmiddle", "baseline", "bottom", "left",
                                                    "middle", "right", "texttop", "top"});
    cboTVBorder = BuilderCombo(scope, "cboTVBorder", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    txtTVWidth = BuilderBox(scope, "txtTVWidth", 2400);
    txtTVHeight = BuilderBox(scope, "txtTVHeight", 2400);
    cboTVLeft = BuilderCombo(scope, "cboTVLeft", HtmlColorNames());
    Command5 = Named(new QPushButton("Color", scope), "Command5");
    cboTVRight = BuilderCombo(scope, "cboTVRight", HtmlColorNames());
    Command6 = Named(new QPushButton("Color", scope), "Command6");
    grid = LabelledGrid(scope);
    AddLabelledRow(grid, 0, "Alignment", cboTVAlign);
    AddLabelledRow(grid, 1, "Border", cboTVBorder);
    AddLabelledRow(grid, 2, "Width (Pixels)", txtTVWidth);
    AddLabelledRow(grid, 3, "Height (Pixels)", txtTVHeight);
    AddLabelledRow(grid, 4, "Left Channel Color", cboTVLeft, Command5);
    AddLabelledRow(grid, 5, "Right Channel Color", cboTVRight, Command6);

    // The tab order must match SoundPage's values 0, 1 and 2, because read() casts the tab index
    // straight to a page.
    TabStrip1->addTab(picOption[0], "    BGSOUND");
    TabStrip1->addTab(picOption[1], "      EMBED");
    TabStrip1->addTab(picOption[2], "AUDIOSCOPE (WebTV)");

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(CentredButtons({Command1, Command2}, 1215));

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    FixLayout();
}

void Form6::findSound(QLineEdit* box)
{
    // The filter is given as description and patterns separated by "|".
    PickWebsiteFileInto(m_host, box, QStringLiteral("Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV"));
}

void Form6::Command3_Click()
{
    findSound(Text1);
}

void Form6::Command4_Click()
{
    findSound(txtEMSource);
}

void Form6::Command5_Click()
{
    PickHtmlColorInto(cboTVLeft);
}

void Form6::Command6_Click()
{
    PickHtmlColorInto(cboTVRight);
}

Sound Form6::read() const
{
    Sound s;
    // currentIndex is -1 only when there are no tabs, and max turns that into 0, the background
    // page.
    s.page = SoundPage(std::max(0, TabStrip1->currentIndex()));
    s.source = Text1->text();
    // The loop combo's text is passed on as it stands.
    s.loop = Combo1->currentText();
    s.embedSource = txtEMSource->text();
    s.controlsHidden = chkEMHidden->isChecked();
    s.autoStart = chkEMStart->isChecked();
    s.align = cboTVAlign->currentText();
    s.border = cboTVBorder->currentText();
    s.width = txtTVWidth->text();
    s.height = txtTVHeight->text();
    s.leftColor = cboTVLeft->currentText();
    s.rightColor = cboTVRight->currentText();
    return s;
}

void Form6::Command1_Click()
{
    // The markup is built before Unload, and the host receives it after the dialog has closed.
    const QString text = SoundMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void Form6::Command2_Click()
{
    Unload();
}

void ShowSoundDialog(MarkupHost& host, const QString& fileName)
{
    // The dialog lives on the stack and is destroyed when ShowModal returns.
    Form6 dialog(host);
    // The source is set before the dialog is shown, so it opens with the file already filled in.
    dialog.Text1->setText(fileName);
    vb::ShowModal(&dialog);
}
