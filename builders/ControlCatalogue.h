#pragma once
// The registered controls, read from the control catalogue: an INI file the user fills,
// Controls.conf in the settings folder. One section per control class, named by its class
// id; its keys give what a control registration holds: the display name, the ProgID (which
// may be missing) and the flag that marks the class as a control:
//
//   [{8856F961-340A-11D0-A96B-00C04FD705A2}]
//   Name=Microsoft Web Browser
//   ProgID=Shell.Explorer.2
//   Control=1
//
// Only classes marked as controls are listed ("Control=0", "False" or "No" unmark one).
// Lines starting with ";" or "#" are comments. Nothing here writes the file.
#include "builders/ObjectTagMarkup.h"

#include <QString>
#include <vector>

QString ControlCatalogueFile();

// Fills the table with a fresh read of the catalogue, one row per control in the order the
// catalogue gives them; no rows when the file is missing or lists no control.
void ListRegisteredControls(std::vector<ControlRow>& table);

// The same from the catalogue's text.
std::vector<ControlRow> ParseControlCatalogue(const QString& text);

// A stored name or value as the table keeps it: the part before its first NUL, without
// leading and trailing blanks.
QString TrimAtNull(const QString& text);
