/*
 * Changes the case of tag names and attributes, reads settings texts as Booleans, and turns lone
 * line ends into CR LF. These are three independent string functions, each testing or walking the
 * text once and returning a new string.
 */
#include "editor/TextRules.h"

namespace editor {

QString ChangeCase(const QString& mode, const QString& text)
{
    const bool lower = mode == QLatin1String("LCase");
    const bool upper = mode == QLatin1String("UCase");
    if (!lower && !upper)
        return text;
    QString out = text;
    // inTag follows "<" and ">", inComment follows "<!--" and "-->", and changing says whether the
    // current character has its case changed; each character's flags are set before that character
    // is converted.
    bool inTag = false, inComment = false, changing = false;
    const int n = int(out.size());
    // For example, <a href="x"> becomes <A HREF="x">: the first quote turns the change off and the
    // second turns it back on.
    for (int i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('<')) {
            inTag = true;
            if (QStringView(text).mid(i, 4) == QLatin1String("<!--")) {
                inComment = true;
                changing = false;
            }
            if (!inComment)
                changing = true;
        }
        if (ch == QLatin1Char('"')) {
            // Inside a tag a double quote switches the change off until the next one.
            if (changing || !inTag)
                changing = false;
            else if (!inComment)
                changing = true;
        }
        if (ch == QLatin1Char('>')) {
            changing = false;
            inTag = false;
            // Only a ">" right after "--" ends a comment, so any other ">" inside a comment leaves
            // it open.
            if (i >= 2 && QStringView(text).mid(i - 2, 3) == QLatin1String("-->"))
                inComment = false;
        }
        if (changing)
            out[i] = lower ? ch.toLower() : ch.toUpper();
    }
    return out;
}

bool SettingIsTrue(const QString& text)
{
    const QString t = text.trimmed();
    // The test ignores case, so "TRUE" counts; "False" fails as a number and gives false, " 1 " is
    // true after trimming, and "0.0" is false.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

QString WithCrLf(const QString& text)
{
    // Text with no CR or LF in it is returned as it is.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // A CR LF pair is taken as one line end, so "a\r\rb\n" becomes "a\r\n\r\nb\r\n".
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace editor
