/*
 * Runs the Graphics dialog, which builds an image element from two tabs of fields. A tab bar
 * switches a stacked layout between the URL and positioning panel and the gradient filter panel.
 * Both panels stay alive, so OK reads every field through read and GraphicsMarkup whichever tab is
 * shown. Find fills the URL from a chosen file and, for pictures, also the width and height. Set
 * keeps the picked colour in FilterColor for read. ShowGraphicsDialog opens the dialog modally
 * with a name and an optional size already filled in.
 */
#include "builders/GraphicsDialog.h"

#include "builders/BuilderDialog.h"
#include "editor/DialogSupport.h"
#include "platform/Dialogs.h"
#include "platform/PictureSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Sets both Base and Window in all three colour groups, so the colour shows whether the field is
// enabled or disabled and whether the window is active.
void setBackground(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, color);
        pal.setColor(g, QPalette::Window, color);
    }
    w->setPalette(pal);
}

} // namespace

Form4::Form4(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName("Form4");
    setWindowTitle("Graphics");
    // Gives a custom title bar with only the title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    TabStrip1->addTab("URL and Positioning");
    TabStrip1->addTab("Microsoft Gradient Filters");
    TabStrip1->setExpanding(false);

    // Tab 1.
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Combo2 = BuilderCombo(Picture1, "Combo2", {"DYNSRC", "SRC", "VRML"}, "SRC");
    Text1 = Named(new QLineEdit(Picture1), "Text1");
    Text1->setMinimumWidth(220);
    Command4 = new QPushButton("Find", Picture1);
    Command4->setObjectName("Command4");
    // Not auto-default, so focusing Find never takes Enter away from OK, the default button.
    Command4->setAutoDefault(false);
    Text7 = Named(new QLineEdit(Picture1), "Text7");
    Text3 = Named(new QLineEdit(Picture1), "Text3");
    Text2 = Named(new QLineEdit(Picture1), "Text2");
    Text4 = Named(new QLineEdit(Picture1), "Text4");
    Text5 = Named(new QLineEdit(Picture1), "Text5");
    Combo3 = BuilderCombo(Picture1, "Combo3", NumberList(0, 10) << "20");
    Combo1 = BuilderCombo(Picture1, "Combo1",
                          {"ABSBOTTOM", "ABSMIDDLE", "BASELINE", "BOTTOM", "LEFT", "MIDDLE", "RIGHT",
                           "TEXTTOP", "TOP"});
    Check1 = new QCheckBox("Image Map", Picture1);
    Check1->setObjectName("Check1");
    Text8 = Named(new QLineEdit(Picture1), "Text8");
    // The map name starts disabled and grey to match the unchecked Image Map box. Check1_Click
    // keeps the two in step.
    Text8->setEnabled(false);
    setBackground(Text8, QColor(0xC0, 0xC0, 0xC0));
    Frame1 = new QGroupBox("WebTV", Picture1);
    Frame1->setObjectName("Frame1");
    cboTVTrans = BuilderCombo(Frame1, "cboTVTrans", NumberList(0, 100, 10));
    auto* webTv = new QHBoxLayout(Frame1);
    webTv->addWidget(new QLabel("Transparency", Frame1));
    webTv->addWidget(cboTVTrans, 1);

    auto* g1 = new QGridLayout(Picture1);
    g1->setContentsMargins(0, 0, 0, 0);
    const auto label = [this](const char* text) { return new QLabel(text, Picture1); };
    g1->addWidget(label("Media Type"), 0, 0);
    g1->addWidget(Combo2, 0, 1);
    g1->addWidget(label("URL"), 1, 0);
    g1->addWidget(Text1, 1, 1, 1, 3);
    g1->addWidget(Command4, 1, 4);
    g1->addWidget(label("Description"), 2, 0);
    g1->addWidget(Text7, 2, 1, 1, 4);
    g1->addWidget(label("Width"), 3, 0);
    g1->addWidget(Text3, 3, 1);
    g1->addWidget(label("Height"), 3, 2);
    g1->addWidget(Text2, 3, 3, 1, 2);
    g1->addWidget(label("HSPACE"), 4, 0);
    g1->addWidget(Text4, 4, 1);
    g1->addWidget(label("VSPACE"), 4, 2);
    g1->addWidget(Text5, 4, 3, 1, 2);
    g1->addWidget(label("Border"), 5, 0);
    g1->addWidget(Combo3, 5, 1);
    g1->addWidget(label("Alignment"), 5, 2);
    g1->addWidget(Combo1, 5, 3, 1, 2);
    auto* map = new QHBoxLayout;
    map->addWidget(Check1);
    map->addWidget(Text8, 1);
    g1->addLayout(map, 6, 0, 1, 2);
    g1->addWidget(Frame1, 6, 2, 1, 3);
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(3, 1);
    g1->setRowStretch(7, 1);

    // Tab 2.
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Combo4 = BuilderCombo(Picture2, "Combo4", GraphicsFilterNames(), QString(), false);
    // The swatch shows black until Set picks a colour. FilterColor is written only by
    // Command3_Click.
    Label12 = ColorSwatch(Picture2, "Label12", Qt::black, QSize(60, 22));
    Label12->setFixedSize(60, 22);
    Command3 = new QPushButton("Set", Picture2);
    Command3->setObjectName("Command3");
    Command3->setAutoDefault(false);
    Text6 = Named(new QLineEdit(Picture2), "Text6");

    auto* g2 = new QGridLayout(Picture2);
    g2->setContentsMargins(0, 0, 0, 0);
    const auto hint = [this](const char* text) {
        auto* l = new QLabel(text, Picture2);
        QFont f = l->font();
        f.setItalic(true);
        l->setFont(f);
        return l;
    };
    g2->addWidget(new QLabel("Filter Type", Picture2), 0, 0);
    g2->addWidget(Combo4, 0, 1, 1, 2);
    g2->addWidget(new QLabel("Filter Color", Picture2), 1, 0);
    g2->addWidget(Label12, 1, 1);
    g2->addWidget(Command3, 1, 2, Qt::AlignLeft);
    g2->addWidget(hint("Needed For Mask Filter"), 2, 1, 1, 2);
    g2->addWidget(new QLabel("Strength", Picture2), 3, 0);
    g2->addWidget(Text6, 3, 1, 1, 2);
    g2->addWidget(hint("Needed For: Alpha Filter - Opacity"), 4, 1, 1, 2);
    g2->addWidget(hint("Blur Filter - Pixel Displacement"), 5, 1, 1, 2);
    g2->setColumnStretch(2, 1);
    g2->setRowStretch(6, 1);

    auto* panelFrame = new QFrame(this);
    panelFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* stack = new QWidget(panelFrame);
    // Picture1 is index 0 and Picture2 is index 1, the same order as the tabs.
    m_panels = new QStackedLayout(stack);
    m_panels->addWidget(Picture1);
    m_panels->addWidget(Picture2);
    auto* frameLayout = new QVBoxLayout(panelFrame);
    frameLayout->setContentsMargins(10, 10, 10, 10);
    frameLayout->addWidget(stack);

    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    // OK is the default button, so pressing Enter in a field submits the dialog.
    Command1->setDefault(true);
    Command2 = new QPushButton("&Cancel", this);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);

    QVBoxLayout* layout = TabbedLayout(this, TabStrip1, panelFrame, RightButtons({Command1, Command2}), 10);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Check1, &QCheckBox::toggled, this, &Form4::Check1_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, &Form4::TabStrip1_Click);
}

GraphicsImage Form4::read() const
{
    GraphicsImage g;
    g.mediaType = Combo2->currentText();
    g.url = Text1->text();
    // Height comes from Text2 and width from Text3, the same fields setPictureSize fills.
    g.height = Text2->text();
    g.width = Text3->text();
    g.hspace = Text4->text();
    g.vspace = Text5->text();
    g.border = Combo3->currentText();
    g.align = Combo1->currentText();
    g.alt = Text7->text();
    g.transparency = cboTVTrans->currentText();
    g.imageMap = Check1->isChecked();
    g.mapName = Text8->text();
    // currentIndex is -1 while no filter is chosen, and the filter then reads as empty.
    g.filter = Combo4->currentIndex() >= 0 ? Combo4->currentText() : QString();
    g.strength = Text6->text();
    // The last colour picked with Set, not a value read back from the swatch.
    g.filterColor = FilterColor;
    return g;
}

void Form4::setPictureSize(const QSize& size)
{
    // A 640 by 480 size puts the width into Text3 and the height into Text2, both formatted by
    // GeneralNumber.
    Text3->setText(GeneralNumber(size.width()));
    Text2->setText(GeneralNumber(size.height()));
}

void Form4::Command1_Click()
{
    // The fields are read into markup before the dialog closes, and then the text goes to the
    // host.
    const QString text = GraphicsMarkup(read());
    close();
    m_host.PortableColor(text);
}

void Form4::Command2_Click()
{
    close();
}

void Form4::Command3_Click()
{
    const std::optional<QString> color = PickHtmlColor();
    // A cancelled pick leaves both the swatch and FilterColor unchanged.
    if (!color)
        return;
    // QColor parses the picked colour string for the swatch, while the string itself is kept as
    // text for the markup.
    SetSwatchColor(Label12, QColor(*color));
    FilterColor = *color;
}

void Form4::Command4_Click()
{
    FileAsk ask;
    // The filter string offers every file.
    ask.filter = QStringLiteral("All Files|*.*");
    const std::optional<QString> path = m_host.AskFile(ask);
    if (!path)
        return;
    // The page refers to the file relative to its own folder.
    Text1->setText(QFileInfo(*path).fileName());
    // Only files that WantsPictureSize accepts have their size read. For other files only the URL
    // changes.
    if (!WantsPictureSize(*path))
        return;
    // A picture that cannot be read keeps the sizes as they were.
    if (const std::optional<QSize> size = PictureSize(*path))
        setPictureSize(*size);
}

void Form4::Check1_Click()
{
    const bool on = Check1->isChecked();
    Text8->setEnabled(on);
    // White when editable and grey when not, in step with the enabled state.
    setBackground(Text8, on ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
}

void Form4::TabStrip1_Click()
{
    // Tab 1 shows the filter panel. Any other index, including -1 when there is no current tab,
    // shows the first panel.
    m_panels->setCurrentIndex(TabStrip1->currentIndex() == 1 ? 1 : 0);
}

void ShowGraphicsDialog(MarkupHost& host, const QString& name, std::optional<QSize> size)
{
    // The dialog lives on the stack for the modal run. The name prefills the URL, and an absent
    // size leaves Width and Height as they were.
    Form4 dialog(host);
    dialog.Text1->setText(name);
    if (size)
        dialog.setPictureSize(*size);
    vb::ShowModal(&dialog);
}
