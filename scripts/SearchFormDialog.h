#pragma once
// The internet searches dialog (Form38): a ready search form or portal link bar.
#include <QDialog>

class MarkupHost;
class QListWidget;
class QPushButton;

class Form38 : public QDialog {
    Q_OBJECT
public:
    explicit Form38(MarkupHost& host, QWidget* parent = nullptr);

    QListWidget* List1;
    QPushButton* Command2; // "&Ok"
    QPushButton* Command1; // "&Cancel"

    void Command2_Click();
    void List1_DblClick();
    void Command1_Click();

private:
    MarkupHost& m_host;
};
