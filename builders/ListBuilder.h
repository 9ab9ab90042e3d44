#pragma once
// The list builder: a list kind, a grid of items (terms and definitions for a definition
// list), item colours and an ordered list's numbering; OK inserts the list.
#include "builders/BuilderDialog.h"
#include "builders/ListMarkup.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace vb { class FlexGrid; }

class Form9 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form9(MarkupHost& host, QWidget* parent = nullptr);

    QRadioButton* Option1 = nullptr; // "Definition List"
    QRadioButton* Option2 = nullptr; // "Ordered List"
    QRadioButton* Option3 = nullptr; // "UnOrdered List"
    QRadioButton* Option4 = nullptr; // "Itemized List"
    QRadioButton* Option5 = nullptr; // "Directory List"
    QLineEdit* Text1 = nullptr;      // edits the grid's current cell (or selection)
    vb::FlexGrid* Grid1 = nullptr;   // one fixed blank row, then one item per row
    QPushButton* Command3 = nullptr; // "Text Color"
    QLabel* Label5 = nullptr;        // "No Colors Set" / "Using Selected Colors"
    QFrame* Picture1 = nullptr;      // the ordered list's panel
    QLineEdit* Text3 = nullptr;      // "Starting Number"
    QListWidget* List1 = nullptr;    // numbering styles
    QLabel* Label4 = nullptr;        // the chosen style
    QPushButton* cmdMinus = nullptr; // "-"
    QPushButton* cmdPlus = nullptr;  // "+"
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    bool UseItemColors = false;

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void List1_Click();
    void Grid1_Click();
    void Text1_Change();
    void cmdPlus_Click();
    void cmdMinus_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    // The list the dialog's controls describe now.
    ListFields read() const;

private:
    void oneColumn(bool showNumbering);
    void setEditorColor(long long color);

    long long m_pickedColor = 0; // the colour dialog starts from the last colour picked
};
