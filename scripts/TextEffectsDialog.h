#pragma once
// The Special Effects dialog: 3D text, sloped text, a gradient divider and gradient text,
// one tab each; OK writes the visible tab's effect at the caret.
#include "scripts/TextEffectsMarkup.h"

#include <QDialog>

class MarkupHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

class CStuff : public QDialog {
    Q_OBJECT
public:
    explicit CStuff(MarkupHost& host, QWidget* parent = nullptr);

    QTabBar* TabStrip1;
    QStackedWidget* pages;   // holds the four pages; exactly one shows
    QWidget* Picture4;       // 3D Text
    QWidget* Picture1;       // Sloped Text
    QWidget* Picture2;       // Gradient Divider
    QWidget* Picture3;       // Gradient Text
    QPushButton* Command1;   // OK
    QPushButton* Command2;   // Cancel

    // 3D Text
    QLabel* Label22;         // back colour swatch
    QLabel* Label23;         // front colour swatch
    QComboBox* Combo4;       // font
    QComboBox* Combo5;       // font size
    QLineEdit* Text17;       // text displayed
    // Sloped Text
    QLineEdit* Text1;        // text displayed
    QComboBox* Combo1;       // smallest font
    QComboBox* Combo2;       // largest font
    // Gradient Divider
    QLabel* lblDivGradient1;
    QLabel* lblDivGradient2;
    QLineEdit* Text2;        // height in pixels
    QLineEdit* Text3;        // steps
    // Gradient Text
    QLabel* lblGradient1;
    QLabel* lblGradient2;
    QComboBox* Combo3;       // height
    QLineEdit* Text16;       // text

    void Form_Load();
    void TabStrip1_Click();
    void Label22_Click() { pickSwatch(Label22); }
    void Label23_Click() { pickSwatch(Label23); }
    void lblDivGradient1_Click() { pickSwatch(lblDivGradient1); }
    void lblDivGradient2_Click() { pickSwatch(lblDivGradient2); }
    void lblGradient1_Click() { pickSwatch(lblGradient1); }
    void lblGradient2_Click() { pickSwatch(lblGradient2); }
    void Text3_Change();
    void Command1_Click();
    void Command2_Click();

    // What the controls hold, as the generators read them.
    ThreeDText threeDText() const;
    SlopedText slopedText() const;
    GradientDivider gradientDivider() const;
    GradientText gradientText() const;

    // A swatch's colour as "#RRGGBB".
    static QString swatchColor(const QLabel* swatch);

private:
    void pickSwatch(QLabel* swatch);
    QLabel* makeSwatch(const char* name, const QColor& color, QWidget* page);

    MarkupHost& m_host;
};
