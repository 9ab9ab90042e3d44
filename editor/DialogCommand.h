#pragma once
// One line of a folder's command table: a menu item name and what it opens. Each dialog
// folder (builders/, scripts/, wizards/, tools/) has one table; the main window registers
// every line at start-up, and the toolbar pop-ups reach the same lines through the menu
// item names.
#include "editor/MarkupHost.h"

#include <span>

struct DialogCommand {
    const char* item;              // menu item name, "mnuTableItem"
    void (*open)(MarkupHost& host);
};

using DialogCommandTable = std::span<const DialogCommand>;
