/*
 * Shows the document in a fixed-size viewport through a web view sized to a chosen screen
 * resolution, scrolled with two scroll bars. Sizes are worked out in twips, 15 to a pixel.
 * PaneTwips gives the chosen screen's size, and the scroll bars range over the part of the pane
 * beyond the viewport. Each scroll handler moves the web view to minus the bar's value, turned
 * into pixels. LayOutFor resizes the view and resets the bars for a choice, and the constructor
 * sets up the first screen. The page is loaded once, half a second after opening, by writing the
 * document text to the cache file and loading that file.
 */
#include "editor/MultiResolutionPreview.h"

#include "editor/PreviewPage.h"
#include "editor/PreviewWebPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
constexpr int kTwipsPerPixel = 15;
}

QSize MultiPreview::PaneTwips(int screen)
{
    // Screen sizes are in pixels, so an entry of 640 by 480 gives a pane of 9600 by 7200 twips.
    return kScreens.at(screen) * kTwipsPerPixel;
}

MultiPreview::MultiPreview(const QString& documentText, const QString& cachePath,
                           QWidget* parent)
    : QDialog(parent)
    , m_documentText(documentText)
    , m_cachePath(cachePath)
{
    setObjectName(QStringLiteral("MultiPreview"));
    setWindowTitle(QStringLiteral("Multi-Resolution Preview"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Option1 = new QRadioButton(QStringLiteral("640 * 480"), this);
    Option2 = new QRadioButton(QStringLiteral("800 * 600"), this);
    Option3 = new QRadioButton(QStringLiteral("1024 * 768"), this);
    Option4 = new QRadioButton(QStringLiteral("1280 * 1024"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4->setObjectName(QStringLiteral("Option4"));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The viewport size is kept in twips and turned into pixels here.
    Picture1->setFixedSize(kViewportWidth / kTwipsPerPixel, kViewportHeight / kTwipsPerPixel);
    Picture1->setAutoFillBackground(true);
    // The web view is a child of the viewport, so moving it to negative coordinates shows only the
    // part that lies inside Picture1.
    WebBrowser1 = new QWebEngineView(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    InstallPreviewPage(WebBrowser1);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar* bar : {VScroll1, HScroll1}) {
        // Steps are in twips: 200 is about 13 pixels and 800 about 53.
        bar->setSingleStep(200);
        bar->setPageStep(800);
        bar->setMinimum(0);
    }
    VScroll1->setFixedHeight(Picture1->height());
    HScroll1->setFixedWidth(Picture1->width());

    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // 1575 by 375 twips is 105 by 25 pixels.
    Command1->setFixedSize(1575 / kTwipsPerPixel, 375 / kTwipsPerPixel);
    Command1->setAutoDefault(false);

    auto* options = new QHBoxLayout;
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        options->addWidget(o);
    options->addStretch();
    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(Picture1, 0, 0);
    view->addWidget(VScroll1, 0, 1);
    view->addWidget(HScroll1, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->addLayout(options);
    root->addLayout(view);
    root->addLayout(buttons);
    // The dialog takes the layout's size hint and cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    // valueChanged covers both a finished move and dragging.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // setChecked does not emit clicked, so the first layout is applied directly.
    Option1->setChecked(true);
    LayOutFor(0);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The 500 ms delay lets the dialog appear before the page is written and loaded.
    Timer1->start();
}

void MultiPreview::LayOutFor(int screen)
{
    const QSize pane = PaneTwips(screen);
    WebBrowser1->setGeometry(0, 0, pane.width() / kTwipsPerPixel,
                             pane.height() / kTwipsPerPixel);
    // Scrolling covers only the part of the pane that overflows the viewport, in twips. Example: a
    // 9600-twip-wide pane loses the viewport's width.
    HScroll1->setMaximum(pane.width() - kViewportWidth);
    VScroll1->setMaximum(pane.height() - kViewportHeight);
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    // Values already at 0 raise no change; the pane must still return to the corner.
    HScroll1_Change();
    VScroll1_Change();
}

void MultiPreview::HScroll1_Change()
{
    // Twips are turned into pixels and negated. Example: a value of 1500 puts the view at x =
    // -100, which shows the pane from 100 pixels in.
    WebBrowser1->move(-HScroll1->value() / kTwipsPerPixel, WebBrowser1->y());
}

void MultiPreview::VScroll1_Change()
{
    WebBrowser1->move(WebBrowser1->x(), -VScroll1->value() / kTwipsPerPixel);
}

void MultiPreview::Timer1_Timer()
{
    // Stopping first makes the timer fire once, even when writing the cache fails.
    Timer1->stop();
    // When the cache file cannot be written, nothing is loaded.
    if (!WritePreviewCacheOrSay(m_cachePath, m_documentText))
        return;
    // Loading from a file URL makes relative links in the page resolve against the cache file's
    // folder.
    WebBrowser1->load(QUrl::fromLocalFile(m_cachePath));
}

// Exit closes the dialog the same way as the title bar's close button.
void MultiPreview::Command1_Click()
{
    close();
}
