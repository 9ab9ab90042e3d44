#include "app/WebsiteHandoffs.h"

// Until the windows below exist, each entry does nothing.
WebsiteHandoffs DefaultWebsiteHandoffs()
{
    WebsiteHandoffs h;
    h.graphicsDialog = [](const QString&, std::optional<QSize>) {};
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
