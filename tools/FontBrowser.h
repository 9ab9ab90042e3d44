#pragma once
// The font browser: every installed font's name drawn in its own face; a double-click
// types the name into the active document.
#include <QDialog>

class MarkupHost;
class QPushButton;
namespace vb { class FlexGrid; }

class FontBrowser : public QDialog {
    Q_OBJECT
public:
    explicit FontBrowser(MarkupHost& host, QWidget* parent = nullptr);

    vb::FlexGrid* Grid1 = nullptr;   // a header row, then one row per font
    QPushButton* Command1 = nullptr; // "E&xit"

    void Form_Load();
    void Grid1_DblClick();
    void Command1_Click();

private:
    MarkupHost& m_host;
};
