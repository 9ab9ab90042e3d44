/*
 * Builds the QuickStart dialog: a tab bar over four stacked pages of page settings, with OK and
 * Cancel below. A tab click switches the stacked page by index. Check boxes show or hide the
 * fields that depend on them. The colour lists and Set Color buttons recolour a preview panel of
 * sample labels. page() reads every widget into a QuickStartPage. OK passes it through
 * QuickStartMarkup and hands the text to the host. Cancel only closes and calls FocusActiveEditor
 * on the host.
 */
#include "wizards/QuickStartDialog.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "wizards/WizardSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The HTML 4.0 values of the sixteen colour names, in the order of HtmlColorNames().
const QColor kNamedColors[16] = {
    {0, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 255}, {128, 128, 128}, {0, 128, 0},
    {0, 255, 0}, {128, 0, 0}, {0, 0, 128}, {128, 128, 0}, {128, 0, 128}, {255, 0, 0},
    {192, 192, 192}, {0, 128, 128}, {255, 255, 255}, {255, 255, 0},
};

// A sample line for the preview panel in the given text colour. It is underlined for the three
// link samples.
QLabel* Sample(const char* name, const QColor& color, bool underlined, QWidget* parent)
{
    auto* label = Named(new QLabel(QStringLiteral("Aa Bb Cc"), parent), name);
    QFont f = label->font();
    f.setUnderline(underlined);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

// A background colour goes to the Window role, which the panel shows because it auto-fills its
// background. A text colour goes to WindowText.
void SetSampleColor(QWidget* sample, const QColor& color, bool background)
{
    QPalette pal = sample->palette();
    pal.setColor(background ? QPalette::Window : QPalette::WindowText, color);
    sample->setPalette(pal);
}

} // namespace

Form7::Form7(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral(" QuickStart"));

    TabStrip1 = Named(new QTabBar(this), "TabStrip1");
    // Tabs keep their natural widths instead of stretching across the bar.
    TabStrip1->setExpanding(false);
    for (const char* caption : {"Title and Margins", "Colors and Graphics", "META Information", "WebTV"})
        TabStrip1->addTab(QString::fromLatin1(caption));
    pages = new QStackedWidget(this);
    pages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The pages go into the stack in tab order, so tab i shows page i. TabStrip1_Click depends on
    // this.
    for (int i = 0; i < 4; ++i) {
        picOption[i] = new QWidget;
        picOption[i]->setObjectName(QStringLiteral("picOption(%1)").arg(i));
        pages->addWidget(picOption[i]);
    }

    // Title and Margins
    {
        QWidget* p = picOption[0];
        Combo7 = Named(new QComboBox(p), "Combo7");
        EditableAsTyped(Combo7);
        Combo7->addItems(QuickStartDocTypes());
        // The list starts on the document type of a default QuickStartPage.
        Combo7->setEditText(QuickStartPage().docType);
        Text1 = Named(new QLineEdit(p), "Text1");
        Text2 = Named(new QLineEdit(p), "Text2");
        Text3 = Named(new QLineEdit(p), "Text3");
        chkStyleSheet = Named(new QCheckBox(QStringLiteral("Linked Stylesheet"), p), "chkStyleSheet");
        txtStyleSheet = Named(new QLineEdit(p), "txtStyleSheet");
        cmdStyleSheet = Named(new QPushButton(QStringLiteral("Find"), p), "cmdStyleSheet");
        // The style sheet path and its Find button show only while chkStyleSheet is checked (see
        // chkStyleSheet_Click).
        txtStyleSheet->hide();
        cmdStyleSheet->hide();
        auto* grid = new QGridLayout(p);
        grid->addWidget(new QLabel(QStringLiteral("Document Type"), p), 0, 0);
        grid->addWidget(Combo7, 0, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Title"), p), 1, 0);
        grid->addWidget(Text1, 1, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Left Margin (In Pixels)"), p), 2, 0);
        grid->addWidget(Text2, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Top Margin (In Pixels)"), p), 3, 0);
        grid->addWidget(Text3, 3, 1);
        grid->addWidget(chkStyleSheet, 4, 0);
        grid->addWidget(txtStyleSheet, 4, 1);
        grid->addWidget(cmdStyleSheet, 4, 2);
        grid->setRowStretch(5, 1);
        grid->setColumnStretch(1, 1);
        // Wide enough for the default line; longer ones show from their start.
        Combo7->setMinimumContentsLength(46);
        Combo7->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Combo7->lineEdit()->setCursorPosition(0);
    }

    // Colors and Graphics
    {
        QWidget* p = picOption[1];
        // Every colour list is built the same way: it holds the HTML colour names and starts with
        // nothing chosen.
        auto colorBox = [p](const char* name) {
            auto* combo = Named(new QComboBox(p), name);
            EditableAsTyped(combo);
            combo->addItems(HtmlColorNames());
            // With no item selected and an empty edit text, an untouched colour list reports an
            // empty colour.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            return combo;
        };
        Combo1 = colorBox("Combo1");
        Combo2 = colorBox("Combo2");
        Combo3 = colorBox("Combo3");
        Combo5 = colorBox("Combo5");
        Combo4 = colorBox("Combo4");
        Command3 = Named(new QPushButton(QStringLiteral("Set Color"), p), "Command3");
        Command4 = Named(new QPushButton(QStringLiteral("Set Color"), p), "Command4");
        Command5 = Named(new QPushButton(QStringLiteral("Set Color"), p), "Command5");
        Command7 = Named(new QPushButton(QStringLiteral("Set Color"), p), "Command7");
        Command6 = Named(new QPushButton(QStringLiteral("Set Color"), p), "Command6");
        Text4 = Named(new QLineEdit(p), "Text4");
        Command9 = Named(new QPushButton(QStringLiteral("Find"), p), "Command9");
        Check1 = Named(new QCheckBox(QStringLiteral("Watermark"), p), "Check1");
        // Watermark stays disabled until a background image name is present (see Text4_Change).
        Check1->setEnabled(false);

        Picture1 = Named(new QFrame(p), "Picture1");
        Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
        Picture1->setAutoFillBackground(true);
        // The preview starts as black text with blue and purple underlined links on white, even
        // though the colour lists start empty.
        SetSampleColor(Picture1, Qt::white, true);
        Label9 = Sample("Label9", Qt::black, false, Picture1);
        Label10 = Sample("Label10", QColor(0, 0, 255), true, Picture1);
        Label11 = Sample("Label11", QColor(192, 0, 192), true, Picture1);
        Label13 = Sample("Label13", QColor(0, 0, 255), true, Picture1);
        auto* preview = new QVBoxLayout(Picture1);
        for (QLabel* l : {Label9, Label10, Label11, Label13})
            preview->addWidget(l);

        auto* grid = new QGridLayout(p);
        // Each row holds a colour list and its Set Color button. The rows fill 0..4, so r ends at
        // 5, which becomes the image row.
        const struct { const char* title; QComboBox* combo; QPushButton* button; } rows[] = {
            {"Text Color", Combo1, Command3}, {"Link Color", Combo2, Command4},
            {"Visited Link Color", Combo3, Command5}, {"Active Link Color", Combo5, Command7},
            {"Background Color", Combo4, Command6}};
        int r = 0;
        for (const auto& row : rows) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.title), p), r, 0);
            grid->addWidget(row.combo, r, 1);
            grid->addWidget(row.button, r, 2);
            ++r;
        }
        // The preview spans the five colour rows in column 3.
        grid->addWidget(Picture1, 0, 3, 5, 1);
        grid->addWidget(new QLabel(QStringLiteral("Background Image"), p), r, 0);
        grid->addWidget(Text4, r, 1);
        grid->addWidget(Command9, r, 2);
        grid->addWidget(Check1, r, 3);
        grid->setRowStretch(r + 1, 1);
        grid->setColumnStretch(1, 1);
    }

    // META Information
    {
        QWidget* p = picOption[2];
        txtKeyWords = Named(new QLineEdit(p), "txtKeyWords");
        // One caption with a gap of blanks in it; the seconds box stands in the gap.
        const QString refreshCaption = QStringLiteral("Refresh Document After:              Seconds");
        auto* refresh = new QLabel(refreshCaption, p);
        // The seconds box is a child of the caption label, not of the grid, and is placed by hand
        // over the gap of blanks.
        txtSeconds = Named(new QLineEdit(QStringLiteral("0"), refresh), "txtSeconds");
        Check2 = Named(new QCheckBox(QStringLiteral("On Refresh Goto: "), p), "Check2");
        txtNewURL = Named(new QLineEdit(p), "txtNewURL");
        // The URL box stays hidden until Check2 is clicked.
        txtNewURL->hide();
        Check3 = Named(new QCheckBox(QStringLiteral("Transition (IE)"), p), "Check3");
        Combo12 = Named(new QComboBox(p), "Combo12");
        Combo12->addItems(QuickStartTransitions());
        // The transition list stays hidden until Check3 is clicked.
        Combo12->hide();
        auto* hint = new QLabel(QStringLiteral("Separate Words with commas"), p);
        QFont small = hint->font();
        small.setItalic(true);
        hint->setFont(small);
        refresh->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        {
            const QFontMetrics fm(refresh->font());
            // gapStart is the width of the caption up to and including the blank after the colon.
            // gapEnd is the width up to the blank before "Seconds". The box fills that span and is
            // at least 24 pixels wide.
            const int gapStart = fm.horizontalAdvance(refreshCaption.left(refreshCaption.indexOf(QLatin1Char(':')) + 2));
            const int gapEnd = fm.horizontalAdvance(refreshCaption.left(refreshCaption.indexOf(QLatin1String("Seconds")) - 1));
            const int height = txtSeconds->sizeHint().height();
            // The label must be at least as tall as the box, which sits at its top edge.
            refresh->setMinimumHeight(height);
            txtSeconds->setGeometry(gapStart, 0, std::max(gapEnd - gapStart, 24), height);
        }
        auto* grid = new QGridLayout(p);
        grid->addWidget(new QLabel(QStringLiteral("Document Keywords"), p), 0, 0, 1, 2);
        grid->addWidget(txtKeyWords, 1, 0, 1, 2);
        grid->addWidget(hint, 2, 0, 1, 2);
        grid->addWidget(refresh, 3, 0, 1, 2);
        grid->addWidget(Check2, 4, 0);
        grid->addWidget(txtNewURL, 4, 1);
        grid->addWidget(Check3, 5, 0);
        grid->addWidget(Combo12, 5, 1);
        grid->setRowStretch(6, 1);
        grid->setColumnStretch(1, 1);
        // The hidden boxes keep their room, so the page does not jump when they show.
        for (QWidget* w : {static_cast<QWidget*>(txtNewURL), static_cast<QWidget*>(Combo12)}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            w->setSizePolicy(sp);
        }
    }

    // WebTV
    {
        QWidget* p = picOption[3];
        txtTVCredits = Named(new QLineEdit(p), "txtTVCredits");
        Command8 = Named(new QPushButton(QStringLiteral("Find"), p), "Command8");
        txtTVInstruct = Named(new QLineEdit(p), "txtTVInstruct");
        Command10 = Named(new QPushButton(QStringLiteral("Find"), p), "Command10");
        txtTVLogo = Named(new QLineEdit(p), "txtTVLogo");
        Command11 = Named(new QPushButton(QStringLiteral("Find"), p), "Command11");
        auto* grid = new QGridLayout(p);
        const struct { const char* title; QLineEdit* box; QPushButton* button; } rows[] = {
            {"Credits Page", txtTVCredits, Command8}, {"Instructions Page", txtTVInstruct, Command10},
            {"Graphical Logo", txtTVLogo, Command11}};
        int r = 0;
        for (const auto& row : rows) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.title), p), r, 0);
            grid->addWidget(row.box, r, 1);
            grid->addWidget(row.button, r, 2);
            ++r;
        }
        grid->setRowStretch(r, 1);
        grid->setColumnStretch(1, 1);
    }

    Command1 = Named(new QPushButton(QStringLiteral("&OK"), this), "Command1");
    Command1->setDefault(true);
    Command2 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command2");

    // Tab changes arrive through currentChanged, so switching tabs from the keyboard changes the
    // page as well.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // QCheckBox::clicked is emitted on user clicks but not on setChecked from code. The toggles in
    // Check2_Click and Check3_Click rely on this.
    connect(chkStyleSheet, &QCheckBox::clicked, this, [this] { chkStyleSheet_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    // textChanged is also emitted when setText is called from code, so an image picked with Find
    // enables the watermark box too.
    connect(Text4, &QLineEdit::textChanged, this, [this] { Text4_Change(); });
    // textActivated fires when the user picks an item or confirms typed text, not on every
    // keystroke.
    connect(Combo1, &QComboBox::textActivated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::textActivated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::textActivated, this, [this] { Combo3_Click(); });
    connect(Combo5, &QComboBox::textActivated, this, [this] { Combo5_Click(); });
    connect(Combo4, &QComboBox::textActivated, this, [this] { Combo4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmdStyleSheet, &QPushButton::clicked, this, [this] { cmdStyleSheet_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    TabbedLayout(this, TabStrip1, pages, RightButtons({Command1, Command2}));

    // Form_Load runs after every widget exists, because it sets Combo12.
    Form_Load();
    // The designed size is in twips, 6690 by 4845.
    FixDesignedSize(this, 6690, 4845);
}

void Form7::Form_Load()
{
    // Preselects the transition at index 1, so page() reports 1 unless another one is picked.
    Combo12->setCurrentIndex(1);
}

void Form7::TabStrip1_Click()
{
    // This works only because tab i and page i were added in the same order.
    pages->setCurrentIndex(TabStrip1->currentIndex());
}

void Form7::chkStyleSheet_Click()
{
    const bool on = chkStyleSheet->isChecked();
    txtStyleSheet->setVisible(on);
    cmdStyleSheet->setVisible(on);
}

void Form7::Check2_Click()
{
    // Flips the URL box's visibility on each click rather than reading Check2. Both start off,
    // unchecked and hidden, so each click keeps them matched.
    txtNewURL->setHidden(!txtNewURL->isHidden());
}

void Form7::Check3_Click()
{
    // Same toggle as Check2_Click, for the transition list and Check3.
    Combo12->setHidden(!Combo12->isHidden());
}

void Form7::Text4_Change()
{
    // Any text, even blanks, enables the watermark box. Clearing the text disables it again, and
    // page() then reports no watermark even if the box is still checked.
    Check1->setEnabled(!Text4->text().isEmpty());
}

void Form7::Combo1_Click()
{
    // The text colour previews on Label9, the three link colours on Label10, Label11 and Label13,
    // and the background on the panel itself.
    previewName(Combo1, Label9, false);
}

void Form7::Combo2_Click()
{
    previewName(Combo2, Label10, false);
}

void Form7::Combo3_Click()
{
    previewName(Combo3, Label11, false);
}

void Form7::Combo5_Click()
{
    previewName(Combo5, Label13, false);
}

void Form7::Combo4_Click()
{
    previewName(Combo4, Picture1, true);
}

void Form7::Command3_Click()
{
    pickColor(Combo1, Label9, false);
}

void Form7::Command4_Click()
{
    pickColor(Combo2, Label10, false);
}

void Form7::Command5_Click()
{
    pickColor(Combo3, Label11, false);
}

void Form7::Command7_Click()
{
    pickColor(Combo5, Label13, false);
}

void Form7::Command6_Click()
{
    pickColor(Combo4, Picture1, true);
}

// Reads back the colour a sample shows, from the same palette role that SetSampleColor writes.
QColor Form7::sampleColor(const QWidget* sample, bool background)
{
    return sample->palette().color(background ? QPalette::Window : QPalette::WindowText);
}

void Form7::previewName(QComboBox* combo, QWidget* sample, bool background)
{
    const int index = HtmlColorNames().indexOf(combo->currentText()); // exact, case and all
    // Only an exact match among the sixteen names is previewed. A typed hex value or unknown name
    // leaves the sample unchanged.
    if (index >= 0)
        SetSampleColor(sample, kNamedColors[index], background);
}

void Form7::pickColor(QComboBox* combo, QWidget* sample, bool background)
{
    const std::optional<QString> colour = m_colour.Pick();
    // When Pick gives no value, neither the sample nor the list changes.
    if (!colour)
        return;
    // The picked text is parsed by QColor for the sample and written as is into the list's edit
    // field, which page() reads back.
    SetSampleColor(sample, QColor(*colour), background);
    combo->setEditText(*colour);
}

void Form7::cmdStyleSheet_Click()
{
    // The five Find buttons differ only in the box they fill and the file filter they pass.
    PickWebsiteFileInto(m_host, txtStyleSheet, QStringLiteral("Style Sheet Files (*.CSS)|*.CSS"));
}

void Form7::Command9_Click()
{
    PickWebsiteFileInto(m_host, Text4, QStringLiteral("All Files (*.*)|*.*"));
}

void Form7::Command8_Click()
{
    PickWebsiteFileInto(m_host, txtTVCredits, QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html"));
}

void Form7::Command10_Click()
{
    PickWebsiteFileInto(m_host, txtTVInstruct, QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html"));
}

void Form7::Command11_Click()
{
    PickWebsiteFileInto(m_host, txtTVLogo, QStringLiteral("All Files (*.*)|*.*"));
}

QuickStartPage Form7::page() const
{
    // Every widget is read without checks, and hidden fields are read too, so their text is
    // carried even when their check box is off.
    QuickStartPage p;
    // currentText is the edit text, so a typed document type is used exactly as typed.
    p.docType = Combo7->currentText();
    p.title = Text1->text();
    p.leftMargin = Text2->text();
    p.topMargin = Text3->text();
    p.linkedStyleSheet = chkStyleSheet->isChecked();
    p.styleSheet = txtStyleSheet->text();
    p.textColor = Combo1->currentText();
    p.linkColor = Combo2->currentText();
    p.visitedLinkColor = Combo3->currentText();
    p.activeLinkColor = Combo5->currentText();
    p.backgroundColor = Combo4->currentText();
    p.backgroundImage = Text4->text();
    // A checked watermark counts only while a background image name keeps the box enabled.
    p.watermark = Check1->isEnabled() && Check1->isChecked();
    p.keywords = txtKeyWords->text();
    // Margins and seconds are passed as typed text and are not parsed here.
    p.refreshSeconds = txtSeconds->text();
    p.refreshGoto = Check2->isChecked();
    p.refreshUrl = txtNewURL->text();
    p.transition = Check3->isChecked();
    // The transition is passed as its position in the list, not as its text.
    p.transitionIndex = Combo12->currentIndex();
    p.tvCredits = txtTVCredits->text();
    p.tvInstructions = txtTVInstruct->text();
    p.tvLogo = txtTVLogo->text();
    return p;
}

void Form7::Command1_Click()
{
    // The text is built from the widgets before the dialog closes.
    const QString text = QuickStartMarkup(page());
    close();
    m_host.PortableColor(text);
}

void Form7::Command2_Click()
{
    // Cancel writes no text into the document.
    close();
    FocusActiveEditor(m_host);
}
