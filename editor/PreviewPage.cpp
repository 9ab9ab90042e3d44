#include "editor/PreviewPage.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariantList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

const QString kScrollProbeScript = QStringLiteral(
    "[document.title,"
    " document.body ? Math.round((document.scrollingElement || document.body).scrollTop)"
    " : null]");

QString PreviewPage(const QString& documentText, int scroll)
{
    QString page = documentText;
    page += kCrLf;
    page += QStringLiteral("<SCRIPT language=\"Javascript\">") + kCrLf;
    page += QStringLiteral("setTimeout('ScrollStart()',5)") + kCrLf;
    page += QStringLiteral("function ScrollStart() {") + kCrLf;
    page += QStringLiteral("window.scrollTo(0,") + QString::number(scroll) + QStringLiteral(")")
            + kCrLf;
    page += QStringLiteral("}</SCRIPT>") + kCrLf;
    return page;
}

int PreviewScrollValue(const QVariant& shown)
{
    const QVariantList parts = shown.toList();
    if (parts.size() != 2)
        return 0;
    const QVariant& scrollTop = parts.at(1);
    if (!scrollTop.isValid() || scrollTop.isNull())
        return 0;
    bool ok = false;
    const double value = scrollTop.toDouble(&ok);
    if (!ok)
        return 0;
    // A title that cannot be read leaves the offset read.
    if (parts.at(0).typeId() == QMetaType::QString && parts.at(0).toString() == kManualTitle)
        return 0;
    return static_cast<int>(qBound(-2147483647.0, value, 2147483647.0));
}

QString PreviewCachePath(const QString& websiteFolder)
{
    const QString folder = websiteFolder.isEmpty() ? QDir::homePath() : websiteFolder;
    const QString name = QStringLiteral("caching.htm");
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool WritePreviewCache(const QString& path, const QString& text, QString* error)
{
    // QSaveFile writes through a link to its target; the page belongs in the website
    // folder itself, so a link standing at its name is removed (not its target) first.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    // A temporary file renamed over the old one: a failed write leaves the old page whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WritePreviewCacheOrSay(const QString& path, const QString& text)
{
    QString error;
    if (WritePreviewCache(path, text, &error))
        return true;
    vb::MsgBox(QStringLiteral("Cannot write the page ") + path + QStringLiteral(": ") + error);
    return false;
}
