#pragma once
// The page behind every preview pane. A previewed document can never open a browser
// window of its own: new-window requests (target="_blank", window.open) are refused.
#include <QWebEnginePage>

class PreviewWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit PreviewWebPage(QObject* parent = nullptr);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
};

class QWebEngineView;
// Puts a PreviewWebPage into the view and makes pages without a declared character set
// read as UTF-8, the encoding the preview page is written in.
void InstallPreviewPage(QWebEngineView* view);
