#pragma once
// The Links dialog: an anchor to a page, a named reference, an e-mail address or a
// newsgroup, one page of a tab strip each. The link texts start as the document's selection,
// which the anchor replaces.
#include "builders/BuilderDialog.h"
#include "builders/LinkMarkup.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Form3 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form3(MarkupHost& host, QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 4> Picture1{}; // the pages, in tab order
    // Link page
    QLineEdit* Text1 = nullptr;    // URL
    QLineEdit* Text2 = nullptr;    // Link Caption
    QLineEdit* Text7 = nullptr;    // Tool-Tip Text
    QComboBox* Combo1 = nullptr;   // Target
    QGroupBox* Frame1 = nullptr;   // "WebTV"
    QCheckBox* chkTVSelected = nullptr;
    // Named Reference page
    QLineEdit* Text3 = nullptr;    // Reference Text
    QLineEdit* Text4 = nullptr;    // Text Displayed
    // E-mail page
    QLineEdit* Text5 = nullptr;    // Link Caption
    QLineEdit* Text6 = nullptr;    // E-mail address
    // Newsgroups page
    QLineEdit* Text9 = nullptr;    // Link Caption
    QLineEdit* Text8 = nullptr;    // Newsgroup address
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    Link read() const;

protected:
    void Form_Unload() override;
};

// The website panel's "Create a Link To File": the dialog with its URL set to the file's
// bare name, shown modally.
void ShowLinkDialog(MarkupHost& host, const QString& fileName);
