#pragma once
// The form builder: a FORM element's name, ID, class, title, action, method, target and
// encoding, with a preset for forms whose data is sent by e-mail; OK inserts the FORM
// skeleton.
#include "builders/BuilderDialog.h"
#include "builders/FormMarkup.h"

class QLineEdit;
class QPushButton;

class Form11 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form11(MarkupHost& host, QWidget* parent = nullptr);

    QLineEdit* txtName = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtClass = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLineEdit* Text1 = nullptr;      // "URL which processes the actions of the form"
    QPushButton* Command3 = nullptr; // "Use E-mail For Form Handling"
    QComboBox* Combo3 = nullptr;     // "Method"
    QComboBox* Combo1 = nullptr;     // "Target"
    QComboBox* Combo2 = nullptr;     // "EncType"
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    FormFields read() const;

protected:
    void Form_Unload() override;
};
