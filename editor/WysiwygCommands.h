#pragma once
// The editing commands of the visual editor as the page engine's editing commands.
// The window keeps the classic numeric command identifiers (toolbar, font boxes, pop-up);
// each one maps to a document.execCommand name run in the page being edited.
#include <QString>
#include <optional>

namespace visual {

// Command identifiers of the visual editor's command set.
enum CommandId {
    cmdBold = 5000,
    cmdCopy = 5002,
    cmdCut = 5003,
    cmdDelete = 5004,
    cmdHyperlink = 5016,
    cmdImage = 5017,
    cmdItalic = 5023,
    cmdJustifyCenter = 5024,
    cmdJustifyLeft = 5025,
    cmdJustifyRight = 5026,
    cmdOrderedList = 5030,
    cmdPaste = 5032,
    cmdFontName = 5044,
    cmdFontSize = 5045,
    cmdForeColor = 5046,
    cmdUnderline = 5048,
    cmdBulletedList = 5051,
};

// How a command is executed: the engine's default, ask the user first, or never ask.
enum ExecOption { optDefault = 0, optPromptUser = 1, optDontPrompt = 2 };

// The engine's name for a command identifier ("bold", "insertOrderedList", ...);
// nullopt for an identifier outside the set.
std::optional<QString> EngineCommandName(int id);

// The script that runs a command in the page; the argument, when given, is passed as a
// properly quoted string, so a font name or address can never break out of the call.
// Empty for an unknown identifier.
QString ExecCommandScript(int id, const std::optional<QString>& argument = std::nullopt);

// A JavaScript string literal holding text exactly.
QString JsStringLiteral(const QString& text);

// True when a document holds a frameset start tag (any case); such pages cannot be edited.
bool IsFramesetDocument(const QString& text);

// Script that returns the edited page as markup: the doctype (when the page has one),
// then the whole html element.
QString PageMarkupScript();

// Turns the script's result into editor text: the doctype on its own line, CR LF line ends.
QString PageMarkupToText(const QString& serialized);

// Shows the chosen picture's address as the page will use it: relative to the folder of
// the hand-over file when the picture lies inside it, a file address otherwise.
QString PictureAddress(const QString& picturePath, const QString& pageFolder);

// Reads a text file as the editors do: UTF-8 (with or without byte-order mark), otherwise
// Windows-1252. Sets ok to false when the file cannot be read.
QString ReadTextFile(const QString& path, bool* ok);

} // namespace visual
