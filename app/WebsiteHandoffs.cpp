#include "app/WebsiteHandoffs.h"

#include "builders/GraphicsDialog.h"
#include "builders/LinkDialog.h"
#include "builders/SoundDialog.h"
#include "tools/FilePropertiesDialog.h"

// Until the windows below exist, each entry does nothing.
WebsiteHandoffs DefaultWebsiteHandoffs()
{
    WebsiteHandoffs h;
    h.graphicsDialog = &ShowGraphicsDialog;
    h.soundDialog = &ShowSoundDialog;
    h.linkDialog = &ShowLinkDialog;
    h.propertiesDialog = &ShowFileProperties;
    h.fileRetriever = [](MarkupHost&) {};
    h.thumbnailBrowser = [](MarkupHost&) {};
    h.ftpUpload = [](MarkupHost&, const QString&, const QString&) {};
    h.fontBrowser = [](MarkupHost&) {};
    return h;
}

WebsiteHandoffs& websiteHandoffs()
{
    static WebsiteHandoffs handoffs = DefaultWebsiteHandoffs();
    return handoffs;
}
