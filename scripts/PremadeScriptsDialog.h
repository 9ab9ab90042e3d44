#pragma once
// The premade script dialog (Form28): a catalogue of ready JavaScript and VBScript snippets
// on its first tab, and seven script generators on the others. A double-click on a snippet
// or a generator's OK closes it and inserts the script.
#include "scripts/PremadeScriptMarkup.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class MarkupHost;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
namespace vb { class FlexGrid; }

class Form28 : public QDialog {
    Q_OBJECT
public:
    explicit Form28(MarkupHost& host, QWidget* parent = nullptr);

    QTabBar* TabStrip1;
    // The pages, one per tab; the tab order differs from the page numbers.
    QWidget* Picture1; // the catalogue
    QWidget* Picture2; // random background colour
    QWidget* Picture3; // random text
    QWidget* Picture4; // link box
    QWidget* Picture5; // scrolling status bar
    QWidget* Picture6; // image rollover
    QWidget* Picture7; // popup image
    QWidget* Picture8; // changing background
    QPushButton* Command6; // "&Cancel"

    // Catalogue.
    QListWidget* List1; // JavaScript
    QListWidget* List2; // VBScript
    // Popup image.
    QLineEdit* popupTxtID;
    QLineEdit* popupTxtImage;
    QPushButton* Command5; // "&Find"
    QLineEdit* popupTxtBegin;
    QLineEdit* popupTxtEnd;
    QPushButton* Command1; // "&OK"
    // Random background colour.
    QListWidget* BCList1;
    QPushButton* BCCommand1; // "Add Color"
    QPushButton* BCCommand2; // "Remove Color"
    QPushButton* BCOk;
    // Random text.
    QLineEdit* TextText1;
    vb::FlexGrid* TextGrid1;
    QPushButton* cmdTextMinus;
    QPushButton* cmdTextPlus;
    QPushButton* TextCommand2;
    // Link box.
    QLineEdit* LBText1;
    QLineEdit* LBText3;
    vb::FlexGrid* LBGrid1;
    QPushButton* cmdLBMinus;
    QPushButton* cmdLBPlus;
    QPushButton* LBCommand1;
    // Scrolling status bar.
    QLineEdit* txtMessage;
    QPushButton* cmdScrollOK;
    // Image rollover.
    QLineEdit* txtMainImage;
    QPushButton* Command2; // "Find Image"
    QLineEdit* txtRollImage;
    QPushButton* Command3; // "Find Image"
    QPushButton* Command4; // "&OK"
    // Changing background.
    QLabel* lblCBColor1;
    QLabel* lblCBColor2;
    QLineEdit* txtCBSteps;
    QPushButton* Command7; // "&OK"

    // The page each tab shows, by the tab's 1-based position.
    QWidget* PageOfTab(int tab) const;

    void Form_Load();
    void TabStrip1_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Command6_Click();
    // Popup image.
    void Command5_Click();
    void Command1_Click();
    // Random background colour.
    void BCCommand1_Click();
    void BCCommand2_Click();
    void BCOk_Click();
    // Random text.
    void cmdTextPlus_Click();
    void cmdTextMinus_Click();
    void TextGrid1_Click();
    void TextText1_Change();
    void TextCommand2_Click();
    // Link box.
    void cmdLBPlus_Click();
    void cmdLBMinus_Click();
    void LBGrid1_Click();
    void LBGrid1_RowColChange();
    void LBText3_Change();
    void LBCommand1_Click();
    // Scrolling status bar.
    void cmdScrollOK_Click();
    // Image rollover.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // Changing background.
    void lblCBColor1_Click();
    void lblCBColor2_Click();
    void Command7_Click();

    // The colour of either swatch.
    QColor SwatchColour(const QLabel* swatch) const;

private:
    QWidget* buildCatalogue();
    QWidget* buildPopupImage();
    QWidget* buildRandomColour();
    QWidget* buildRandomText();
    QWidget* buildLinkBox();
    QWidget* buildStatusBar();
    QWidget* buildRollover();
    QWidget* buildChangingBackground();
    void insertSnippet(QListWidget* list, ScriptCatalogue catalogue);
    // Closes the dialog and inserts the text.
    void finish(const QString& text);
    void pickSwatch(QLabel* swatch);

    MarkupHost& m_host;
    std::array<QWidget*, 8> m_pages{};
};
