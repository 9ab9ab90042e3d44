#pragma once
// What the website panel does with a file of the website folder, kept apart from the
// panel's widgets so it can be checked on its own.
#include <QString>
#include <QStringList>

enum class WebsiteFileKind {
    CachingFile, // the preview page: never opened as a document
    Document,    // opened in a new document window
    Picture,     // handed to the graphics dialog
    Sound,       // handed to the background-sound dialog
    Nothing
};

// How a double-click (or Enter) treats a file name. Pictures and sounds need an open
// document, since their dialogs insert into one.
WebsiteFileKind ClassifyWebsiteFile(const QString& name, const QStringList& pictureTypes,
                                    bool documentOpen);

enum class RenameResult {
    Renamed,
    NameTaken,  // a file of that name exists; nothing was changed
    NotAName,   // the new name holds a folder separator
    Failed
};

// Renames a file within its folder. The new name must be a bare file name, and an existing
// file is never replaced.
RenameResult RenameWebsiteFile(const QString& folder, const QString& oldName,
                               const QString& newName);
