#pragma once
// The Marquees dialog: a scrolling message, its font, movement, size and placement on three
// tabs. The message starts as the document's selection, which the marquee replaces.
#include "builders/BuilderDialog.h"
#include "builders/MarqueeMarkup.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Form5 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form5(MarkupHost& host, QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    // "&Text Attributes"
    QWidget* Picture1 = nullptr;
    QComboBox* cboFontFace = nullptr;
    QComboBox* Combo9 = nullptr;     // Font Size
    QComboBox* Combo8 = nullptr;     // Font Color
    QPushButton* Command4 = nullptr; // "Set Color" for Combo8
    QComboBox* Combo3 = nullptr;     // Background Color
    QPushButton* Command3 = nullptr; // "Set Color" for Combo3
    QGroupBox* Frame1 = nullptr;     // "WebTV"
    QComboBox* cboTVTrans = nullptr;
    QLineEdit* Text1 = nullptr;      // Your Message
    // "&Movement"
    QWidget* Picture2 = nullptr;
    QComboBox* Combo2 = nullptr;     // Behavior
    QComboBox* Combo4 = nullptr;     // Direction
    QComboBox* Combo5 = nullptr;     // Loop
    QComboBox* Combo6 = nullptr;     // Scroll Amount
    QComboBox* Combo7 = nullptr;     // Scroll Delay
    // "&Size and Placement"
    QWidget* Picture3 = nullptr;
    QComboBox* Combo1 = nullptr;     // Alignment
    QLineEdit* Text7 = nullptr;      // VSpace
    QLineEdit* Text8 = nullptr;      // Width
    QLineEdit* Text2 = nullptr;      // Height
    QLineEdit* Text3 = nullptr;      // Hspace
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void Form_Load();
    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    Marquee read() const;

private:
    RememberedColor m_colour; // shared by both colour buttons
};
