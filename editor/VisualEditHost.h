#pragma once
// What the visual editor needs of the main window and the documents.
#include <QString>
#include <QStringList>

namespace visual {

// The installed font names, in the main window's list order.
QStringList InstalledFontNames();

// Puts the edited page into the active document (undo point first, then colouring);
// tells the user when no document is open.
void HandBackToActiveDocument(const QString& markup);

// Enables the main window again (a modal editor may have left it disabled).
void EnableMainWindow();

} // namespace visual
