#pragma once
// The anchor of the Links dialog, in the form of the page that is shown at OK.
#include <QString>

enum class LinkPage { Link = 0, NamedReference = 1, Email = 2, Newsgroup = 3 };

struct Link {
    LinkPage page = LinkPage::Link;
    // Link page
    QString url, caption, toolTip, target;
    bool selected = false;       // WebTV: selected in the browser window
    // Named Reference page
    QString referenceText, textDisplayed;
    // E-mail page
    QString emailCaption, emailAddress;
    // Newsgroups page
    QString newsCaption, newsAddress;
};

// One line, no line end; every text as typed.
QString LinkMarkup(const Link& link);
