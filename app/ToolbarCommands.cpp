/*
 * Maps the main toolbar's nine tabs to their pop-up menus and item arrays, and maps each pop-up
 * item to an action held in one static table keyed by array name. PopupItemAction finds a row by
 * array and index. RunPopupItem then acts on the item's kind through the host: Command runs a menu
 * item's command by name, Insert and InsertBeforeSelection pass text to PortableColor, and Wrap
 * passes opening and closing texts to Addstuff. Custom tabs read their captions and texts from the
 * settings on every call.
 */
#include "app/ToolbarCommands.h"

#include "app/MenuTreeData.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QHash>

namespace toolbar {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// One tab: its caption, the pop-up root it opens, and that pop-up's item array, using the same
// names as the menu tree.
struct Tab {
    const char* caption;
    const char* popup;
    const char* array;
};

// The array order is the tab order; PopupMenuForTab counts from 1 into this array.
const Tab kTabs[] = {
    {"Non-Coding Tools", "popNonCodingTools", "popNonCodingToolsItem"},
    {"Fonts", "popFont", "popFontItem"},
    {"Forms", "popForms", "popFormsItem"},
    {"Frames", "popFrames", "popFramesItem"},
    {"Graphics and Sound", "popGraphicsSound", "popGraphicsSoundItem"},
    {"Lists", "popLists", "popListsItem"},
    {"Tables", "popTables", "popTablesItem"},
    {"Scripts", "popScripting", "popScriptingTools"},
    {"Style Sheets", "popStyle", "popStyleItem"},
};

PopupItem cmd(const char* item) { return {PopupItem::Command, QString::fromLatin1(item), {}}; }
PopupItem ins(const QString& text) { return {PopupItem::Insert, text, {}}; }
// A Wrap with an empty closing text, as for <INPUT>, passes only the opening text with an empty
// second.
PopupItem wrap(const char* open, const char* close)
{
    return {PopupItem::Wrap, QString::fromLatin1(open), QString::fromLatin1(close)};
}
// An empty list or block: start tag, line breaks, end tag.
PopupItem block(const char* tag, int breaks = 2)
{
    const QString t = QString::fromLatin1(tag);
    // Example: block("FORM", 3) gives "<FORM>", then three CRLF pairs, then "</FORM>". The default
    // of 2 leaves one empty line between the tags.
    return ins(QLatin1Char('<') + t + QLatin1Char('>') + CRLF.repeated(breaks) + QStringLiteral("</") +
               t + QLatin1Char('>'));
}

const QHash<QString, QList<PopupItem>>& items()
{
    // Each row lines up index for index with the captions of the same array in the menu tree, so
    // item i of a pop-up runs row i.
    static const QHash<QString, QList<PopupItem>> table = {
        {"popNonCodingToolsItem",
         {cmd("mnuQuickstartItem"), cmd("mnuAnchorItem"), cmd("mnuFrameBuilderItem"),
          cmd("mnuImageItem"), cmd("mnuListBuilderItem"), cmd("mnuMarqueeItem"),
          cmd("mnuParagraphItem"), cmd("mnuSpecialEffectsItem"), cmd("mnuTableItem")}},
        {"popFontItem",
         {cmd("mnuParagraphItem"), cmd("mnuFontItem"), wrap("<B>", "</B>"), wrap("<I>", "</I>"),
          wrap("<U>", "</U>"), wrap("<BIG>", "</BIG>"), wrap("<SMALL>", "</SMALL>"),
          wrap("<H1>", "</H1>"), wrap("<H2>", "</H2>"), wrap("<H3>", "</H3>")}},
        {"popFormsItem",
         {cmd("mnuFormWItem"), cmd("mnuFormInputItem"), cmd("mnuSearchEnginesItem"),
          block("FORM", 3), wrap("<INPUT>", "")}},
        {"popFramesItem",
         {cmd("mnuFrameBuilderItem"), cmd("mnuFloatingFrameItem"),
          wrap("<FRAMESET></FRAMESET>", ""), wrap("<FRAME>", ""), wrap("<NOFRAMES></NOFRAMES>", ""),
          wrap("<IFRAME></IFRAME>", "")}},
        {"popGraphicsSoundItem",
         {cmd("mnuImageItem"), cmd("mnuMarqueeItem"), cmd("mnuBGSItem"), cmd("mnuSpecialEffectsItem"),
          cmd("mnuImageMapItem"), cmd("mnuVRMLItem"),
          ins(QStringLiteral("<MAP NAME=\"\">") + CRLF + CRLF + QStringLiteral("</MAP>"))}},
        {"popListsItem",
         {cmd("mnuListBuilderItem"), block("DIR"), block("DL"), block("MENU"), block("OL"),
          block("UL"), PopupItem{PopupItem::InsertBeforeSelection, QStringLiteral("<LI>"), {}},
          ins(QStringLiteral("<DT>") + CRLF + QStringLiteral("<DD>") + CRLF)}},
        {"popTablesItem",
         {cmd("mnuTableItem"), block("TABLE"), block("TR"), ins(QStringLiteral("<TD></TD>")),
          ins(QStringLiteral("<TH></TH>")), block("THEAD"), block("TFOOT"), block("TBODY")}},
        {"popScriptingTools",
         {cmd("mnuScriptsItem"), cmd("mnuIntagItem"), cmd("mnuPrescriptsItem"), cmd("mnuObjectTags"),
          cmd("mnuJavaItem"), cmd("mnuParametersItem"), cmd("mnuASPItem")}},
        // The style sheet editor in its three modes, as the Tools menu opens it.
        {"popStyleItem", {cmd("mnuStyleItem"), cmd("mnuInlineItem"), cmd("inStyleItem")}},
    };
    return table;
}

} // namespace

QStringList MainTabCaptions()
{
    QStringList l;
    for (const Tab& t : kTabs)
        l << QString::fromLatin1(t.caption);
    return l;
}

QString PopupMenuForTab(int index)
{
    // Example: 1 gives popNonCodingTools and 9 gives popStyle; 0 and 10 give an empty string.
    if (index < 1 || index > int(std::size(kTabs)))
        return {};
    return QString::fromLatin1(kTabs[index - 1].popup);
}

QStringList PopupItemArrays()
{
    QStringList l;
    for (const Tab& t : kTabs)
        l << QString::fromLatin1(t.array);
    return l;
}

QString PopupItemArrayOf(const QString& popupMenu)
{
    // A linear search of the nine tabs. A name that is not a pop-up root gives an empty string.
    for (const Tab& t : kTabs)
        if (popupMenu == QLatin1String(t.popup))
            return QString::fromLatin1(t.array);
    return {};
}

PopupItem PopupItemAction(const QString& array, int index)
{
    const QList<PopupItem> row = items().value(array);
    // An unknown array gives an empty row, and any index outside the row yields a default item of
    // kind None.
    return index >= 0 && index < row.size() ? row.at(index) : PopupItem{};
}

void RunPopupItem(MarkupHost& host, const QString& array, int index)
{
    const PopupItem item = PopupItemAction(array, index);
    switch (item.kind) {
    case PopupItem::None:
        break;
    case PopupItem::Command:
        host.RunCommand(item.first);
        break;
    case PopupItem::Insert:
        host.PortableColor(item.first);
        break;
    case PopupItem::Wrap:
        host.Addstuff(item.first, item.second);
        break;
    case PopupItem::InsertBeforeSelection:
        // The active editor's selected text is appended after the item's text, or nothing is
        // appended when no editor is active.
        host.PortableColor(item.first + (host.ActiveEditor() ? host.ActiveEditor()->SelText() : QString()));
        break;
    }
}

QString CustomCaption(int n)
{
    // Captions are stored under keys "0" followed by n: n = 0 reads key "00" and falls back to
    // "Custom1".
    return vb::GetSetting(QStringLiteral("Veltrane8"), QStringLiteral("Custom"),
                          QStringLiteral("0") + QString::number(n),
                          QStringLiteral("Custom") + QString::number(n + 1));
}

QString CustomText(int n)
{
    // Texts are stored under keys "1" followed by n, with an empty default, so n = 0 reads key
    // "10".
    return vb::GetSetting(QStringLiteral("Veltrane8"), QStringLiteral("Custom"),
                          QStringLiteral("1") + QString::number(n), QString());
}

void RunCustomTab(MarkupHost& host, int index)
{
    // Tab 2 maps to text 0 and tab 7 to text 5. Tab 1 and any index above 7 return here.
    if (index < 2 || index > kCustomButtons + 1)
        return;
    const QString text = CustomText(index - 2);
    // An empty or unset text inserts nothing.
    if (!text.isEmpty())
        host.PortableColor(text);
}

} // namespace toolbar
