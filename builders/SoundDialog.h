#pragma once
// The Background Sounds dialog: a background sound, an embedded sound player or a WebTV
// audio display, one tab each.
#include "builders/BuilderDialog.h"
#include "builders/SoundMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Form6 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form6(MarkupHost& host, QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 3> picOption{}; // the panels, in tab order
    // BGSOUND
    QLineEdit* Text1 = nullptr;      // Source
    QPushButton* Command3 = nullptr; // "Find" for Text1
    QComboBox* Combo1 = nullptr;     // Loop
    // EMBED
    QLineEdit* txtEMSource = nullptr;
    QPushButton* Command4 = nullptr; // "Find" for txtEMSource
    QCheckBox* chkEMHidden = nullptr;
    QCheckBox* chkEMStart = nullptr;
    // AUDIOSCOPE
    QComboBox* cboTVAlign = nullptr;
    QComboBox* cboTVBorder = nullptr;
    QLineEdit* txtTVWidth = nullptr;
    QLineEdit* txtTVHeight = nullptr;
    QComboBox* cboTVLeft = nullptr;
    QPushButton* Command5 = nullptr; // "Color" for cboTVLeft
    QComboBox* cboTVRight = nullptr;
    QPushButton* Command6 = nullptr; // "Color" for cboTVRight
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();

    Sound read() const;

private:
    void findSound(QLineEdit* box);
};

// The website panel's sound files: the dialog with its BGSOUND source set to the file's bare
// name, shown modally.
void ShowSoundDialog(MarkupHost& host, const QString& fileName);
