/*
 * Implements the drive, folder and file lists and the file-matching helper they use. Paths are
 * normalised by cleanFolder before they are stored or compared, so "/srv/www/" and "/srv/./www"
 * count as the same folder. The drive list is filled from the mounted volume roots. The folder
 * list is rebuilt from its path on every setPath. The file list reads its folder through
 * ListFolderFiles whenever the folder or the pattern changes. Each list emits Change or DblClick,
 * so a form can move one list when another changes.
 */
#include "tools/FileLists.h"

#include "platform/Universal.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

namespace {

// absolutePath resolves a relative path against the working folder, and cleanPath removes ".",
// "..", doubled and trailing slashes. For example, "/srv/www/../site/" becomes "/srv/site".
// Symbolic links are left as they are.
QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QStringList volumeRoots()
{
    // "/" is seeded so that DriveOf's fallback root is always among the items. The contains check
    // stops "/" being added twice when it is itself a mounted volume. Volumes that are invalid or
    // not ready are skipped.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    // Every root starts with "/", so "/" sorts first and becomes the default item.
    roots.sort();
    return roots;
}

} // namespace

// The catch-all patterns are dropped because Qt's "*.*" would need a dot in the name. With "*.*"
// alone the filter list ends up empty and every file is listed, "README" included. "*.htm; *.txt"
// becomes the two trimmed filters "*.htm" and "*.txt".
QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    QStringList filters;
    for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (p.trimmed() != QLatin1String("*.*") && p.trimmed() != QLatin1String("*"))
            filters << p.trimmed();
    const bool all = filters.isEmpty();
    // Without QDir::CaseSensitive the patterns match regardless of case.
    return QDir(folder).entryList(all ? QStringList() : filters, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

// --- DriveListBox ---

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    for (const QString& r : volumeRoots())
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), r, r);
    // activated fires only on a user's choice, not on setCurrentIndex, so changes made in code
    // signal through setDrive's notify flag instead.
    connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
}

QString DriveListBox::Drive() const
{
    // Empty when no item is current, for example when the box holds no items.
    return currentIndex() >= 0 ? itemData(currentIndex()).toString() : QString();
}

QString DriveListBox::DriveOf(const QString& path)
{
    // Picks the longest volume root that is the folder itself or a parent of it. The added "/"
    // keeps a root from matching a sibling name. With roots "/" and "/media/usb", "/media/usb2/a"
    // falls back to "/", while "/media/usb/a" gives "/media/usb".
    const QString folder = cleanFolder(path);
    QString best = QStringLiteral("/");
    for (const QString& r : volumeRoots())
        if ((folder == r || folder.startsWith(r.endsWith('/') ? r : r + '/')) && r.size() > best.size())
            best = r;
    return best;
}

int DriveListBox::indexOfRoot(const QString& root) const
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == root)
            return i;
    return -1;
}

bool DriveListBox::setDrive(const QString& path, bool notify)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString root = DriveOf(path);
    int i = indexOfRoot(root);
    // A volume mounted after the box was filled is appended, so any path that exists can be
    // chosen.
    if (i < 0) {
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        i = count() - 1;
    }
    // The signal is sent only when the chosen index really moves. Choosing a path on the current
    // volume is silent even with notify set.
    if (i != currentIndex()) {
        setCurrentIndex(i);
        if (notify)
            emit Change();
    }
    return true;
}

// --- DirListBox ---

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::openItem);
}

bool DirListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    // Executable is needed as well as readable because a folder without it cannot be entered to
    // list what is inside.
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QString folder = cleanFolder(path);
    const bool changed = folder != m_path;
    m_path = folder;
    // The list is always rebuilt, so setting the same path again re-reads its subfolders. Change
    // is sent only for a new folder.
    fill();
    if (changed)
        emit Change();
    return true;
}

void DirListBox::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The UserRole data holds the full path that openItem moves to. The visible text is only
    // indented by two spaces per level.
    auto add = [this](const QIcon& icon, const QString& label, const QString& full, int indent) {
        auto* item = new QListWidgetItem(icon, QString(indent * 2, ' ') + label, this);
        item->setData(Qt::UserRole, full);
        return item;
    };
    // The way down from the root, each step indented one more, then the folders inside.
    QString at = QStringLiteral("/");
    int depth = 0;
    QListWidgetItem* current = add(open, at, at, depth);
    // For "/srv/www", this gives "/", "  srv" and "    www". The subfolders of www follow at six
    // spaces, and the www entry becomes current.
    for (const QString& part : m_path.split('/', Qt::SkipEmptyParts)) {
        at = JoinFolderFile(at, part);
        current = add(open, part, at, ++depth);
    }
    for (const QString& s : QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                   QDir::Name | QDir::IgnoreCase))
        add(closed, s, JoinFolderFile(m_path, s), depth + 1);
    setCurrentItem(current);
}

void DirListBox::openItem(QListWidgetItem* item)
{
    if (item)
        setPath(item->data(Qt::UserRole).toString());
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter open the current folder and are not passed on to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// --- FileListBox ---

FileListBox::FileListBox(QWidget* parent, bool multiSelect) : QListWidget(parent)
{
    // In MultiSelection each click toggles one item without clearing the others.
    setSelectionMode(multiSelect ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    // Before any folder is set there is nothing to list, so the pattern is only stored.
    if (!m_path.isEmpty())
        Refresh();
}

bool FileListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    m_path = cleanFolder(path);
    // The list is cleared first so that Refresh has no selection to carry over. Files in the new
    // folder are not reselected just because they share a name with the old folder's files.
    clear();
    return Refresh();
}

bool FileListBox::Refresh()
{
    // Fails and leaves the list as it is when no folder is set or the folder has gone.
    if (m_path.isEmpty() || !QFileInfo(m_path).isDir())
        return false;
    const QStringList names = ListFolderFiles(m_path, m_pattern);
    QStringList selected;
    for (QListWidgetItem* it : selectedItems())
        selected << it->text();
    const QString current = currentItem() ? currentItem()->text() : QString();
    clear();
    addItems(names);
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() == current)
            setCurrentRow(i, QItemSelectionModel::NoUpdate);
        item(i)->setSelected(selected.contains(item(i)->text()));
    }
    return true;
}

QString FileListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    // An index out of range gives an empty name.
    return it ? it->text() : QString();
}

bool FileListBox::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void FileListBox::setSelected(int index, bool selected)
{
    if (QListWidgetItem* it = item(index))
        it->setSelected(selected);
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* it = currentItem();
    // The current item can be unselected after a click in multi-select mode, and then no name is
    // returned.
    return it && it->isSelected() ? it->text() : QString();
}

QString FileListBox::FullPath(int index) const
{
    return JoinFolderFile(m_path, List(index));
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class runs first, so the selection is updated before DblClick is sent. A double
    // click on empty space sends nothing.
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}
