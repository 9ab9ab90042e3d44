#pragma once
// Opening a page in the user's browser program, or in the desktop's default browser.
#include <QString>

enum class WithoutNamedBrowser {
    UseDefault, // say so, then open with the desktop's default program
    Refuse,     // ask the user to pick a browser and open nothing
};

// True when the settings name no browser program ("" or "None").
bool NoBrowserNamed(const QString& browserName);

// Opens pathOrUrl in the program `browserName` (started with the path as its one argument,
// never through a shell) or, when none is named, as `otherwise` says.
void OpenInExternalBrowser(const QString& browserName, const QString& pathOrUrl,
                           WithoutNamedBrowser otherwise = WithoutNamedBrowser::UseDefault);
