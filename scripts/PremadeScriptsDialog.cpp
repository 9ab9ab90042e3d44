/*
 * Builds the premade script dialog's eight pages, stacks them in one frame under a tab strip and
 * wires each control to its handler. Changing the tab hides every page and shows the one PageOfTab
 * maps that tab to. Each page's OK handler reads its fields and hands them to a markup generator.
 * On success the result goes through finish, which accepts the dialog and passes the text to the
 * host. Generators that return no value show a message instead, and the dialog stays open. The
 * catalogue page inserts a double-clicked snippet in the same way.
 */
#include "scripts/PremadeScriptsDialog.h"

#include "editor/DialogSupport.h"
#include "platform/FlexGrid.h"
#include "platform/PictureSize.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"
#include "scripts/ScriptGeneratorMarkup.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

Form28::Form28(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Premade Scripts"));

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // PageOfTab depends on the order of these captions, because it translates each tab position to
    // a page number.
    for (const char* caption :
         {"Premade Scripts", "Popup Image", "Random Background Color IVB Script)", "Random Text (VB Script)",
          "Linkbox", "Scrolling Status Bar Message", "Image Rollover", "Changing Background"})
        TabStrip1->addTab(QString::fromLatin1(caption));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    // The captions together are far wider than the pages need: the strip scrolls instead of
    // widening the window.
    TabStrip1->setUsesScrollButtons(true);
    // The Ignored horizontal policy lets the layout make the strip narrower than its captions, and
    // the scroll buttons above make up the difference.
    TabStrip1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The build calls must run before the connections below, because they are what set List1,
    // Command5 and the other control pointers. Connecting first would pass null senders.
    Picture1 = buildCatalogue();
    Picture2 = buildRandomColour();
    Picture3 = buildRandomText();
    Picture4 = buildLinkBox();
    Picture5 = buildStatusBar();
    Picture6 = buildRollover();
    Picture7 = buildPopupImage();
    Picture8 = buildChangingBackground();
    // The pages are kept in page-number order, so index n holds page n+1, which is the index
    // PageOfTab reads.
    m_pages = {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8};

    // The pages lie in one place inside a frame under the tabs; the place is as large as
    // the largest page.
    auto* place = new QFrame(this);
    place->setFrameShape(QFrame::StyledPanel);
    auto* stack = new QGridLayout(place);
    QSize size;
    for (int i = 0; i < int(m_pages.size()); ++i) {
        QWidget* page = m_pages[i];
        page->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        // A widget that changes parent becomes hidden, so TabStrip1_Click later decides which page
        // shows.
        page->setParent(place);
        // Every page shares cell (0,0), so the pages overlap and only visibility tells them apart.
        stack->addWidget(page, 0, 0);
        size = size.expandedTo(page->sizeHint());
    }
    // The frame is the largest page hint plus a 24 px margin in each direction, so switching pages
    // never resizes it.
    place->setMinimumSize(size + QSize(24, 24));

    Command6 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command6->setObjectName(QStringLiteral("Command6"));

    TabbedLayout(this, TabStrip1, place, RightButtons({Command6}));

    NoDefaultButton(this);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(BCCommand1, &QPushButton::clicked, this, [this] { BCCommand1_Click(); });
    connect(BCCommand2, &QPushButton::clicked, this, [this] { BCCommand2_Click(); });
    connect(BCOk, &QPushButton::clicked, this, [this] { BCOk_Click(); });
    connect(cmdTextPlus, &QPushButton::clicked, this, [this] { cmdTextPlus_Click(); });
    connect(cmdTextMinus, &QPushButton::clicked, this, [this] { cmdTextMinus_Click(); });
    connect(TextGrid1, &vb::FlexGrid::Click, this, [this] { TextGrid1_Click(); });
    connect(TextText1, &QLineEdit::textChanged, this, [this] { TextText1_Change(); });
    connect(TextCommand2, &QPushButton::clicked, this, [this] { TextCommand2_Click(); });
    connect(cmdLBPlus, &QPushButton::clicked, this, [this] { cmdLBPlus_Click(); });
    connect(cmdLBMinus, &QPushButton::clicked, this, [this] { cmdLBMinus_Click(); });
    connect(LBGrid1, &vb::FlexGrid::Click, this, [this] { LBGrid1_Click(); });
    connect(LBGrid1, &vb::FlexGrid::RowColChange, this, [this] { LBGrid1_RowColChange(); });
    connect(LBText3, &QLineEdit::textChanged, this, [this] { LBText3_Change(); });
    connect(LBCommand1, &QPushButton::clicked, this, [this] { LBCommand1_Click(); });
    connect(cmdScrollOK, &QPushButton::clicked, this, [this] { cmdScrollOK_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    OnClick(lblCBColor1, [this] { lblCBColor1_Click(); });
    OnClick(lblCBColor2, [this] { lblCBColor2_Click(); });

    // Form_Load must follow the build calls because it configures grids those calls create. The
    // tab click then shows the first page, since the reparenting hid all of them.
    Form_Load();
    TabStrip1_Click();
    // The dialog is fixed at least 640 px wide and at its hinted height, so the user cannot resize
    // it.
    setFixedSize(std::max(sizeHint().width(), 640), sizeHint().height());
}

void Form28::Form_Load()
{
    // 3495 is the same figure buildRandomText divides by 15 to fix the grid's pixel width, so the
    // one column spans the grid.
    TextGrid1->setColWidth(0, 3495);
    LBGrid1->setCols(2);
    LBGrid1->setColWidth(0, 2750);
    LBGrid1->setColWidth(1, 2750);
    // 5800 / 15 is 386 by integer division, which is the width buildLinkBox also gives LBText3, so
    // the editor and the grid line up.
    LBGrid1->setFixedWidth(5800 / 15);
}

QWidget* Form28::PageOfTab(int tab) const
{
    // Entry i holds the page number for tab i+1. For example, tab 2 ("Popup Image") maps to 7,
    // which gives m_pages[6], the popup image page.
    static const int pageOfTab[] = {1, 7, 2, 3, 4, 5, 6, 8};
    // With no tabs, currentIndex is -1, so the caller passes 0 and gets null, and every page stays
    // hidden.
    if (tab < 1 || tab > 8)
        return nullptr;
    return m_pages[pageOfTab[tab - 1] - 1];
}

void Form28::TabStrip1_Click()
{
    // Hiding all pages and then showing one leaves at most one page visible.
    for (QWidget* page : m_pages)
        page->hide();
    if (QWidget* page = PageOfTab(TabStrip1->currentIndex() + 1))
        page->show();
}

void Form28::finish(const QString& text)
{
    // The dialog is accepted first and only then is the text given to the host's PortableColor.
    accept();
    m_host.PortableColor(text);
}

void Form28::Command6_Click()
{
    reject();
}

// ---- Catalogue --------------------------------------------------------------------------

void Form28::insertSnippet(QListWidget* list, ScriptCatalogue catalogue)
{
    const QListWidgetItem* item = list->currentItem();
    // With no current item, an empty name is looked up and finish still runs.
    finish(PremadeScript(catalogue, item ? item->text() : QString()));
}

void Form28::List1_DblClick()
{
    insertSnippet(List1, ScriptCatalogue::JavaScript);
}

void Form28::List2_DblClick()
{
    insertSnippet(List2, ScriptCatalogue::VBScript);
}

// ---- Popup image ------------------------------------------------------------------------

void Form28::Command5_Click()
{
    FileAsk ask;
    ask.filter = QStringLiteral("Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp");
    const std::optional<QString> path = m_host.AskFile(ask);
    // A cancelled or empty choice returns before either field changes.
    if (!path || path->isEmpty())
        return;
    // Only the file name goes into the field, not its folder.
    popupTxtImage->setText(QFileInfo(*path).fileName());
    // A file that is no picture leaves the ending width as it was.
    if (const std::optional<QSize> size = PictureSize(*path))
        popupTxtEnd->setText(QString::number(size->width()));
}

void Form28::Command1_Click()
{
    PopupImage popup;
    popup.id = popupTxtID->text();
    popup.image = popupTxtImage->text();
    popup.beginWidth = popupTxtBegin->text();
    popup.endWidth = popupTxtEnd->text();
    // The generator returns no value when any of the four fields is empty. In that case a message
    // shows and the dialog stays open.
    const std::optional<QString> text = PopupImageMarkup(popup);
    if (!text) {
        vb::MsgBox(kPopupImageIncomplete);
        return;
    }
    finish(*text);
}

// ---- Random background colour -----------------------------------------------------------

void Form28::BCCommand1_Click()
{
    // Colours are appended in the order picked, and the same colour can appear more than once.
    if (const std::optional<QString> colour = PickHtmlColor())
        BCList1->addItem(*colour);
}

void Form28::BCCommand2_Click()
{
    QListWidgetItem* item = BCList1->currentItem();
    // An item can be current without being selected, and only a selected one is removed. takeItem
    // hands over ownership, so the item is deleted here.
    if (item && item->isSelected())
        delete BCList1->takeItem(BCList1->row(item));
}

void Form28::BCOk_Click()
{
    QStringList colours;
    for (int i = 0; i < BCList1->count(); ++i)
        colours << BCList1->item(i)->text();
    // An empty list still produces a script, with a random count of zero and no If blocks.
    finish(RandomBackgroundColorMarkup(colours));
}

// ---- Random text ------------------------------------------------------------------------

void Form28::cmdTextPlus_Click()
{
    TextGrid1->setRows(TextGrid1->Rows() + 1);
}

void Form28::cmdTextMinus_Click()
{
    DropLastRow(TextGrid1, 1, TextText1);
}

void Form28::TextGrid1_Click()
{
    // Setting the editor's text fires textChanged, so TextText1_Change writes the same text back
    // into the cell.
    TextText1->setText(TextGrid1->Text());
    TextText1->setFocus();
}

void Form28::TextText1_Change()
{
    // Every edit is written straight into the grid's current cell, so the grid always holds what
    // the OK button reads.
    TextGrid1->setText(TextText1->text());
}

void Form28::TextCommand2_Click()
{
    QStringList texts;
    // Every row is read, top to bottom, from column 0.
    for (int r = 0; r < TextGrid1->Rows(); ++r)
        texts << TextGrid1->TextMatrix(r, 0);
    finish(RandomTextMarkup(texts));
}

// ---- Link box ---------------------------------------------------------------------------

void Form28::cmdLBPlus_Click()
{
    LBGrid1->setRows(LBGrid1->Rows() + 1);
}

void Form28::cmdLBMinus_Click()
{
    DropLastRow(LBGrid1, 1, LBText3);
}

void Form28::LBGrid1_Click()
{
    // A click is handed to EditCurrentCell, while a change of current cell loads that cell into
    // LBText3 below.
    EditCurrentCell(LBGrid1, LBText3);
}

void Form28::LBGrid1_RowColChange()
{
    LBText3->setText(LBGrid1->Text());
    LBText3->setFocus();
}

void Form28::LBText3_Change()
{
    LBGrid1->setText(LBText3->text());
}

void Form28::LBCommand1_Click()
{
    QList<LinkBoxEntry> entries;
    for (int r = 0; r < LBGrid1->Rows(); ++r)
        entries.append({LBGrid1->TextMatrix(r, 0), LBGrid1->TextMatrix(r, 1)});
    finish(LinkBoxMarkup(LBText1->text(), entries));
}

// ---- Scrolling status bar ---------------------------------------------------------------

void Form28::cmdScrollOK_Click()
{
    finish(ScrollingStatusBarMarkup(txtMessage->text()));
}

// ---- Image rollover ---------------------------------------------------------------------

void Form28::Command2_Click()
{
    // Both image pickers use the same all-files filter and differ only in the field they fill.
    PickWebsiteFileInto(m_host, txtMainImage, QStringLiteral("All Files|*.*"));
}

void Form28::Command3_Click()
{
    PickWebsiteFileInto(m_host, txtRollImage, QStringLiteral("All Files|*.*"));
}

void Form28::Command4_Click()
{
    finish(ImageRolloverMarkup(txtMainImage->text(), txtRollImage->text()));
}

// ---- Changing background ----------------------------------------------------------------

QColor Form28::SwatchColour(const QLabel* swatch) const
{
    return SwatchColor(swatch);
}

void Form28::pickSwatch(QLabel* swatch)
{
    PickSwatchColor(swatch, SwatchColor(swatch));
}

void Form28::lblCBColor1_Click()
{
    pickSwatch(lblCBColor1);
}

void Form28::lblCBColor2_Click()
{
    pickSwatch(lblCBColor2);
}

void Form28::Command7_Click()
{
    ChangingBackground fade;
    // Each swatch colour is converted with vb::ToVbColor and then written as HTML hex.
    fade.colour1 = ColorToHtmlHex(vb::ToVbColor(SwatchColour(lblCBColor1)));
    fade.colour2 = ColorToHtmlHex(vb::ToVbColor(SwatchColour(lblCBColor2)));
    fade.steps = txtCBSteps->text();
    // No value comes back when the steps text is not a number, is below 1, or rounds above
    // kChangingBackgroundMaxSteps. In that case a message shows and the dialog stays open.
    const std::optional<QString> text = ChangingBackgroundMarkup(fade);
    if (!text) {
        vb::MsgBox(kChangingBackgroundBadSteps);
        return;
    }
    finish(*text);
}
