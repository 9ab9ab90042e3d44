/*
 * Builds a four-tab dialog whose tab bar drives a stacked widget holding one page per tab, added
 * in the same order, so tab index i shows page i. Each page's controls are gathered into a plain
 * struct. On OK the visible page's check runs first, and its markup generator runs only if the
 * check returns no message. Colours live only in the swatch labels and are read back as hex when
 * needed. Form_Load runs inside the constructor, before the fixed size is computed.
 */
#include "scripts/TextEffectsDialog.h"

#include "builders/BuilderDialog.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Sizes below are given in twips and divided by 15, e.g. 5430 / 15 = 362 pixels wide.
constexpr int kTwipsPerPixel = 15;

// The page is created without a parent; it is reparented when it is added to the stacked widget.
QWidget* Page(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

} // namespace

CStuff::CStuff(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("CStuff"));
    setWindowTitle(QStringLiteral("Special Effects"));

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    // This order must match the order pages are added to the stacked widget, because
    // TabStrip1_Click copies the tab index straight across.
    const struct { const char* caption; const char* tip; } tabs[] = {
        {"3D Text", "Creates 3-D Text"},
        {"Sloped Text", "Creates a line of sloped text"},
        {"Gradient Divider", "Creates a horizontal gradient divider"},
        {"Gradient Text", "Creates a line of text with gradient coloring"},
    };
    for (const auto& t : tabs)
        TabStrip1->setTabToolTip(TabStrip1->addTab(QString::fromLatin1(t.caption)), QString::fromLatin1(t.tip));

    pages = new QStackedWidget(this);
    pages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    // 3D Text
    Picture4 = Page("Picture4");
    Label22 = makeSwatch("Label22", QColor(192, 192, 192), Picture4);
    Label23 = makeSwatch("Label23", QColor(0, 0, 192), Picture4);
    // The font combo starts without items; Form_Load fills it with the host's font names.
    Combo4 = BuilderCombo(Picture4, "Combo4", {}, QStringLiteral("Arial"));
    Combo5 = BuilderCombo(Picture4, "Combo5", NumberList(10, 48, 2), QStringLiteral("30"));
    Text17 = Named(new QLineEdit(Picture4), "Text17");
    {
        auto* grid = new QGridLayout(Picture4);
        grid->addWidget(new QLabel(QStringLiteral("Back Color"), Picture4), 0, 0);
        grid->addWidget(Label22, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Front Color"), Picture4), 0, 2);
        grid->addWidget(Label23, 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Font"), Picture4), 1, 0);
        grid->addWidget(Combo4, 1, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Font Size"), Picture4), 2, 0);
        grid->addWidget(Combo5, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Text Displayed:"), Picture4), 3, 0, 1, 4);
        grid->addWidget(Text17, 4, 0, 1, 4);
        grid->setRowStretch(5, 1);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    }

    // Sloped Text
    Picture1 = Page("Picture1");
    Text1 = Named(new QLineEdit(Picture1), "Text1");
    Combo1 = BuilderCombo(Picture1, "Combo1", NumberList(1, 7), QStringLiteral("1"));
    Combo2 = BuilderCombo(Picture1, "Combo2", NumberList(1, 7), QStringLiteral("1"));
    {
        auto* grid = new QGridLayout(Picture1);
        grid->addWidget(new QLabel(QStringLiteral("Text Displayed"), Picture1), 0, 0, 1, 2);
        grid->addWidget(Text1, 1, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Smallest Font"), Picture1), 2, 0);
        grid->addWidget(Combo1, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Largest Font"), Picture1), 3, 0);
        grid->addWidget(Combo2, 3, 1);
        grid->setRowStretch(4, 1);
        grid->setColumnStretch(1, 1);
    }

    // Gradient Divider
    Picture2 = Page("Picture2");
    lblDivGradient1 = makeSwatch("lblDivGradient1", Qt::black, Picture2);
    lblDivGradient2 = makeSwatch("lblDivGradient2", Qt::white, Picture2);
    // Height and steps are free text, handed unchanged to GradientDividerCheck on OK.
    Text2 = Named(new QLineEdit(QStringLiteral("5"), Picture2), "Text2");
    Text3 = Named(new QLineEdit(QStringLiteral("10"), Picture2), "Text3");
    {
        auto* grid = new QGridLayout(Picture2);
        grid->addWidget(new QLabel(QStringLiteral("Color 1"), Picture2), 0, 0);
        grid->addWidget(lblDivGradient1, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Color 2"), Picture2), 1, 0);
        grid->addWidget(lblDivGradient2, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Height (In Pixels)"), Picture2), 2, 0);
        grid->addWidget(Text2, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Steps"), Picture2), 3, 0);
        grid->addWidget(Text3, 3, 1);
        grid->setRowStretch(4, 1);
        grid->setColumnStretch(1, 1);
    }
    // Connected after Text3 is given "10", so that initial value never passes through
    // Text3_Change.
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });

    // Gradient Text
    Picture3 = Page("Picture3");
    lblGradient1 = makeSwatch("lblGradient1", Qt::black, Picture3);
    lblGradient2 = makeSwatch("lblGradient2", Qt::white, Picture3);
    Combo3 = BuilderCombo(Picture3, "Combo3", NumberList(1, 7), QStringLiteral("3"));
    Text16 = Named(new QLineEdit(Picture3), "Text16");
    {
        auto* grid = new QGridLayout(Picture3);
        grid->addWidget(new QLabel(QStringLiteral("Color 1"), Picture3), 0, 0);
        grid->addWidget(lblGradient1, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Color 2"), Picture3), 1, 0);
        grid->addWidget(lblGradient2, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Height"), Picture3), 2, 0);
        grid->addWidget(Combo3, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Text"), Picture3), 3, 0, 1, 2);
        grid->addWidget(Text16, 4, 0, 1, 2);
        grid->setRowStretch(5, 1);
        grid->setColumnStretch(1, 1);
    }

    for (QWidget* page : {Picture4, Picture1, Picture2, Picture3})
        pages->addWidget(page);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    OnClick(Label22, [this] { Label22_Click(); });
    OnClick(Label23, [this] { Label23_Click(); });
    OnClick(lblDivGradient1, [this] { lblDivGradient1_Click(); });
    OnClick(lblDivGradient2, [this] { lblDivGradient2_Click(); });
    OnClick(lblGradient1, [this] { lblGradient1_Click(); });
    OnClick(lblGradient2, [this] { lblGradient2_Click(); });

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK also answers Enter.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    TabbedLayout(this, TabStrip1, pages, RightButtons({Command1, Command2}));

    // Form_Load runs before sizeHint so that the loaded fonts and selection count toward the size.
    // The fixed size is the larger of 362x328 pixels and the hint; for example, a 300x400 hint
    // gives 362x400.
    Form_Load();
    const QSize hint = sizeHint();
    setFixedSize(std::max(5430 / kTwipsPerPixel, hint.width()), std::max(4920 / kTwipsPerPixel, hint.height()));
}

QLabel* CStuff::makeSwatch(const char* name, const QColor& color, QWidget* page)
{
    // 855x285 twips is 57x19 pixels.
    QLabel* swatch = ColorSwatch(page, name, color, QSize(855 / kTwipsPerPixel, 285 / kTwipsPerPixel));
    swatch->setToolTip(QStringLiteral("Click to choose a colour"));
    return swatch;
}

QString CStuff::swatchColor(const QLabel* swatch)
{
    // The colour is read from the swatch itself, so what the swatch shows is exactly what gets
    // written.
    return ColorToHtmlHex(vb::ToVbColor(SwatchColor(swatch)));
}

void CStuff::Form_Load()
{
    // The selection goes only to the Sloped Text page; without an active editor that field stays
    // empty.
    if (vb::RichTextBox* editor = m_host.ActiveEditor())
        Text1->setText(editor->SelText());
    Combo4->addItems(m_host.FontNames());
    // Adding the first items to an empty combo makes the first font current and replaces the edit
    // text, so "Arial" is set again afterwards.
    Combo4->setEditText(QStringLiteral("Arial"));
}

void CStuff::TabStrip1_Click()
{
    pages->setCurrentIndex(TabStrip1->currentIndex());
}

void CStuff::pickSwatch(QLabel* swatch)
{
    PickSwatchColor(swatch, QColor());
}

void CStuff::Text3_Change()
{
    if (StepsNeedReset(Text3->text())) {
        // The steps become "1" and are selected, so the next keystroke replaces them instead of
        // appending.
        Text3->setText(QStringLiteral("1"));
        Text3->selectAll();
    }
}

ThreeDText CStuff::threeDText() const
{
    ThreeDText e;
    e.font = Combo4->currentText();
    e.size = Combo5->currentText();
    e.text = Text17->text();
    e.backColor = swatchColor(Label22);
    e.frontColor = swatchColor(Label23);
    return e;
}

SlopedText CStuff::slopedText() const
{
    return {Text1->text(), Combo1->currentText(), Combo2->currentText()};
}

GradientDivider CStuff::gradientDivider() const
{
    return {swatchColor(lblDivGradient1), swatchColor(lblDivGradient2), Text2->text(), Text3->text()};
}

GradientText CStuff::gradientText() const
{
    return {swatchColor(lblGradient1), swatchColor(lblGradient2), Combo3->currentText(), Text16->text()};
}

void CStuff::Command1_Click()
{
    // An empty problem means the visible page passed its check, so text is built from it.
    QString problem, text;
    QWidget* page = pages->currentWidget();
    if (page == Picture4) {
        const ThreeDText e = threeDText();
        problem = ThreeDTextCheck(e);
        if (problem.isEmpty())
            text = ThreeDTextMarkup(e);
    } else if (page == Picture1) {
        const SlopedText e = slopedText();
        problem = SlopedTextCheck(e);
        if (problem.isEmpty())
            text = SlopedTextMarkup(e);
    } else if (page == Picture2) {
        const GradientDivider e = gradientDivider();
        problem = GradientDividerCheck(e);
        if (problem.isEmpty())
            text = GradientDividerMarkup(e);
    } else {
        const GradientText e = gradientText();
        problem = GradientTextCheck(e);
        if (problem.isEmpty())
            text = GradientTextMarkup(e);
    }
    // On a failed check the message is shown and the dialog stays open with every entry kept.
    if (!problem.isEmpty()) {
        vb::MsgBox(problem);
        return;
    }
    // The dialog closes first, then the host receives the built markup.
    close();
    m_host.PortableColor(text);
}

void CStuff::Command2_Click()
{
    // Cancel closes without passing anything to the host.
    close();
}
