#pragma once
// The in-tag script dialog (InScript): an event attribute with its code, written straight
// into the active document's selection (no undo point), for the inside of a start tag.
#include <QDialog>

class MarkupHost;
class QComboBox;
class QLineEdit;
class QPushButton;

class InScript : public QDialog {
    Q_OBJECT
public:
    explicit InScript(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* cboLanguage;
    QComboBox* cboEvent;
    QLineEdit* txtString; // the code
    QPushButton* Command2; // "&OK"
    QPushButton* Command1; // "&Cancel"

    void Command2_Click();
    void Command1_Click();

private:
    MarkupHost& m_host;
};
