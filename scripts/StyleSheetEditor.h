#pragma once
// The style sheet editor (CSS): 62 CSS properties on six category pages, written in the
// mode its opener chose: a style sheet of rules per element (picFull), one element with a
// STYLE attribute around the selection (picInline), or a STYLE attribute straight into the
// selection (picInTag).
#include "editor/DialogSupport.h"
#include "scripts/StyleSheetMarkup.h"

#include <QColor>
#include <QDialog>

#include <array>

class MarkupHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

enum class StyleSheetMode { Full, Inline, InTag };

// Opens the editor modally in a mode: loads it, shows exactly that mode's page and, for a
// style sheet meant for its own file, leaves out the STYLE frame.
void ShowStyleSheetEditor(MarkupHost& host, StyleSheetMode mode, bool withoutStyleTags = false);

class CSS : public QDialog {
    Q_OBJECT
public:
    explicit CSS(MarkupHost& host, QWidget* parent = nullptr);

    // Mode pages, all hidden when loaded; the opener shows one.
    QWidget* picFull;
    QWidget* picInline;
    QWidget* picInTag;

    // Style sheet mode.
    QListWidget* List1;            // the elements
    QPushButton* cmdRemoveStyle;   // "Remove Element"
    QLineEdit* txtAdd;
    QPushButton* Command1;         // "&Add Tag"
    QRadioButton* optWithStyle;    // "Include STYLE tags"
    QRadioButton* optWithoutStyle; // "Do not include STYLE tags"
    // Inline mode.
    QLineEdit* txtInline;          // the element, "DIV" when loaded

    QComboBox* cboCategory;
    QPushButton* Command3;         // "&OK"
    QPushButton* Command2;         // "&Cancel"
    // Colour buttons beside the colour boxes.
    QPushButton* Command4;  // border-bottom-color
    QPushButton* Command5;  // border-color
    QPushButton* Command6;  // border-left-color
    QPushButton* Command7;  // border-right-color
    QPushButton* Command8;  // border-top-color
    QPushButton* Command9;  // background-color
    QPushButton* Command10; // color

    // Control arrays, by index.
    QWidget* picStyle(int page) const { return m_picStyle[page]; }
    QLabel* lblStyle(int p) const { return m_lblStyle[p]; }
    QComboBox* cboStyle(int p) const { return m_cboStyle[p]; }

    // The values of each element in style sheet mode: row r belongs to the element at
    // position r of List1. Rows from the last element on stay empty.
    std::array<StyleValues, kStyleSheetElementLimit> StyleRules;

    void Form_Load();
    void cboCategory_Click();
    void cboStyle_Change(int p);
    void cboStyle_Click(int p);
    void List1_Click();
    void Command1_Click();
    void cmdRemoveStyle_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click() { pickColour(18); }
    void Command5_Click() { pickColour(22); }
    void Command6_Click() { pickColour(23); }
    void Command7_Click() { pickColour(26); }
    void Command8_Click() { pickColour(30); }
    void Command9_Click() { pickColour(13); }
    void Command10_Click() { pickColour(17); }
    // Cancel, also by Escape: nothing is inserted.
    void reject() override;

private:
    QWidget* buildFullPage();
    QWidget* buildInlinePage();
    QWidget* buildInTagPage();
    QWidget* buildPropertyPage(int page);
    QPushButton* colourButton(int p);

    // The selected element's position, or -1.
    int selectedElement() const;
    StyleValues boxValues() const;
    void emptyBoxes();
    void emptyStore();
    void pickColour(int p);
    void buildStyleSheet();
    void buildInline();
    void buildInTag();

    MarkupHost& m_host;
    std::array<QWidget*, kStyleCategoryCount> m_picStyle{};
    std::array<QLabel*, kStylePropertyCount> m_lblStyle{};
    std::array<QComboBox*, kStylePropertyCount> m_cboStyle{};
    RememberedColor m_colour; // the colour dialog starts on the colour last picked here
};
