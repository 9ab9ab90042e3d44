#include "app/WebsiteHandoffs.h"

#include "app/MDIform1.h"
#include "builders/GraphicsDialog.h"
#include "builders/LinkDialog.h"
#include "builders/SoundDialog.h"
#include "editor/DialogSupport.h"
#include "tools/FilePropertiesDialog.h"
#include "tools/FileRetriever.h"
#include "tools/FontBrowser.h"
#include "tools/FtpUploadDialog.h"
#include "tools/ThumbnailBrowser.h"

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
    h.fileRetriever = [] {
        if (MDIform1* main = MainWindow())
            ShowDialog<Form34>(*main);
    };
    h.thumbnailBrowser = [] {
        if (MDIform1* main = MainWindow())
            ShowThumbnailBrowser(*main);
    };
    h.ftpUpload = [](const QString& server, const QString& userName) {
        if (MDIform1* main = MainWindow())
            ShowFtpUpload(*main, server, userName);
    };
    h.fontBrowser = [] {
        if (MDIform1* main = MainWindow())
            ShowDialog<FontBrowser>(*main);
    };
    return h;
}

WebsiteHandoffs& websiteHandoffs()
{
    static WebsiteHandoffs handoffs = DefaultWebsiteHandoffs();
    return handoffs;
}
