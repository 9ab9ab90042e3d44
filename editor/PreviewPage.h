#pragma once
// The preview cache page: the one file through which the preview pane, the multi-resolution
// preview, the visual editor and generated pages (manual, lessons) are shown.
#include <QString>
#include <QVariant>

// Title of the manual page; a preview replacing it starts at the top.
inline const QString kManualTitle = QStringLiteral("Veltrane 8.0 Manual");

// The document's text followed by a script that scrolls the new page to `scroll` pixels.
QString PreviewPage(const QString& documentText, int scroll);

// Scroll value to restore from what the pane showed: `shown` is the result of
// kScrollProbeScript (a list [title, scrollTop]; scrollTop null without a body).
// 0 for the manual, for an unreadable page and for a page without a body.
int PreviewScrollValue(const QVariant& shown);

// Script run in the pane to read its title and vertical scroll offset.
extern const QString kScrollProbeScript;

// "caching.htm" in the website folder (the home folder while there is none). Worked out
// afresh at each use, so it follows the website panel.
QString PreviewCachePath(const QString& websiteFolder);

// Replaces the file at `path` with `text` atomically: a link planted at the path is
// replaced rather than followed, and a failed write leaves the old file whole.
bool WritePreviewCache(const QString& path, const QString& text, QString* error = nullptr);

// The same, telling the user (with the reason) when the page cannot be written.
bool WritePreviewCacheOrSay(const QString& path, const QString& text);
