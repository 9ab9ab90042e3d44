#pragma once
// The website panel's three lists: mounted volumes (the drives), the folder list that shows
// the path down to the current folder and the folders in it, and the file list of one folder.
#include <QComboBox>
#include <QListWidget>
#include <functional>

// Mounted volumes; the "drive" of a path is the root of the volume that holds it.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    QString Drive() const;                 // root path of the chosen volume
    // Chooses the volume holding the path; false (and no change) when none does.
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
    // Moves to an existing folder; false (and no change) when it does not exist.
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
    explicit FileList(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // Moves to a folder and lists its files; false when the folder cannot be read.
    bool setPath(const QString& path);
    // Re-reads the folder, keeping the selected name when it is still there.
    bool Refresh();
    QString FileName() const; // selected file's bare name, empty when none
    int ListIndex() const;    // -1 when no file is selected

signals:
    void MouseDown(int button);
    void KeyDown(int key);
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
};
