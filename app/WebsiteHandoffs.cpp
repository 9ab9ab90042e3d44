#include "app/WebsiteHandoffs.h"

#include "app/MDIform1.h"
#include "builders/GraphicsDialog.h"

// Until the windows below exist, each entry does nothing.
WebsiteHandoffs DefaultWebsiteHandoffs()
{
    WebsiteHandoffs h;
    h.graphicsDialog = [](const QString& name, std::optional<QSize> size) {
        if (MDIform1* main = MainWindow())
            ShowGraphicsDialog(*main, name, size);
    };
    h.soundDialog = [](const QString&) {};
    h.linkDialog = [](const QString&) {};
    h.propertiesDialog = [](const QString&) {};
    h.fileRetriever = [] {};
    h.thumbnailBrowser = [] {};
    h.ftpUpload = [](const QString&, const QString&) {};
    h.fontBrowser = [] {};
    return h;
}

WebsiteHandoffs& websiteHandoffs()
{
    static WebsiteHandoffs handoffs = DefaultWebsiteHandoffs();
    return handoffs;
}
