/*
 * DefaultWebsiteHandoffs builds a fresh set of the default dialog entry points. websiteHandoffs()
 * keeps one such set for the whole program, and callers and tests change its entries in place.
 */
#include "app/WebsiteHandoffs.h"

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
    h.graphicsDialog = &ShowGraphicsDialog;
    h.soundDialog = &ShowSoundDialog;
    h.linkDialog = &ShowLinkDialog;
    h.propertiesDialog = &ShowFileProperties;
    h.fileRetriever = &ShowDialog<Form34>;
    h.thumbnailBrowser = &ShowThumbnailBrowser;
    h.ftpUpload = &ShowFtpUpload;
    h.fontBrowser = &ShowDialog<FontBrowser>;
    return h;
}

WebsiteHandoffs& websiteHandoffs()
{
    // Built once, on the first call, and thread-safely, by the language's rule for function-local
    // statics.
    static WebsiteHandoffs handoffs = DefaultWebsiteHandoffs();
    return handoffs;
}
