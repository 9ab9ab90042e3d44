#include "wizards/NewWizards.h"

#include "editor/DocumentWindow.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
struct Choice {
    const char* caption;
    QStyle::StandardPixmap icon;
    int row, column;
};

// In designer order: Label1/Picture2 .. Label9/Picture10.
const Choice kChoices[9] = {
    {"Blank Document", QStyle::SP_FileIcon, 0, 0},
    {"Quickstart Wizard", QStyle::SP_MediaSeekForward, 0, 2},
    {"Resume Wizard", QStyle::SP_FileDialogContentsView, 1, 0},
    {"Frame Builder", QStyle::SP_TitleBarNormalButton, 0, 3},
    {"Slide Show Wizard", QStyle::SP_MediaPlay, 1, 1},
    {"Structural Tags", QStyle::SP_FileDialogDetailedView, 0, 1},
    {"Table of Contents", QStyle::SP_FileDialogListView, 0, 4},
    {"HTML Application", QStyle::SP_ComputerIcon, 1, 2},
    {"External Style Sheet", QStyle::SP_DesktopIcon, 1, 3},
};
} // namespace

NewWizards::NewWizards(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("NewWizards"));
    setWindowTitle(QStringLiteral("New..."));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Window);
    auto* grid = new QGridLayout(Picture1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);

    QLabel** labels[9] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    QLabel** icons[9] = {&Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture7, &Picture8, &Picture9, &Picture10};
    for (int i = 0; i < 9; ++i) {
        const Choice& c = kChoices[i];
        QLabel* icon = new QLabel(Picture1);
        icon->setObjectName(QStringLiteral("Picture%1").arg(i + 2));
        icon->setPixmap(style()->standardIcon(c.icon).pixmap(32, 32));
        icon->setFixedSize(33, 33);
        icon->setAlignment(Qt::AlignCenter);
        icon->setCursor(Qt::PointingHandCursor);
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
    setFixedSize(sizeHint());
}

bool NewWizards::eventFilter(QObject* watched, QEvent* event)
{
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
        int index = -1;
        if (name.startsWith(QLatin1String("Label")))
            index = name.mid(5).toInt(&ok) - 1;
        else if (name.startsWith(QLatin1String("Picture")))
            index = name.mid(7).toInt(&ok) - 2;
        if (ok && index >= 0 && index < 9) {
            (this->*labelHandlers[index])();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewWizards::Command1_Click()
{
    reject();
}
