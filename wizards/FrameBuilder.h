#pragma once
// The Frame Builder's first step: whether the frame page starts with rows or with columns.
// Next opens the matching frame wizard.
#include <QDialog>

class MarkupHost;
class QGroupBox;
class QPushButton;
class QRadioButton;

class FormWizard : public QDialog {
    Q_OBJECT
public:
    explicit FormWizard(MarkupHost& host, QWidget* parent = nullptr);

    QGroupBox* Frame1;          // "Step 1"
    QRadioButton* optRows;      // "Start With Rows"
    QRadioButton* optColumns;   // "Start With Columns"
    QPushButton* Command1;      // Cancel
    QPushButton* Command2;      // Next

    void Command1_Click();
    void Command2_Click();

private:
    MarkupHost& m_host;
};
