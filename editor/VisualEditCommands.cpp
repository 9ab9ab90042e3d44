/*
 * Maps the visual editor's numeric command identifiers to document.execCommand scripts and
 * provides the text helpers around the hand-over file. A command passes from EngineCommandName
 * through JsStringLiteral into ExecCommandScript. The other helpers stand alone, and nothing
 * shares state beyond the constant kCommands table.
 */
#include "editor/VisualEditCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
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
    // Compact output is ["..."], so dropping the first and last byte leaves the quoted string;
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
    // The two-argument arg fills %1 and %2 in one pass, so a '%2' inside the argument is left
    // alone. For example, cmdBold without an argument gives document.execCommand("bold", false,
    // null).
    return QStringLiteral("document.execCommand(%1, false, %2)")
        .arg(JsStringLiteral(*name), argument ? JsStringLiteral(*argument) : QStringLiteral("null"));
}

bool IsFramesetDocument(const QString& text)
{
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
    QString text = serialized;
    // CR LF is folded to LF first, otherwise the last step would turn it into CR CR LF;
    // "a\r\nb\rc" ends as "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

QString ColorToHtmlHexLocal(long long colour)
{
    // The mask keeps the low 24 bits, even of a negative value, and the lowest byte is written
    // first, so 0x123456 gives "#563412".
    const auto v = static_cast<unsigned long long>(colour) & 0xFFFFFFu;
    return QStringLiteral("#%1%2%3")
        .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString PictureAddress(const QString& picturePath, const QString& pageFolder)
{
    const QString absolute = QFileInfo(picturePath).absoluteFilePath();
    const QString relative = QDir(pageFolder).relativeFilePath(absolute);
    // A path inside the folder is returned relative and URL-encoded ("img/my pic.png" as
    // "img/my%20pic.png"). A path leading out with "..", or an empty folder, gives a file address
    // of the absolute path instead.
    if (!pageFolder.isEmpty() && !relative.startsWith(QLatin1String("../")) && relative != QLatin1String(".."))
        return QUrl(relative).toString(QUrl::FullyEncoded);
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

QString ReadTextFile(const QString& path, bool* ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    QByteArray bytes = file.readAll();
    // The UTF-8 byte-order mark is dropped so it does not end up in the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The stateless decoder flags any invalid sequence, and then the whole file is decoded again
    // by the fallback.
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("Windows-1252");
    // Windows-1252 may be unavailable to the decoder, so Latin-1 is the last fallback.
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace visual
