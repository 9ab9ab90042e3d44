#pragma once
// QuickStart: a form on four tabs that writes a page's document type, head and BODY start
// tag at the caret.
#include "editor/DialogSupport.h"
#include "wizards/QuickStartMarkup.h"

#include <QColor>
#include <QDialog>

class MarkupHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

class Form7 : public QDialog {
    Q_OBJECT
public:
    explicit Form7(MarkupHost& host, QWidget* parent = nullptr);

    QTabBar* TabStrip1;
    QStackedWidget* pages;
    QWidget* picOption[4];
    QPushButton* Command1;       // OK
    QPushButton* Command2;       // Cancel

    // Title and Margins
    QComboBox* Combo7;           // document type
    QLineEdit* Text1;            // title
    QLineEdit* Text2;            // left margin
    QLineEdit* Text3;            // top margin
    QCheckBox* chkStyleSheet;
    QLineEdit* txtStyleSheet;
    QPushButton* cmdStyleSheet;
    // Colors and Graphics
    QComboBox* Combo1;           // text
    QComboBox* Combo2;           // link
    QComboBox* Combo3;           // visited link
    QComboBox* Combo5;           // active link
    QComboBox* Combo4;           // background
    QPushButton* Command3;       // Set Color: text
    QPushButton* Command4;       // link
    QPushButton* Command5;       // visited link
    QPushButton* Command7;       // active link
    QPushButton* Command6;       // background
    QLineEdit* Text4;            // background image
    QPushButton* Command9;       // Find
    QCheckBox* Check1;           // Watermark
    QFrame* Picture1;            // preview; its background is the background sample
    QLabel* Label9;              // text sample
    QLabel* Label10;             // link sample
    QLabel* Label11;             // visited link sample
    QLabel* Label13;             // active link sample
    // META Information
    QLineEdit* txtKeyWords;
    QLineEdit* txtSeconds;
    QCheckBox* Check2;           // On Refresh Goto
    QLineEdit* txtNewURL;
    QCheckBox* Check3;           // Transition (IE)
    QComboBox* Combo12;
    // WebTV
    QLineEdit* txtTVCredits;
    QPushButton* Command8;
    QLineEdit* txtTVInstruct;
    QPushButton* Command10;
    QLineEdit* txtTVLogo;
    QPushButton* Command11;

    void Form_Load();
    void TabStrip1_Click();
    void chkStyleSheet_Click();
    void Check2_Click();
    void Check3_Click();
    void Text4_Change();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo5_Click();
    void Combo4_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command6_Click();
    void cmdStyleSheet_Click();
    void Command9_Click();
    void Command8_Click();
    void Command10_Click();
    void Command11_Click();
    void Command1_Click();
    void Command2_Click();

    // What the controls hold.
    QuickStartPage page() const;

    // A sample's shown colour: a text colour, or the preview's background.
    static QColor sampleColor(const QWidget* sample, bool background);

private:
    void previewName(QComboBox* combo, QWidget* sample, bool background);
    void pickColor(QComboBox* combo, QWidget* sample, bool background);

    MarkupHost& m_host;
    RememberedColor m_colour; // offered by the next colour pick
};
