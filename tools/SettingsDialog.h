#pragma once
// The Settings dialog: browser and editor, syntax colours, image file types, the custom bar
// and custom list, and the FTP account, on five pages. OK checks the numbers, writes every
// preference and has the main window apply them; "Purge Settings" turns OK into a reset.
#include "tools/Preferences.h"

#include <QDialog>

class MarkupHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
namespace vb { class FlexGrid; }

class Form21 : public QDialog {
    Q_OBJECT
public:
    explicit Form21(MarkupHost& host, QWidget* parent = nullptr);

    QTabBar* TabStrip1;
    QStackedWidget* pages;
    QWidget* picOption[5];
    QCheckBox* Check1;              // Purge Settings
    QPushButton* Command2;          // OK
    QPushButton* Command3;          // Cancel

    // Browser/Editor Settings
    QLineEdit* Text1;               // external browser
    QPushButton* Command1;          // Choose
    QComboBox* Combo1;              // editor font size (editable)
    QComboBox* Combo2;              // editor font name (list)
    QLabel* lblForeColor;
    QLabel* lblBackColor;
    QRadioButton* optHorizontal;
    QRadioButton* OptVertical;
    QLineEdit* txtPercent;
    QLineEdit* txtRate;
    QWidget* picCaseContainer;
    QRadioButton* optUpper;
    QRadioButton* optLower;
    // SmartColor
    QPushButton* cmdColor[kTagColorCount];
    QLabel* picColor[kTagColorCount];
    QCheckBox* chkOnOff;
    // File Types
    QListWidget* List1;
    QPushButton* Command10;         // Remove File Type
    QLineEdit* Text2;
    QPushButton* Command9;          // Add File Type
    // Customizations
    QPlainTextEdit* Text3;          // the cell editor
    vb::FlexGrid* Grid1;            // captions and texts of the six custom buttons
    QListWidget* List2;             // custom list
    QPushButton* Command11;         // Add
    QPushButton* Command12;         // Delete
    QLineEdit* Text4;
    // FTP
    QLineEdit* Text5;               // Upload URL
    QLineEdit* Text6;               // FTP Username
    QLineEdit* Text7;               // FTP Password (masked)
    QLabel* lblKeyring;             // where the password is kept

    void Form_Load();
    void TabStrip1_Click();
    void cmdColor_Click(int index);
    void lblForeColor_Click();
    void lblBackColor_Click();
    void Command1_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Grid1_Click();
    void Text3_Change();
    void Command2_Click();
    void Command3_Click();

    // What the controls hold.
    Preferences preferences() const;
    // A swatch's colour in blue-green-red form.
    static long long swatchColor(const QLabel* swatch);
    static void setSwatchColor(QLabel* swatch, long long color);

private:
    void buildEditorPage();
    void buildColorPage();
    void buildFileTypesPage();
    void buildCustomPage();
    void buildFtpPage();
    void pickColor(QLabel* swatch);
    void purge();
    void backToMain();

    MarkupHost& m_host;
    QString m_fontName; // the editor's font when the list has none of that name
    bool m_fillingText3 = false;
};
