#pragma once
// The form element builder ("Form Input"): one form control of eleven kinds, chosen in a
// column of option buttons, with the property panel of that kind and the identity fields
// that every kind shares; OK inserts the control.
#include "builders/BuilderDialog.h"
#include "builders/FormInputMarkup.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace vb { class FlexGrid; }

class Form23 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form23(MarkupHost& host, QWidget* parent = nullptr);

    // The kinds, top to bottom on screen.
    QRadioButton* Option11 = nullptr; // "Button"
    QRadioButton* Option1 = nullptr;  // "&Checkbox"
    QRadioButton* Option2 = nullptr;  // "&Hidden"
    QRadioButton* Option3 = nullptr;  // "&Image"
    QRadioButton* Option10 = nullptr; // "&Listbox"
    QRadioButton* Option4 = nullptr;  // "&Password"
    QRadioButton* Option5 = nullptr;  // "&Radio"
    QRadioButton* Option6 = nullptr;  // "R&eset"
    QRadioButton* Option7 = nullptr;  // "&Submit"
    QRadioButton* Option8 = nullptr;  // "&Text"
    QRadioButton* Option9 = nullptr;  // "Textbo&x"

    // Identity panel, always shown.
    QFrame* Picture10 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtClass = nullptr;
    QLineEdit* txtTitle = nullptr;

    // Property panels, all at one place; only the chosen kind's is shown.
    QFrame* Picture1 = nullptr; // Checkbox
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QFrame* Picture2 = nullptr; // Hidden
    QLineEdit* Text4 = nullptr;
    QFrame* Picture3 = nullptr; // Image
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QFrame* Picture4 = nullptr; // Listbox
    QComboBox* cboListSize = nullptr;
    QLineEdit* txtChange = nullptr;
    vb::FlexGrid* Grid1 = nullptr;
    QPushButton* cmdListMinus = nullptr;
    QPushButton* cmdListPlus = nullptr;
    QCheckBox* chkMultiple = nullptr;
    QFrame* Picture5 = nullptr; // Radio
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text12 = nullptr;
    QFrame* Picture6 = nullptr; // Button, Reset, Submit
    QLineEdit* Text15 = nullptr;
    QFrame* Picture8 = nullptr; // Password, Text
    QLineEdit* Text19 = nullptr;
    QLineEdit* Text20 = nullptr;
    QLineEdit* Text21 = nullptr;
    QFrame* Picture9 = nullptr; // Textbox
    QLineEdit* Text23 = nullptr;
    QLineEdit* Text24 = nullptr;
    QPlainTextEdit* Text26 = nullptr;

    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void HideAll();

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void Grid1_Click();
    void txtChange_Change();
    void cmdListPlus_Click();
    void cmdListMinus_Click();
    void Command1_Click();
    void Command2_Click();

    // The control the dialog's fields describe now.
    FormInput read() const;

protected:
    void Form_Unload() override;

private:
    void showPanel(QFrame* panel);
};
