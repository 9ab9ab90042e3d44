#include "tools/ThumbnailBrowser.h"

#include "builders/GraphicsDialog.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/FileLists.h"
#include "tools/ToolWindow.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString kNoDocument = QStringLiteral("No Document Open");
constexpr int kTwipsPerPixel = 15;
constexpr int kColumnsShown = 5;
// How long opening waits for the first screen of thumbnails before showing the rest as
// they come.
constexpr int kFirstScreenWaitMs = 250;
} // namespace

Form32::Form32(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Form32"), QStringLiteral("Thumbnail Browser"));

    Grid1 = new vb::FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    Grid1->setRows(3);
    Grid1->setCols(0);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Opening shows the first pictures, though the current cell is in the last column.
    Grid1->setAutoScroll(false);
    const int frame = 2 * Grid1->frameWidth();
    const int scrollBar = Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    Grid1->setFixedSize(kColumnsShown * kThumbnailCell / kTwipsPerPixel + frame,
                        (kThumbnailCell + kThumbnailNameRow + kThumbnailSizesRow) / kTwipsPerPixel
                            + frame + scrollBar + 2);

    lblNone = new QLabel(QStringLiteral("There are no pictures in the website directory."), this);
    lblNone->setObjectName(QStringLiteral("lblNone"));
    lblNone->hide();
    Command1 = new QPushButton(QStringLiteral("&Insert Image"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Exit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblNone);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);

    m_loader = new ThumbnailLoader(this);
    connect(m_loader, &ThumbnailLoader::loaded, this, &Form32::showThumbnail);
    connect(Grid1, &vb::FlexGrid::DblClick, this, &Form32::Grid1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Form32::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form32::Command2_Click);

    FixToLayout(this);
    Form_Load();
}

Form32::~Form32()
{
    delete m_loader; // stops the decoding before the grid goes
    m_loader = nullptr;
}

void Form32::Form_Load()
{
    File1->setPattern(kThumbnailPattern);
    File1->setPath(m_host.WebsiteFolder());
    const int files = File1->ListCount();
    Grid1->setCols(files);
    Grid1->setRowHeight(0, kThumbnailCell);
    Grid1->setRowHeight(1, kThumbnailNameRow);
    Grid1->setRowHeight(2, kThumbnailSizesRow);
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        Grid1->setColWidth(i, kThumbnailCell);
        Grid1->setCellPictureAlignmentAt(0, i, vb::flexAlignCenterTop);
        Grid1->setCellAlignmentAt(1, i, vb::flexAlignCenterTop);
        Grid1->setCellAlignmentAt(2, i, vb::flexAlignCenterTop);
        // The name stands from the start; a picture that cannot be read clears it again.
        Grid1->setTextMatrix(1, i, File1->List(i));
        paths << File1->FullPath(i);
    }
    lblNone->setVisible(files == 0);
    if (files > 0) {
        // Insert Image without a click takes the last picture.
        Grid1->setRow(2);
        Grid1->setCol(files - 1);
    }
    updateInsert();
    m_loader->start(paths);
    // The first screen is there when the window opens; the rest follow as they are decoded.
    m_loader->waitForFirst(visibleColumns(), kFirstScreenWaitMs);
    Grid1->horizontalScrollBar()->setValue(0);
}

int Form32::visibleColumns() const
{
    const int column = kThumbnailCell / kTwipsPerPixel;
    return (Grid1->width() + column - 1) / column;
}

void Form32::showThumbnail(int column, const std::optional<Thumbnail>& thumbnail)
{
    if (column < 0 || column >= Grid1->Cols())
        return;
    if (!thumbnail) {
        Grid1->setTextMatrix(1, column, QString()); // its column stays empty
        updateInsert();
        return;
    }
    Grid1->setCellPictureAt(0, column, QPixmap::fromImage(thumbnail->image));
    Grid1->setTextMatrix(2, column, ThumbnailSizesText(thumbnail->bytes, thumbnail->pixels));
}

void Form32::updateInsert()
{
    bool any = false;
    for (int c = 0; c < Grid1->Cols() && !any; ++c)
        any = !Grid1->TextMatrix(1, c).isEmpty();
    Command1->setEnabled(any);
}

int Form32::Pending() const
{
    return m_loader ? m_loader->pending() : 0;
}

void Form32::WaitUntilLoaded()
{
    if (!m_loader)
        return;
    while (m_loader->pending() > 0)
        m_loader->waitForFirst(Grid1->Cols(), 1000);
}

void Form32::Command1_Click()
{
    if (m_host.OpenDocumentCount() == 0) {
        vb::MsgBox(kNoDocument);
        return;
    }
    if (Grid1->Cols() == 0)
        return;
    // The name under the current cell, empty in the column of a picture that could not be
    // read: the Graphics dialog then opens with its box empty.
    m_chosen = Grid1->TextMatrix(1, Grid1->Col());
    done(QDialog::Accepted);
}

void Form32::Command2_Click()
{
    done(QDialog::Rejected);
}

void Form32::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        m_host.SetMainEnabled(true);
    }
    QDialog::done(result);
}

void ShowThumbnailBrowser(MarkupHost& host)
{
    std::optional<QString> chosen;
    {
        Form32 browser(host);
        vb::ShowModal(&browser);
        browser.done(QDialog::Rejected); // nothing more when it has closed itself
        chosen = browser.Chosen();
    }
    // The browser is gone before the Graphics dialog opens; its box takes the bare name,
    // so the picture is referred to relative to the page.
    if (chosen)
        ShowGraphicsDialog(host, *chosen, std::nullopt);
}
