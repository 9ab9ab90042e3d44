#pragma once
#include "editor/DocumentWindow.h"

class QCheckBox;
class QSlider;
class QTimer;
class QToolButton;
class QWebEngineView;

// Document window with a live preview pane beside or below the editor, a splitter,
// a column of four buttons and the AutoPreview box.
class Form16 : public DocumentWindow {
    Q_OBJECT
public:
    explicit Form16(DocumentHost& host, QWidget* parent = nullptr);
    ~Form16() override;

    bool HasPreview() const override { return true; }

    bool Vertical = false; // true: editor and preview side by side
    QWebEngineView* WebBrowser1 = nullptr;
    vb::RichTextBox* RichTextBox2 = nullptr; // scratch box of the preview page
    QTimer* Timer1 = nullptr;  // shows the manual once, 400 ms after opening
    QTimer* Timer2 = nullptr;  // automatic preview
    QSlider* Slider1 = nullptr;
    QCheckBox* Check1 = nullptr; // AutoPreview
    QWidget* TabStrip1 = nullptr; // column of four buttons ">", "M", "!", "T"
    QList<QToolButton*> TabStrip1Buttons;

    void Form_Load();
    void Form_Resize();
    void Slider1_Change();

    // Preview handlers.
    void TabStrip1_Click(int index); // 1-based
    void Timer1_Timer();
    void Timer2_Timer();
    void Check1_Click();
    void WebBrowser1_NavigateComplete2();
    // Preview pane set-up at opening: the page that refuses new windows, tool tips, timers.
    void SetUpPreviewPane();
    // ">": writes the preview page (keeping the pane's scroll position) and shows it.
    void PreviewNow();
    // Writes the preview page scrolled to `scroll` and navigates the pane to it; false when
    // the page could not be written.
    bool ShowPreviewPage(int scroll);
    // Ends the automatic-preview timer's interval at RefreshRate seconds (16-bit milliseconds).
    void setRefreshInterval(int seconds);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void Text1_Change() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rescaleSlider(int newMax);
    void place(QWidget* w, int left, int top, int width, int height);
    int m_editorExtent = 0; // editor width (side by side) or height (stacked), twips
    bool m_inLayout = false;
};
