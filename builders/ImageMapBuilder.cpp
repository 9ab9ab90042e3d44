/*
 * Lets the user open a picture, click polygon corners on it and collect hotspots into an image
 * map. ImageMapPicture draws the picture and the red marks and reports each press; Form30 turns
 * presses into point entries in List2, moves each finished hotspot as AREA text into List1 on Add
 * Hotspot, and on OK joins them with the picture name and map name through ImageMapMarkup. The
 * picture widget sits inside a fixed view and is scrolled by moving it to negative offsets, with
 * scroll positions kept in twips at 15 per pixel.
 */
#include "builders/ImageMapBuilder.h"

#include "builders/EditorFocus.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kTwipsPerPixel = 15;
// The view the picture scrolls in: 6255 by 1935 twips.
constexpr int kViewWidth = 6255 / kTwipsPerPixel;
// 1935 / 15 = 129 pixels; the width above is 6255 / 15 = 417 pixels.
constexpr int kViewHeight = 1935 / kTwipsPerPixel;
// The largest value a scroll bar is given here, the top of a signed 16-bit range.
constexpr int kScrollLimit = 32767;

} // namespace

// --- the picture surface ---

ImageMapPicture::ImageMapPicture(QWidget* parent) : QWidget(parent)
{
    // A fixed light grey fills the background, visible behind any transparent parts of the
    // picture.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setCursor(Qt::CrossCursor);
}

void ImageMapPicture::setPicture(const QImage& picture)
{
    // One conversion now, so painting a part of a large picture copies only that part.
    m_picture = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied
                    ? picture
                    : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The widget takes exactly the picture's size, so press positions are picture pixels; the
    // marks of any earlier hotspot are dropped.
    resize(picture.size());
    Cls();
}

void ImageMapPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect area = event->rect();
    // Only the exposed rectangle is copied from the picture, to the same place.
    p.drawImage(area.topLeft(), m_picture, area);
    p.setPen(QPen(Qt::red, 2));
    for (const QLine& l : m_lines)
        p.drawLine(l);
    // Each point is a 5 by 5 red square centred on it, drawn over the lines.
    for (const QPoint& pt : m_points)
        p.fillRect(pt.x() - 2, pt.y() - 2, 5, 5, Qt::red);
}

void ImageMapPicture::mousePressEvent(QMouseEvent* event)
{
    // Every mouse button is reported; the dialog treats any of them as a corner.
    emit pressed(event->position(), event->button());
    event->accept();
}

// --- the dialog ---

Form30::Form30(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName("Form30");
    setWindowTitle("Image Map Builder");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    mnuOpen = menuBar->addAction("Open Web Image");
    mnuOpen->setObjectName("mnuOpen");

    Label9 = new QLabel("Map Name:", this);
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setFixedWidth(2535 / kTwipsPerPixel);

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(kViewWidth, kViewHeight);
    Picture1->setAutoFillBackground(true);
    QPalette viewPal = Picture1->palette();
    viewPal.setColor(QPalette::Window, viewPal.color(QPalette::Dark));
    Picture1->setPalette(viewPal);
    // Picture2 is a child of the view, which clips it, so scrolling only moves it to negative
    // offsets; it stays hidden until a picture loads.
    Picture2 = new ImageMapPicture(Picture1);
    Picture2->setObjectName("Picture2");
    Picture2->move(0, 0);
    Picture2->hide();

    VScroll2 = new QScrollBar(Qt::Vertical, this);
    VScroll2->setObjectName("VScroll2");
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setObjectName("HScroll2");
    for (QScrollBar* bar : {HScroll2, VScroll2}) {
        // No range until a picture is opened; setScrollRange then sets it.
        bar->setRange(0, 0);
        bar->setSingleStep(10);
        bar->setPageStep(30);
    }

    auto* Label2 = new QLabel("Coordinates", this);
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    List2->setFixedSize(1215 / kTwipsPerPixel, 64);
    auto* Label1 = new QLabel("URL", this);
    txtURL = new QLineEdit(this);
    txtURL->setObjectName("txtURL");
    txtURL->setMinimumWidth(1935 / kTwipsPerPixel);
    auto* Label3 = new QLabel("Popup Title", this);
    txtPop = new QLineEdit(this);
    txtPop->setObjectName("txtPop");
    txtPop->setMinimumWidth(1935 / kTwipsPerPixel);
    Command4 = new QPushButton("Clea&r Coordinates", this);
    Command4->setObjectName("Command4");
    Command4->setToolTip("Clears the current hotspot information");
    Command3 = new QPushButton("&Add Hotspot", this);
    Command3->setObjectName("Command3");
    Command3->setToolTip("Adds Hotspot to list");
    // None of the dialog's buttons is auto-default, so Enter in a text box presses none of them.
    for (QPushButton* b : {Command4, Command3})
        b->setAutoDefault(false);
    auto* Line1 = new QFrame(this);
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setToolTip("Lists all the created hotspots");
    List1->setFixedHeight(96);
    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("&Cancel", this);
    Command2->setObjectName("Command2");
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setFixedWidth(1695 / kTwipsPerPixel);
    }

    auto* name = new QHBoxLayout;
    name->addWidget(Label9);
    name->addWidget(Text2);
    name->addStretch(1);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    view->addWidget(Picture1, 0, 0);
    view->addWidget(VScroll2, 0, 1);
    view->addWidget(HScroll2, 1, 0);
    view->setColumnStretch(2, 1);

    auto* points = new QVBoxLayout;
    points->addWidget(Label2);
    points->addWidget(List2);
    points->addStretch(1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(txtURL, 0, 1);
    boxes->addWidget(Label3, 1, 0);
    boxes->addWidget(txtPop, 1, 1);
    boxes->setRowStretch(2, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(Command4);
    actions->addWidget(Command3);
    actions->addStretch(1);
    auto* hotspot = new QHBoxLayout;
    hotspot->addLayout(points);
    hotspot->addSpacing(6);
    hotspot->addLayout(boxes, 1);
    hotspot->addSpacing(6);
    hotspot->addLayout(actions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    // (3720 - 1800 - 1695) / 15 = 15 pixels between OK and Cancel.
    buttons->addSpacing((3720 - 1800 - 1695) / kTwipsPerPixel);
    buttons->addWidget(Command2);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(name);
    layout->addLayout(view);
    layout->addLayout(hotspot);
    layout->addWidget(Line1);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Text2, HScroll2);
    setTabOrder(HScroll2, VScroll2);
    setTabOrder(VScroll2, Picture1);
    setTabOrder(Picture1, List2);
    setTabOrder(List2, txtURL);
    setTabOrder(txtURL, txtPop);
    setTabOrder(txtPop, Command4);
    setTabOrder(Command4, Command3);
    setTabOrder(Command3, List1);
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);

    connect(mnuOpen, &QAction::triggered, this, &Form30::mnuOpen_Click);
    // The press position is in Picture2's own coordinates, whose origin is the picture's corner,
    // so scrolling does not change it.
    connect(Picture2, &ImageMapPicture::pressed, this,
            [this](const QPointF& pos, Qt::MouseButton button) { Picture2_MouseDown(button, pos); });
    connect(HScroll2, &QScrollBar::valueChanged, this, &Form30::HScroll2_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form30::VScroll2_Change);
    connect(Command3, &QPushButton::clicked, this, &Form30::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form30::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form30::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form30::Command2_Click);
}

void Form30::mnuOpen_Click()
{
    FileAsk ask;
    ask.filter = QStringLiteral(
        "Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP");
    // An empty result leaves everything as it was.
    const std::optional<QString> path = m_host.AskFile(ask);
    if (!path)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImageReader reader(*path);
    const QImage picture = reader.read();
    QApplication::restoreOverrideCursor();
    if (picture.isNull()) {
        // The picture shown, its name, points and hotspots all stay as they were.
        vb::MsgBox("Cannot Load Picture\n" + *path);
        return;
    }

    // Only the bare file name is kept; it becomes the IMG SRC.
    PictureName = QFileInfo(*path).fileName();
    Picture2->setPicture(picture);
    Picture2->show();
    // The values go to 0 first; the explicit change calls then place the picture at the origin
    // with the new units even when no valueChanged fired.
    HScroll2->setValue(0);
    VScroll2->setValue(0);
    setScrollRange(HScroll2, picture.width() * kTwipsPerPixel, Picture1->width() * kTwipsPerPixel, m_hUnit);
    setScrollRange(VScroll2, picture.height() * kTwipsPerPixel, Picture1->height() * kTwipsPerPixel, m_vUnit);
    HScroll2_Change();
    VScroll2_Change();
    // Points and hotspots of the previous picture are dropped; the map name stays.
    List2->clear();
    List1->clear();
    txtURL->clear();
    txtPop->clear();
}

// A 3000-pixel-wide picture is 45000 twips; in the 6255-twip view it overhangs by 38745, above
// 32767, so unit = (38745 + 32766) / 32767 = 2 and the range is 0 to (38745 + 1) / 2 = 19373. At
// the end, 19373 × 2 = 38746 twips rounds to 2583 pixels, the picture's 3000 less the view's 417.
// A picture no larger than the view gets range 0.
void Form30::setScrollRange(QScrollBar* bar, int pictureTwips, int viewTwips, int& unit)
{
    const int overhang = pictureTwips > viewTwips ? pictureTwips - viewTwips : 0;
    // Past the 16-bit range, each step moves several twips so the whole picture stays
    // within reach.
    unit = overhang > kScrollLimit ? (overhang + kScrollLimit - 1) / kScrollLimit : 1;
    bar->setRange(0, (overhang + unit - 1) / unit);
}

void Form30::HScroll2_Change()
{
    const int twips = HScroll2->value() * m_hUnit;
    // The twip offset turns back into whole pixels by rounding, and the picture moves left by that
    // much.
    Picture2->move(-int(std::lround(double(twips) / kTwipsPerPixel)), Picture2->y());
}

void Form30::VScroll2_Change()
{
    const int twips = VScroll2->value() * m_vUnit;
    Picture2->move(Picture2->x(), -int(std::lround(double(twips) / kTwipsPerPixel)));
}

void Form30::Picture2_MouseDown(Qt::MouseButton, const QPointF& position)
{
    // Fractions are dropped so each point is a whole pixel; the button is not looked at.
    const int x = int(std::floor(position.x()));
    const int y = int(std::floor(position.y()));
    List2->addItem(ImageMapPointEntry(x, y));
    Picture2->addPoint(QPoint(x, y));
    // From the second point on, a line joins the new point to the one before, which is read back
    // from its list entry; an entry that does not parse draws no line.
    if (List2->count() > 1) {
        // The outline runs back to the point before; it is never closed on screen.
        if (const auto previous = ImageMapEntryPoint(List2->item(List2->count() - 2)->text()))
            Picture2->addLine(QLine(QPoint(x, y), *previous));
    }
}

void Form30::Command3_Click()
{
    // A polygon needs three corners; fewer leave the points and boxes untouched.
    if (List2->count() < 3) {
        vb::MsgBox("There must a least be three coordinates");
        return;
    }
    QStringList entries;
    for (int i = 0; i < List2->count(); ++i)
        entries << List2->item(i)->text();
    // The finished AREA text is kept in List1, then the drawing state is cleared for the next
    // hotspot.
    List1->addItem(ImageMapAreaMarkup(entries, txtURL->text(), txtPop->text()));
    List2->clear();
    txtURL->clear();
    txtPop->clear();
    Picture2->Cls();
}

void Form30::Command4_Click()
{
    // Drops only the hotspot being drawn; finished hotspots in List1 stay.
    List2->clear();
    Picture2->Cls();
}

void Form30::Command1_Click()
{
    ImageMap map;
    map.picture = PictureName;
    map.mapName = Text2->text();
    for (int i = 0; i < List1->count(); ++i)
        map.areas << List1->item(i)->text();
    const QString text = ImageMapMarkup(map);
    // The dialog closes and the editor gets focus before the markup goes to the host's
    // PortableColor.
    close();
    FocusActiveEditor(m_host);
    m_host.PortableColor(text);
}

void Form30::Command2_Click()
{
    reject();
}

void Form30::reject()
{
    // The base class closes the dialog first, then focus returns to the active editor.
    QDialog::reject();
    FocusActiveEditor(m_host);
}
