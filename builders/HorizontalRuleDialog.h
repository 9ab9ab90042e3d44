#pragma once
// The Horizontal Rule dialog: one HR with colour, height, width and shading.
#include "builders/BuilderDialog.h"
#include "builders/HorizontalRuleMarkup.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

class HRule : public BuilderDialog {
    Q_OBJECT
public:
    explicit HRule(MarkupHost& host, QWidget* parent = nullptr);

    QComboBox* cboColor = nullptr;
    QPushButton* Command2 = nullptr;  // "Set Color"
    QComboBox* cboHeight = nullptr;
    QComboBox* cboWidth = nullptr;
    QCheckBox* chkNoshade = nullptr;  // "Not Shaded"
    QGroupBox* Frame1 = nullptr;      // "WebTV"
    QCheckBox* chkTVRaised = nullptr; // "Raised Horizontal Divider"
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Command2_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    HorizontalRule read() const;
};
