#pragma once
// Windows that the website panel opens but does not own, each given the main window as the
// markup host. Each is reached through exactly one entry here, its default set in
// WebsiteHandoffs.cpp. Tests swap entries for recorders through websiteHandoffs().
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class MarkupHost;

struct WebsiteHandoffs {
    // The graphics dialog with its URL box set to the bare file name and, for GIF, JPG and
    // BMP files, its width and height boxes set to the picture's size in pixels.
    std::function<void(MarkupHost&, const QString& name, std::optional<QSize> size)> graphicsDialog;
    // The background-sound dialog with its first box set to the bare file name.
    std::function<void(MarkupHost&, const QString& name)> soundDialog;
    // The links dialog with its address box set to the bare file name.
    std::function<void(MarkupHost&, const QString& name)> linkDialog;
    // The file properties dialog for a file of the website folder (its full path).
    std::function<void(MarkupHost&, const QString& path)> propertiesDialog;
    std::function<void(MarkupHost&)> fileRetriever;
    std::function<void(MarkupHost&)> thumbnailBrowser;
    // The FTP upload window with the stored server and user name; the password is never
    // read from the settings here.
    std::function<void(MarkupHost&, const QString& server, const QString& userName)> ftpUpload;
    std::function<void(MarkupHost&)> fontBrowser;
};

// The entries in use; the defaults come from WebsiteHandoffs.cpp.
WebsiteHandoffs& websiteHandoffs();
// A fresh set of the defaults (tests put them back with it).
WebsiteHandoffs DefaultWebsiteHandoffs();
