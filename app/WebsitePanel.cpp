/*
 * Builds the panel along the bottom of the main window. It wires its lists, buttons and timers to
 * the main window through WebsiteHost, and to other windows through websiteHandoffs(). A folder
 * change flows from the drive list to the folder list to the file list, whose folder is the
 * website folder, and each step records or restores the folder last used on a drive. The file list
 * is re-read every 2 s, and a click, key or double-click in it stops that for up to 20 s. Tool
 * buttons and the link and properties items do nothing without a host.
 */
#include "app/WebsitePanel.h"

#include "app/ColorBar.h"
#include "platform/Universal.h"
#include "app/WebsiteFiles.h"
#include "app/WebsiteHandoffs.h"
#include "app/WebsiteLists.h"
#include "platform/Dialogs.h"
#include "platform/PictureSize.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Integer division, so twip values round down to whole pixels.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

// Pictures drawn here for desktops without an icon theme.
enum Painted { PaintPrint = 1, PaintColorCode, PaintCalendar, PaintBrowser, PaintUpload, PaintRetrieve, PaintThumbs };

// Returns a 32 by 32 transparent pixmap with one simple drawing; any kind outside the enum,
// including 0, gives a blank icon.
QIcon paintedIcon(int kind)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    switch (kind) {
    case PaintPrint:
        p.setBrush(Qt::white);
        p.drawRect(9, 3, 14, 10);               // paper
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(3, 12, 26, 12, 3, 3); // body
        p.setBrush(Qt::white);
        p.drawRect(9, 20, 14, 9);
        break;
    case PaintColorCode: {
        const QColor colors[] = {QColor(200, 0, 0), QColor(0, 140, 0), QColor(0, 0, 200)};
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        const char* parts[] = {"<", "/", ">"};
        for (int i = 0; i < 3; ++i) {
            p.setPen(colors[i]);
            p.drawText(QRect(2 + i * 9, 6, 10, 20), Qt::AlignCenter, QLatin1String(parts[i]));
        }
        break;
    }
    case PaintCalendar:
        p.setBrush(Qt::white);
        p.drawRect(4, 6, 24, 22);
        p.fillRect(5, 7, 23, 6, QColor(200, 40, 40));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int x = 9; x < 28; x += 6)
            for (int y = 16; y < 28; y += 5)
                p.drawPoint(x, y);
        break;
    case PaintBrowser:
        p.setBrush(QColor(120, 170, 230));
        p.drawEllipse(4, 4, 24, 24);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(11, 4, 10, 24);
        p.drawLine(4, 16, 28, 16);
        break;
    case PaintUpload:
    case PaintRetrieve: {
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(3, 14, 26, 14); // folder
        p.setBrush(QColor(40, 120, 40));
        const QPolygonF up{{16, 2}, {24, 11}, {19, 11}, {19, 18}, {13, 18}, {13, 11}, {8, 11}};
        const QPolygonF down{{16, 22}, {24, 13}, {19, 13}, {19, 4}, {13, 4}, {13, 13}, {8, 13}};
        p.drawPolygon(kind == PaintUpload ? up : down);
        break;
    }
    case PaintThumbs:
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 3 ? QColor(120, 170, 230) : QColor(110, 180, 110));
            p.drawRect(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11);
        }
        break;
    default:
        break;
    }
    p.end();
    return QIcon(pm);
}

// One side-menu button: its slot in the panel's button arrays, its place in twips, and its texts
// and pictures.
struct SideButton {
    int index;
    // Every button is 375 twips wide and only the height varies; the preview button at left 0 is
    // 1500 tall and covers both rows.
    int left, top, height; // twips
    const char* toolTip;
    const char* hint;      // status-bar hint
    // A null theme name means no icon is set at all; the font button shows text instead.
    const char* themeIcon;
    QStyle::StandardPixmap fallback;
    // A value of 0 means the style's picture is used; the Painted values start at 1, so every
    // drawn kind differs from it.
    int painted = 0; // drawn here instead of the style's picture
};

const SideButton kDocumentButtons[] = {
    {0, 360, 30, 510, "Creates a New HTML Document", "Creates a new HTML document", "document-new", QStyle::SP_FileIcon},
    {1, 720, 30, 510, "Opens an existing file", "Opens an existing HTML or TXT file", "document-open", QStyle::SP_DialogOpenButton},
    {2, 1080, 30, 510, "Saves the Current HTML Document", "Saves the HTML file", "document-save", QStyle::SP_DialogSaveButton},
    {3, 1440, 30, 510, "Saves the Current HTML Document With a Choice of a New Name", "Saves the HTML file", "document-save-as", QStyle::SP_DriveFDIcon},
    {4, 720, 1020, 510, "Prints the Current HTML Document", "Prints the HTML document", "document-print", QStyle::SP_ComputerIcon, PaintPrint},
    {5, 0, 30, 1500, "Previews The HTML Document In An External Browser", "Previews the HTML document in external browser", "internet-web-browser", QStyle::SP_DriveNetIcon, PaintBrowser},
    {6, 360, 1020, 510, "Closes the Current Document", "Closes the current document", "window-close", QStyle::SP_DialogCloseButton},
    {7, 1080, 1020, 510, "Personal Scheduler", "Opens the personal information manager", "x-office-calendar", QStyle::SP_FileDialogDetailedView, PaintCalendar},
    {8, 1440, 1020, 510, "Color-Codes  HTML Syntax", "Color codes the HTML code", "applications-graphics", QStyle::SP_BrowserReload, PaintColorCode},
};

const SideButton kToolButtons[] = {
    {0, 360, 525, 510, "Retrieves Files From Other Directories", "Copies files to website directory", "edit-copy", QStyle::SP_FileDialogToParent, PaintRetrieve},
    {1, 1440, 525, 510, "Thumbnail Viewer", "Browses the images in the Website Directory", "image-x-generic", QStyle::SP_FileDialogContentsView, PaintThumbs},
    {2, 720, 525, 510, "FTP File Transfer", "Transfers Files to an FTP Directory", "network-server", QStyle::SP_DriveNetIcon, PaintUpload},
    {3, 1080, 525, 510, "Font Browser", "Previews all the fonts installed on the PC", nullptr, QStyle::SP_CustomBase},
};

} // namespace

WebsitePanel::WebsitePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture11"));
    setFixedHeight(px(1530));
    setMouseTracking(true);

    // The grey side menu holds the buttons at fixed twip positions, outside any layout.
    picsidemenu = new QWidget(this);
    picsidemenu->setObjectName(QStringLiteral("picsidemenu"));
    picsidemenu->setFixedSize(px(1800), px(1515));
    picsidemenu->setAutoFillBackground(true);
    QPalette grey = picsidemenu->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picsidemenu->setPalette(grey);
    buildButtons();

    QFont small = font();
    small.setFamily(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);

    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File2 = new FileList(this);
    File2->setObjectName(QStringLiteral("File2"));
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1),
                       static_cast<QWidget*>(File2)})
        w->setFont(small);
    Drive1->setIconSize(QSize(12, 12));
    Dir1->setIconSize(QSize(12, 12));
    watchHint(Dir1, QStringLiteral("The Directory Listbox"));
    watchHint(File2, QStringLiteral("The files in the web site directory."));

    // The drive and folder lists share the first column; the file list and the tree follow.
    auto* lists = new QVBoxLayout;
    lists->setContentsMargins(0, px(30), 0, 0);
    lists->setSpacing(px(30));
    lists->addWidget(Drive1);
    lists->addWidget(Dir1, 1);
    m_treeSlot = new QWidget(this);
    m_treeSlot->setObjectName(QStringLiteral("treeSlot"));
    auto* slotLayout = new QVBoxLayout(m_treeSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);

    // The stretch factors 3, 3 and 4 divide the width left after the fixed-size side menu among
    // the two list columns and the tree slot.
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(px(30), 0, px(90), 0);
    m_row->setSpacing(px(45));
    m_row->addWidget(picsidemenu, 0, Qt::AlignTop);
    m_row->addLayout(lists, 3);
    m_row->addWidget(File2, 3);
    m_row->addWidget(m_treeSlot, 4);

    // These connections exist before the home folder is set at the end, so that first folder
    // already goes through the change handlers.
    connect(Drive1, &DriveList::Change, this, &WebsitePanel::Drive1_Change);
    connect(Dir1, &FolderList::Change, this, &WebsitePanel::Dir1_Change);
    connect(File2, &FileList::DblClick, this, &WebsitePanel::File2_DblClick);
    connect(File2, &FileList::KeyDown, this, &WebsitePanel::File2_KeyDown);
    connect(File2, &FileList::MouseDown, this, &WebsitePanel::File2_MouseDown);

    // Both run from the start, so the first pause ends with the first 20 s.
    FileRefresh = new QTimer(this);
    FileRefresh->setObjectName(QStringLiteral("FileRefresh"));
    // FileRefresh re-reads the file list every 2 s. FileRefresh2 ends a pause and stops itself
    // once it fires.
    FileRefresh->setInterval(2000);
    FileRefresh2 = new QTimer(this);
    FileRefresh2->setObjectName(QStringLiteral("FileRefresh2"));
    FileRefresh2->setInterval(20000);
    connect(FileRefresh, &QTimer::timeout, this, &WebsitePanel::FileRefresh_Timer);
    connect(FileRefresh2, &QTimer::timeout, this, &WebsitePanel::FileRefresh2_Timer);
    FileRefresh->start();
    FileRefresh2->start();

    // Until the stored folders are applied, the lists show the user's home folder.
    Drive1->setDrive(QDir::homePath());
    // Setting the folder runs Dir1_Change, which fills the file list and records home as the last
    // folder on its drive.
    Dir1->setPath(QDir::homePath());
}

void WebsitePanel::buildButtons()
{
    // Sizes go from twips to pixels through px. The icon is the theme's if there is one, else the
    // drawn picture, else the style's standard one.
    const auto make = [this](const SideButton& s, const QString& name) {
        auto* b = new QToolButton(picsidemenu);
        b->setObjectName(name);
        b->setGeometry(px(s.left), px(s.top), px(375), px(s.height));
        b->setToolTip(QString::fromLatin1(s.toolTip));
        if (s.themeIcon)
            b->setIcon(QIcon::fromTheme(QLatin1String(s.themeIcon),
                                        s.painted ? paintedIcon(s.painted) : style()->standardIcon(s.fallback)));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(false);
        watchHint(b, QString::fromLatin1(s.hint));
        return b;
    };
    for (const SideButton& s : kDocumentButtons) {
        // Names run from Command44(0) to Command44(8), and index also places each button in
        // m_command44, which holds exactly nine.
        QToolButton* b = make(s, QStringLiteral("Command44(%1)").arg(s.index));
        m_command44[s.index] = b;
        const int index = s.index;
        // The index is copied into the lambda, so each button reports its own number to the main
        // window.
        connect(b, &QToolButton::clicked, this, [this, index] { emit Command44_Click(index); });
    }
    for (const SideButton& s : kToolButtons) {
        QToolButton* b = make(s, QStringLiteral("Command93(%1)").arg(s.index));
        m_command93[s.index] = b;
        const int index = s.index;
        // Unlike the document buttons, tool buttons are handled in the panel instead of being
        // signalled out.
        connect(b, &QToolButton::clicked, this, [this, index] { Command93_Click(index); });
    }
    // The font button, entry 3, has no icon, so it gets bold text instead.
    QToolButton* fonts = m_command93[3];
    fonts->setText(QStringLiteral("Aa"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(9.75);
    times.setBold(true);
    fonts->setFont(times);
}

void WebsitePanel::setTreeWidget(QWidget* tree)
{
    // Handing in the same tree again does nothing, and a null tree only clears m_tree.
    if (m_tree == tree)
        return;
    m_tree = tree;
    if (!tree)
        return;
    m_treeSlot->layout()->addWidget(tree);
    // A tree hidden on purpose through hide() stays hidden; one that has merely not been shown yet
    // is shown.
    if (!(tree->isHidden() && tree->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        tree->show(); // a tree handed in after the panel is shown appears at once
    // Tracking makes the tree's mouse moves reach eventFilter, which reports them to the host.
    track(tree);
}

QList<QWidget*> WebsitePanel::track(QWidget* w)
{
    // A scrolled list gets its mouse moves on its viewport.
    QList<QWidget*> surfaces{w};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        surfaces << area->viewport();
    for (QWidget* s : surfaces) {
        // Tracking delivers moves even with no button held, and the installed filter sees each
        // event before the widget does.
        s->setMouseTracking(true);
        s->installEventFilter(this);
    }
    return surfaces;
}

void WebsitePanel::watchHint(QWidget* w, const QString& text)
{
    // The widget and its viewport, if it has one, map to the same hint.
    for (QWidget* s : track(w))
        m_hints.insert(s, text);
}

bool WebsitePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Moves over the tree or any direct child, such as its viewport, go to the host and show no
    // hint; the event is still passed on.
    if (event->type() == QEvent::MouseMove && m_tree && m_host
        && (watched == m_tree || watched->parent() == m_tree)) {
        m_host->treeMouseMove();
        return QWidget::eventFilter(watched, event);
    }
    // Enter shows the hint as soon as the pointer arrives, before any move.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const auto it = m_hints.constFind(watched);
        if (it != m_hints.constEnd())
            hint(*it);
    }
    return QWidget::eventFilter(watched, event);
}

void WebsitePanel::mouseMoveEvent(QMouseEvent* event)
{
    hint(QString()); // the panel's own surface clears the hint
    QWidget::mouseMoveEvent(event);
}

void WebsitePanel::hint(const QString& text)
{
    if (m_host)
        m_host->setHint(text);
}

// --- folders ---

bool WebsitePanel::setDrive(const QString& path)
{
    return Drive1->setDrive(path);
}

bool WebsitePanel::setDir(const QString& path)
{
    return Dir1->setPath(path);
}

bool WebsitePanel::setFilePath(const QString& path)
{
    return File2->setPath(path);
}

QString WebsitePanel::Drive() const { return Drive1->Drive(); }
QString WebsitePanel::Dir() const { return Dir1->Path(); }
QString WebsitePanel::FilePath() const { return File2->Path(); }

void WebsitePanel::Drive1_Change()
{
    const QString drive = Drive1->Drive();
    // The folder list returns to the folder last shown on that drive.
    const QString folder = DriveList::driveOf(Dir1->Path()) == drive
                               ? Dir1->Path()
                               : m_lastFolderOnDrive.value(drive, drive);
    // An unreadable folder, or one setPath refuses, leaves the lists where they were. Picking a
    // drive not visited before uses its root; picking the current folder's own drive keeps the
    // current folder.
    if (QDir(folder).isReadable() && Dir1->setPath(folder))
        return;
    vb::MsgBox(QStringLiteral("Device Not Ready"));
    // With Drive1's signals blocked, moving the combo back to the current folder's drive does not
    // run this handler again.
    const QSignalBlocker quiet(Drive1);
    Drive1->setDrive(Dir1->Path().isEmpty() ? QDir::homePath() : Dir1->Path());
}

void WebsitePanel::Dir1_Change()
{
    const QString drive = DriveList::driveOf(Dir1->Path());
    // The folder is recorded first, so a later return to this drive finds it even if the file list
    // fails.
    m_lastFolderOnDrive.insert(drive, Dir1->Path());
    if (drive != Drive1->Drive()) {
        // The folder list can climb above a volume's root; the drive list shows where it is.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(Dir1->Path());
    }
    // On failure the file list keeps its old folder, so FilePath can differ from Dir until a
    // usable folder is chosen.
    if (!File2->setPath(Dir1->Path()))
        vb::MsgBox(QStringLiteral("Device Not Ready"));
}

// --- refresh ---

void WebsitePanel::FileRefresh_Timer()
{
    File2->Refresh(); // a folder gone away is simply not re-read
}

void WebsitePanel::FileRefresh2_Timer()
{
    // Stopping itself makes each pause end just once, and starting FileRefresh again restarts its
    // 2 s count.
    FileRefresh2->stop();
    FileRefresh->start();
}

void WebsitePanel::PauseRefresh()
{
    // Stopping the 2 s timer is what holds the refresh; FileRefresh2_Timer restarts it later.
    FileRefresh->stop();
    // A pause already running keeps its end, so it lasts 20 s from its start at most.
    if (!FileRefresh2->isActive())
        FileRefresh2->start();
}

void WebsitePanel::File2_MouseDown(int button)
{
    PauseRefresh();
    // Button 2 asks the main window for the pop-up at the pointer's screen position.
    if (button == 2)
        emit popupRequested(QCursor::pos());
}

void WebsitePanel::File2_KeyDown(int key)
{
    PauseRefresh();
    // 13, the code for Return or Enter, opens the selected file just as a double-click does.
    if (key == 13)
        File2_DblClick();
}

// --- opening files ---

void WebsitePanel::File2_DblClick()
{
    // Pausing first holds the 2 s re-reading of the list while the file is opened.
    PauseRefresh();
    const QString name = File2->FileName();
    // A double-click with no selected file does nothing.
    if (name.isEmpty())
        return;
    // Without a host, no document counts as open and no picture types are known, and the
    // classifier is given exactly that.
    const bool docOpen = m_host && m_host->documentOpen();
    const QStringList types = m_host ? m_host->pictureTypes() : QStringList();
    const QString path = JoinFolderFile(FilePath(), name);
    // The caching file is refused even with no host, since that case needs only a message box.
    switch (ClassifyWebsiteFile(name, types, docOpen)) {
    case WebsiteFileKind::CachingFile:
        vb::MsgBox(QStringLiteral("Cannot Load Caching File"));
        break;
    case WebsiteFileKind::Document:
        if (m_host)
            m_host->openDocument(path);
        break;
    case WebsiteFileKind::Picture:
        // Only names that WantsPictureSize accepts have their pixel size read from the full path;
        // all others send no size.
        if (m_host)
            websiteHandoffs().graphicsDialog(m_host->markupHost(), name,
                                             WantsPictureSize(name) ? PictureSize(path) : std::nullopt);
        break;
    case WebsiteFileKind::Sound:
        if (m_host)
            websiteHandoffs().soundDialog(m_host->markupHost(), name);
        break;
    case WebsiteFileKind::Nothing:
        break;
    }
}

// --- tool buttons ---

void WebsitePanel::Command93_Click(int index)
{
    // With no host the tool buttons do nothing, since each window needs the markup host.
    if (!m_host)
        return;
    MarkupHost& host = m_host->markupHost();
    switch (index) {
    // Entries 0 to 3 follow kToolButtons, and any other index is ignored.
    case 0:
        websiteHandoffs().fileRetriever(host);
        break;
    case 1:
        websiteHandoffs().thumbnailBrowser(host);
        break;
    case 2:
        // The password stays out of the settings files; the upload window asks for it.
        websiteHandoffs().ftpUpload(
            host,
            vb::GetSetting(QStringLiteral("Veltrane8"), QStringLiteral("Direct"), QStringLiteral("FTPURL"), QString()),
            vb::GetSetting(QStringLiteral("Veltrane8"), QStringLiteral("Direct"), QStringLiteral("FTPUserName"), QString()));
        break;
    case 3:
        websiteHandoffs().fontBrowser(host);
        break;
    default:
        break;
    }
}

// --- pop-up items ---

bool WebsitePanel::haveSelection()
{
    // A file counts as selected only when the current row is also selected, which is what
    // ListIndex checks.
    if (File2->ListIndex() >= 0)
        return true;
    vb::MsgBox(QStringLiteral("No File Selected"));
    return false;
}

void WebsitePanel::mnuWebsiteLinkItem_Click()
{
    // The link dialog gets the bare file name, not its full path.
    if (haveSelection() && m_host)
        websiteHandoffs().linkDialog(m_host->markupHost(), File2->FileName());
}

void WebsitePanel::mnuWebsiteRenameItem_Click()
{
    if (!haveSelection())
        return;
    const QString oldName = File2->FileName();
    // The box starts with the old name. Cancel gives no value, and an empty answer is ignored as
    // well.
    const std::optional<QString> answer = vb::dialogs().inputBox(
        QStringLiteral("Enter the File's New Name"), QStringLiteral("Renaming The File"), oldName);
    if (!answer || answer->isEmpty())
        return;
    switch (RenameWebsiteFile(FilePath(), oldName, *answer)) {
    case RenameResult::Renamed:
        // Refresh finds the old name gone, so the renamed file is listed but not selected.
        File2->Refresh();
        break;
    case RenameResult::NameTaken:
        vb::MsgBox(QStringLiteral("That Name Is Being Used"));
        break;
    case RenameResult::NotAName:
        vb::MsgBox(QStringLiteral("A file name cannot contain \"/\". Enter the new name only, without a folder."));
        break;
    case RenameResult::Failed:
        vb::MsgBox(QStringLiteral("Cannot Rename File"));
        break;
    }
}

void WebsitePanel::mnuWebsiteDeleteItem_Click()
{
    if (!haveSelection())
        return;
    const QString name = File2->FileName();
    // Any answer but Yes, including closing the box, leaves the file in place.
    if (vb::MsgBox(QStringLiteral("                 Proceed?"), vb::MsgButtons::YesNo,
                   vb::MsgIcon::None, QStringLiteral("Delete File")) != vb::MsgResult::Yes)
        return;
    // QFile::remove deletes the file from the website folder outright; on failure the list is left
    // as it was.
    if (!QFile::remove(JoinFolderFile(FilePath(), name))) {
        vb::MsgBox(QStringLiteral("Cannot Delete File"));
        return;
    }
    // Re-reading drops the row and clears the selection, since the name is gone.
    File2->Refresh();
}

void WebsitePanel::mnuPropertiesItem_Click()
{
    if (haveSelection() && m_host)
        websiteHandoffs().propertiesDialog(m_host->markupHost(), JoinFolderFile(FilePath(), File2->FileName()));
}
