/*
 * Builds three linked file-system lists: a combo box of mounted volume roots, an indented list of
 * the current folder's ancestors and subfolders, and a list of one folder's visible files. Each
 * list stores its folder as a cleaned absolute path, so paths compare as plain strings. The drive
 * list gets its roots through the replaceable VolumeRoots function and reports index changes as
 * Change, except while it rebuilds itself. The file list turns clicks, double-clicks and keys into
 * its own simplified signals.
 */
#include "app/WebsiteLists.h"

#include "app/VbMouse.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

namespace {

// Makes the path absolute against the current directory, then removes ".", "..", doubled and
// trailing separators; for example, "docs/../site/" run from "/srv" becomes "/srv/site".
QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

// --- DriveList ---

std::function<QStringList()> DriveList::VolumeRoots = &DriveList::SystemVolumeRoots;

QStringList DriveList::SystemVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    return roots;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    reloadVolumes();
    // While reloadVolumes sets m_quiet, clearing and refilling the box moves the current index but
    // emits no Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_quiet)
            emit Change();
    });
}

void DriveList::reloadVolumes()
{
    const QString current = Drive();
    m_quiet = true;
    clear();
    QStringList roots = VolumeRoots();
    // The root folder is always offered, even when VolumeRoots leaves it out, so driveOf's
    // fallback has an entry after every reload.
    if (!roots.contains(QStringLiteral("/")))
        roots << QStringLiteral("/");
    roots.sort();
    for (const QString& r : roots)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), r, r);
    // The previously chosen root stays chosen if it is still listed; otherwise the first root in
    // sorted order is chosen.
    const int i = indexOfRoot(current);
    setCurrentIndex(i >= 0 ? i : 0);
    m_quiet = false;
}

QString DriveList::driveOf(const QString& path)
{
    const QString folder = cleanFolder(path);
    // The longest mounted root that the path lies in.
    QString best = QStringLiteral("/");
    for (const QString& r : VolumeRoots()) {
        // A root matches the folder itself or any folder below it, and appending '/' stops
        // "/media/usb" from matching "/media/usb2". With roots "/" and "/media/usb",
        // "/media/usb/site" gives "/media/usb".
        if ((folder == r || folder.startsWith(r.endsWith('/') ? r : r + '/')) && r.size() > best.size())
            best = r;
    }
    return best;
}

int DriveList::indexOfRoot(const QString& root) const
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == root)
            return i;
    return -1;
}

QString DriveList::Drive() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()).toString() : QString();
}

bool DriveList::setDrive(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString root = driveOf(path);
    int i = indexOfRoot(root);
    // A root missing from the list, such as one mounted since the last reload, is appended at the
    // end, unsorted.
    if (i < 0) {
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        i = count() - 1;
    }
    // Choosing the root that is already current emits no Change, since the index does not move.
    if (i == currentIndex())
        return true;
    setCurrentIndex(i); // runs the change handling
    return true;
}

// --- FolderList ---

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::openItem);
}

bool FolderList::setPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QString folder = cleanFolder(path);
    const bool changed = folder != m_path;
    m_path = folder;
    Refresh();
    // Setting the same folder again rebuilds the rows but emits no Change.
    if (changed)
        emit Change();
    return true;
}

void FolderList::Refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The way down from the root, each step indented one more.
    QStringList parts = m_path.split('/', Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    int depth = 0;
    auto add = [this](const QIcon& icon, const QString& label, const QString& full, int indent) {
        auto* item = new QListWidgetItem(icon, QString(indent * 2, ' ') + label, this);
        item->setData(Qt::UserRole, full);
        return item;
    };
    QListWidgetItem* current = add(open, QStringLiteral("/"), at, depth);
    for (const QString& part : parts) {
        at = at == QLatin1String("/") ? at + part : at + '/' + part;
        // For "/usr/share" this yields "/", then "usr" indented two spaces and "share" indented
        // four; each subfolder then gets six, and the "share" row becomes current.
        current = add(open, part, at, ++depth);
    }
    const QStringList subs = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs)
        add(closed, s, m_path == QLatin1String("/") ? m_path + s : m_path + '/' + s, depth + 1);
    setCurrentItem(current);
}

void FolderList::openItem(QListWidgetItem* item)
{
    if (item)
        setPath(item->data(Qt::UserRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// --- FileList ---

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool FileList::setPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir() || !QFileInfo(path).isReadable())
        return false;
    m_path = cleanFolder(path);
    // Clearing first forces Refresh to rebuild the rows, so no selection carries over from the old
    // folder.
    clear();
    return Refresh();
}

bool FileList::Refresh()
{
    if (m_path.isEmpty())
        return false;
    QDir dir(m_path);
    if (!dir.exists() || !dir.isReadable())
        return false;
    // Hidden files are not listed, as the system's own file lists do.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << item(i)->text();
    // An unchanged listing is left alone, so the periodic refresh keeps the selection and the
    // scroll position.
    if (names == shown)
        return true;
    const QString selected = FileName();
    clear();
    addItems(names);
    // The selection follows the file by name. After a rename or a delete the old name is gone, so
    // nothing stays selected.
    const int keep = names.indexOf(selected);
    if (keep >= 0)
        setCurrentRow(keep);
    else
        setCurrentRow(-1);
    return true;
}

QString FileList::FileName() const
{
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

int FileList::ListIndex() const
{
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? row(it) : -1;
}

void FileList::mousePressEvent(QMouseEvent* event)
{
    // Making the row current before the base handler and the MouseDown signal run means the
    // requested pop-up already has that file.
    if (QListWidgetItem* it = itemAt(event->position().toPoint()); it && event->button() == Qt::RightButton)
        setCurrentItem(it); // the pop-up acts on the file under the pointer
    QListWidget::mousePressEvent(event);
    emit MouseDown(VbMouseButton(event->button()));
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    // Both Return and keypad Enter are reported as 13; every other key keeps its Qt key code.
    const int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13 : event->key();
    emit KeyDown(key);
}
