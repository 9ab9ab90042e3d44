/*
 * Builds the properties dialog for one file and fills it at once from the file's facts. If the
 * file has gone, the user is told, Loaded stays false and ShowFileProperties does not show the
 * dialog. Web pictures are shown at natural size in Image1, a child of the fixed viewport
 * Picture1. The scroll bars work in twips and move the picture by value/15 pixels. Label9 and the
 * Play button cover the viewport when there is no picture to show or the file can be played.
 */
#include "tools/FilePropertiesDialog.h"

#include "editor/DialogSupport.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Universal.h"
#include "tagtree/DateTimeStamps.h"
#include "tools/FileProperties.h"
#include "tools/ToolWindow.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kFileNotFound = QStringLiteral("File Not Found");
const QString kCannotPlay = QStringLiteral("This Windows Application is not installed on your computer");
const QString kNotWebImage = QStringLiteral("Not A Web Image");
const QString kCannotLoadPicture = QStringLiteral("Cannot Load Picture");
} // namespace

// The website folder and its selected file are joined into the full path, and the other
// constructor does the rest.
propform::propform(MarkupHost& host, QWidget* parent)
    : propform(host, JoinFolderFile(host.WebsiteFolder(), host.WebsiteSelectedFile()), parent)
{
}

propform::propform(MarkupHost& /*host*/, const QString& path, QWidget* parent)
    : QDialog(parent), m_path(path)
{
    // Widgets must exist before Form_Load fills them.
    build();
    Form_Load();
}

void propform::build()
{
    SetUpToolWindow(*this, QStringLiteral("propform"), QStringLiteral("Properties"), false);

    auto* frame = new QGroupBox(QStringLiteral("File Attributes"), this);
    Frame1 = frame;
    frame->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("File Name:\nFile Size:\nFile Created:\nAttributes:"), frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4 = new QLabel(frame);
    Label5 = new QLabel(frame);
    Label6 = new QLabel(frame);
    lblattrib = new QLabel(frame);
    const char* valueNames[] = {"Label4", "Label5", "Label6", "lblattrib"};
    QLabel* values[] = {Label4, Label5, Label6, lblattrib};
    auto* valueColumn = new QVBoxLayout;
    valueColumn->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        values[i]->setObjectName(QString::fromLatin1(valueNames[i]));
        // The values can be selected with the mouse, so a name or size can be copied.
        values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valueColumn->addWidget(values[i]);
    }
    auto* rows = new QHBoxLayout;
    rows->addWidget(Label1);
    rows->addLayout(valueColumn, 1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(rows);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Twips are converted at 15 per pixel, so the viewport is 329 by 161 pixels.
    Picture1->setFixedSize(kViewWidth / 15, kViewHeight / 15);
    Picture1->setFrameStyle(QFrame::NoFrame);
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Dark);
    // As a child of Picture1, the picture is clipped to the viewport. Label9 and the Play button
    // are sized to cover the whole viewport and stay hidden until Form_Load decides.
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    Label9 = new QLabel(kNotWebImage, Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);
    Label9->setGeometry(Picture1->rect());
    Label9->hide();
    cmdPlaySound = new QPushButton(QStringLiteral("Play File"), Picture1);
    cmdPlaySound->setObjectName(QStringLiteral("cmdPlaySound"));
    cmdPlaySound->setGeometry(Picture1->rect());
    cmdPlaySound->hide();

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // Nothing can scroll until a picture loads. A step of 30 twips moves the picture 2 pixels.
        bar->setRange(0, 0);
        bar->setSingleStep(30);
        bar->setPageStep(100);
    }
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(Picture1, 0, 0);
    view->addWidget(VScroll1, 0, 1);
    view->addWidget(HScroll1, 1, 0);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(Label7);
    sizes->addWidget(Label8);
    sizes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(view);
    layout->addLayout(sizes);
    layout->addStretch(1);
    layout->addWidget(Command1, 0, Qt::AlignRight);

    FixDesignedSize(this, 5430, 5355);
    CentreOnScreen(this, parentWidget());

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(cmdPlaySound, &QPushButton::clicked, this, [this] { cmdPlaySound_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void propform::Form_Load()
{
    const QFileInfo info(m_path);
    // The list is refreshed every few seconds, so the file may be gone by now.
    if (!info.exists()) {
        vb::MsgBox(kFileNotFound);
        return;
    }
    // Set only once the file is found. On a missing file the dialog is left unfilled.
    m_loaded = true;

    Label4->setText(info.fileName());
    Label5->setText(SizeText(info.size()));
    Label6->setText(tagtree::DateTimeStamp(0, info.lastModified(), QLocale()));

    // The name decides whether a preview is tried, and the actual read decides whether it
    // succeeds.
    if (IsWebImage(info.fileName())) {
        QImageReader reader(m_path);
        // Applies the image's stored orientation, so a rotated photo shows upright and its size is
        // the rotated one.
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            Image1->setPixmap(QPixmap::fromImage(picture));
            Image1->resize(picture.size());
            // A 400 by 300 pixel picture is 6000 by 4500 twips. That gives scroll ranges of 1065
            // and 2085.
            const int width = picture.width() * 15;
            const int height = picture.height() * 15;
            HScroll1->setRange(0, ScrollRange(width, kViewWidth));
            VScroll1->setRange(0, ScrollRange(height, kViewHeight));
            Label7->setText(QStringLiteral("Width: ") + TwipsToPixels(width));
            Label8->setText(QStringLiteral("Height: ") + TwipsToPixels(height));
        } else {
            // Named like a picture but not one we can read: say so rather than show nothing.
            Label9->setText(kCannotLoadPicture);
            Label9->show();
            Image1->hide();
        }
    } else {
        // Any other file keeps Label9's first text, "Not A Web Image", and both ranges stay 0.
        Label9->show();
        Image1->hide();
    }

    if (IsPlayableMedia(m_path)) {
        cmdPlaySound->show();
        // Raising the button keeps it on top of Label9 and Image1 within the viewport.
        cmdPlaySound->raise();
    }

    lblattrib->setText(AttributesText(ReadFileAttributes(info)));
}

void propform::HScroll1_Change()
{
    // The negative offset shifts the picture left to show its right part. A value of 1065 twips
    // puts it at x = -71.
    Image1->move(-HScroll1->value() / 15, Image1->y());
}

void propform::VScroll1_Change()
{
    Image1->move(Image1->x(), -VScroll1->value() / 15);
}

void propform::cmdPlaySound_Click()
{
    // The message appears only when the launcher reports that it could not open the file.
    if (!vb::launcher().openWithDefault(m_path))
        vb::MsgBox(kCannotPlay);
}

void propform::Command1_Click()
{
    close();
}

void ShowFileProperties(MarkupHost& host, const QString& path)
{
    // The constructor has already loaded the file or reported it missing. The dialog lives on the
    // stack and is shown modally only when loading succeeded.
    propform dialog(host, path);
    if (dialog.Loaded())
        vb::ShowModal(&dialog);
}
