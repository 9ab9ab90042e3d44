#pragma once
// Small pieces every dialog uses: showing one modally, the colour and file pickers, the
// builders' attribute rule, the colour names of the colour lists and pixel texts.
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

// Shows a dialog made for the host modally; it is gone when this returns. Dialogs whose
// data must outlive a show keep their own instance instead.
template <class Dialog>
void ShowDialog(MarkupHost& host)
{
    Dialog dialog(host);
    vb::ShowModal(&dialog);
}

// The common colour dialog; the chosen colour as "#RRGGBB" (upper case), nullopt on Cancel.
std::optional<QString> PickHtmlColor();

// The shared file dialog in the website folder; the chosen file's bare name (no folder),
// nullopt on Cancel.
std::optional<QString> PickWebsiteFileName(MarkupHost& host, const FileAsk& ask);

// The attribute rule of the builders: a blank, the name, "=" and the value in double
// quotes, written only when the value is not empty (blanks count as filled; nothing is
// trimmed or escaped).
QString Attr(const QString& name, const QString& value);

// The sixteen colour names of every colour list, "AQUA" to "YELLOW".
const QStringList& HtmlColorNames();

// A number in the general format: up to 15 significant digits, no trailing zeros, the
// decimal point of the user's locale ("66.6666666666667" for 1000 / 15).
QString GeneralNumber(double value);
// Twips as pixels: twips divided by 15, not rounded, in the general format.
QString TwipsToPixels(double twips);

// The line end of all generated markup.
inline const QString CRLF = QStringLiteral("\r\n");
