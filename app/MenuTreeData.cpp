/*
 * Builds the main window's menu tree once, as a flat list of records that each carry their depth,
 * and indexes it by action name. buildTree appends records in display order, so a record's
 * children are the records after it with a higher level, up to the next record at its own level or
 * lower. MenuTree keeps the list in a function-local static built on the first call.
 * FindMenuRecord builds its hash from that list on its own first call and keeps pointers into it.
 * Those pointers stay valid for the program's life because the list is never changed after it is
 * built.
 */
#include "app/MenuTreeData.h"

#include <QHash>

namespace menus {

namespace {

// Bit flags for R. They combine with |, as in Sub | Hidden for a pop-up root.
enum Flag { None = 0, Ticked = 1, Hidden = 2, Sub = 4, WindowList = 8 };

// Builds one record from Latin-1 texts. Shortcut and flags default to none and index to -1, so a
// plain item needs only a level, a name and a caption. The enabled field is not set here and keeps
// its default of true.
MenuRecord R(int level, const char* name, const char* caption, const char* shortcut = "",
             int flags = None, int index = -1)
{
    MenuRecord r;
    r.level = level;
    r.name = QString::fromLatin1(name);
    r.index = index;
    r.caption = QString::fromLatin1(caption);
    r.shortcut = QString::fromLatin1(shortcut);
    // Each field tests its own bit: Sub | Hidden, which is 6, gives ticked false, visible false,
    // hasSubmenu true and windowList false.
    r.ticked = flags & Ticked;
    r.visible = !(flags & Hidden);
    r.hasSubmenu = flags & Sub;
    r.windowList = flags & WindowList;
    return r;
}

// An item of a control array.
MenuRecord A(int level, const char* name, int index, const char* caption)
{
    // Array items never take a shortcut or flags.
    return R(level, name, caption, "", None, index);
}

// Each root at level 0 is flagged Sub, and the records after it, up to the next root, form its
// menu. A level 2 record belongs to the nearest level 1 record above it that is marked Sub.
std::vector<MenuRecord> buildTree()
{
    std::vector<MenuRecord> t;
    auto add = [&t](MenuRecord r) { t.push_back(std::move(r)); };

    add(R(0, "mnuFile", "&File", "", Sub));
    add(R(1, "mnuNewItem", "&New..."));
    // Separators are ordinary records whose caption is "-". Every separator has its own name, so
    // each gets its own action and lookup.
    add(R(1, "div6", "-"));
    add(R(1, "mnuOpenItem", "&Open..."));
    add(R(1, "mnuInternetItem", "Open From Internet..."));
    add(R(1, "mnuRecentFile", "Open &Recent File", "", Sub));
    // Four recent-file slots with empty captions, which actionName turns into mnuRecents(0) to
    // mnuRecents(3).
    for (int i = 0; i < 4; ++i)
        add(A(2, "mnuRecents", i, ""));
    add(R(1, "mnuClose", "&Close"));
    add(R(1, "mnuCloseAll", "Close All"));
    add(R(1, "Div1", "-"));
    add(R(1, "mnuImportItem", "&Import", "", Sub));
    add(R(2, "mnuImport1", "Import Text to New File..."));
    add(R(2, "mnuImport2", "Import Text To Current Document..."));
    add(R(2, "mnuImport3", "Import Table Into Current Document..."));
    add(R(1, "Div2", "-"));
    add(R(1, "mnuSaveItem", "Save &As..."));
    add(R(1, "mnuSaveregItem", "&Save", "F2"));
    add(R(1, "mnuDivide6Item", "-"));
    add(R(1, "mnuPrintItem", "&Print"));
    add(R(1, "mnuDivide8Item", "-"));
    add(R(1, "mnuFTPItem", "FTP File Transfer..."));
    add(R(1, "mnuPIMItem", "Corva PIM..."));
    add(R(1, "divider2_1", "-"));
    add(R(1, "mnuExitItem", "E&xit"));

    add(R(0, "mnuEdit", "&Edit", "", Sub));
    add(R(1, "mnuUndoItem", "&Undo", "F4"));
    add(R(1, "mnuRedoItem", "Redo", "F5"));
    add(R(1, "Div3", "-"));
    add(R(1, "mnuCutItem", "&Cut"));
    add(R(1, "mnuCopyItem", "Cop&y"));
    add(R(1, "mnuItemPaste", "&Paste"));
    add(R(1, "mnuDeleteItem", "&Delete"));
    add(R(1, "mnuSelectItem", "Select All"));
    add(R(1, "mnuDivide2Item", "-"));
    add(R(1, "mnuFindItem", "&Find...", "F3"));
    add(R(1, "mnuReplaceItem", "&Replace..."));
    add(R(1, "mnuFileReplaceItem", "&Multi-File Replace..."));
    add(R(1, "mnudivide9item", "-"));
    add(R(1, "mnuCaseUpperItem", "UpperCase All Tags"));
    add(R(1, "mnuCaseLowerItem", "LowerCase All Tags"));

    add(R(0, "mnuHTMLbasic", "&HTML", "", Sub));
    add(R(1, "mnuPItem", "&Paragraph <P></P>"));
    add(R(1, "mnuBRItem", "&Line Break <BR>"));
    add(R(1, "mnuHRItem", "Horizontal &Rule <HR>"));
    add(R(1, "mnuDivide3Item", "-"));
    add(R(1, "mnuCenterItem", "&Center <CENTER></CENTER>"));
    add(R(1, "mnuBitem", "&Bold Text <B></B>"));
    add(R(1, "mnuIItem", "&Italized <I></I>"));
    add(R(1, "mnuUItem", "&Underline <U></U>"));
    add(R(1, "munDivide4Item", "-"));
    add(R(1, "mnuHeadingsItem", "&Headings", "", Sub));
    // These six items share mnuHItem and differ only by index, so their actions are mnuHItem(0) to
    // mnuHItem(5).
    add(A(2, "mnuHItem", 0, "Heading &1 <H1></H1>"));
    add(A(2, "mnuHItem", 1, "Heading &2 <H2></H2>"));
    add(A(2, "mnuHItem", 2, "Heading &3 <H3></H3>"));
    add(A(2, "mnuHItem", 3, "Heading &4 <H4></H4>"));
    add(A(2, "mnuHItem", 4, "Heading &5 <H5></H5>"));
    add(A(2, "mnuHItem", 5, "Heading &6 <H6></H6>"));
    add(R(1, "mnuListItem", "Lists", "", Sub));
    add(R(2, "mnuListDirItem", "&Directory List <DIR></DIR>"));
    add(R(2, "mnuListItemizedItem", "&Itemized List <MENU></MENU>"));
    add(R(2, "mnuOrderedItem", "&Ordered List <OL></OL>"));
    add(R(2, "mnuUnorderedItem", "&Unordered List <UL></UL>"));
    add(R(2, "mnuListItemItem", "&List Item <LI>"));
    add(R(2, "mnuDivide7Item", "-"));
    add(R(2, "mnuListDefItem", "Definition List <DL></DL>"));
    add(R(2, "mnuListDefTermItem", "Defintion List Term <DT>"));
    add(R(2, "mnuListDefDeftem", "Definition List Definition <DD>"));

    add(R(0, "mnuTools", "&Tools", "", Sub));
    add(R(1, "mnuAM", "A - J", "", Sub));
    add(R(2, "mnuAnchorItem", "&Anchor..."));
    add(R(2, "mnuASPItem", "A&SP..."));
    add(R(2, "mnuBGSItem", "&Background Sound..."));
    add(R(2, "mnuFloatingFrameItem", "Floating Frame..."));
    add(R(2, "mnuFrameBuilderItem", "&Frame Builder..."));
    add(R(2, "mnuFontItem", "Font &Wizard..."));
    add(R(2, "mnuFormWItem", "Form Wizard..."));
    add(R(2, "mnuFormInputItem", "Form Input..."));
    add(R(2, "mnuHRule", "&Horizontal Rule..."));
    add(R(2, "mnuImageItem", "&Image, Animation..."));
    add(R(2, "mnuImageMapItem", "Image Map Builder..."));
    add(R(2, "mnuInlineItem", "Inline Style Sheet..."));
    add(R(2, "mnuIntagItem", "In-tag Script..."));
    add(R(2, "inStyleItem", "In-tag Style..."));
    add(R(2, "mnuJavaItem", "&Java Applet..."));
    add(R(1, "mnuAZ", "L - Z", "", Sub));
    add(R(2, "mnuListBuilderItem", "&List Builder..."));
    add(R(2, "mnuMarqueeItem", "&Marquee..."));
    add(R(2, "mnuObjectTags", "&Object Tags..."));
    add(R(2, "mnuParagraphItem", "&Paragraph Builder..."));
    add(R(2, "mnuParametersItem", "Parameters..."));
    add(R(2, "mnuQuickstartItem", "&Quickstart..."));
    add(R(2, "mnuScriptsItem", "&Script Tags..."));
    add(R(2, "mnuPrescriptsItem", "Scripting Tools..."));
    add(R(2, "mnuSearchEnginesItem", "Search Engines..."));
    add(R(2, "mnuSpecialEffectsItem", "Special Effects..."));
    add(R(2, "mnuStyleItem", "Style Sheet..."));
    add(R(2, "mnuTableItem", "Table Builder..."));
    add(R(2, "mnuVRMLItem", "&VRML Orbiter..."));
    add(R(2, "mnuVisualItem", "Visual &VL..."));

    add(R(0, "mnuView", "&View", "", Sub));
    add(R(1, "mnuToolBarItem", "&Main Toolbar", "Ctrl+T", Ticked));
    add(R(1, "mnuColorBarItem", "&Color Bar", "Ctrl+C", Ticked));
    add(R(1, "mnuCustomItem", "Custom &Bar", "Ctrl+B", Ticked));
    add(R(1, "mnuSetWebItem", "&Website Manager", "Ctrl+W", Ticked));
    add(R(1, "mnuDIVSettingItem", "-"));
    add(R(1, "mnuSettingsItem", "Settin&gs..."));

    // Only this root carries the WindowList flag; its four fixed items form a control array.
    add(R(0, "mnuWindow", "&Window", "", Sub | WindowList));
    add(A(1, "mnuWindowItem", 0, "&Cascade Child Forms"));
    add(A(1, "mnuWindowItem", 1, "&Tile Child Forms Horizontally"));
    add(A(1, "mnuWindowItem", 2, "Tile Child Forms &Vertically"));
    add(A(1, "mnuWindowItem", 3, "&Arrange Icons"));

    add(R(0, "mnuMSApps", "&MS Apps", "", Sub));
    add(A(1, "mnuMSAppsItem", 0, "&Calculator..."));
    add(A(1, "mnuMSAppsItem", 1, "Character &Map..."));
    add(A(1, "mnuMSAppsItem", 2, "Clipboard &Viewer..."));

    add(R(0, "mnuHelp", "Hel&p", "", Sub));
    add(R(1, "mnuManualItem", "&Online Manual", "F1"));
    add(R(1, "mnuTutorialItem", "HTML Tutorial", "", Sub));
    add(A(2, "mnuLessonItem", 0, "Lesson 1 (The Structure)"));
    add(A(2, "mnuLessonItem", 1, "Lesson 2 (The Basic Tags)"));
    add(A(2, "mnuLessonItem", 2, "Lesson 3 (Formatting Tags)"));
    add(A(2, "mnuLessonItem", 3, "Lesson 4 (Anchors)"));
    add(A(2, "mnuLessonItem", 4, "Lesson 5 (Images and Sound)"));
    add(A(2, "mnuLessonItem", 5, "Lesson 6 (Tables)"));
    add(R(1, "mnuW3CItem", "W3C &HTML Reference"));
    add(R(1, "mnuDidYouKnow", "&Did you know?"));
    add(R(1, "mnuAboutItem", "&About..."));

    // Hidden roots get visible set to false. The three of them, mnuPop, mnuWebsite and popToolBar,
    // hold pop-up menus the bar never shows.
    add(R(0, "mnuPop", "Pop", "", Sub | Hidden));
    add(R(1, "mnuPopUndo", "Undo"));
    add(R(1, "mnuPopRedo", "Redo"));
    add(R(1, "Div4", "-"));
    add(R(1, "mnuPopCut", "&Cut"));
    add(R(1, "mnuPopCopy", "Cop&y"));
    add(R(1, "mnuPopPaste", "&Paste"));
    add(R(1, "mnuPopDelete", "&Delete"));
    add(R(1, "mnuPopDivide2", "-"));
    add(R(1, "mnuPopCenter", "Center Text <CENTER></CENTER>"));
    add(R(1, "mnuPopBreak", "&Line Break <BR>"));
    add(R(1, "mnuPopParagraph", "Paragraph Tag <P></P>"));
    add(R(1, "mnuPopDiv1", "-"));
    add(R(1, "mnuPopBold", "&Bold Text <B></B>"));
    add(R(1, "mnuPopItalic", "&Italic Text <I></I>"));
    add(R(1, "mnuPopStrike", "&Strikethru Text <STRIKE></STRIKE>"));
    add(R(1, "mnuPopUnderline", "&Underline Text <U></U>"));

    add(R(0, "mnuWebsite", "Website", "", Sub | Hidden));
    add(R(1, "mnuWebsiteLinkItem", "&Create a Link To File..."));
    add(R(1, "mnuWebsiteRenameItem", "&Rename File..."));
    add(R(1, "mnuWebsiteDeleteItem", "&Delete File"));
    add(R(1, "mnuPropertiesItem", "&Properties..."));

    add(R(0, "popToolBar", "popToolBar", "", Sub | Hidden));
    // Adds one level 1 submenu under popToolBar, then its items as a control array named array, in
    // the order listed.
    auto popup = [&](const char* menu, const char* caption, const char* array,
                     std::initializer_list<const char*> items) {
        add(R(1, menu, caption, "", Sub));
        // The counter is local to each call, so every pop-up's array restarts at 0: Fonts gives
        // popFontItem(0) to popFontItem(9).
        int i = 0;
        for (const char* item : items)
            add(A(2, array, i++, item));
    };
    // The nine pop-ups follow the toolbar's tab order. Each item's position in its list is the
    // index the toolbar commands use for the same array.
    popup("popNonCodingTools", "Non Coding Tools", "popNonCodingToolsItem",
          {"Quickstart", "Anchor", "Frame Builder", "Image", "List Builder", "Marquee",
           "Paragraph Builder", "Special Effects", "Table Builder"});
    popup("popFont", "Fonts", "popFontItem",
          {"Paragraph Builder", "Font", "<B>", "<I>", "<U>", "<BIG>", "<SMALL>", "<H1>", "<H2>",
           "<H3>"});
    popup("popForms", "Forms", "popFormsItem",
          {"Form Wizard", "Form Input", "Search Engines", "<FORM>", "<INPUT>"});
    popup("popFrames", "Frames", "popFramesItem",
          {"Frame Builder", "Floating Frame", "<FRAMESET>", "<FRAME>", "<NOFRAME>", "<IFRAME>"});
    popup("popGraphicsSound", "Graphics and Sound", "popGraphicsSoundItem",
          {"Image", "Marquee", "Sound", "Special Effects", "Image Map Builder", "VRML Orbitor",
           "<MAP>"});
    popup("popLists", "Lists", "popListsItem",
          {"List Builder", "<DIR>", "<DL>", "<MENU>", "<OL>", "<UL>", "<LI>", "<DT> && <DD>"});
    popup("popTables", "Tables", "popTablesItem",
          {"Table Builder", "<TABLE>", "<TR>", "<TD>", "<TH>", "<THEAD>", "<TFOOT>", "<TBODY>"});
    popup("popScripting", "Scripting", "popScriptingTools",
          {"Script Tags", "In-tag Scripts", "Scripting Tools", "Object Tags", "Java Applet",
           "Parameter Tags", "ASP"});
    popup("popStyle", "Style Sheets", "popStyleItem",
          {"Style Sheet", "In-line Style Sheet", "In-tag Style"});
    return t;
}

} // namespace

QString ArrayItemName(const QString& name, int index)
{
    // Example: "mnuLessonItem" and 5 give "mnuLessonItem(5)". A negative index would be written as
    // it is, giving "name(-1)", which is why actionName tests the index first.
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString MenuRecord::actionName() const
{
    // Any negative index counts as no array, so plain items keep their bare name.
    return index < 0 ? name : ArrayItemName(name, index);
}

const std::vector<MenuRecord>& MenuTree()
{
    // Built on the first call. The language makes this initialisation run once, even when it is
    // first reached from several threads.
    static const std::vector<MenuRecord> tree = buildTree();
    return tree;
}

const MenuRecord* FindMenuRecord(const QString& actionName)
{
    // The hash is filled on the first lookup and is only read after that. It stores addresses of
    // elements of the static list, which never changes once built.
    static const QHash<QString, const MenuRecord*> byName = [] {
        QHash<QString, const MenuRecord*> h;
        for (const MenuRecord& r : MenuTree())
            h.insert(r.actionName(), &r);
        return h;
    }();
    // A name not in the tree yields nullptr.
    return byName.value(actionName, nullptr);
}

} // namespace menus
