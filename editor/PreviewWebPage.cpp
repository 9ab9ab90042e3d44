/*
 * Supplies the preview page: UTF-8 default text encoding, no new windows, and an installer that
 * gives each view one such page.
 */
#include "editor/PreviewWebPage.h"

#include <QWebEngineSettings>
#include <QWebEngineView>

PreviewWebPage::PreviewWebPage(QObject* parent)
    : QWebEnginePage(parent)
{
    settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
}

QWebEnginePage* PreviewWebPage::createWindow(WebWindowType)
{
    return nullptr;
}

void InstallPreviewPage(QWebEngineView* view)
{
    if (!view || qobject_cast<PreviewWebPage*>(view->page()))
        return;
    view->setPage(new PreviewWebPage(view));
}
