#pragma once
// The paragraph builder: a small rich-text editor (bold, italic, underline, strike-through,
// bullets, colour, left or centred paragraphs, font name and size) with its own File and
// Edit menus; OK inserts the passage as markup in a P element.
#include "builders/ParagraphMarkup.h"

#include <QDialog>

class MarkupHost;
class ParagraphEditor;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
namespace vb { class RichTextBox; }

class Form10 : public QDialog {
    Q_OBJECT
public:
    explicit Form10(MarkupHost& host, QWidget* parent = nullptr);

    QPushButton* Command4 = nullptr;  // left alignment
    QPushButton* Command5 = nullptr;  // centre alignment
    QPushButton* Command8 = nullptr;  // "&B"
    QPushButton* Command10 = nullptr; // "&I"
    QPushButton* Command11 = nullptr; // "&U"
    QPushButton* Command12 = nullptr; // "&S"
    QPushButton* Command13 = nullptr; // "Font Color"
    QPushButton* Command3 = nullptr;  // bullets
    QComboBox* Combo2 = nullptr;      // font names
    QComboBox* Combo1 = nullptr;      // font sizes
    ParagraphEditor* Text1 = nullptr; // the editor
    vb::RichTextBox* Text2 = nullptr; // hidden scratch buffer of the conversion
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuOpenItem = nullptr;
    QAction* mnuSaveItem = nullptr;
    QMenu* mnuEditMenu = nullptr;
    QAction* mnuUndoItem = nullptr;
    QAction* mnuCutItem = nullptr;
    QAction* mnuCopyItem = nullptr;
    QAction* mnuPasteItem = nullptr;
    QAction* mnuSelectItem = nullptr;

    void Form_Load();
    void Form_Resize();
    void Command8_Click();  // bold
    void Command10_Click(); // italic
    void Command11_Click(); // underline
    void Command12_Click(); // strike-through
    void Command3_Click();  // bullets
    void Command4_Click();  // left
    void Command5_Click();  // centred
    void Command13_Click(); // font colour
    void Combo2_Click();
    void Combo1_Click();
    void Text1_KeyUp(int keyCode, int shift);
    void Text1_MouseUp(int button, int shift, int x, int y);
    void mnuOpenItem_Click();
    void mnuSaveItem_Click();
    void mnuUndoItem_Click();
    void mnuCutItem_Click();
    void mnuCopyItem_Click();
    void mnuPasteItem_Click();
    void mnuSelectItem_Click();
    void Command1_Click();
    void Command2_Click();

    // The file filter of Open and Save.
    static const QString& FileFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncCombos();
    void backToEditor();

    MarkupHost& m_host;
};
