/*
 * Tests the toolbar command tables. Each popup item either inserts markup through the host, by
 * PortableColor or Addstuff, or runs a named menu command, and RecordingTarget logs which. Further
 * tests check that every popup named by PopupItemArrays has an action for each menu record and
 * none past the end, and that every command name is itself a menu record. The remaining tests
 * cover the mapping from main tab to popup, and custom-bar texts and captions read from the
 * settings store at each call.
 */
#include "app/MenuTreeData.h"
#include "app/ToolbarCommands.h"
#include "platform/Settings.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>

namespace {

// Block snippets put CRLF line breaks between their opening and closing tags.
const QString CRLF = QStringLiteral("\r\n");

// Records what a command asked of the main window; the active document's selection is "sel".
struct RecordingTarget : vbtest::RecordingMarkupHost {
    // Each recorded call is the method name and its arguments, in call order.
    QStringList calls;
    RecordingTarget()
    {
        // The selection covers the whole text "sel", so a snippet that keeps the selection shows
        // it, as in "<LI>sel".
        editor->setText(QStringLiteral("sel"));
        editor->setSelStart(0);
        editor->setSelLength(3);
    }
    // Only these three host calls are recorded; every other host behaviour comes from
    // RecordingMarkupHost.
    void PortableColor(const QString& t) override { calls << "PortableColor:" + t; }
    void Addstuff(const QString& a, const QString& b) override { calls << "Addstuff:" + a + "|" + b; }
    void RunCommand(const QString& n) override { calls << "Command:" + n; }
};

struct PopupCase {
    const char* array;
    int index;
    QString call;
};

// Makes gtest name each parameter as array(index) in its output.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.array << "(" << c.index << ")"; }

class PopupItems : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupItems, DoWhatTheirRowSays)
{
    RecordingTarget t;
    // Each case should produce exactly one call, matching its row.
    toolbar::RunPopupItem(t, QString::fromLatin1(GetParam().array), GetParam().index);
    EXPECT_EQ(t.calls, QStringList{GetParam().call});
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, PopupItems,
    ::testing::Values(
        PopupCase{"popFontItem", 2, "Addstuff:<B>|</B>"},
        PopupCase{"popFontItem", 6, "Addstuff:<SMALL>|</SMALL>"},
        PopupCase{"popFontItem", 9, "Addstuff:<H3>|</H3>"},
        PopupCase{"popFormsItem", 3, "PortableColor:<FORM>" + CRLF + CRLF + CRLF + "</FORM>"},
        PopupCase{"popFormsItem", 4, "Addstuff:<INPUT>|"},
        PopupCase{"popFramesItem", 2, "Addstuff:<FRAMESET></FRAMESET>|"},
        PopupCase{"popFramesItem", 3, "Addstuff:<FRAME>|"},
        PopupCase{"popFramesItem", 4, "Addstuff:<NOFRAMES></NOFRAMES>|"},
        PopupCase{"popFramesItem", 5, "Addstuff:<IFRAME></IFRAME>|"},
        PopupCase{"popGraphicsSoundItem", 6, "PortableColor:<MAP NAME=\"\">" + CRLF + CRLF + "</MAP>"},
        PopupCase{"popListsItem", 1, "PortableColor:<DIR>" + CRLF + CRLF + "</DIR>"},
        PopupCase{"popListsItem", 2, "PortableColor:<DL>" + CRLF + CRLF + "</DL>"},
        PopupCase{"popListsItem", 3, "PortableColor:<MENU>" + CRLF + CRLF + "</MENU>"},
        PopupCase{"popListsItem", 4, "PortableColor:<OL>" + CRLF + CRLF + "</OL>"},
        PopupCase{"popListsItem", 5, "PortableColor:<UL>" + CRLF + CRLF + "</UL>"},
        // The list item keeps the selection after the tag.
        PopupCase{"popListsItem", 6, "PortableColor:<LI>sel"},
        PopupCase{"popListsItem", 7, "PortableColor:<DT>" + CRLF + "<DD>" + CRLF},
        PopupCase{"popTablesItem", 1, "PortableColor:<TABLE>" + CRLF + CRLF + "</TABLE>"},
        PopupCase{"popTablesItem", 2, "PortableColor:<TR>" + CRLF + CRLF + "</TR>"},
        PopupCase{"popTablesItem", 3, "PortableColor:<TD></TD>"},
        PopupCase{"popTablesItem", 4, "PortableColor:<TH></TH>"},
        PopupCase{"popTablesItem", 5, "PortableColor:<THEAD>" + CRLF + CRLF + "</THEAD>"},
        PopupCase{"popTablesItem", 6, "PortableColor:<TFOOT>" + CRLF + CRLF + "</TFOOT>"},
        PopupCase{"popTablesItem", 7, "PortableColor:<TBODY>" + CRLF + CRLF + "</TBODY>"}));

// Dialog items open the same command as the menu item for that dialog.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, PopupItems,
    ::testing::Values(
        PopupCase{"popNonCodingToolsItem", 0, "Command:mnuQuickstartItem"},
        PopupCase{"popNonCodingToolsItem", 7, "Command:mnuSpecialEffectsItem"},
        PopupCase{"popNonCodingToolsItem", 8, "Command:mnuTableItem"},
        PopupCase{"popFontItem", 1, "Command:mnuFontItem"},
        PopupCase{"popFormsItem", 2, "Command:mnuSearchEnginesItem"},
        PopupCase{"popFramesItem", 1, "Command:mnuFloatingFrameItem"},
        PopupCase{"popGraphicsSoundItem", 2, "Command:mnuBGSItem"},
        PopupCase{"popGraphicsSoundItem", 5, "Command:mnuVRMLItem"},
        PopupCase{"popScriptingTools", 5, "Command:mnuParametersItem"},
        PopupCase{"popScriptingTools", 6, "Command:mnuASPItem"},
        PopupCase{"popStyleItem", 0, "Command:mnuStyleItem"},
        PopupCase{"popStyleItem", 1, "Command:mnuInlineItem"},
        PopupCase{"popStyleItem", 2, "Command:inStyleItem"}));

// An item count comes from looking up menu records by index until one is missing, so a gap in the
// records ends the count there.
TEST(PopupItems, EveryItemOfEveryPopupHasARowAndNothingBeyond)
{
    for (const QString& array : toolbar::PopupItemArrays()) {
        int items = 0;
        while (menus::FindMenuRecord(menus::ArrayItemName(array, items)))
            ++items;
        ASSERT_GT(items, 0) << array.toStdString();
        // Every index below the count must have an action.
        for (int i = 0; i < items; ++i)
            EXPECT_NE(toolbar::PopupItemAction(array, i).kind, toolbar::PopupItem::None)
                << array.toStdString() << i;
        RecordingTarget t;
        // The index just past the end, and -1, must both do nothing.
        toolbar::RunPopupItem(t, array, items);
        toolbar::RunPopupItem(t, array, -1);
        EXPECT_TRUE(t.calls.isEmpty()) << array.toStdString();
    }
}

TEST(PopupItems, DialogCommandsAreMenuItems)
{
    for (const QString& array : toolbar::PopupItemArrays())
        for (int i = 0; toolbar::PopupItemAction(array, i).kind != toolbar::PopupItem::None; ++i) {
            const auto item = toolbar::PopupItemAction(array, i);
            if (item.kind == toolbar::PopupItem::Command)
                EXPECT_NE(menus::FindMenuRecord(item.first), nullptr) << item.first.toStdString();
        }
}

TEST(MainToolbar, TabsOpenTheirPopups)
{
    EXPECT_EQ(toolbar::MainTabCaptions(),
              (QStringList{"Non-Coding Tools", "Fonts", "Forms", "Frames", "Graphics and Sound",
                           "Lists", "Tables", "Scripts", "Style Sheets"}));
    // Tabs count from 1; tab 0 and tab 10, past the nine captions, give an empty popup name.
    const std::pair<int, const char*> cases[] = {{1, "popNonCodingTools"}, {5, "popGraphicsSound"},
                                                 {8, "popScripting"},      {9, "popStyle"},
                                                 {0, ""},                  {10, ""}};
    for (const auto& [tab, popup] : cases)
        EXPECT_EQ(toolbar::PopupMenuForTab(tab), QString::fromLatin1(popup)) << tab;
}

TEST(CustomBar, InsertsTheStoredTextReadAtEachClick)
{
    vbtest::TempSettings settings;
    vb::SaveSetting("Veltrane8", "Custom", "10", "<!-- mine -->");
    vb::SaveSetting("Veltrane8", "Custom", "15", "<B>\r\nlast</b>");
    RecordingTarget t;
    // Of these tabs, only 2 and 7 insert text, reading keys "10" and "15"; the others read
    // nothing.
    for (int tab : {2, 3, 7, 1, 8, 0})
        toolbar::RunCustomTab(t, tab);
    EXPECT_EQ(t.calls, (QStringList{"PortableColor:<!-- mine -->", "PortableColor:<B>\r\nlast</b>"}));

    // A change in the store shows at the next click, and an emptied text inserts nothing.
    vb::SaveSetting("Veltrane8", "Custom", "10", "new");
    // Emptying the stored text makes tab 7 insert nothing, rather than an empty string.
    vb::SaveSetting("Veltrane8", "Custom", "15", "");
    t.calls.clear();
    toolbar::RunCustomTab(t, 2);
    toolbar::RunCustomTab(t, 7);
    EXPECT_EQ(t.calls, QStringList{"PortableColor:new"});
}

TEST(CustomBar, CaptionsComeFromTheStoreWithDefaults)
{
    vbtest::TempSettings settings;
    // The two-digit key "02" is the caption of the third button, n = 2; the others fall back to
    // "Custom" plus n + 1.
    vb::SaveSetting("Veltrane8", "Custom", "02", "Sig");
    QStringList captions;
    for (int n = 0; n < toolbar::kCustomButtons; ++n)
        captions << toolbar::CustomCaption(n);
    EXPECT_EQ(captions, (QStringList{"Custom1", "Custom2", "Sig", "Custom4", "Custom5", "Custom6"}));
}

} // namespace
