#include "builders/ParagraphMarkup.h"

#include "editor/DialogSupport.h"

#include <QFileInfo>

QString ParagraphMarkup(const QString& html)
{
    return "<!-- Begin Paragraph -->" + CRLF + "<P>" + CRLF + html + CRLF + "</P>" + CRLF +
           "<!-- End Paragraph -->" + CRLF;
}

bool IsRichTextFileName(const QString& path)
{
    // The file's own suffix decides, not ".rtf" anywhere in its folders' names.
    return QFileInfo(path).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}
