#include "tools/FontBrowser.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/FlexGrid.h"
#include "tools/ToolWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kColumnWidth = 2200; // twips
constexpr double kFontSize = 14;
} // namespace

FontBrowser::FontBrowser(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("FontBrowser"), QString(14, ' ') + QStringLiteral("Font Browser"));

    Grid1 = new vb::FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedCols(0);
    Grid1->setFixedRows(1);
    Grid1->setCols(1);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 0, Qt::AlignHCenter);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);

    connect(Grid1, &vb::FlexGrid::DblClick, this, &FontBrowser::Grid1_DblClick);
    // The empty header row is part of the grid too: a double-click there takes the current row.
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &FontBrowser::Grid1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &FontBrowser::Command1_Click);

    Form_Load();
    Grid1->setFixedSize(kColumnWidth / 15 + 2 * Grid1->frameWidth()
                            + Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                        400);
    // Wide enough for the caption, the grid centred in it.
    static_cast<QVBoxLayout*>(QDialog::layout())->addStrut(300);
    FixToLayout(this);
}

void FontBrowser::Form_Load()
{
    // Every font is listed, the first in sorted order too.
    const QStringList names = m_host.FontNames();
    // The grid's size goes first, so rows made below are tall enough for it.
    QFont big = Grid1->font();
    big.setPointSizeF(kFontSize);
    Grid1->setFont(big);
    Grid1->setRows(1 + names.size());
    Grid1->setColWidth(0, kColumnWidth);
    for (int r = 1; r <= names.size(); ++r) {
        Grid1->setRow(r);
        Grid1->setCellFontName(names.at(r - 1));
        Grid1->setText(names.at(r - 1));
    }
}

void FontBrowser::Grid1_DblClick()
{
    if (m_host.OpenDocumentCount() <= 0)
        return;
    m_host.WriteSelection(Grid1->Text());
    close();
}

void FontBrowser::Command1_Click()
{
    close();
}
