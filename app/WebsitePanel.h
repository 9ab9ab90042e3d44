#pragma once
// The website panel along the bottom of the main window: drive, folder and file lists of
// the website folder. (Provisional: holds the three paths the start-up and shut-down use.)
#include <QWidget>

class QLabel;

class WebsitePanel : public QWidget {
    Q_OBJECT
public:
    explicit WebsitePanel(QWidget* parent = nullptr);

    QString Drive() const { return m_drive; }
    QString Dir() const { return m_dir; }
    QString FilePath() const { return m_filePath; }
    // Each returns false (and changes nothing) when the place does not exist.
    bool setDrive(const QString& drive);
    bool setDir(const QString& dir);
    bool setFilePath(const QString& path);
    // Places the reference tree at the panel's right.
    void setTreeWidget(QWidget* tree);

private:
    void refresh();
    QString m_drive = "/";
    QString m_dir;
    QString m_filePath;
    QLabel* m_label = nullptr;
};
