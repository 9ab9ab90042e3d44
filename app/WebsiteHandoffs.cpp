#include "app/WebsiteHandoffs.h"

#include "app/MDIform1.h"
#include "builders/GraphicsDialog.h"
#include "builders/LinkDialog.h"
#include "builders/SoundDialog.h"
#include "tools/FilePropertiesDialog.h"

// Until the windows below exist, each entry does nothing.
WebsiteHandoffs DefaultWebsiteHandoffs()
{
    WebsiteHandoffs h;
    h.graphicsDialog = [](const QString& name, std::optional<QSize> size) {
        if (MDIform1* main = MainWindow())
            ShowGraphicsDialog(*main, name, size);
    };
    h.soundDialog = [](const QString& name) {
        if (MDIform1* w = MainWindow())
            ShowSoundDialog(*w, name);
    };
    h.linkDialog = [](const QString& name) {
        if (MDIform1* w = MainWindow())
            ShowLinkDialog(*w, name);
    };
    h.propertiesDialog = [](const QString& path) {
        if (MDIform1* main = MainWindow())
            ShowFileProperties(*main, path);
    };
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
