/*
 * Holds the document filter in the pipe form and turns pipe filters into the "Name
 * (patterns);;Name (patterns)" form that Qt file dialogs take.
 */
#include "editor/FileFilters.h"

#include <QRegularExpression>
#include <QStringList>

const QString kDocumentFilter = QStringLiteral(
    "HTML Documents (*.htm;*.html)|*.htm;*.html|HTML Applications (*.hta)|*.hta|"
    "Active Server Files (*.asp)|*.asp|Style Sheet Files (*.css)|*.css|"
    "Extensible Markup Language Files (*.xml)|*.xml|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

QString DialogFilter(const QString& pipeFilter)
{
    // Strips a description's own trailing pattern list, so "HTML Documents (*.htm;*.html)" becomes
    // "HTML Documents" before the patterns are added again with blanks.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are read in pairs, so a trailing description with no pattern part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // As a wildcard, "*.*" matches only names that contain a dot.
        for (QString& p : patterns)
            if (p.trimmed() == QLatin1String("*.*"))
                p = QStringLiteral("*");
        entries << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}
