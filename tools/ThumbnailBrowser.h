#pragma once
// The thumbnail browser: the website folder's pictures as thumbnails with their names and
// sizes; the chosen one goes to the Graphics dialog.
#include "tools/Thumbnails.h"

#include <QDialog>
#include <QString>
#include <optional>

class FileList;
class MarkupHost;
class QLabel;
class QPushButton;
namespace vb { class FlexGrid; }

class Form32 : public QDialog {
    Q_OBJECT
public:
    explicit Form32(MarkupHost& host, QWidget* parent = nullptr);
    ~Form32() override;

    vb::FlexGrid* Grid1 = nullptr;   // row 0 thumbnail, row 1 name, row 2 sizes; a column per file
    QPushButton* Command1 = nullptr; // "&Insert Image"
    QPushButton* Command2 = nullptr; // "&Exit"
    FileList* File1 = nullptr;    // hidden: the website folder's pictures
    QLabel* lblNone = nullptr;       // shown when the folder holds no picture

    void Form_Load();
    void Command1_Click();
    void Grid1_DblClick() { Command1_Click(); }
    void Command2_Click();

    // The file name chosen by Insert Image, handed to the Graphics dialog once the browser
    // has closed.
    std::optional<QString> Chosen() const { return m_chosen; }
    // Columns whose pictures are still being decoded.
    int Pending() const;
    // Waits until every picture is decoded and shown (tests, measurements).
    void WaitUntilLoaded();

    // Every way of closing unloads the browser, which enables the main window.
    void done(int result) override;

private:
    void showThumbnail(int column, const std::optional<Thumbnail>& thumbnail);
    void updateInsert();
    int visibleColumns() const;

    MarkupHost& m_host;
    ThumbnailLoader* m_loader = nullptr;
    std::optional<QString> m_chosen;
    bool m_unloaded = false;
};

// Shows the browser modally and, when a picture was chosen, the Graphics dialog with its
// name.
void ShowThumbnailBrowser(MarkupHost& host);
