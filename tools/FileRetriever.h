#pragma once
// The file retriever: copies a file from anywhere into the website folder under its own
// name.
#include <QDialog>
#include <QString>

class FolderList;
class DriveList;
class FileList;
class MarkupHost;
class QLabel;
class QPushButton;

// Copies a regular file to a destination path. An existing destination is replaced in one
// step (a reader never sees it half written); a destination that is the source itself, or
// that is write-protected, is refused. False on any failure, the destination untouched.
bool CopyFileReplacing(const QString& source, const QString& destination);

class Form34 : public QDialog {
    Q_OBJECT
public:
    explicit Form34(MarkupHost& host, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;        // "Search"
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;    // the source folder's files
    QPushButton* Command1 = nullptr; // "=>"
    QLabel* Label1 = nullptr;        // "Website Directory"
    FileList* File2 = nullptr;    // the website folder's files
    QPushButton* Command2 = nullptr; // "&Done"

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void File1_DblClick() { Command1_Click(); }
    void Command2_Click();

private:
    MarkupHost& m_host;
};
