/*
 * Backs the drive, folder and file lists with Qt widgets. DriveList fills a combo box with the
 * sorted roots from the replaceable VolumeRoots source and maps any path to the longest root that
 * holds it. FolderList rebuilds a flat list of the way from the root down to its folder, followed
 * by that folder's subfolders. FileList shows the names ListFolderFiles returns for its folder and
 * pattern. Paths given to the lists are made absolute and cleaned first, and changes are reported
 * through Change signals, while internal rebuilds of the drive list stay silent behind a flag.
 */
#include "platform/FileLists.h"

#include "platform/Universal.h"
#include "platform/VbMouse.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

namespace {

QString cleanFolder(const QString& path)
{
    // Relative paths are resolved against the working directory and "." and ".." steps are
    // removed, so one folder always compares equal as m_path.
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    QStringList filters;
    // "*.*" and "*" are dropped because, as a QDir filter, "*.*" would hide names without a dot.
    // When nothing else is left the filter list is empty, which QDir reads as all files. Spaces
    // around each pattern are trimmed, as in "*.htm; *.txt".
    for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (p.trimmed() != QLatin1String("*.*") && p.trimmed() != QLatin1String("*"))
            filters << p.trimmed();
    // Without QDir::CaseSensitive the patterns match regardless of case; hidden files are
    // not listed, as the system's own file lists do.
    return QDir(folder).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// --- DriveList ---

std::function<QStringList()> DriveList::VolumeRoots = &DriveList::SystemVolumeRoots;

QStringList DriveList::SystemVolumeRoots()
{
    QStringList roots;
    // A root shared by several entries is listed once; volumes that are not valid or not ready are
    // skipped.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    return roots;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    // The list is filled before the handler is connected, so building the first list reports no
    // change.
    reloadVolumes();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        // m_quiet is set while reloadVolumes rebuilds the list, because clearing and refilling it
        // move the index without anyone choosing a volume.
        if (!m_quiet)
            emit Change();
    });
}

void DriveList::reloadVolumes()
{
    // The chosen root is read before the list is cleared, so it can be chosen again afterwards.
    const QString current = Drive();
    m_quiet = true;
    clear();
    QStringList roots = VolumeRoots();
    // "/" is always offered, even when the volume source leaves it out, so every absolute path has
    // some drive.
    if (!roots.contains(QStringLiteral("/")))
        roots << QStringLiteral("/");
    roots.sort();
    for (const QString& r : roots)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), r, r);
    // When the old root has gone, for example a removed volume, the first entry in sorted order is
    // chosen, still quietly.
    const int i = indexOfRoot(current);
    setCurrentIndex(i >= 0 ? i : 0);
    m_quiet = false;
}

QString DriveList::driveOf(const QString& path)
{
    const QString folder = cleanFolder(path);
    // The longest mounted root that the path lies in.
    QString best = QStringLiteral("/");
    // Example: with roots "/" and "/media/usb", the path "/media/usb/site" gives "/media/usb".
    // "/media/usbkey" gives "/", because a root must match the whole path or be followed by a
    // separator. "/" is kept when nothing longer fits.
    for (const QString& r : VolumeRoots()) {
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
    // A root mounted since the last reload is not in the list yet, so it is added at the end.
    if (i < 0) {
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        i = count() - 1;
    }
    // Choosing the drive already shown emits nothing.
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
    // Comparing the cleaned path means "/srv/www/" and "/srv/www" count as the same folder.
    const bool changed = folder != m_path;
    m_path = folder;
    // The list is rebuilt even when the folder is unchanged, which picks up folders made or
    // removed since the last rebuild.
    Refresh();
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
    auto add = [this](const QIcon& icon, const QString& label, const QString& full, int indent) {
        // Indentation is two spaces per level; the full path goes in UserRole, which openItem
        // reads back.
        auto* item = new QListWidgetItem(icon, QString(indent * 2, ' ') + label, this);
        item->setData(Qt::UserRole, full);
        return item;
    };
    // The way down from the root, each step indented one more, then the folders inside.
    QString at = QStringLiteral("/");
    int depth = 0;
    // Example: for "/srv/www/site" the rows are "/", "  srv", "    www" and "      site", then
    // each subfolder of site indented eight spaces. The row of the folder itself becomes current.
    QListWidgetItem* current = add(open, at, at, depth);
    for (const QString& part : m_path.split('/', Qt::SkipEmptyParts)) {
        at = JoinFolderFile(at, part);
        current = add(open, part, at, ++depth);
    }
    // Subfolders are sorted ignoring case; "." and ".." are left out.
    for (const QString& s : QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                   QDir::Name | QDir::IgnoreCase))
        add(closed, s, JoinFolderFile(m_path, s), depth + 1);
    setCurrentItem(current);
}

void FolderList::openItem(QListWidgetItem* item)
{
    if (item)
        setPath(item->data(Qt::UserRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the current row like a double click. The key is not passed on, so it stays
    // accepted and does not reach the parent window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// --- FileList ---

FileList::FileList(QWidget* parent, bool multiSelect) : QListWidget(parent)
{
    setSelectionMode(multiSelect ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
}

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    // Without a folder there is nothing to list yet; the pattern applies at the next setPath.
    if (!m_path.isEmpty())
        Refresh();
}

bool FileList::setPath(const QString& path)
{
    // The old folder stays when the new one cannot be read.
    if (path.isEmpty() || !QFileInfo(path).isDir() || !QFileInfo(path).isReadable())
        return false;
    m_path = cleanFolder(path);
    // Emptying the list first makes Refresh rebuild it instead of returning early when the new
    // folder holds the same names. It also stops the old folder's selection from being carried
    // over.
    clear();
    return Refresh();
}

bool FileList::Refresh()
{
    if (m_path.isEmpty())
        return false;
    QDir dir(m_path);
    // The list is left as it was when the folder has gone or become unreadable.
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QStringList names = ListFolderFiles(m_path, m_pattern);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << item(i)->text();
    if (names == shown)
        return true; // nothing to do, and the list does not jump
    // Current and selected names are remembered by text, because clear deletes the items.
    const QString current = currentItem() ? currentItem()->text() : QString();
    const QString selected = FileName();
    QStringList selectedNames;
    for (const QListWidgetItem* it : selectedItems())
        selectedNames << it->text();
    clear();
    addItems(names);
    // In multiple selection, every remembered name still present is selected again. The current
    // row is set with NoUpdate, so moving it does not change that selection.
    if (selectionMode() == QAbstractItemView::MultiSelection) {
        for (int i = 0; i < count(); ++i)
            item(i)->setSelected(selectedNames.contains(item(i)->text()));
        if (const int at = names.indexOf(current); at >= 0)
            setCurrentRow(at, QItemSelectionModel::NoUpdate);
    } else {
        // In single selection, setCurrentRow also selects that row.
        setCurrentRow(names.indexOf(selected)); // -1, nothing selected, when it is gone
    }
    return true;
}

QString FileList::FileName() const
{
    // In multiple selection the current item can be unselected, and then it counts as no file.
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

int FileList::ListIndex() const
{
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? row(it) : -1;
}

QString FileList::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

bool FileList::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void FileList::setSelected(int index, bool selected)
{
    if (QListWidgetItem* it = item(index))
        it->setSelected(selected);
}

QString FileList::FullPath(int index) const
{
    return JoinFolderFile(m_path, List(index));
}

void FileList::mousePressEvent(QMouseEvent* event)
{
    // The pop-up acts on the file under the pointer; where several files can be chosen, a
    // right click leaves the choice alone.
    if (QListWidgetItem* it = itemAt(event->position().toPoint());
        it && event->button() == Qt::RightButton && selectionMode() == QAbstractItemView::SingleSelection)
        setCurrentItem(it);
    // The base handler runs before MouseDown, so handlers see the selection as the click left it.
    QListWidget::mousePressEvent(event);
    emit MouseDown(VbMouseButton(event->button()));
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    // Only a left double click on a file emits DblClick, not one on the empty space below the
    // items.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    // Enter from either the main keyboard or the keypad is reported as 13; other keys pass their
    // Qt key code.
    const int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13 : event->key();
    emit KeyDown(key);
}
