/*
 * Supplies the fixed node texts for the elements INPUT to XMP: one NodeGroup per element, holding
 * its name and the attribute entries listed under it. The table lives in a function-local static
 * returned by const reference, so every caller sees the same vector in this order. Elements either
 * carry a literal list or name a shared one from SharedAttributeLists.h. KBD, VAR and XMP share
 * kCorePointerKeyEvents, RT and RUBY share kRubyAttributes, and TFOOT and THEAD share
 * kTableHeadFootAttributes, so one edit to a shared list reaches every element naming it.
 */
#include "tagtree/SharedAttributeLists.h"
#include "tagtree/TreeContent.h"

// Fixed content of the reference tree: node texts in the order they are added.
// Indexes of later nodes depend on these lists, so keep their order and length.

namespace tagtree {

// The elements "INPUT" to "XMP", each with its attribute nodes (names before events, each run alphabetical).
const std::vector<NodeGroup>& ElementsInputToXmp()
{
    // C++ runs this initialization once, on the first call, and makes it thread-safe. The group
    // names here run in alphabetical order, from INPUT through XMP. In each literal list, entries
    // starting with "on" come after the other entries; STYLE's lower-case "behavior=" counts among
    // the others. Most entries end in "=", but READONLY under INPUT, DEFER under SCRIPT, MULTIPLE
    // under SELECT, NOWRAP under TD and TH, and DISABLED under SELECT, STYLE and TEXTAREA stand
    // without it, and they appear in the tree exactly as typed.
    static const std::vector<NodeGroup> data = {
        {"INPUT", {
            "ACCESSKEY=", "ALIGN=", "ALT=", "CLASS=", "DISABLED=", "DYNSRC=", "ID=", "LANG=",
            "LANGUAGE=", "LOWSRC=", "MAXLENGTH=", "NAME=", "READONLY", "SIZE=", "SRC=", "STYLE=",
            "TABINDEX=", "TITLE=", "TYPE=", "VALUE=", "onafterupdate=", "onbeforeupdate=",
            "onblur=", "onchange=", "onclick=", "ondblclick=", "ondrag=", "ondragend=",
            "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onerrorupdate=", "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpropertychange=", "onresize=", "onselect=",
            "onselectstart="}},
        {"INS", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE="}},
        {"ISINDEX", {
            "CLASS=", "ID=", "LANG=", "LANGUAGE=", "PROMPT=", "STYLE=", "onresize="}},
        {"KBD", kCorePointerKeyEvents},
        {"LABEL", {
            "ACCESSKEY=", "CLASS=", "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "FOR=", "ID=",
            "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onbeforecopy=", "onbeforecut=",
            "onbeforepaste=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onhelp=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
            "onresize=", "onselectstart="}},
        {"LEGEND", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=",
            "TITLE=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=",
            "oncut=", "ondblclick=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onresize="}},
        {"LI", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "TYPE=", "VALUE=",
            "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onresize=", "onselectstart="}},
        {"LINK", {
            "DISABLED=", "HREF=", "ID=", "MEDIA=", "NAME=", "REL=", "REV=", "TITLE=", "onerror=",
            "onload=", "onreadystatechange="}},
        {"LISTING", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "NAME=", "STYLE=", "TITLE=",
            "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onresize=", "onselectstart="}},
        {"MAP", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "NAME=", "STYLE=", "TITLE=", "onclick=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpropertychange=", "onscroll=", "onselectstart="}},
        {"MARQUEE", {
            "BGCOLOR=", "CLASS=", "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "DIRECTION=",
            "HEIGHT=", "HSPACE=", "ID=", "LANG=", "LANGUAGE=", "LOOP=", "SCROLLAMOUNT=",
            "SCROLLDELAY=", "STYLE=", "TABINDEX=", "TITLE=", "TRUESPEED=", "VSPACE=", "WIDTH=",
            "onblur=", "onbounce=", "onclick=", "ondblclick=", "ondrag=", "ondragend=",
            "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onfilterchange=", "onfinish=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpropertychange=", "onresize=", "onscroll=",
            "onselectstart=", "onstart="}},
        {"MENU", {
            "CLASS=", "DIR=", "ID=", "LANG=", "STYLE=", "TITLE=", "TYPE=", "onbeforecopy=",
            "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=",
            "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=",
            "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=",
            "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onresize=", "onselectstart="}},
        {"META", {
            "CHARSET=", "CONTENT=", "HTTP-EQUIV=", "NAME=", "TITLE=", "URL="}},
        {"OBJECT", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "CLASSID=", "CODE=", "CODEBASE=", "CODETYPE=",
            "DATA=", "DATAFLD=", "DATASRC=", "DIR=", "HEIGHT=", "ID=", "LANG=", "LANGUAGE=",
            "NAME=", "STYLE=", "TABINDEX=", "TITLE=", "TYPE=", "WIDTH=", "onblur=", "oncellchange=",
            "onclick=", "ondataavailable=", "ondatasetchanged=", "ondatasetcomplete=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onerror=", "onfocus=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onload=", "onlosecapture=", "onpropertychange=", "onreadystatechange=",
            "onresize=", "onrowenter=", "onrowexit=", "onrowsdelete=", "onrowsinserted=",
            "onscroll=", "onselectstart="}},
        {"OL", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "START=", "STYLE=", "TITLE=", "TYPE=",
            "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onresize=", "onselectstart="}},
        {"OPTION", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "SELECTED=", "TITLE=", "VALUE=",
            "onclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onlosecapture=", "onpropertychange=", "onselectstart="}},
        {"P", kCoreAlignAllEvents},
        {"PARAM", {
            "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "NAME=", "VALUE="}},
        {"PLAINTEXT", {
            "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onbeforecopy=",
            "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=",
            "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=",
            "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=",
            "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onselectstart="}},
        {"PRE", kCoreAllEvents},
        {"Q", kCoreDragKeyEvents},
        {"RT", kRubyAttributes},
        {"RUBY", kRubyAttributes},
        {"S", kCoreAllEvents},
        {"SAMP", kCoreAllEvents},
        {"SCRIPT", {
            "CLASS=", "DEFER", "EVENT=", "FOR=", "ID=", "LANG=", "LANGUAGE=", "SRC=", "TITLE=",
            "TYPE=", "onerror=", "onload=", "onpropertychange=", "onreadystatechange="}},
        {"SELECT", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "DATAFLD=", "DATASRC=", "DIR=", "DISABLED", "ID=",
            "LANG=", "LANGUAGE=", "MULTIPLE", "NAME=", "SIZE=", "STYLE=", "TABINDEX=", "TITLE=",
            "TYPE=", "onblur=", "onchange=", "onclick=", "ondblclick=", "ondrag=", "ondragend=",
            "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onfocus=",
            "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=",
            "onresize=", "onscroll=", "onselectstart="}},
        {"SMALL", kCoreAllEvents},
        {"SPAN", {
            "CLASS=", "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "ID=", "LANG=", "LANGUAGE=",
            "STYLE=", "TITLE=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onblur=",
            "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onfilterchange=", "onfocus=",
            "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onresize=", "onselectstart="}},
        {"STRIKE", kCoreAllEvents},
        {"STRONG", kCoreAllEvents},
        {"STYLE", {
            "behavior=", "DISABLED", "MEDIA=", "TYPE=", "onerror=", "onload="}},
        {"SUB", kCoreAllEvents},
        {"SUP", kCoreAllEvents},
        {"TABLE", {
            "ACCESSKEY=", "ALIGN=", "BACKGROUND=", "BGCOLOR=", "BORDER=", "BORDERCOLOR=",
            "BORDERCOLORDARK=", "BORDERCOLORLIGHT=", "CELLPADDING=", "CELLSPACING=", "CLASS=",
            "COLS=", "DATAPAGESIZE=", "DATASRC=", "DIR=", "FRAME=", "HEIGHT=", "ID=", "LANG=",
            "LANGUAGE=", "RULES=", "STYLE=", "TABINDEX=", "TITLE=", "WIDTH=", "onblur=", "onclick=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=", "onresize=",
            "onscroll=", "onselectstart="}},
        {"TBODY", {
            "ALIGN=", "BGCOLOR=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=",
            "VALIGN=", "onclick=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onhelp=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=", "onselectstart="}},
        {"TD", {
            "ALIGN=", "BACKGROUND=", "BGCOLOR=", "BORDERCOLOR=", "BORDERCOLORDARK=",
            "BORDERCOLORLIGHT=", "CLASS=", "COLSPAN=", "DIR=", "ID=", "LANG=", "LANGUAGE=",
            "NOWRAP", "ROWSPAN=", "STYLE=", "TITLE=", "WIDTH=", "onbeforecopy=", "onbeforecut=",
            "onbeforepaste=", "onblur=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onselectstart="}},
        {"TEXTAREA", {
            "ACCESSKEY=", "CLASS=", "COLS=", "DATAFLD=", "DATASRC=", "DIR=", "DISABLED", "ID=",
            "LANG=", "LANGUAGE=", "NAME=", "READONLY=", "ROWS=", "STYLE=", "TABINDEX=", "TITLE=",
            "TYPE=", "WRAP=", "onafterupdate=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=",
            "onbeforeupdate=", "onblur=", "onchange=", "onclick=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onerrorupdate=", "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpropertychange=", "onresize=", "onscroll=",
            "onselect=", "onselectstart="}},
        {"TFOOT", kTableHeadFootAttributes},
        {"TH", {
            "ALIGN=", "BACKGROUND=", "BGCOLOR=", "BORDERCOLOR=", "BORDERCOLORDARK=",
            "BORDERCOLORLIGHT=", "CLASS=", "COLSPAN=", "DIR=", "ID=", "LANG=", "LANGUAGE=",
            "NOWRAP", "ROWSPAN=", "STYLE=", "TITLE=", "WIDTH=", "onbeforecopy=", "onbeforecut=",
            "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondragenter=",
            "ondragstart=", "onfilterchange=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onselectstart="}},
        {"THEAD", kTableHeadFootAttributes},
        {"TITLE", {
            "ID=", "LANG=", "TITLE="}},
        {"TR", {
            "ALIGN=", "BGCOLOR=", "BORDERCOLOR=", "BORDERCOLORDARK=", "BORDERCOLORLIGHT=", "CLASS=",
            "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "VALIGN=", "onbeforecopy=",
            "onbeforecut=", "onbeforepaste=", "onblur=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
            "onselectstart="}},
        {"TT", kCoreAllEvents},
        {"U", kCoreAllEvents},
        {"UL", kCoreTypeAllEvents},
        {"VAR", kCorePointerKeyEvents},
        {"XML", {
            "ID=", "NS=", "PREFIX=", "SRC="}},
        {"XMP", kCorePointerKeyEvents},
    };
    // The one static vector is handed out without a copy; callers that need to change it must copy
    // it first.
    return data;
}

} // namespace tagtree
