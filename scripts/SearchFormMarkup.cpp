/*
 * Produces fixed HTML for each search entry. An entry's lines are joined by lines(), which ends
 * every line with CRLF, and the link bar entry is assembled by portalBar from the site table.
 * SearchFormMarkup picks an entry by exact match against the same names SearchFormNames lists, so
 * a name added to that list also needs a branch here, or it yields empty text.
 */
#include "scripts/SearchFormMarkup.h"

#include "editor/DialogSupport.h"

#include <utility>

namespace {

// Puts CRLF after every line, the last one included. An empty list gives an empty text.
QString lines(std::initializer_list<QString> list)
{
    QString text;
    for (const QString& line : list)
        text += line + CRLF;
    return text;
}

// The portal bar: caption and address of each site, in list order.
const std::pair<const char*, const char*> kPortalSites[] = {
    {"- The Microsoft Network -", "https://www.msn.com/home/default.asp"},
    {"Hotmail", "https://www.msn.com/hotmail/hotmail.asp"},
    {"MSN.COM", "https://www.msn.com/"},
    {"MSNBC News", "https://www.msnbc.com/"},
    {"Microsoft Investor", "https://investor.msn.com/"},
    {"Expedia.com Travel", "https://www.expedia.com/"},
    {"Internet Gaming Zone", "https://www.zone.com/"},
    {"Microsoft CarPoint", "https://carpoint.msn.com"},
    {"Expedia Maps", "https://maps.expedia.com/snavredir/default.asp"},
    {"Sidewalk City Guides", "https://www.msn.com/sidewalk/sidewalk.asp"},
    {"Microsoft Encarta", "https://encarta.msn.com/"},
    {"Microsoft Plaza", "https://www.msn.com/plaza/plaza.asp"},
    {"Slate", "https://www.slate.com/"},
    {"More Microsoft sites...", "https://www.msn.com/home/default.asp#more"},
    {"Microsoft.com", "https://www.microsoft.com/"},
};

QString portalBar()
{
    QString text = lines({"<FORM>", "<SELECT NAME=\"MSNBar\" ID=\"MSNBar\">"});
    // Each pair becomes one OPTION whose value is the address and whose visible text is the
    // caption, in table order.
    for (const auto& [caption, address] : kPortalSites)
        text += QStringLiteral("<OPTION VALUE=\"%1\">%2</OPTION>").arg(QLatin1String(address), QLatin1String(caption))
                + CRLF;
    // The Go button reads the SELECT's current value through its ID and sends the page there. The
    // NAME/ID above and the name in ONCLICK must therefore stay the same.
    return text + lines({"</SELECT>", "<BUTTON ONCLICK=\"location.href=MSNBar.value\">Go</BUTTON>", "</FORM>"});
}

} // namespace

const QStringList& SearchFormNames()
{
    // Kept alphabetical, as the header promises; each name needs a matching branch in
    // SearchFormMarkup.
    static const QStringList names = {"Altavista", "Excite", "MSN Shortcut Bar", "National Directory",
                                      "Webcrawler", "Yahoo"};
    return names;
}

QString SearchFormMarkup(const QString& name)
{
    // Plain, case-sensitive equality, so "altavista" falls through every branch.
    if (name == QLatin1String("Altavista"))
        return lines({"<FORM method=GET action=\"https://www.altavista.com/cgi-bin/query\">",
                      "<INPUT TYPE=hidden NAME=pg VALUE=q>", "<INPUT NAME=q SIZE=30 MAXLENGTH=200 VALUE=\"\">",
                      "<INPUT TYPE=submit VALUE=Altavista>", "</FORM>"});
    if (name == QLatin1String("Excite"))
        return lines({"<FORM NAME=search ACTION=https://search.excite.com/search.gw METHOD=get>",
                      "<INPUT TYPE=hidden NAME=trace VALUE=a>", "<INPUT NAME=search SIZE=30>",
                      "<INPUT TYPE=submit VALUE=Excite>", "</FORM>"});
    if (name == QLatin1String("MSN Shortcut Bar"))
        return portalBar();
    if (name == QLatin1String("National Directory"))
        return lines({"<FORM method=GET action=\"https://www.nationaldirectory.com/cgi-bin/query\">",
                      "<INPUT NAME=query size=30 maxlength=100 wrap=virtual VALUE=\"\">",
                      "<INPUT TYPE=submit VALUE=\"National Directory\">", "</FORM>"});
    if (name == QLatin1String("Webcrawler"))
        return lines({"<FORM NAME=wcsearchform ACTION=https://www.webcrawler.com/cgi-bin/WebQuery METHOD=GET>",
                      "<INPUT TYPE=text NAME=searchText SIZE=25>", "<INPUT TYPE=submit VALUE=Webcrawler>",
                      "</FORM>"});
    if (name == QLatin1String("Yahoo"))
        return lines({"<FORM ACTION=\"https://search.yahoo.com/bin/search\">",
                      "<INPUT SIZE=30 NAME=p><INPUT TYPE=submit VALUE=Yahoo>", "</FORM>"});
    // A name that matches no branch gives an empty text.
    return QString();
}
