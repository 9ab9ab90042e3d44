/*
 * Checks the text HtmlApplicationMarkup writes for an HTML Application page, and the HTA dialog
 * that gathers its options. Skeleton rebuilds the page around the HTA:APPLICATION element, so each
 * expectation spells out only the element and title. The markup test shows the attribute order,
 * that empty string options drop their attributes, and that flags write "yes" or "no". The dialog
 * tests set controls, press its buttons and compare what the recording host received with the
 * markup of an options struct holding the same values.
 */
#include "wizards/HtmlApplicationMarkup.h"
#include "wizards/HtmlApplicationWizard.h"

#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QString Skeleton(const QString& title, const QString& element)
{
    // The title appears only in TITLE, and the element sits in HEAD after it; BODY holds two empty
    // lines.
    return "<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n" + element
         + "\r\n</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
}
} // namespace

TEST(HtmlApplicationMarkup, FieldsAndOptionsMakeTheApplicationElement)
{
    // With only the name set, the defaults give thin, normal, normal and all six flags "yes". No
    // VERSION or ICON attribute is written.
    HtmlApplicationOptions o;
    o.name = "Notes";
    EXPECT_EQ(HtmlApplicationMarkup(o),
              Skeleton("Notes", "<HTA:APPLICATION ID=oHTA APPLICATIONNAME=\"Notes\" BORDER=\"thin\" "
                                "BORDERSTYLE=\"normal\" WINDOWSTATE=\"normal\" CAPTION=\"yes\" MAXIMIZEBUTTON=\"yes\" "
                                "MINIMIZEBUTTON=\"yes\" SHOWINTASKBAR=\"yes\" SINGLEINSTANCE=\"yes\" SYSMENU=\"yes\">"));

    HtmlApplicationOptions bare;
    // Empty border, style and state drop their attributes. False flags still appear, written as
    // "no".
    bare.border = bare.borderStyle = bare.windowState = "";
    bare.caption = bare.maximizeButton = bare.minimizeButton = false;
    bare.showInTaskbar = bare.singleInstance = bare.sysMenu = false;
    EXPECT_EQ(HtmlApplicationMarkup(bare),
              Skeleton("", "<HTA:APPLICATION ID=oHTA APPLICATIONNAME=\"\" CAPTION=\"no\" MAXIMIZEBUTTON=\"no\" "
                           "MINIMIZEBUTTON=\"no\" SHOWINTASKBAR=\"no\" SINGLEINSTANCE=\"no\" SYSMENU=\"no\">"));

    HtmlApplicationOptions full;
    // Quotes in the name are written into TITLE and APPLICATIONNAME as they stand. VERSION follows
    // APPLICATIONNAME and ICON follows WINDOWSTATE.
    full.name = "A \"b\"";
    full.version = "1.0";
    full.icon = "/home/me/app.ico";
    full.border = "wide";
    full.sysMenu = false;
    EXPECT_EQ(HtmlApplicationMarkup(full),
              Skeleton("A \"b\"", "<HTA:APPLICATION ID=oHTA APPLICATIONNAME=\"A \"b\"\" VERSION=\"1.0\" "
                                  "BORDER=\"wide\" BORDERSTYLE=\"normal\" WINDOWSTATE=\"normal\" "
                                  "ICON=\"/home/me/app.ico\" CAPTION=\"yes\" MAXIMIZEBUTTON=\"yes\" "
                                  "MINIMIZEBUTTON=\"yes\" SHOWINTASKBAR=\"yes\" SINGLEINSTANCE=\"yes\" SYSMENU=\"no\">"));
}

namespace {
class HtmlApplicationWizardTest : public vbtest::DialogTest {};

QStringList Items(const QComboBox* combo)
{
    // Collects the combo's entries in list order.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
} // namespace

TEST_F(HtmlApplicationWizardTest, OpensWithItsDefaultsAndWritesWhatItHolds)
{
    HTA dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "New HTML Application");
    // The lists are in alphabetical order, and the defaults match those in HtmlApplicationOptions.
    EXPECT_EQ(Items(dlg.cboBorder), QStringList({"dialog", "none", "thick", "thin"}));
    EXPECT_EQ(Items(dlg.cboBorderStyle), QStringList({"complex", "normal", "raised", "static", "sunken"}));
    EXPECT_EQ(Items(dlg.cboState), QStringList({"maximize", "minimize", "normal"}));
    EXPECT_EQ(dlg.cboBorder->currentText(), "thin");
    EXPECT_EQ(dlg.cboBorderStyle->currentText(), "normal");
    EXPECT_EQ(dlg.cboState->currentText(), "normal");
    for (QCheckBox* c : {dlg.chkMaximize, dlg.chkMinimize, dlg.chkShowInTaskbar, dlg.chkSingle, dlg.chksysmenu,
                         dlg.chkCaption})
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    EXPECT_EQ(dlg.chksysmenu->text(), "System Menu Visible");

    dlg.txtName->setText("Notes");
    // The state box takes free text, and that text goes out as the window state.
    dlg.cboState->setEditText("Maximized"); // typed, not from the list
    dlg.chkMinimize->setChecked(false);
    // Command2 is OK: it hides the dialog and writes once. The whole-list comparison checks both
    // the single insertion and its text.
    dlg.Command2->click();
    EXPECT_FALSE(dlg.isVisible());
    HtmlApplicationOptions expected;
    expected.name = "Notes";
    expected.windowState = "Maximized";
    expected.minimizeButton = false;
    EXPECT_EQ(host.inserted, QStringList{HtmlApplicationMarkup(expected)});
}

TEST_F(HtmlApplicationWizardTest, FindWritesTheIconsFullPath)
{
    HTA dlg(host);
    dialogs.answerOpen("/home/me/icons/app.ico");
    // Find (Command3) stores the icon's full path, and asks for a file with a filter of the form
    // description|pattern. A cancelled open keeps the earlier path.
    dlg.Command3->click();
    EXPECT_EQ(dlg.txtIcon->text(), "/home/me/icons/app.ico");
    ASSERT_EQ(host.fileAsks.size(), 1);
    EXPECT_EQ(host.fileAsks.at(0).filter, "(Icon Files) *.ico|*.ico");
    dialogs.answerOpen(std::nullopt);
    dlg.Command3->click();
    EXPECT_EQ(dlg.txtIcon->text(), "/home/me/icons/app.ico");
}

TEST_F(HtmlApplicationWizardTest, CancelWritesNothing)
{
    HTA dlg(host);
    dlg.show();
    // Command1 cancels: it hides the dialog and writes nothing.
    dlg.Command1->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}
