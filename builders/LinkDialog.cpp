/*
 * Builds the Links dialog with four tabbed pages: an ordinary link, a named reference, an e-mail
 * link and a newsgroup link. On opening, the caption boxes take the active editor's selected text.
 * OK reads every box into a Link whose page is the current tab, turns it into markup through
 * LinkMarkup and hands that to the host.
 */
#include "builders/LinkDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

QLineEdit* Box(QWidget* parent, const char* name)
{
    QLineEdit* box = BuilderBox(parent, name, 3255);
    // The caption boxes take the document's selection, which the anchor replaces: none of
    // it may be cut at the box's usual limit.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

// A page of two boxes, each under its label.
QWidget* TwoBoxPage(QLineEdit*& first, const char* firstName, const QString& firstLabel,
                    QLineEdit*& second, const char* secondName, const QString& secondLabel)
{
    // The page is made without a parent; addTab in the constructor gives it one.
    auto* page = new QWidget;
    first = Box(page, firstName);
    second = Box(page, secondName);
    auto* layout = new QVBoxLayout(page);
    // Stretch 1 above and 2 below keeps the pair of boxes in the upper part of the page.
    layout->addStretch(1);
    layout->addWidget(new QLabel(firstLabel, page));
    layout->addWidget(first);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(secondLabel, page));
    layout->addWidget(second);
    layout->addStretch(2);
    return page;
}

} // namespace

Form3::Form3(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form3", "Links", parent)
{
    TabStrip1 = BuilderTabs(this);

    auto* link = new QWidget;
    Text1 = Box(link, "Text1");
    Text2 = Box(link, "Text2");
    Text7 = Box(link, "Text7");
    Combo1 = BuilderCombo(link, "Combo1", {"_blank", "_parent", "_self", "_top"});
    Frame1 = new QGroupBox("WebTV", link);
    Frame1->setObjectName("Frame1");
    chkTVSelected = new QCheckBox("Selected In Browser Window", Frame1);
    chkTVSelected->setObjectName("chkTVSelected");
    auto* frameLayout = new QHBoxLayout(Frame1);
    // 1080 twips at 15 per pixel is 72 pixels; less 12, the check box is indented by 60 pixels.
    frameLayout->addSpacing(1080 / 15 - 12);
    frameLayout->addWidget(chkTVSelected);
    frameLayout->addStretch(1);
    auto* grid = new QGridLayout(link);
    const std::pair<const char*, QWidget*> rows[] = {
        {"URL", Text1}, {"Link Caption", Text2}, {"Tool-Tip Text", Text7}, {"Target", Combo1}};
    int r = 0;
    for (const auto& [label, box] : rows) {
        grid->addWidget(new QLabel(label, link), r, 0);
        grid->addWidget(box, r++, 1);
    }
    // The WebTV box spans both columns under the four rows, and the row after it takes the spare
    // height.
    grid->addWidget(Frame1, r++, 0, 1, 2);
    grid->setRowStretch(r, 1);

    // read() casts the tab index to LinkPage, so this order sets which page each index means.
    Picture1[0] = link;
    Picture1[1] = TwoBoxPage(Text3, "Text3", "Reference Text", Text4, "Text4", "Text Displayed");
    Picture1[2] = TwoBoxPage(Text5, "Text5", "Link Caption", Text6, "Text6", "E-mail address");
    Picture1[3] = TwoBoxPage(Text9, "Text9", "Link Caption", Text8, "Text8", "Newsgroup address");
    const struct { const char* caption; const char* tip; } tabs[] = {
        {"&Link", "Creates Links to Other Pages"},
        {"&Named Reference", "Creates a Named Reference Which Can Be Linked To."},
        {"&E-mail", "Creates a Link to an E-mail Address."},
        {"Ne&wsgroups", "Creates a Link to a Newsgroup."},
    };
    for (int i = 0; i < 4; ++i) {
        // Each page is named by its index, as "Picture1(0)" to "Picture1(3)".
        Picture1[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        TabStrip1->addTab(Picture1[i], tabs[i].caption);
        TabStrip1->setTabToolTip(i, tabs[i].tip);
    }

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(CentredButtons({Command1, Command2}, 1575, 20));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    FixLayout();
    // Fills the caption boxes once, at construction.
    Form_Load();
}

void Form3::Form_Load()
{
    const vb::RichTextBox* editor = m_host.ActiveEditor();
    // With no active editor the caption boxes are set empty.
    const QString selection = editor ? editor->SelText() : QString();
    // The same selection goes to the link, displayed-text, e-mail and newsgroup captions; the
    // reference text and the two address boxes are not filled here.
    for (QLineEdit* caption : {Text2, Text4, Text5, Text9})
        caption->setText(selection);
}

Link Form3::read() const
{
    Link l;
    // currentIndex is -1 when the tab widget has no current page; the clamp keeps the cast at the
    // first page.
    l.page = LinkPage(std::max(0, TabStrip1->currentIndex()));
    l.url = Text1->text();
    l.caption = Text2->text();
    l.toolTip = Text7->text();
    l.target = Combo1->currentText();
    l.selected = chkTVSelected->isChecked();
    l.referenceText = Text3->text();
    l.textDisplayed = Text4->text();
    l.emailCaption = Text5->text();
    l.emailAddress = Text6->text();
    l.newsCaption = Text9->text();
    l.newsAddress = Text8->text();
    return l;
}

void Form3::Command1_Click()
{
    // The markup is built from the controls before Unload, then passed to the host.
    const QString text = LinkMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void Form3::Command2_Click()
{
    Unload();
}

void Form3::Form_Unload()
{
    // Re-enables through the host's SetMainEnabled.
    m_host.SetMainEnabled(true);
}

void ShowLinkDialog(MarkupHost& host, const QString& fileName)
{
    // The dialog is a local object, destroyed when this function returns; the URL box is filled
    // after construction, and Form_Load does not touch it.
    Form3 dialog(host);
    dialog.Text1->setText(fileName);
    vb::ShowModal(&dialog);
}
