#pragma once
// The website panel along the bottom edge of the main window: the nine document buttons,
// the four website tool buttons, the drive, folder and file lists of the user's web site
// and, at the right, the reference tree. The folder of the file list is the website folder.
#include <QHash>
#include <QWidget>

class DriveList;
class FileList;
class FolderList;
class QTimer;
class QToolButton;
class QHBoxLayout;

class MarkupHost;

// What the panel needs of the main window.
class WebsiteHost {
public:
    virtual ~WebsiteHost() = default;
    virtual bool documentOpen() const = 0;         // the open-document count is above 0
    virtual QStringList pictureTypes() const = 0;  // the picture file types, such as ".gif"
    // Opens a file of the website folder in a new document window.
    virtual void openDocument(const QString& path) = 0;
    virtual void setHint(const QString& text) = 0; // the status bar's message panel
    virtual void treeMouseMove() = 0;              // the pointer moves over the reference tree
    // What the windows the panel opens insert into and ask of the main window.
    virtual MarkupHost& markupHost() = 0;
};

class WebsitePanel : public QWidget {
    Q_OBJECT
public:
    explicit WebsitePanel(QWidget* parent = nullptr);

    void setHost(WebsiteHost* host) { m_host = host; }
    // The reference tree, placed at the panel's right.
    void setTreeWidget(QWidget* tree);

    // The three lists' folders, as stored at exit and restored at start-up. Each setter runs
    // that list's change handling; false (list unchanged) when the folder cannot be used.
    bool setDrive(const QString& path);
    bool setDir(const QString& path);
    bool setFilePath(const QString& path);
    QString Drive() const;
    QString Dir() const;
    QString FilePath() const; // the website folder

    // Handlers.
    void Drive1_Change();
    void Dir1_Change();
    void File2_DblClick();
    void File2_KeyDown(int key);
    void File2_MouseDown(int button);
    void FileRefresh_Timer();
    void FileRefresh2_Timer();
    void Command93_Click(int index);
    void mnuWebsiteLinkItem_Click();
    void mnuWebsiteRenameItem_Click();
    void mnuWebsiteDeleteItem_Click();
    void mnuPropertiesItem_Click();
    // A click, key or double-click in the file list holds the refresh for up to 20 s.
    void PauseRefresh();

    QToolButton* Command44(int index) const { return m_command44[index]; }
    QToolButton* Command93(int index) const { return m_command93[index]; }

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File2 = nullptr;
    QWidget* picsidemenu = nullptr;
    QTimer* FileRefresh = nullptr;
    QTimer* FileRefresh2 = nullptr;

signals:
    // A document button was clicked (0 to 8); the main window runs its file command.
    void Command44_Click(int index);
    // The right button went down in the file list: show the website pop-up there.
    void popupRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildButtons();
    void watchHint(QWidget* w, const QString& hint);
    QList<QWidget*> track(QWidget* w); // follows the mouse over w; returns its surfaces
    void hint(const QString& text);
    bool haveSelection();

    WebsiteHost* m_host = nullptr;
    QToolButton* m_command44[9] = {};
    QToolButton* m_command93[4] = {};
    QHBoxLayout* m_row = nullptr;
    QWidget* m_tree = nullptr;
    QWidget* m_treeSlot = nullptr;
    QHash<QObject*, QString> m_hints;
    QHash<QString, QString> m_lastFolderOnDrive;
};
