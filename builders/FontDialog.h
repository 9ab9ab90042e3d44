#pragma once
// The Font Wizard: wraps the document's selection in a FONT element.
#include "builders/BuilderDialog.h"
#include "builders/FontMarkup.h"

class QGroupBox;
class QLabel;
class QPushButton;

class Form8 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form8(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;   // Font Size (a list, no typing)
    QComboBox* Combo3 = nullptr;   // Font Color
    QPushButton* Command1 = nullptr; // "Choose"
    QComboBox* Combo2 = nullptr;   // Primary Font Name
    QComboBox* Combo4 = nullptr;   // Secondary Font Name
    QGroupBox* Frame1 = nullptr;   // "WebTV"
    QComboBox* cboTVEffect = nullptr;
    QComboBox* cboTVTrans = nullptr;
    QPushButton* Command2 = nullptr; // "&OK"
    QPushButton* Command3 = nullptr; // "&Cancel"

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The fields; the selection is read from the document at OK.
    FontWrapper read() const;

private:
    RememberedColor m_colour;
};
