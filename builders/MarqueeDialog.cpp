/*
 * Builds the three-page Marquees dialog and reads it back into a Marquee. The constructor fills
 * each page through FillPage, adds the WebTV frame and the message under the first page's rows,
 * connects the buttons and then runs Form_Load. Form_Load lists the host's fonts and copies the
 * active editor's selection into the message. Both Set Color buttons share one colour picker. At
 * OK, read copies each control's current text, MarqueeMarkup renders it, the dialog unloads and
 * the text goes to the host.
 */
#include "builders/MarqueeDialog.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "platform/RichTextBox.h"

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

// One page of label and box rows; a row may carry a button beside its box.
struct Row {
    const char* label;
    QWidget* box;
    // Optional, e.g. a Set Color button beside its colour box.
    QWidget* button = nullptr;
};

// Rows go from 0 in the given order, each box at least 2400 / 15 = 160 pixels wide; the stretch on
// the row after the last keeps the rows packed at the top.
void FillPage(QWidget* page, std::initializer_list<Row> rows)
{
    QGridLayout* grid = LabelledGrid(page);
    int r = 0;
    for (const Row& row : rows) {
        row.box->setMinimumWidth(2400 / 15);
        AddLabelledRow(grid, r++, row.label, row.box, row.button);
    }
    grid->setRowStretch(r, 1);
}

} // namespace

Form5::Form5(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form5", "Marquees", parent)
{
    TabStrip1 = BuilderTabs(this);

    Picture1 = new QWidget;
    Picture1->setObjectName("Picture1");
    // Starts with no entries; Form_Load fills it from the host.
    cboFontFace = BuilderCombo(Picture1, "cboFontFace", {});
    Combo9 = BuilderCombo(Picture1, "Combo9", NumberList(1, 7));
    Combo8 = BuilderCombo(Picture1, "Combo8", HtmlColorNames());
    Command4 = new QPushButton("Set Color", Picture1);
    Command4->setObjectName("Command4");
    Combo3 = BuilderCombo(Picture1, "Combo3", HtmlColorNames());
    Command3 = new QPushButton("Set Color", Picture1);
    Command3->setObjectName("Command3");
    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName("Text1");
    // The message is the document's selection, which the marquee replaces: none of it may be
    // cut at the box's usual limit.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    FillPage(Picture1, {{"Font Name", cboFontFace}, {"Font Size", Combo9},
                        {"Font Color", Combo8, Command4}, {"Background Color", Combo3, Command3}});
    Frame1 = new QGroupBox("WebTV", Picture1);
    Frame1->setObjectName("Frame1");
    cboTVTrans = BuilderCombo(Frame1, "cboTVTrans", NumberList(0, 100, 10));
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(new QLabel("Transparency", Frame1));
    frame->addWidget(cboTVTrans, 1);
    // The grid FillPage built: its four rows take rows 0 to 3 and its stretch sits on row 4. The
    // frame now takes row 4, so the stretch is cleared there and moves to row 6, under the message
    // on row 5.
    auto* grid1 = static_cast<QGridLayout*>(Picture1->layout());
    grid1->setRowStretch(4, 0);
    grid1->addWidget(Frame1, 4, 0, 1, 3);
    grid1->addWidget(new QLabel("Your Message", Picture1), 5, 0);
    grid1->addWidget(Text1, 5, 1, 1, 2);
    grid1->setRowStretch(6, 1);

    Picture2 = new QWidget;
    Picture2->setObjectName("Picture2");
    // Behavior and Direction are given a starting entry here; the loop, amount and delay boxes are
    // not.
    Combo2 = BuilderCombo(Picture2, "Combo2", {"SCROLL", "SLIDE", "ALTERNATE"}, "SCROLL");
    Combo4 = BuilderCombo(Picture2, "Combo4", {"LEFT", "RIGHT", "UP", "DOWN"}, "LEFT");
    Combo5 = BuilderCombo(Picture2, "Combo5",
                          {"INFINITE", "1", "2", "3", "4", "5", "10", "20", "50", "100", "1000"});
    Combo6 = BuilderCombo(Picture2, "Combo6",
                          {"5", "10", "15", "20", "25", "30", "50", "70", "100", "300", "500", "1000"});
    Combo7 = BuilderCombo(Picture2, "Combo7",
                          {"10", "20", "30", "40", "50", "100", "200", "300", "500", "1000", "2000",
                           "3000", "4000", "5000", "10000"});
    FillPage(Picture2, {{"Behavior", Combo2}, {"Direction", Combo4}, {"Loop", Combo5},
                        {"Scroll Amount (In Pixels)", Combo6}, {"Scroll Delay (Milliseconds)", Combo7}});

    Picture3 = new QWidget;
    Picture3->setObjectName("Picture3");
    Combo1 = BuilderCombo(Picture3, "Combo1", {"TOP", "MIDDLE", "BOTTOM"});
    Text7 = Named(new QLineEdit(Picture3), "Text7");
    Text8 = Named(new QLineEdit(Picture3), "Text8");
    Text2 = Named(new QLineEdit(Picture3), "Text2");
    Text3 = Named(new QLineEdit(Picture3), "Text3");
    FillPage(Picture3, {{"Alignment", Combo1}, {"VSpace (In Pixels)", Text7}, {"Width (In Pixels)", Text8},
                        {"Height (In Pixels)", Text2}, {"Hspace (In Pixels)", Text3}});

    TabStrip1->addTab(Picture1, "&Text Attributes");
    TabStrip1->addTab(Picture2, "&Movement");
    TabStrip1->addTab(Picture3, "&Size and Placement");

    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(CentredButtons({Command1, Command2}, 1215));

    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Form_Load();
    FixLayout();
}

void Form5::Form_Load()
{
    cboFontFace->addItems(m_host.FontNames());
    // No face is chosen at first, so the face read at OK is empty unless one is picked or typed.
    cboFontFace->setCurrentIndex(-1);
    cboFontFace->setEditText(QString());
    // Without an active editor, the message starts empty.
    const vb::RichTextBox* editor = m_host.ActiveEditor();
    Text1->setText(editor ? editor->SelText() : QString());
}

void Form5::Command4_Click()
{
    // Uses the picker that both colour buttons share.
    m_colour.PickInto(Combo8);
}

void Form5::Command3_Click()
{
    m_colour.PickInto(Combo3);
}

// Every value is the control's text as shown, typed or picked, with no checking; empty ones stay
// empty.
Marquee Form5::read() const
{
    Marquee m;
    m.fontFace = cboFontFace->currentText();
    m.fontSize = Combo9->currentText();
    m.fontColor = Combo8->currentText();
    m.bgColor = Combo3->currentText();
    m.transparency = cboTVTrans->currentText();
    m.message = Text1->text();
    m.behavior = Combo2->currentText();
    m.direction = Combo4->currentText();
    m.loop = Combo5->currentText();
    m.scrollAmount = Combo6->currentText();
    m.scrollDelay = Combo7->currentText();
    m.align = Combo1->currentText();
    m.vspace = Text7->text();
    m.width = Text8->text();
    m.height = Text2->text();
    m.hspace = Text3->text();
    return m;
}

// The markup is built before Unload, while the controls still hold their values.
void Form5::Command1_Click()
{
    const QString text = MarqueeMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void Form5::Command2_Click()
{
    // Cancel inserts nothing and returns focus to the active editor.
    Unload();
    FocusActiveEditor(m_host);
}
