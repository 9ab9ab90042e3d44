// The server page expressions and the internet search forms.
#include "support/Printers.h" // readable Qt strings in failures
#include "editor/DialogSupport.h"
#include "scripts/SearchFormDialog.h"
#include "scripts/SearchFormMarkup.h"
#include "scripts/ServerPageDialog.h"
#include "scripts/ServerPageMarkup.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "support/TextLines.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>

namespace {

// The lines, each followed by CR LF.
const auto L = &vbtest::CrlfText;

TEST(ServerPageMarkup, ExpressionsOnOneLine)
{
    EXPECT_EQ(ServerVariableMarkup("QUERY_STRING"), "<%= Request.ServerVariables(\"QUERY_STRING\") %>");
    // Both builders return one line without a CR LF: the variable name is quoted inside the
    // ServerVariables call, while the conditional keyword goes between the delimiters exactly as
    // given.
    EXPECT_EQ(ServerConditionalMarkup("End If"), "<%= End If %>");
    // The twenty variable names and the three keywords are in alphabetical order, and these are
    // the counts the dialog's two combo boxes are checked for further down.
    EXPECT_EQ(ServerVariableNames(),
              QStringList({"ALL_HTTP", "AUTH_PASS", "AUTH_TYPE", "CONTENT_LENGTH", "CONTENT_TYPE",
                           "GATEWAY_INTERFACE", "PATH_INFO", "PATH_TRANSLATED", "QUERY_STRING", "REMOTE_ADDR",
                           "REMOTE_HOST", "REMOTE_IDENT", "REMOTE_USER", "REQUEST_BODY", "REQUEST_METHOD",
                           "SCRIPT_NAME", "SERVER_NAME", "SERVER_PORT", "SERVER_PROTOCOL", "SERVER_SOFTWARE"}));
    EXPECT_EQ(ServerConditionalKeywords(), QStringList({"Else", "End If", "If"}));
}

// Each template with its addresses replaced by "URL", so the fixed parts are compared
// byte for byte whatever hosts the services have.
QString withoutAddresses(QString text)
{
    static const QRegularExpression address(QStringLiteral("https?://[^\\s\">]+"));
    return text.replace(address, QStringLiteral("URL"));
}

TEST(SearchFormMarkup, EveryTemplateIsExact)
{
    // Each expected template is its lines joined by L, which puts CR LF after every line including
    // the last, with the address already reduced to URL.
    const std::pair<const char*, QString> cases[] = {
        {"Altavista",
         L({"<FORM method=GET action=\"URL\">", "<INPUT TYPE=hidden NAME=pg VALUE=q>",
            "<INPUT NAME=q SIZE=30 MAXLENGTH=200 VALUE=\"\">", "<INPUT TYPE=submit VALUE=Altavista>", "</FORM>"})},
        {"Excite",
         L({"<FORM NAME=search ACTION=URL METHOD=get>", "<INPUT TYPE=hidden NAME=trace VALUE=a>",
            "<INPUT NAME=search SIZE=30>", "<INPUT TYPE=submit VALUE=Excite>", "</FORM>"})},
        {"Webcrawler",
         L({"<FORM NAME=wcsearchform ACTION=URL METHOD=GET>", "<INPUT TYPE=text NAME=searchText SIZE=25>",
            "<INPUT TYPE=submit VALUE=Webcrawler>", "</FORM>"})},
        {"Yahoo", L({"<FORM ACTION=\"URL\">", "<INPUT SIZE=30 NAME=p><INPUT TYPE=submit VALUE=Yahoo>", "</FORM>"})},
        {"National Directory",
         L({"<FORM method=GET action=\"URL\">", "<INPUT NAME=query size=30 maxlength=100 wrap=virtual VALUE=\"\">",
            "<INPUT TYPE=submit VALUE=\"National Directory\">", "</FORM>"})},
    };
    // The service name goes into each failure message, so a mismatch shows which template broke.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(withoutAddresses(SearchFormMarkup(name)), expected) << name;

    // The paths are fixed; the hosts are the services' own.
    const std::pair<const char*, const char*> paths[] = {{"Altavista", "/cgi-bin/query"},
                                                         {"Excite", "/search.gw"},
                                                         {"Webcrawler", "/cgi-bin/WebQuery"},
                                                         {"Yahoo", "/bin/search"},
                                                         {"National Directory", "/cgi-bin/query"}};
    // Case-insensitive because the templates write both action= and ACTION=. The optional quote
    // lets the capture start at the address whether or not it is quoted.
    static const QRegularExpression action(QStringLiteral("(?i)action=\"?([^\\s\">]+)"));
    for (const auto& [name, path] : paths) {
        // Only the first action attribute is read; the expected texts above each hold one FORM. If
        // nothing matches, the capture is empty, the URL has no host, and the next check fails
        // instead of crashing.
        const QUrl url(action.match(SearchFormMarkup(name)).captured(1));
        // The host itself is not pinned, only that there is one, while the path must match
        // exactly.
        EXPECT_TRUE(url.isValid() && !url.host().isEmpty()) << name;
        EXPECT_EQ(url.path(), path) << name;
    }
}

// Splitting on CR LF gives 2 opening lines, 15 options and 3 closing lines. The final CR LF leaves
// one more, empty, string, so the list has 21 entries.
TEST(SearchFormMarkup, PortalBarListsFifteenSites)
{
    const QString bar = SearchFormMarkup("MSN Shortcut Bar");
    const QStringList lines = bar.split("\r\n");
    // ASSERT rather than EXPECT, so the fixed indexes below never read past the end; the whole bar
    // is printed on failure.
    ASSERT_EQ(lines.size(), 2 + 15 + 3 + 1) << bar.toStdString();
    EXPECT_EQ(lines.last(), "") << "ends with CR LF";
    EXPECT_EQ(lines[0], "<FORM>");
    EXPECT_EQ(lines[1], "<SELECT NAME=\"MSNBar\" ID=\"MSNBar\">");
    // Index 17 is 2 + 15, the first line after the last option.
    EXPECT_EQ(lines[17], "</SELECT>");
    EXPECT_EQ(lines[18], "<BUTTON ONCLICK=\"location.href=MSNBar.value\">Go</BUTTON>");
    EXPECT_EQ(lines[19], "</FORM>");

    // Anchored at both ends, so each option must fill its line. It captures the value and the
    // caption, and a caption cannot contain '<'.
    static const QRegularExpression option(QStringLiteral("^<OPTION VALUE=\"([^\"]+)\">([^<]+)</OPTION>$"));
    struct Site {
        const char* caption; // empty: a domain name of the implementer's choice
        const char* path;    // empty: any root or host-only address
        const char* fragment = "";
    };
    const Site sites[15] = {{"- The Microsoft Network -", "/home/default.asp"},
                            {"Hotmail", "/hotmail/hotmail.asp"},
                            {"", "/"},
                            {"MSNBC News", "/"},
                            {"Microsoft Investor", "/"},
                            {"", "/"},
                            {"Internet Gaming Zone", "/"},
                            {"Microsoft CarPoint", ""},
                            {"Expedia Maps", "/snavredir/default.asp"},
                            {"Sidewalk City Guides", "/sidewalk/sidewalk.asp"},
                            {"Microsoft Encarta", "/"},
                            {"Microsoft Plaza", "/plaza/plaza.asp"},
                            {"Slate", "/"},
                            {"More Microsoft sites...", "/home/default.asp", "more"},
                            {"", "/"}};
    for (int i = 0; i < 15; ++i) {
        const QRegularExpressionMatch m = option.match(lines[2 + i]);
        ASSERT_TRUE(m.hasMatch()) << lines[2 + i].toStdString();
        const QUrl url(m.captured(1));
        // Every value must carry a host, so a relative address fails here.
        EXPECT_FALSE(url.host().isEmpty()) << i;
        EXPECT_EQ(url.path(), sites[i].path) << i;
        EXPECT_EQ(url.fragment(), sites[i].fragment) << i;
        // An empty caption in the table means the caption is not checked, as the field comment
        // says.
        if (*sites[i].caption)
            EXPECT_EQ(m.captured(2), sites[i].caption) << i;
    }
    EXPECT_EQ(QUrl(option.match(lines[2]).captured(1)).host(), QUrl(option.match(lines[15]).captured(1)).host())
        << "the last but one goes to the network's home page";
    EXPECT_TRUE(option.match(lines[7]).captured(2).endsWith(" Travel"));
    EXPECT_FALSE(option.match(lines[9]).captured(1).endsWith("/")) << "the car site: host only";
}

TEST(SearchFormMarkup, UnknownNamesGiveNothing)
{
    // Lookup is by exact name: the empty name and a lower-case spelling of a real entry both give
    // an empty string.
    EXPECT_EQ(SearchFormMarkup(""), "");
    EXPECT_EQ(SearchFormMarkup("yahoo"), "");
}

using ServerPages = vbtest::ModalDialogTest<ASP>;
using Searches = vbtest::ModalDialogTest<Form38>;

TEST_F(ServerPages, OpensWithNothingChosen)
{
    open([](ASP& a) {
        EXPECT_EQ(a.windowTitle(), "ASP");
        // Neither combo is editable, so only listed entries can be chosen; index -1 means nothing
        // is chosen yet.
        EXPECT_FALSE(a.Combo1->isEditable());
        EXPECT_FALSE(a.Combo2->isEditable());
        EXPECT_EQ(a.Combo1->currentIndex(), -1);
        EXPECT_EQ(a.Combo2->currentIndex(), -1);
        // The counts match ServerVariableNames and ServerConditionalKeywords, the lists the boxes
        // are filled from.
        EXPECT_EQ(a.Combo1->count(), 20);
        EXPECT_EQ(a.Combo2->count(), 3);
        // There is one OK button for each group and a shared Cancel.
        EXPECT_EQ(a.Command1->text(), "OK");
        EXPECT_EQ(a.Command2->text(), "OK");
        EXPECT_EQ(a.Command3->text(), "Cancel");
    });
}

TEST_F(ServerPages, EachGroupInsertsOnlyItsOwnChoice)
{
    // Each OK button reads only its own combo. The first dialog has an Else chosen but inserts
    // only the variable. The second has both chosen and inserts only the keyword.
    open([](ASP& a) {
        a.Combo2->setCurrentIndex(0); // "Else", ignored by the other group
        // On a non-editable combo this selects the matching item.
        a.Combo1->setCurrentText("QUERY_STRING");
        a.Command1->click();
        EXPECT_EQ(a.result(), QDialog::Accepted);
    });
    open([](ASP& a) {
        a.Combo1->setCurrentText("REMOTE_ADDR");
        a.Combo2->setCurrentText("End If");
        a.Command2->click();
    });
    // Exactly two insertions, in order, each equal to what the markup builders tested above
    // produce.
    EXPECT_EQ(host.inserted, QStringList({"<%= Request.ServerVariables(\"QUERY_STRING\") %>", "<%= End If %>"}));
}

TEST_F(ServerPages, OkWithoutAChoiceStaysOpen)
{
    open([](ASP& a) {
        // No variable is chosen yet, so this OK must not close the dialog.
        a.Command1->click();
        a.Combo1->setCurrentIndex(3);
        // Combo1 now has a choice, but Command2 reads Combo2, which is still empty.
        a.Command2->click();
        EXPECT_NE(a.result(), QDialog::Accepted);
        a.Command3->click();
        EXPECT_EQ(a.result(), QDialog::Rejected);
    });
    EXPECT_TRUE(host.inserted.isEmpty());
    // A refused OK shows no message box; the dialog simply stays open.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Searches, OpensWithTheSixEntriesAndNothingSelected)
{
    open([](Form38& f) {
        EXPECT_EQ(f.windowTitle(), "Insert Internet Searches");
        QStringList entries;
        // Collects the entries in display order: the six captions sorted alphabetically.
        for (int i = 0; i < f.List1->count(); ++i)
            entries << f.List1->item(i)->text();
        EXPECT_EQ(entries, QStringList({"Altavista", "Excite", "MSN Shortcut Bar", "National Directory",
                                        "Webcrawler", "Yahoo"}));
        EXPECT_TRUE(f.List1->selectedItems().isEmpty());
        // Command2 is the OK button and Command1 Cancel, each with its & mnemonic.
        EXPECT_EQ(f.Command2->text(), "&Ok");
        EXPECT_EQ(f.Command1->text(), "&Cancel");
    });
}

TEST_F(Searches, OkAndDoubleClickInsertTheSelectedTemplate)
{
    open([](Form38& f) {
        // Row 5 is the sixth entry in the sorted list.
        f.List1->setCurrentRow(5);
        f.Command2->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    open([](Form38& f) {
        // Shown first so the simulated double-click reaches a visible item. Row 2 is the portal
        // bar entry.
        f.show();
        ASSERT_TRUE(vbtest::DoubleClickItem(f.List1, f.List1->item(2)));
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    // The inserted text is exactly SearchFormMarkup of the chosen caption, so the list text serves
    // as the lookup name.
    EXPECT_EQ(host.inserted, QStringList({SearchFormMarkup("Yahoo"), SearchFormMarkup("MSN Shortcut Bar")}));
}

TEST_F(Searches, OkWithoutASelectionClosesAndInsertsAnEmptyText)
{
    // With no row selected, OK still accepts and hands the host a null string.
    open([](Form38& f) { f.Command2->click(); });
    EXPECT_EQ(host.inserted, QStringList({QString()}));
    open([](Form38& f) {
        // A selection followed by Cancel adds nothing, so the record stays at the single entry
        // from the first dialog.
        f.List1->setCurrentRow(1);
        f.Command1->click();
    });
    EXPECT_EQ(host.inserted.size(), 1) << "Cancel inserts nothing";
}

} // namespace
