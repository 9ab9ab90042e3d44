#pragma once
// Multi-resolution preview: the document laid out on a full-size pane for a chosen screen
// size, seen through a smaller viewport that two scroll bars pan over it.
#include <QDialog>
#include <QSize>
#include <array>

class QRadioButton;
class QScrollBar;
class QPushButton;
class QTimer;
class QWebEngineView;

class MultiPreview : public QDialog {
    Q_OBJECT
public:
    // The screen sizes offered, in pixels, in the order of Option1..Option4.
    static constexpr std::array<QSize, 4> kScreens{
        {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}};
    // The viewport's outer size in twips.
    static constexpr int kViewportWidth = 7455;
    static constexpr int kViewportHeight = 4695;

    // documentText is written to cachePath (no scroll script) and shown 500 ms after opening.
    MultiPreview(const QString& documentText, const QString& cachePath,
                 QWidget* parent = nullptr);

    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QWidget* Picture1;          // the viewport
    QWebEngineView* WebBrowser1; // the full-size pane inside it
    QScrollBar* VScroll1;       // values in twips
    QScrollBar* HScroll1;
    QPushButton* Command1;
    QTimer* Timer1;

    void Option1_Click() { LayOutFor(0); }
    void Option2_Click() { LayOutFor(1); }
    void Option3_Click() { LayOutFor(2); }
    void Option4_Click() { LayOutFor(3); }
    void HScroll1_Change();
    void VScroll1_Change();
    void Timer1_Timer();
    void Command1_Click();

    // Pane size in twips for the screen of the given index.
    static QSize PaneTwips(int screen);

private:
    void LayOutFor(int screen);

    QString m_documentText;
    QString m_cachePath;
};
