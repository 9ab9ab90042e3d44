#include "builders/LinkMarkup.h"

#include "editor/DialogSupport.h"

QString LinkMarkup(const Link& l)
{
    switch (l.page) {
    case LinkPage::Link:
        // HREF stays even when empty, so the anchor is still a link to be filled in.
        return "<A HREF=\"" + l.url + "\"" + Attr("TARGET", l.target) + Attr("TITLE", l.toolTip)
               + (l.selected ? " SELECTED" : "") + ">" + l.caption + "</A>";
    case LinkPage::NamedReference:
        return "<A NAME=\"" + l.referenceText + "\">" + l.textDisplayed + "</A>";
    case LinkPage::Email:
        return "<A HREF=\"MAILTO:" + l.emailAddress + "\">" + l.emailCaption + "</A>";
    case LinkPage::Newsgroup:
        return "<A HREF=\"NEWS:" + l.newsAddress + "\">" + l.newsCaption + "</A>";
    }
    return QString();
}
