#include "app/WebsiteHandoffs.h"

#include "app/MDIform1.h"
#include "builders/LinkDialog.h"
#include "builders/SoundDialog.h"

// Until the windows below exist, each entry does nothing.
WebsiteHandoffs DefaultWebsiteHandoffs()
{
    WebsiteHandoffs h;
    h.graphicsDialog = [](const QString&, std::optional<QSize>) {};
    h.soundDialog = [](const QString& name) {
        if (MDIform1* w = MainWindow())
            ShowSoundDialog(*w, name);
    };
    h.linkDialog = [](const QString& name) {
        if (MDIform1* w = MainWindow())
            ShowLinkDialog(*w, name);
    };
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
