#pragma once
// Drive, folder and file lists, as the website panel and the website tools show them: a
// drive is the root of a mounted volume, the folder list shows the way down to its folder
// and the folders in it, and the file list shows the files of one folder that match its
// pattern, sorted by name. Hidden files and anything that is not a regular file are left out.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <functional>

// Mounted volumes; the "drive" of a path is the root of the volume that holds it.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    QString Drive() const;                 // root path of the chosen volume
    // Chooses the volume holding the path (Change runs when it is another one); false, and
    // no change, when the path does not exist.
    bool setDrive(const QString& path);
    void reloadVolumes();
    static QString driveOf(const QString& path);
    // Where the mounted volumes' roots come from (tests put their own folders in).
    static std::function<QStringList()> VolumeRoots;
    static QStringList SystemVolumeRoots();

signals:
    void Change(); // the user or setDrive chose another volume

private:
    int indexOfRoot(const QString& root) const;
    bool m_quiet = false;
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // Moves to an existing folder (Change runs when it is another one); false, and no
    // change, when it does not exist.
    bool setPath(const QString& path);
    void Refresh();

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openItem(QListWidgetItem* item);
    QString m_path;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    // multiSelect: each click selects or deselects one file.
    explicit FileList(QWidget* parent = nullptr, bool multiSelect = false);

    // Patterns joined by ";", matched against the whole name ignoring case ("*.htm;*.txt").
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString Path() const { return m_path; }
    // Moves to a folder and lists its files; false (and no change) when it cannot be read.
    bool setPath(const QString& path);
    // Re-reads the folder, keeping the selection of names still there.
    bool Refresh();

    QString FileName() const; // the current file's bare name when selected, else empty
    int ListIndex() const;    // the current file's index when selected, else -1
    int ListCount() const { return count(); }
    QString List(int index) const;
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    // The full path of entry i (folder and name joined as everywhere else).
    QString FullPath(int index) const;

signals:
    void MouseDown(int button); // 1 left, 2 right, 4 middle
    void KeyDown(int key);      // 13 for Enter
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

// The names of the files of a folder matching the patterns, sorted as the lists show them.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);
