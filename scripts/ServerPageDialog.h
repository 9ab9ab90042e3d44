#pragma once
// The server page dialog (ASP): a server variable's value or a conditional keyword as an
// output expression.
#include <QDialog>

class MarkupHost;
class QComboBox;
class QPushButton;

class ASP : public QDialog {
    Q_OBJECT
public:
    explicit ASP(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* Combo1;     // server variables
    QPushButton* Command1; // its "OK"
    QComboBox* Combo2;     // conditionals
    QPushButton* Command2; // its "OK"
    QPushButton* Command3; // "Cancel"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void finish(const QString& text);
    MarkupHost& m_host;
};
