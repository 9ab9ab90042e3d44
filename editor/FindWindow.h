#pragma once
// The Find window: finds text in the active document and, in replace mode, replaces one
// hit at a time or all of them. It is modeless and stays beside the documents; every click
// works on whichever document is active at that moment. The searching and replacing
// itself is in FindReplace.h.
#include "editor/FindReplace.h"

#include <QDialog>

class MarkupHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form25 : public QDialog {
    Q_OBJECT
public:
    explicit Form25(MarkupHost& host, QWidget* owner = nullptr);

    // What the controls hold: the text to find, the options, the mode and the replacement.
    FindRequest read() const;

    // The Replace command: replace mode on, whatever the window held before.
    void SwitchToReplaceMode();

    QLabel* Label2;
    QLineEdit* Text1;        // text to find
    QCheckBox* Check1;       // Match Case
    QCheckBox* chkWholeWords;
    QCheckBox* Check2;       // Replace With:
    QLineEdit* Text2;        // replacement
    QPushButton* Command3;   // Done
    QPushButton* Command2;   // Find Next
    QPushButton* Command1;   // Replace All
    QLabel* Label1;          // hidden: position of the last hit, "-1" when none

    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void Check2_Click();
    void Check1_Click();
    void Text1_Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setReplaceBoxLook(bool white);
    int lastHit() const;
    void setLastHit(int position);

    MarkupHost& m_host;
};
