#pragma once
// What the main toolbar's tabs, their pop-up items and the custom bar do, as data and
// plain functions. They end where dialogs end: the host's insertion routines, the active
// document's selection, and the menu commands that open dialogs.
#include "editor/MarkupHost.h"

#include <QString>
#include <QStringList>

namespace toolbar {

// The nine tabs of the main toolbar: captions, and the pop-up menu each opens.
QStringList MainTabCaptions();
QString PopupMenuForTab(int index); // 1-based; empty outside 1 to 9

// The pop-up menus' item arrays, in tab order ("popNonCodingToolsItem" ... "popStyleItem").
QStringList PopupItemArrays();
QString PopupItemArrayOf(const QString& popupMenu);

struct PopupItem {
    enum Kind { None, Command, Insert, Wrap, InsertBeforeSelection } kind = None;
    QString first;  // the command's item name, or the text
    QString second; // the closing text of Wrap
};
PopupItem PopupItemAction(const QString& array, int index);

// A pop-up item's click: opens its dialog through the same menu command, or inserts its
// snippet. An index without a row does nothing.
void RunPopupItem(MarkupHost& host, const QString& array, int index);

// Custom bar: tab 1 opens the settings; tabs 2 to 7 insert the stored texts.
constexpr int kCustomButtons = 6;
QString CustomCaption(int n); // n = 0..5, from the settings (default "Custom" n+1)
QString CustomText(int n);    // n = 0..5, read from the settings at each call
void RunCustomTab(MarkupHost& host, int index); // index 2..7; others do nothing

} // namespace toolbar
