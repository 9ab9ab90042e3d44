/*
 * Builds the New chooser: a panel of nine clickable page icons with captions on a grid, and a
 * Cancel button below. Each choice's caption, mark, colour and grid place come from kChoices, and
 * position i in that table becomes Label(i+1) and Picture(i+2). Clicks arrive through eventFilter.
 * It recovers the index from the clicked widget's object name and calls the matching LabelN_Click,
 * which runs that choice's action.
 */
#include "wizards/NewWizards.h"

#include "editor/DocumentWindow.h"
#include "wizards/WizardSupport.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <QPolygonF>
#include <cstring>
#include <QVBoxLayout>

namespace {
// One chooser entry. Each row of choices takes two layout rows, the icon above its caption.
struct Choice {
    const char* caption;
    const char* mark; // drawn on the page icon
    QColor colour;
    int row, column;
};

// In designer order: Label1/Picture2 .. Label9/Picture10.
const Choice kChoices[9] = {
    {"Blank Document", "", QColor(128, 128, 128), 0, 0},
    {"Quickstart Wizard", "Q", QColor(0, 128, 0), 0, 2},
    {"Resume Wizard", "R", QColor(128, 0, 128), 1, 0},
    {"Frame Builder", "F", QColor(192, 0, 0), 0, 3},
    {"Slide Show Wizard", "S", QColor(0, 128, 128), 1, 1},
    {"Structural Tags", "<>", QColor(0, 0, 160), 0, 1},
    {"Table of Contents", "TOC", QColor(160, 96, 0), 0, 4},
    {"HTML Application", "HTA", QColor(0, 96, 160), 1, 2},
    {"External Style Sheet", "CSS", QColor(96, 96, 0), 1, 3},
};

// A 32 by 32 page with a folded corner and the choice's mark.
QPixmap pageIcon(const Choice& c)
{
    // The transparent fill means only the drawn page shows against the panel's background.
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel coordinates put the 1-pixel pen on pixel centres, so the antialiased outline
    // stays sharp.
    const QPolygonF page({QPointF(5.5, 1.5), QPointF(21.5, 1.5), QPointF(27.5, 7.5),
                          QPointF(27.5, 30.5), QPointF(5.5, 30.5)});
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    // The fold goes from the top edge down to the level of the cut corner, then across to the
    // right edge.
    p.drawPolyline(QPolygonF({QPointF(21.5, 1.5), QPointF(21.5, 7.5), QPointF(27.5, 7.5)}));
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // Five light grey text lines, at y = 11, 15, 19, 23 and 27.
    for (int y = 11; y <= 27; y += 4)
        p.drawLine(QPointF(9, y + 0.5), QPointF(24, y + 0.5));
    // An empty mark, as for Blank Document, draws no text on the page.
    if (*c.mark) {
        QFont f = p.font();
        f.setBold(true);
        // Marks longer than two characters ("TOC", "HTA", "CSS") use 8-pixel type so that they
        // fit. "Q" and "<>" use 12.
        f.setPixelSize(std::strlen(c.mark) > 2 ? 8 : 12);
        p.setFont(f);
        p.setPen(c.colour);
        p.drawText(QRectF(5, 9, 23, 20), Qt::AlignCenter, QString::fromLatin1(c.mark));
    }
    return pix;
}
} // namespace

NewWizards::NewWizards(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("NewWizards"));
    setWindowTitle(QStringLiteral("New..."));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Base); // the system's window background, white by default
    auto* grid = new QGridLayout(Picture1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);

    // Pointers to the member pointers, so that the loop can fill Label1..Label9 and
    // Picture2..Picture10 by position.
    QLabel** labels[9] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    QLabel** icons[9] = {&Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture7, &Picture8, &Picture9, &Picture10};
    for (int i = 0; i < 9; ++i) {
        const Choice& c = kChoices[i];
        QLabel* icon = new QLabel(Picture1);
        // These object names must stay Picture(i+2) and Label(i+1), because eventFilter parses
        // them back into the choice index.
        icon->setObjectName(QStringLiteral("Picture%1").arg(i + 2));
        icon->setPixmap(pageIcon(c));
        icon->setFixedSize(33, 33);
        icon->setAlignment(Qt::AlignCenter);
        icon->setCursor(Qt::PointingHandCursor);
        // Both the icon and the caption are watched by this dialog's eventFilter, which turns a
        // left-button release on either into the choice.
        icon->installEventFilter(this);
        QLabel* label = new QLabel(QString::fromLatin1(c.caption), Picture1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFixedWidth(72);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        *icons[i] = icon;
        *labels[i] = label;
        // Grid row c.row*2 holds the icon and c.row*2+1 the caption. For example, Resume Wizard
        // (row 1, column 0) lands in rows 2 and 3 of column 0.
        grid->addWidget(icon, c.row * 2, c.column, Qt::AlignHCenter);
        grid->addWidget(label, c.row * 2 + 1, c.column, Qt::AlignHCenter | Qt::AlignTop);
    }

    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(Command1);
    // The dialog is fixed at its laid-out size, so it cannot be resized.
    setFixedSize(sizeHint());
}

bool NewWizards::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts as a click. Presses and other buttons go on to the base
    // class.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString name = watched->objectName();
        using Handler = void (NewWizards::*)();
        static const Handler labelHandlers[9] = {
            &NewWizards::Label1_Click, &NewWizards::Label2_Click, &NewWizards::Label3_Click,
            &NewWizards::Label4_Click, &NewWizards::Label5_Click, &NewWizards::Label6_Click,
            &NewWizards::Label7_Click, &NewWizards::Label8_Click, &NewWizards::Label9_Click};
        // Picture(n+1) and Label(n) are one choice.
        bool ok = false;
        // Worked example: "Label4" gives 4 - 1 = 3 and "Picture5" gives 5 - 2 = 3, so both select
        // Frame Builder, index 3.
        int index = -1;
        if (name.startsWith(QLatin1String("Label")))
            index = name.mid(5).toInt(&ok) - 1;
        else if (name.startsWith(QLatin1String("Picture")))
            index = name.mid(7).toInt(&ok) - 2;
        // A name whose number does not parse, or whose index falls outside 0..8, goes on to the
        // default handling.
        if (ok && index >= 0 && index < 9) {
            (this->*labelHandlers[index])();
            // The release is consumed once its choice has run.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewWizards::Command1_Click()
{
    // Cancel rejects the dialog without opening any document.
    reject();
}
