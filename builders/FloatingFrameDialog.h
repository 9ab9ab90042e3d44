#pragma once
// The Floating Frame dialog: an IFRAME with alignment, name, source, id, size, margins,
// border and scrolling.
#include "builders/BuilderDialog.h"
#include "builders/FloatingFrameMarkup.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class Form20 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form20(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;   // Alignment
    QLineEdit* Text1 = nullptr;    // Name
    QLineEdit* txtID = nullptr;    // ID
    QLineEdit* Text2 = nullptr;    // HTML File
    QPushButton* Command3 = nullptr; // "&Find"
    QLineEdit* Text4 = nullptr;    // Width (In Pixels)
    QLineEdit* Text3 = nullptr;    // Height (in Pixels)
    QLineEdit* Text5 = nullptr;    // Margin Height (In Pixels)
    QLineEdit* Text6 = nullptr;    // Margin Width (In Pixels)
    QCheckBox* Check1 = nullptr;   // "Frame Border"
    QCheckBox* Check2 = nullptr;   // "Scroll Bars"
    QPushButton* Command2 = nullptr; // "&OK"
    QPushButton* Command1 = nullptr; // "&Cancel"

    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

    FloatingFrame read() const;

protected:
    void Form_Unload() override;
};
