/*
 * Turns the visual editor's numeric command identifiers into document.execCommand scripts and
 * supplies the helpers around the hand-over file: quoting, frameset detection, page read-back,
 * picture addresses and file reading. Commands flow from EngineCommandName through JsStringLiteral
 * into ExecCommandScript, and only the constant kCommands table is shared.
 */
#include "editor/WysiwygCommands.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <array>

namespace visual {

namespace {
struct CommandName {
    int id;
    const char* name;
};

constexpr std::array kCommands{
    CommandName{cmdBold, "bold"},
    CommandName{cmdCopy, "copy"},
    CommandName{cmdCut, "cut"},
    CommandName{cmdDelete, "delete"},
    CommandName{cmdHyperlink, "createLink"},
    CommandName{cmdImage, "insertImage"},
    CommandName{cmdItalic, "italic"},
    CommandName{cmdJustifyCenter, "justifyCenter"},
    CommandName{cmdJustifyLeft, "justifyLeft"},
    CommandName{cmdJustifyRight, "justifyRight"},
    CommandName{cmdOrderedList, "insertOrderedList"},
    CommandName{cmdPaste, "paste"},
    CommandName{cmdFontName, "fontName"},
    CommandName{cmdFontSize, "fontSize"},
    CommandName{cmdForeColor, "foreColor"},
    CommandName{cmdUnderline, "underline"},
    CommandName{cmdBulletedList, "insertUnorderedList"},
};
} // namespace

std::optional<QString> EngineCommandName(int id)
{
    for (const CommandName& c : kCommands)
        if (c.id == id)
            return QString::fromLatin1(c.name);
    return std::nullopt;
}

QString JsStringLiteral(const QString& text)
{
    // A one-element JSON array gives a correctly escaped string; strip the brackets.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Compact output is ["..."], so cutting the first and last byte leaves the quoted string;
    // empty text gives "".
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // JSON allows these two raw, JavaScript string literals did not always.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString ExecCommandScript(int id, const std::optional<QString>& argument)
{
    const auto name = EngineCommandName(id);
    if (!name)
        return {};
    // The two-argument arg fills %1 and %2 in one pass, so a '%2' inside the argument is not
    // replaced again. For example, cmdBold alone gives document.execCommand("bold", false, null).
    return QStringLiteral("document.execCommand(%1, false, %2)")
        .arg(JsStringLiteral(*name), argument ? JsStringLiteral(*argument) : QStringLiteral("null"));
}

bool IsFramesetDocument(const QString& text)
{
    // This is a plain substring test, so the tag counts anywhere, including inside comments.
    return text.contains(QLatin1String("<FRAMESET"), Qt::CaseInsensitive);
}

QString PageMarkupScript()
{
    return QStringLiteral(
        "(document.doctype ? new XMLSerializer().serializeToString(document.doctype) + '\\n' : '')"
        " + document.documentElement.outerHTML");
}

QString PageMarkupToText(const QString& serialized)
{
    return vb::ToCrLf(serialized);
}

QString PictureAddress(const QString& picturePath, const QString& pageFolder)
{
    const QString absolute = QFileInfo(picturePath).absoluteFilePath();
    const QString relative = QDir(pageFolder).relativeFilePath(absolute);
    // Inside the folder the relative path is returned URL-encoded, so "img/a b.png" becomes
    // "img/a%20b.png". A path leading out with "..", or an empty folder, yields a file address
    // instead.
    if (!pageFolder.isEmpty() && !relative.startsWith(QLatin1String("../")) && relative != QLatin1String(".."))
        return QUrl(relative).toString(QUrl::FullyEncoded);
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

QString ReadTextFile(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    // *ok is written only when a pointer is given, and a file that cannot be opened yields an
    // empty string.
    if (ok)
        *ok = opened;
    return opened ? vb::DecodeText(file.readAll()).text : QString();
}

} // namespace visual
