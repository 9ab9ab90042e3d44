#pragma once
// The Java Applet dialog: one APPLET element from nine fields.
#include "builders/AppletMarkup.h"
#include "builders/BuilderDialog.h"

class QLineEdit;
class QPushButton;

class Form41 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form41(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;   // Alignment
    QLineEdit* Text4 = nullptr;    // Alternate Text
    QLineEdit* Text1 = nullptr;    // Filename of Applet
    QLineEdit* Text2 = nullptr;    // URL Directory of Applet
    QLineEdit* Text3 = nullptr;    // Name Used In HTML Code
    QComboBox* Combo2 = nullptr;   // Width
    QComboBox* Combo4 = nullptr;   // HSpace
    QComboBox* Combo3 = nullptr;   // Height
    QComboBox* Combo5 = nullptr;   // VSpace
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void Command1_Click();
    void Command2_Click();

    Applet read() const;
};
