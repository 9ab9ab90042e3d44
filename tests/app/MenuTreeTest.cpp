/*
 * Checks the menu description against a fixed design table, then checks the menu bar built from
 * that description. The first two tests read menus::MenuTree() directly. Each kExpected row is
 * found by action name, with indexed rows named through ArrayItemName, and every record's submenu
 * flag must match how the levels rise and fall. The other tests build a real QMainWindow through
 * BuiltBar, whose lookup creates one QAction per name when first asked. They inspect the bar, the
 * submenus, the shortcuts and the check states through that same lookup, so an action the builder
 * configured is the very object the test reads back.
 */
#include "app/MenuBarBuilder.h"
#include "app/MenuTreeData.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One row of the design table. An index of -1 means a single item. An index of 0 or more means one
// element of an indexed group, whose action name is built by ArrayItemName; the submenu test shows
// such names in the form mnuHItem(0).
struct Expected {
    const char* name;
    // Position within an indexed group, counted from 0; for example, Lesson 1 has index 0.
    int index;
    const char* caption;
    // Shortcut written as text, for example "F2" or "Ctrl+T", and empty when the item has none.
    const char* shortcut;
    // Rows marked "hidden" or "window list" must also report a submenu in the first test, because
    // they are themselves menus.
    const char* flags; // "", "separator", "ticked", "has submenu", "hidden", "window list"
};

// Every item as the menu design gives it.
const Expected kExpected[] = {
    {"mnuFile", -1, "&File", "", "has submenu"},
    {"mnuEdit", -1, "&Edit", "", "has submenu"},
    {"mnuHTMLbasic", -1, "&HTML", "", "has submenu"},
    {"mnuTools", -1, "&Tools", "", "has submenu"},
    {"mnuAM", -1, "A - J", "", "has submenu"},
    {"mnuAZ", -1, "L - Z", "", "has submenu"},
    {"mnuView", -1, "&View", "", "has submenu"},
    {"mnuWindow", -1, "&Window", "", "window list"},
    {"mnuMSApps", -1, "&MS Apps", "", "has submenu"},
    {"mnuHelp", -1, "Hel&p", "", "has submenu"},
    {"mnuPop", -1, "Pop", "", "hidden"},
    {"mnuWebsite", -1, "Website", "", "hidden"},
    {"popToolBar", -1, "popToolBar", "", "hidden"},
    {"mnuRecents", 0, "", "", ""},
    {"mnuRecents", 1, "", "", ""},
    {"mnuRecents", 2, "", "", ""},
    {"mnuRecents", 3, "", "", ""},
    {"mnuNewItem", -1, "&New...", "", ""},
    {"div6", -1, "-", "", "separator"},
    {"mnuOpenItem", -1, "&Open...", "", ""},
    {"mnuInternetItem", -1, "Open From Internet...", "", ""},
    {"mnuRecentFile", -1, "Open &Recent File", "", "has submenu"},
    {"mnuClose", -1, "&Close", "", ""},
    {"mnuCloseAll", -1, "Close All", "", ""},
    {"Div1", -1, "-", "", "separator"},
    {"mnuImportItem", -1, "&Import", "", "has submenu"},
    {"mnuImport1", -1, "Import Text to New File...", "", ""},
    {"mnuImport2", -1, "Import Text To Current Document...", "", ""},
    {"mnuImport3", -1, "Import Table Into Current Document...", "", ""},
    {"Div2", -1, "-", "", "separator"},
    {"mnuSaveItem", -1, "Save &As...", "", ""},
    {"mnuSaveregItem", -1, "&Save", "F2", ""},
    {"mnuDivide6Item", -1, "-", "", "separator"},
    {"mnuPrintItem", -1, "&Print", "", ""},
    {"mnuDivide8Item", -1, "-", "", "separator"},
    {"mnuFTPItem", -1, "FTP File Transfer...", "", ""},
    {"mnuPIMItem", -1, "Corva PIM...", "", ""},
    {"divider2_1", -1, "-", "", "separator"},
    {"mnuExitItem", -1, "E&xit", "", ""},
    {"mnuUndoItem", -1, "&Undo", "F4", ""},
    {"mnuRedoItem", -1, "Redo", "F5", ""},
    {"Div3", -1, "-", "", "separator"},
    {"mnuCutItem", -1, "&Cut", "", ""},
    {"mnuCopyItem", -1, "Cop&y", "", ""},
    {"mnuItemPaste", -1, "&Paste", "", ""},
    {"mnuDeleteItem", -1, "&Delete", "", ""},
    {"mnuSelectItem", -1, "Select All", "", ""},
    {"mnuDivide2Item", -1, "-", "", "separator"},
    {"mnuFindItem", -1, "&Find...", "F3", ""},
    {"mnuReplaceItem", -1, "&Replace...", "", ""},
    {"mnuFileReplaceItem", -1, "&Multi-File Replace...", "", ""},
    {"mnudivide9item", -1, "-", "", "separator"},
    {"mnuCaseUpperItem", -1, "UpperCase All Tags", "", ""},
    {"mnuCaseLowerItem", -1, "LowerCase All Tags", "", ""},
    {"mnuPItem", -1, "&Paragraph <P></P>", "", ""},
    {"mnuBRItem", -1, "&Line Break <BR>", "", ""},
    {"mnuHRItem", -1, "Horizontal &Rule <HR>", "", ""},
    {"mnuDivide3Item", -1, "-", "", "separator"},
    {"mnuCenterItem", -1, "&Center <CENTER></CENTER>", "", ""},
    {"mnuBitem", -1, "&Bold Text <B></B>", "", ""},
    {"mnuIItem", -1, "&Italized <I></I>", "", ""},
    {"mnuUItem", -1, "&Underline <U></U>", "", ""},
    {"munDivide4Item", -1, "-", "", "separator"},
    {"mnuHeadingsItem", -1, "&Headings", "", "has submenu"},
    {"mnuListItem", -1, "Lists", "", "has submenu"},
    {"mnuListDirItem", -1, "&Directory List <DIR></DIR>", "", ""},
    {"mnuListItemizedItem", -1, "&Itemized List <MENU></MENU>", "", ""},
    {"mnuOrderedItem", -1, "&Ordered List <OL></OL>", "", ""},
    {"mnuUnorderedItem", -1, "&Unordered List <UL></UL>", "", ""},
    {"mnuListItemItem", -1, "&List Item <LI>", "", ""},
    {"mnuDivide7Item", -1, "-", "", "separator"},
    {"mnuListDefItem", -1, "Definition List <DL></DL>", "", ""},
    {"mnuListDefTermItem", -1, "Defintion List Term <DT>", "", ""},
    {"mnuListDefDeftem", -1, "Definition List Definition <DD>", "", ""},
    {"mnuAnchorItem", -1, "&Anchor...", "", ""},
    {"mnuASPItem", -1, "A&SP...", "", ""},
    {"mnuBGSItem", -1, "&Background Sound...", "", ""},
    {"mnuFloatingFrameItem", -1, "Floating Frame...", "", ""},
    {"mnuFrameBuilderItem", -1, "&Frame Builder...", "", ""},
    {"mnuFontItem", -1, "Font &Wizard...", "", ""},
    {"mnuFormWItem", -1, "Form Wizard...", "", ""},
    {"mnuFormInputItem", -1, "Form Input...", "", ""},
    {"mnuHRule", -1, "&Horizontal Rule...", "", ""},
    {"mnuImageItem", -1, "&Image, Animation...", "", ""},
    {"mnuImageMapItem", -1, "Image Map Builder...", "", ""},
    {"mnuInlineItem", -1, "Inline Style Sheet...", "", ""},
    {"mnuIntagItem", -1, "In-tag Script...", "", ""},
    {"inStyleItem", -1, "In-tag Style...", "", ""},
    {"mnuJavaItem", -1, "&Java Applet...", "", ""},
    {"mnuListBuilderItem", -1, "&List Builder...", "", ""},
    {"mnuMarqueeItem", -1, "&Marquee...", "", ""},
    {"mnuObjectTags", -1, "&Object Tags...", "", ""},
    {"mnuParagraphItem", -1, "&Paragraph Builder...", "", ""},
    {"mnuParametersItem", -1, "Parameters...", "", ""},
    {"mnuQuickstartItem", -1, "&Quickstart...", "", ""},
    {"mnuScriptsItem", -1, "&Script Tags...", "", ""},
    {"mnuPrescriptsItem", -1, "Scripting Tools...", "", ""},
    {"mnuSearchEnginesItem", -1, "Search Engines...", "", ""},
    {"mnuSpecialEffectsItem", -1, "Special Effects...", "", ""},
    {"mnuStyleItem", -1, "Style Sheet...", "", ""},
    {"mnuTableItem", -1, "Table Builder...", "", ""},
    {"mnuVRMLItem", -1, "&VRML Orbiter...", "", ""},
    {"mnuVisualItem", -1, "Visual &VL...", "", ""},
    {"mnuToolBarItem", -1, "&Main Toolbar", "Ctrl+T", "ticked"},
    {"mnuColorBarItem", -1, "&Color Bar", "Ctrl+C", "ticked"},
    {"mnuCustomItem", -1, "Custom &Bar", "Ctrl+B", "ticked"},
    {"mnuSetWebItem", -1, "&Website Manager", "Ctrl+W", "ticked"},
    {"mnuDIVSettingItem", -1, "-", "", "separator"},
    {"mnuSettingsItem", -1, "Settin&gs...", "", ""},
    {"mnuManualItem", -1, "&Online Manual", "F1", ""},
    {"mnuTutorialItem", -1, "HTML Tutorial", "", "has submenu"},
    {"mnuLessonItem", 0, "Lesson 1 (The Structure)", "", ""},
    {"mnuLessonItem", 1, "Lesson 2 (The Basic Tags)", "", ""},
    {"mnuLessonItem", 2, "Lesson 3 (Formatting Tags)", "", ""},
    {"mnuLessonItem", 3, "Lesson 4 (Anchors)", "", ""},
    {"mnuLessonItem", 4, "Lesson 5 (Images and Sound)", "", ""},
    {"mnuLessonItem", 5, "Lesson 6 (Tables)", "", ""},
    {"mnuW3CItem", -1, "W3C &HTML Reference", "", ""},
    {"mnuDidYouKnow", -1, "&Did you know?", "", ""},
    {"mnuAboutItem", -1, "&About...", "", ""},
    {"mnuPopUndo", -1, "Undo", "", ""},
    {"mnuPopRedo", -1, "Redo", "", ""},
    {"Div4", -1, "-", "", "separator"},
    {"mnuPopCut", -1, "&Cut", "", ""},
    {"mnuPopCopy", -1, "Cop&y", "", ""},
    {"mnuPopPaste", -1, "&Paste", "", ""},
    {"mnuPopDelete", -1, "&Delete", "", ""},
    {"mnuPopDivide2", -1, "-", "", "separator"},
    {"mnuPopCenter", -1, "Center Text <CENTER></CENTER>", "", ""},
    {"mnuPopBreak", -1, "&Line Break <BR>", "", ""},
    {"mnuPopParagraph", -1, "Paragraph Tag <P></P>", "", ""},
    {"mnuPopDiv1", -1, "-", "", "separator"},
    {"mnuPopBold", -1, "&Bold Text <B></B>", "", ""},
    {"mnuPopItalic", -1, "&Italic Text <I></I>", "", ""},
    {"mnuPopStrike", -1, "&Strikethru Text <STRIKE></STRIKE>", "", ""},
    {"mnuPopUnderline", -1, "&Underline Text <U></U>", "", ""},
    {"mnuWindowItem", 0, "&Cascade Child Forms", "", ""},
    {"mnuWindowItem", 1, "&Tile Child Forms Horizontally", "", ""},
    {"mnuWindowItem", 2, "Tile Child Forms &Vertically", "", ""},
    {"mnuWindowItem", 3, "&Arrange Icons", "", ""},
    {"mnuMSAppsItem", 0, "&Calculator...", "", ""},
    {"mnuMSAppsItem", 1, "Character &Map...", "", ""},
    {"mnuMSAppsItem", 2, "Clipboard &Viewer...", "", ""},
    {"mnuWebsiteLinkItem", -1, "&Create a Link To File...", "", ""},
    {"mnuWebsiteRenameItem", -1, "&Rename File...", "", ""},
    {"mnuWebsiteDeleteItem", -1, "&Delete File", "", ""},
    {"mnuPropertiesItem", -1, "&Properties...", "", ""},
    {"mnuHItem", 0, "Heading &1 <H1></H1>", "", ""},
    {"mnuHItem", 1, "Heading &2 <H2></H2>", "", ""},
    {"mnuHItem", 2, "Heading &3 <H3></H3>", "", ""},
    {"mnuHItem", 3, "Heading &4 <H4></H4>", "", ""},
    {"mnuHItem", 4, "Heading &5 <H5></H5>", "", ""},
    {"mnuHItem", 5, "Heading &6 <H6></H6>", "", ""},
    {"popNonCodingToolsItem", 0, "Quickstart", "", ""},
    {"popNonCodingToolsItem", 1, "Anchor", "", ""},
    {"popNonCodingToolsItem", 2, "Frame Builder", "", ""},
    {"popNonCodingToolsItem", 3, "Image", "", ""},
    {"popNonCodingToolsItem", 4, "List Builder", "", ""},
    {"popNonCodingToolsItem", 5, "Marquee", "", ""},
    {"popNonCodingToolsItem", 6, "Paragraph Builder", "", ""},
    {"popNonCodingToolsItem", 7, "Special Effects", "", ""},
    {"popNonCodingToolsItem", 8, "Table Builder", "", ""},
    {"popFontItem", 0, "Paragraph Builder", "", ""},
    {"popFontItem", 1, "Font", "", ""},
    {"popFontItem", 2, "<B>", "", ""},
    {"popFontItem", 3, "<I>", "", ""},
    {"popFontItem", 4, "<U>", "", ""},
    {"popFontItem", 5, "<BIG>", "", ""},
    {"popFontItem", 6, "<SMALL>", "", ""},
    {"popFontItem", 7, "<H1>", "", ""},
    {"popFontItem", 8, "<H2>", "", ""},
    {"popFontItem", 9, "<H3>", "", ""},
    {"popFormsItem", 0, "Form Wizard", "", ""},
    {"popFormsItem", 1, "Form Input", "", ""},
    {"popFormsItem", 2, "Search Engines", "", ""},
    {"popFormsItem", 3, "<FORM>", "", ""},
    {"popFormsItem", 4, "<INPUT>", "", ""},
    {"popFramesItem", 0, "Frame Builder", "", ""},
    {"popFramesItem", 1, "Floating Frame", "", ""},
    {"popFramesItem", 2, "<FRAMESET>", "", ""},
    {"popFramesItem", 3, "<FRAME>", "", ""},
    {"popFramesItem", 4, "<NOFRAME>", "", ""},
    {"popFramesItem", 5, "<IFRAME>", "", ""},
    {"popGraphicsSoundItem", 0, "Image", "", ""},
    {"popGraphicsSoundItem", 1, "Marquee", "", ""},
    {"popGraphicsSoundItem", 2, "Sound", "", ""},
    {"popGraphicsSoundItem", 3, "Special Effects", "", ""},
    {"popGraphicsSoundItem", 4, "Image Map Builder", "", ""},
    {"popGraphicsSoundItem", 5, "VRML Orbitor", "", ""},
    {"popGraphicsSoundItem", 6, "<MAP>", "", ""},
    {"popListsItem", 0, "List Builder", "", ""},
    {"popListsItem", 1, "<DIR>", "", ""},
    {"popListsItem", 2, "<DL>", "", ""},
    {"popListsItem", 3, "<MENU>", "", ""},
    {"popListsItem", 4, "<OL>", "", ""},
    {"popListsItem", 5, "<UL>", "", ""},
    {"popListsItem", 6, "<LI>", "", ""},
    {"popListsItem", 7, "<DT> && <DD>", "", ""},
    {"popTablesItem", 0, "Table Builder", "", ""},
    {"popTablesItem", 1, "<TABLE>", "", ""},
    {"popTablesItem", 2, "<TR>", "", ""},
    {"popTablesItem", 3, "<TD>", "", ""},
    {"popTablesItem", 4, "<TH>", "", ""},
    {"popTablesItem", 5, "<THEAD>", "", ""},
    {"popTablesItem", 6, "<TFOOT>", "", ""},
    {"popTablesItem", 7, "<TBODY>", "", ""},
    {"popScriptingTools", 0, "Script Tags", "", ""},
    {"popScriptingTools", 1, "In-tag Scripts", "", ""},
    {"popScriptingTools", 2, "Scripting Tools", "", ""},
    {"popScriptingTools", 3, "Object Tags", "", ""},
    {"popScriptingTools", 4, "Java Applet", "", ""},
    {"popScriptingTools", 5, "Parameter Tags", "", ""},
    {"popScriptingTools", 6, "ASP", "", ""},
    {"popStyleItem", 0, "Style Sheet", "", ""},
    {"popStyleItem", 1, "In-line Style Sheet", "", ""},
    {"popStyleItem", 2, "In-tag Style", "", ""},
    {"popNonCodingTools", -1, "Non Coding Tools", "", "has submenu"},
    {"popFont", -1, "Fonts", "", "has submenu"},
    {"popForms", -1, "Forms", "", "has submenu"},
    {"popFrames", -1, "Frames", "", "has submenu"},
    {"popGraphicsSound", -1, "Graphics and Sound", "", "has submenu"},
    {"popLists", -1, "Lists", "", "has submenu"},
    {"popTables", -1, "Tables", "", "has submenu"},
    {"popScripting", -1, "Scripting", "", "has submenu"},
    {"popStyle", -1, "Style Sheets", "", "has submenu"},
};

// Every design string shown is a plain ASCII literal, so Latin-1 decoding gives the same
// characters as a QString.
QString latin(const char* s) { return QString::fromLatin1(s); }

TEST(MenuTree, EveryItemMatchesTheDesign)
{
    // Gathers every action name the table produces, so the whole tree can afterwards be compared
    // with the table as a set in both directions.
    QSet<QString> expectedNames;
    for (const Expected& e : kExpected) {
        // A row with index -1 uses its bare name; ("mnuRecents", 3) asks ArrayItemName for the
        // name of that element.
        const QString action = e.index < 0 ? latin(e.name) : menus::ArrayItemName(latin(e.name), e.index);
        expectedNames.insert(action);
        const menus::MenuRecord* r = menus::FindMenuRecord(action);
        // ASSERT ends the test on a missing record, since every check below dereferences r.
        ASSERT_NE(r, nullptr) << e.name << " " << e.index;
        const QString flags = latin(e.flags);
        EXPECT_EQ(r->caption, latin(e.caption)) << e.name;
        EXPECT_EQ(r->shortcut, latin(e.shortcut)) << e.name;
        // The table gives separators the caption "-", but only the record's own isSeparator() is
        // tested here; the flag word just selects which rows must answer true.
        EXPECT_EQ(r->isSeparator(), flags == "separator") << e.name;
        EXPECT_EQ(r->ticked, flags == "ticked") << e.name;
        // Only Pop, Website and popToolBar are marked hidden in the table, so every other record
        // must be visible.
        EXPECT_EQ(r->visible, flags != "hidden") << e.name;
        EXPECT_EQ(r->windowList, flags == "window list") << e.name;
        // A hidden popup and the window list each carry content of their own, so their records
        // must say hasSubmenu even though their flag word is different.
        EXPECT_EQ(r->hasSubmenu, flags == "has submenu" || flags == "hidden" || flags == "window list")
            << e.name;
        // No item in the design starts disabled.
        EXPECT_TRUE(r->enabled) << e.name;
    }
    // The reverse direction: names taken from the tree itself, so a record that has no table row
    // shows up as a difference between the two sets.
    QSet<QString> treeNames;
    for (const menus::MenuRecord& r : menus::MenuTree())
        treeNames.insert(r.actionName());
    EXPECT_EQ(treeNames, expectedNames);
    // A set drops duplicates, so if two records share an action name, the vector has one more
    // entry than the set; for example, 10 records with one repeated name give a set of 9.
    EXPECT_EQ(menus::MenuTree().size(), size_t(treeNames.size())) << "an action name is used twice";
}

// Reads the tree as a flat list in display order, where level gives the depth of each entry.
TEST(MenuTree, SubmenuFlagMatchesTheTreeShape)
{
    const auto& tree = menus::MenuTree();
    for (size_t i = 0; i < tree.size(); ++i) {
        // A record owns a submenu exactly when the next record is one level deeper; this means the
        // last record can never own one.
        const bool deeperNext = i + 1 < tree.size() && tree[i + 1].level > tree[i].level;
        EXPECT_EQ(tree[i].hasSubmenu, deeperNext) << tree[i].actionName().toStdString();
        // Depth may rise by only one step at a time. Levels 0, 1, 2 are accepted, but 0 followed
        // by 2 would leave an item with no parent menu. Drops of any size are allowed where
        // submenus close.
        if (i + 1 < tree.size())
            EXPECT_LE(tree[i + 1].level, tree[i].level + 1);
    }
}

// A window with one action per name, as the main window keeps them.
struct BuiltBar {
    // Holds the menu bar and, as QObject parent, every action the lookup creates, so those actions
    // are deleted together with the window.
    QMainWindow window;
    // Cache keyed by action name, so repeated lookups of one name always return the same QAction.
    QHash<QString, QAction*> actions;
    // actions[name] inserts a null entry for a new name, and the reference lets the new action be
    // stored straight into that entry.
    menus::ActionLookup lookup = [this](const QString& name) {
        QAction*& a = actions[name];
        if (!a) {
            a = new QAction(&window);
            // The order test reads objectName back, so it must equal the name the builder asked
            // for.
            a->setObjectName(name);
        }
        return a;
    };
    // Default member initialisers run before this body, so the window, the cache and the lookup
    // all exist by the time BuildMenuTree uses them.
    BuiltBar() { menus::BuildMenuTree(window.menuBar(), lookup, &window); }
};

TEST(MenuBar, BarShowsTheEightMenusAndKeepsThePopupsHidden)
{
    BuiltBar b;
    QStringList visible, hidden;
    // Splits the bar's top-level actions by visibility, keeping the order they have on the bar.
    for (QAction* a : b.window.menuBar()->actions())
        (a->isVisible() ? visible : hidden) << a->text();
    // Both lists are ordered, so this also fixes the order of the eight visible menus. The A - J
    // and L - Z menus appear in neither list, so they must sit inside another menu.
    EXPECT_EQ(visible, (QStringList{"&File", "&Edit", "&HTML", "&Tools", "&View", "&Window",
                                    "&MS Apps", "Hel&p"}));
    EXPECT_EQ(hidden, (QStringList{"Pop", "Website", "popToolBar"}));
}

TEST(MenuBar, ItemsSitInTheirMenusInDesignOrder)
{
    BuiltBar b;
    // Lists a submenu's entries by object name and writes "-" for a separator, so the test also
    // checks where separators fall.
    auto texts = [&](const char* menu) {
        QStringList t;
        for (QAction* a : menus::SubmenuOf(b.lookup, latin(menu))->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return t;
    };
    // The three import items sit under the Import item, not directly under File.
    EXPECT_EQ(texts("mnuImportItem"), (QStringList{"mnuImport1", "mnuImport2", "mnuImport3"}));
    // Indexed group elements are listed in index order under their parent.
    EXPECT_EQ(texts("mnuHeadingsItem"),
              (QStringList{"mnuHItem(0)", "mnuHItem(1)", "mnuHItem(2)", "mnuHItem(3)",
                           "mnuHItem(4)", "mnuHItem(5)"}));
    // The separator must fall between the four toolbar toggles and Settings.
    EXPECT_EQ(texts("mnuView"), (QStringList{"mnuToolBarItem", "mnuColorBarItem", "mnuCustomItem",
                                             "mnuSetWebItem", "-", "mnuSettingsItem"}));
    // Entries of a hidden popup are still built, and in design order.
    EXPECT_EQ(texts("popToolBar"),
              (QStringList{"popNonCodingTools", "popFont", "popForms", "popFrames",
                           "popGraphicsSound", "popLists", "popTables", "popScripting", "popStyle"}));
    EXPECT_EQ(texts("popStyle"), (QStringList{"popStyleItem(0)", "popStyleItem(1)", "popStyleItem(2)"}));
    EXPECT_EQ(texts("mnuWebsite"), (QStringList{"mnuWebsiteLinkItem", "mnuWebsiteRenameItem",
                                                "mnuWebsiteDeleteItem", "mnuPropertiesItem"}));
    // The "L - Z" submenu ends with the WYSIWYG item.
    EXPECT_EQ(texts("mnuAZ").last(), QStringLiteral("mnuVisualItem"));
}

TEST(MenuBar, ShortcutsAndCheckMarksReachTheActions)
{
    BuiltBar b;
    // Every shortcut the table gives as text must reach the action as a real QKeySequence.
    const std::pair<const char*, QKeySequence> keys[] = {
        {"mnuManualItem", QKeySequence(Qt::Key_F1)},
        {"mnuSaveregItem", QKeySequence(Qt::Key_F2)},
        {"mnuFindItem", QKeySequence(Qt::Key_F3)},
        {"mnuUndoItem", QKeySequence(Qt::Key_F4)},
        {"mnuRedoItem", QKeySequence(Qt::Key_F5)},
        {"mnuToolBarItem", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuColorBarItem", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuCustomItem", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuSetWebItem", QKeySequence(Qt::CTRL | Qt::Key_W)},
    };
    for (const auto& [name, key] : keys) {
        EXPECT_EQ(b.lookup(latin(name))->shortcut(), key) << name;
        // key[0].toCombined() packs the key and its modifiers into one int, which is the form
        // IsMenuShortcut takes.
        EXPECT_TRUE(menus::IsMenuShortcut(key[0].toCombined())) << name;
    }
    // Neither Ctrl+V nor F6 appears anywhere in the design, so IsMenuShortcut must reject both.
    EXPECT_FALSE(menus::IsMenuShortcut(QKeySequence(Qt::CTRL | Qt::Key_V)[0].toCombined()));
    EXPECT_FALSE(menus::IsMenuShortcut(QKeySequence(Qt::Key_F6)[0].toCombined()));
    // The four ticked toggles start checked.
    for (const char* ticked : {"mnuToolBarItem", "mnuColorBarItem", "mnuCustomItem", "mnuSetWebItem"})
        EXPECT_TRUE(b.lookup(latin(ticked))->isChecked()) << ticked;
    // An item that is not ticked must not even be checkable.
    EXPECT_FALSE(b.lookup("mnuSettingsItem")->isCheckable());
    // A "-" caption must turn the QAction itself into a separator.
    EXPECT_TRUE(b.lookup("mnuDivide6Item")->isSeparator());
}

} // namespace
