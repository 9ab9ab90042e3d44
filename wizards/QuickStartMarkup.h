#pragma once
// The page header QuickStart writes: document type, HEAD with title, META entries and a
// linked style sheet, the BODY start tag and the closing tags. Every field is written as
// typed: nothing trimmed, escaped or checked.
#include <QString>
#include <QStringList>

struct QuickStartPage {
    QString docType = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">");
    QString title;
    QString leftMargin, topMargin;          // pixels
    bool linkedStyleSheet = false;
    QString styleSheet;
    QString textColor, linkColor, visitedLinkColor, activeLinkColor, backgroundColor;
    QString backgroundImage;
    bool watermark = false;                 // counts only with a background image
    QString keywords;
    QString refreshSeconds = QStringLiteral("0");
    bool refreshGoto = false;
    QString refreshUrl;
    bool transition = false;
    int transitionIndex = 1;                // position in QuickStartTransitions()
    QString tvCredits, tvInstructions, tvLogo;
};

QString QuickStartMarkup(const QuickStartPage& page);

// The document type lines offered, in list order.
const QStringList& QuickStartDocTypes();
// The page transitions offered, in list order; the number written is the position.
const QStringList& QuickStartTransitions();
