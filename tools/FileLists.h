#pragma once
// The drive, folder and file lists of the website tools (file retriever, multiple-file
// replace, FTP upload, thumbnail browser): a drive is the root of a mounted volume, the
// folder list shows the way down to its folder and the folders in it, and the file list
// shows the files of one folder that match its pattern, sorted by name.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    QString Drive() const;                 // root path of the chosen volume
    // Chooses the volume holding the path (runs Change when it differs, unless told not
    // to); false when the path does not exist.
    bool setDrive(const QString& path, bool notify = true);
    // The root of the mounted volume that holds a path ("/" at least).
    static QString DriveOf(const QString& path);

signals:
    void Change();

private:
    int indexOfRoot(const QString& root) const;
};

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // Moves to a folder that can be read (runs Change when it differs); false, and no
    // change, otherwise.
    bool setPath(const QString& path);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    void openItem(QListWidgetItem* item);
    QString m_path;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    // multiSelect: each click selects or deselects one file.
    explicit FileListBox(QWidget* parent = nullptr, bool multiSelect = false);

    // Patterns joined by ";", matched against the whole name ignoring case ("*.htm;*.txt").
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString Path() const { return m_path; }
    // Moves to a folder and lists its files; false (and no change) when it cannot be read.
    bool setPath(const QString& path);
    // Reads the folder again, keeping the selection of names still there.
    bool Refresh();

    int ListCount() const { return count(); }
    QString List(int index) const;
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    QString FileName() const; // the current file's name when selected, else empty
    // The full path of entry i (folder and name joined as everywhere else).
    QString FullPath(int index) const;

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

// The names of the files of a folder matching the patterns, sorted as the lists show them.
// Hidden files and anything that is not a regular file are left out.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);
