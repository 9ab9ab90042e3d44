#pragma once
// The script tag dialog (Form27): an empty SCRIPT element with the chosen language, event,
// object and source, to be filled in by hand.
#include <QDialog>

class MarkupHost;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// What the two script tag dialogs (this one and the in-tag one) share: their layout, the
// form's rows, OK and Cancel at the lower right, the designed width in twips, fixed.
void LayOutScriptDialog(QDialog* dialog, QFormLayout* form, QPushButton* ok, QPushButton* cancel, int widthTwips);

class Form27 : public QDialog {
    Q_OBJECT
public:
    explicit Form27(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* cboScript; // the language
    QComboBox* cboEvent;
    QLineEdit* txtObject; // "For": the element whose event the script handles
    QLineEdit* txtSource;
    QPushButton* Command1; // "&OK"
    QPushButton* Command2; // "&Cancel"

    void Command1_Click();
    void Command2_Click();
    // Every close, OK or Cancel, gives the main window back.
    void Form_Unload();
    void done(int result) override;

private:
    MarkupHost& m_host;
};
