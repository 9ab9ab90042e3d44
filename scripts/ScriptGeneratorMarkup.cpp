/*
 * Turns the premade script dialog's field values into HTML and script text, one function per
 * generator. Every line is joined with CRLF through the lines helper. Generators whose input can
 * be unusable return an optional, and the dialog treats an empty result as a reason to show a
 * message. Both random scripts share one template, and only their variable names and output
 * statements differ.
 */
#include "scripts/ScriptGeneratorMarkup.h"

#include "editor/DialogSupport.h"
#include "scripts/TextEffectsMarkup.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QString kScriptJavascript = QStringLiteral("<SCRIPT language=\"Javascript\">");
const QString kScriptVBScript = QStringLiteral("<SCRIPT language=\"VBScript\">");
const QString kQuote = QStringLiteral("\"");

QString lines(std::initializer_list<QString> list)
{
    // Every line gets a CRLF, including the last, so the results can be joined without adding
    // separators.
    QString text;
    for (const QString& line : list)
        text += line + CRLF;
    return text;
}

// Both random scripts: a random number below the count, and one If block per choice.
QString randomScript(const QString& name, const QString& variable, const QString& variableAgain,
                     const QString& open, const QString& close, const QStringList& values)
{
    // With three values, the script sets the variable to Rnd * 3. The loop then adds "If Random <
    // 1 AND Random > 0", "< 2 AND > 1" and "< 3 AND > 2", one block per value in list order.
    QString text = lines({"<!-- Begin " + name + " Script -->", kScriptVBScript, "<!--", "Dim " + variable,
                          "Randomize", variable + " = Rnd * " + QString::number(values.size())});
    for (int i = 0; i < values.size(); ++i)
        text += lines({QString(),
                       "If " + variable + " < " + QString::number(i + 1) + " AND " + variableAgain + " > "
                           + QString::number(i) + " Then",
                       open + values.at(i) + close,
                       "End If"});
    return text + lines({"-->", "</SCRIPT>", "<!-- End " + name + " Script -->"});
}

} // namespace

std::optional<QString> PopupImageMarkup(const PopupImage& p)
{
    if (p.id.isEmpty() || p.image.isEmpty() || p.beginWidth.isEmpty() || p.endWidth.isEmpty())
        return std::nullopt;
    const QString& I = p.id;
    // The ID names both the image and the script function. The image starts at the beginning width
    // and grows 10 px every 50 ms while it is below the ending width. A begin of 2 and an end of
    // 100 stop at 102.
    return lines({"<IMG WIDTH=\"" + p.beginWidth + "\" ID=\"" + I + "\" SRC=\"" + p.image + "\">",
                  kScriptJavascript, "<!--", "function " + I + "Script() {",
                  "if(" + I + ".width < " + p.endWidth + ")", "{", I + ".width = " + I + ".width+10",
                  "setTimeout('" + I + "Script()',50)", "}", "}", I + "Script()", "-->", "</SCRIPT>"});
}

QString RandomBackgroundColorMarkup(const QStringList& colours)
{
    return randomScript(QStringLiteral("Random Background Color"), QStringLiteral("Random"),
                        QStringLiteral("Random"), QStringLiteral("window.document.bgColor = \""),
                        kQuote, colours);
}

QString RandomTextMarkup(const QStringList& texts)
{
    // VBScript names are not case sensitive, so Randomtext is the same variable as RandomText.
    return randomScript(QStringLiteral("Random Text"), QStringLiteral("RandomText"), QStringLiteral("Randomtext"),
                        QStringLiteral("window.document.write(\""), QStringLiteral("\")"), texts);
}

QString LinkBoxMarkup(const QString& name, const QList<LinkBoxEntry>& entries)
{
    QString text = lines({"<!--Begin LinkBox -->", "<FORM>", "<SELECT ID=\"" + name + "\" SIZE=\"1\">"});
    for (const LinkBoxEntry& e : entries)
        text += "<OPTION VALUE=\"" + e.address + "\">" + e.listing + CRLF;
    return text
           + lines({"</SELECT>", "<BUTTON ONCLICK=\"location.href=" + name + ".value\">Goto</BUTTON>", "</FORM>"})
           + QStringLiteral("<!-- End LinkBox -->");
}

QString ScrollingStatusBarMarkup(const QString& message)
{
    // The six trailing spaces leave a gap between repeats of the message as it rotates. Every 100
    // ms the script moves placer one character further and wraps to 0 once placer reaches the
    // length.
    return CRLF
           + lines({kScriptJavascript, "<!--", "TheMessage = \"" + message + "      \"", "placer = 0", "Scrollbar()",
                    "function Scrollbar() {", "fronter = TheMessage.substring(placer,TheMessage.length)",
                    "backer = TheMessage.substring(0,placer)", "window.status = fronter + backer",
                    "if (placer < TheMessage.length) {", "placer++", "}", "else {", "placer = 0", "}",
                    "setTimeout(\"Scrollbar()\",100)", "}", "-->", "</SCRIPT>"});
}

QString ImageRolloverMarkup(const QString& mainImage, const QString& mouseOverImage)
{
    // A single tag swaps its own src on mouse over and swaps it back on mouse out.
    return "<IMAGE SRC=\"" + mainImage + "\" onmouseover=\"src='" + mouseOverImage + "'\" onmouseout=\"src='"
           + mainImage + "'\">";
}

std::optional<double> StepsValue(const QString& steps)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(steps).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = steps.trimmed().toDouble(&ok);
    // A value too large for a double, such as 1e400, is rejected here even though it matched the
    // pattern.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> ChangingBackgroundMarkup(const ChangingBackground& fade)
{
    const std::optional<double> value = StepsValue(fade.steps);
    // Anything below 1, including zero and negative counts, gives no script.
    if (!value || *value < 1)
        return std::nullopt;
    const double n = *value;
    const double whole = std::nearbyint(n); // halves to even, as whole-number division rounds
    // The limit is checked against the rounded count, so a value just above it that rounds down is
    // accepted.
    if (whole > kChangingBackgroundMaxSteps)
        return std::nullopt;
    // The page's starting colour is saved first and restored after the last gradient step.
    QString text = lines({"<!-- Place this script right after the BODY tag -->", kScriptJavascript, "<!--",
                          "var oldcolor = document.bgColor"});
    // One line for each whole step the typed count reaches (3.5 steps: three lines, each a
    // quarter of the way further).
    for (const QString& colour : GradientColors(fade.colour1, fade.colour2, int(whole), int(std::floor(n))))
        text += "document.bgColor=\"" + colour + kQuote + CRLF;
    return text + lines({"document.bgColor=oldcolor", "-->", "</SCRIPT>"});
}
