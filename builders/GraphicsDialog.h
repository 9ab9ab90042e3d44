#pragma once
// The Graphics dialog: builds one IMG element (source, size, spacing, border, alignment,
// description, WebTV transparency, server-side map, one visual filter) and inserts it.
#include "builders/GraphicsMarkup.h"

#include <QDialog>
#include <QSize>
#include <optional>

class MarkupHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTabBar;

class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(MarkupHost& host, QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr; // "URL and Positioning", "Microsoft Gradient Filters"
    QWidget* Picture1 = nullptr;  // tab 1's panel
    QWidget* Picture2 = nullptr;  // tab 2's panel

    // Tab 1.
    QComboBox* Combo2 = nullptr;  // media type: the source attribute's name
    QLineEdit* Text1 = nullptr;   // URL
    QPushButton* Command4 = nullptr; // "Find"
    QLineEdit* Text7 = nullptr;   // description
    QLineEdit* Text3 = nullptr;   // width
    QLineEdit* Text2 = nullptr;   // height
    QLineEdit* Text4 = nullptr;   // HSPACE
    QLineEdit* Text5 = nullptr;   // VSPACE
    QComboBox* Combo3 = nullptr;  // border
    QComboBox* Combo1 = nullptr;  // alignment
    QCheckBox* Check1 = nullptr;  // "Image Map"
    QLineEdit* Text8 = nullptr;   // map name
    QGroupBox* Frame1 = nullptr;  // "WebTV"
    QComboBox* cboTVTrans = nullptr; // transparency

    // Tab 2.
    QComboBox* Combo4 = nullptr;  // filter type
    QLabel* Label12 = nullptr;    // filter colour swatch
    QPushButton* Command3 = nullptr; // "Set"
    QLineEdit* Text6 = nullptr;   // strength

    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    // The chosen filter colour as "#RRGGBB"; empty until one is set.
    QString FilterColor;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Check1_Click();
    void TabStrip1_Click();

    // The controls as the markup takes them.
    GraphicsImage read() const;
    // Fills the size boxes with a picture's size in pixels.
    void setPictureSize(const QSize& size);

private:
    MarkupHost& m_host;
    QStackedLayout* m_panels = nullptr;
};

// Opens the Graphics dialog with its URL box set to a picture's bare file name and, when
// given, its width and height boxes set to the picture's size in pixels.
void ShowGraphicsDialog(MarkupHost& host, const QString& name, std::optional<QSize> size);
