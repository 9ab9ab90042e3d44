#pragma once
// The HTML application wizard: the application's name, version, icon, window border and
// state and six window options, written as the skeleton of an HTML application.
#include "wizards/HtmlApplicationMarkup.h"

#include <QDialog>

class MarkupHost;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class HTA : public QDialog {
    Q_OBJECT
public:
    explicit HTA(MarkupHost& host, QWidget* parent = nullptr);

    QLineEdit* txtName;
    QLineEdit* txtVersion;
    QLineEdit* txtIcon;
    QPushButton* Command3;       // Find
    QComboBox* cboBorder;
    QComboBox* cboBorderStyle;
    QComboBox* cboState;
    QCheckBox* chkMaximize;
    QCheckBox* chkMinimize;
    QCheckBox* chkShowInTaskbar;
    QCheckBox* chkSingle;
    QCheckBox* chksysmenu;
    QCheckBox* chkCaption;
    QPushButton* Command2;       // OK
    QPushButton* Command1;       // Cancel

    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

    HtmlApplicationOptions options() const;

private:
    MarkupHost& m_host;
};
