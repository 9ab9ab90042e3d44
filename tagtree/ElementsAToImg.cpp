#include "tagtree/SharedAttributeLists.h"
#include "tagtree/TreeContent.h"

// Fixed content of the reference tree: node texts in the order they are added.
// Indexes of later nodes depend on these lists, so keep their order and length.

namespace tagtree {

// The elements "A" to "IMG", each with its attribute nodes (upper-case names before event names).
const std::vector<NodeGroup>& ElementsAToImg()
{
    // C++ runs this initialization once, on the first call, and makes it thread-safe, so the
    // reference returned stays valid for the rest of the program. The group names run
    // alphabetically except that HEAD is placed before H1 to H6, which come before HR and HTML. In
    // each literal list, the attribute entries come first and the entries starting with "on"
    // follow. Most entries end in "=", but NOWRAP under DIV, NOSHADE under HR and ISMAP under IMG
    // are written without it, and they appear in the tree exactly as typed.
    static const std::vector<NodeGroup> data = {
        {"A", {
            "ACCESSKEY=", "CLASS=", "DATAFLD=", "DATASRC=", "DIR=", "HREF=", "ID=", "LANG=",
            "LANGUAGE=", "METHODS=", "NAME=", "REL=", "REV=", "STYLE=", "TABINDEX=", "TARGET=",
            "TITLE=", "URN=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onblur=",
            "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onfocus=", "onhelp=",
            "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onresize=", "onselectstart="}},
        {"ACRONYM", kCoreDragKeyEvents},
        {"ADDRESS", kCoreAllEvents},
        {"APPLET", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "CODEBASE=", "DATAFLD=", "DATASRC=", "DISABLED=",
            "HSPACE=", "ID=", "LANG=", "LANGUAGE=", "NAME=", "SRC=", "STYLE=", "TABINDEX=",
            "TITLE=", "VSPACE=", "onblur=", "oncellchange=", "onclick=", "ondataavailable=",
            "ondatasetchanged=", "ondatasetcomplete=", "ondblclick=", "onfocus=", "onhelp=",
            "onkeydown=", "onkeypress=", "onkeyup=", "onload=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=",
            "onreadystatechange=", "onresize=", "onrowenter=", "onrowexit=", "onrowsdelete=",
            "onrowsinserted=", "onscroll="}},
        {"AREA", {
            "ACCESSKEY=", "ALT=", "CLASS=", "COORDS=", "DIR=", "HREF=", "ID=", "LANG=", "LANGUAGE=",
            "NOHREF=", "SHAPE=", "STYLE=", "TABINDEX=", "TARGET=", "TITLE=", "onbeforecopy=",
            "onbeforecut=", "onbeforepaste=", "onblur=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=", "onselectstart="}},
        {"B", kCoreAllEvents},
        {"BASE", {
            "HREF=", "ID=", "TARGET=", "TITLE="}},
        {"BASEFONT", {
            "COLOR=", "FACE=", "ID=", "SIZE=", "TITLE="}},
        {"BDO", {
            "ACCESSKEY=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "TABINDEX=", "TITLE=",
            "onafterupdate=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onblur=",
            "oncellchange=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onerrorupdate=", "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=",
            "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=", "onreadystatechange=",
            "onscroll=", "onselectstart="}},
        {"BGSOUND", {
            "BALANCE=", "ID=", "LOOP=", "SRC=", "TITLE=", "VOLUME="}},
        {"BIG", kCoreAllEvents},
        {"BLOCKQUOTE", kCoreAllEvents},
        {"BODY", {
            "ALINK=", "BACKGROUND=", "BGCOLOR=", "BGPROPERTIES=", "BOTTOMMARGIN=", "CLASS=",
            "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "ID=", "LANG=", "LANGUAGE=",
            "LEFTMARGIN=", "LINK=", "NOWRAP=", "RIGHTMARGIN=", "SCROLL=", "STYLE=", "TABINDEX=",
            "TEXT=", "TITLE=", "TOPMARGIN=", "VLINK=", "onafterprint=", "onbeforeprint=",
            "onclick=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=",
            "ondragover=", "ondragstart=", "ondrop=", "onfilterchange=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=", "onscroll=",
            "onselectstart="}},
        {"BR", {
            "CLASS=", "CLEAR=", "ID=", "LANGUAGE=", "STYLE=", "TITLE=", "onlosecapture="}},
        {"BUTTON", {
            "ACCESSKEY=", "CLASS=", "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "DISABLED=",
            "ID=", "LANG=", "LANGUAGE=", "NAME=", "STYLE=", "TABINDEX=", "TITLE=", "TYPE=",
            "VALUE=", "onblur=", "onclick=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onfilterchange=", "onfocus=",
            "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=",
            "onresize=", "onselectstart="}},
        {"CAPTION", {
            "ALIGN=", "CLASS=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "VALIGN=",
            "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onselectstart="}},
        {"CENTER", {
            "CLASS=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onbeforecopy=",
            "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=",
            "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=",
            "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=",
            "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onresize=", "onselectstart="}},
        {"CITE", kCoreAllEvents},
        {"CODE", kCoreAllEvents},
        {"COL", kColumnAttributes},
        {"COLGROUP", kColumnAttributes},
        {"COMMENT", {
            "ID=", "LANG=", "TITLE=", "onpropertychange="}},
        {"DD", kCoreNowrapAllEvents},
        {"DEL", kCoreDragKeyEvents},
        {"DFN", kCoreAllEvents},
        {"DIR", kCoreTypeAllEvents},
        {"DIV", {
            "ALIGN=", "CLASS=", "DATAFLD=", "DATAFORMATAS=", "DATASRC=", "DIR=", "ID=", "LANG=",
            "LANGUAGE=", "NOWRAP", "STYLE=", "TABINDEX=", "TITLE=", "onbeforecopy=", "onbeforecut=",
            "onbeforepaste=", "onblur=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onfilterchange=", "onfocus=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpaste=", "onpropertychange=", "onresize=", "onscroll=",
            "onselectstart="}},
        {"DL", {
            "CLASS=", "COMPACT=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=",
            "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=",
            "ondblclick=", "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=",
            "ondragstart=", "ondrop=", "onhelp=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
            "onresize=", "onselectstart="}},
        {"DT", kCoreNowrapAllEvents},
        {"EM", kCoreAllEvents},
        {"EMBED", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "DIR=", "HEIGHT=", "HIDDEN=", "ID=", "LANG=",
            "LANGUAGE=", "PLUGINSPACE=", "SRC=", "STYLE=", "TABINDEX=", "TITLE=", "UNITS=",
            "WIDTH=", "onblur=", "onclick=", "ondblclick=", "onfocus=", "onhelp=", "onload=",
            "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=",
            "onmouseup=", "onpropertychange=", "onreadystatechange=", "onresize=", "onscroll="}},
        {"FIELDSET", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=",
            "TABINDEX=", "TITLE=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onblur=",
            "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onfilterchange=", "onfocus=",
            "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onreadystatechange=", "onresize=", "onselectstart="}},
        {"FONT", {
            "CLASS=", "COLOR=", "DIR=", "FACE=", "ID=", "LANG=", "LANGUAGE=", "SIZE=", "STYLE=",
            "TITLE=", "onclick=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onhelp=", "onkeydown=",
            "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=",
            "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=", "onselectstart="}},
        {"FORM", {
            "ACTION=", "CLASS=", "DIR=", "ENCTYPE=", "ID=", "LANG=", "LANGUAGE=", "METHOD=",
            "NAME=", "STYLE=", "TARGET=", "TITLE=", "onbeforecopy=", "onbeforecut=",
            "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
            "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=",
            "onpropertychange=", "onreset=", "onresize=", "onselectstart=", "onsubmit="}},
        {"FRAME", {
            "BORDERCOLOR=", "CLASS=", "DATAFLD=", "DATASRC=", "FRAMEBORDER=", "HEIGHT=", "ID=",
            "LANG=", "LANGUAGE=", "MARGINHEIGHT=", "MARGINWIDTH=", "NAME=", "NORESIZE=",
            "SCROLLING=", "SRC=", "TITLE=", "TRUSTED=", "WIDTH="}},
        {"FRAMESET", {
            "BORDER=", "BORDERCOLOR=", "CLASS=", "COLS=", "FRAMEBORDER=", "FRAMESPACING=", "ID=",
            "LANG=", "LANGUAGE=", "ROWS=", "TITLE=", "onafterprint=", "onbeforeprint=",
            "onbeforeunload=", "onload=", "onunload="}},
        {"HEAD", {
            "CLASS=", "ID=", "LANG=", "TITLE="}},
        {"H1", kCoreAlignAllEvents},
        {"H2", kCoreAlignAllEvents},
        {"H3", kCoreAlignAllEvents},
        {"H4", kCoreAlignAllEvents},
        {"H5", kCoreAlignAllEvents},
        {"H6", kCoreAlignAllEvents},
        {"HR", {
            "ALIGN=", "CLASS=", "COLOR=", "ID=", "LANG=", "NOSHADE", "SIZE=", "STYLE=", "TABINDEX=",
            "TITLE=", "WIDTH=", "onblur=", "onclick=", "oncopy=", "ondblclick=", "ondrag=",
            "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
            "onfocus=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=",
            "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=",
            "onpropertychange=", "onresize=", "onselectstart="}},
        {"HTML", {
            "CLASS=", "ID="}},
        {"I", kCoreAllEvents},
        {"IFRAME", {
            "ACCESSKEY=", "ALIGN=", "CLASS=", "DATAFLD=", "DATASRC=", "FRAMEBORDER=",
            "FRAMESPACING=", "HSPACE=", "ID=", "LANG=", "LANGUAGE=", "MARGINHEIGHT=",
            "MARGINWIDTH=", "NAME=", "NORESIZE=", "SCROLLING=", "SRC=", "STYLE=", "TABINDEX=",
            "TITLE=", "TRUSTED=", "VSPACE=", "onresize="}},
        {"IMG", {
            "ACCESSKEY=", "ALIGN=", "ALT=", "BORDER=", "CLASS=", "DATAFLD=", "DATASRC=", "DIR=",
            "DYNSRC=", "HEIGHT=", "HSPACE=", "ID=", "ISMAP", "LANG=", "LANGUAGE=", "LOOP=",
            "LOWSRC=", "NAME=", "SRC=", "STYLE=", "TABINDEX=", "TITLE=", "USEMAP=", "VSPACE=",
            "WIDTH=", "onabort=", "onbeforecopy=", "onbeforecut=", "onbeforepaste=", "onclick=",
            "oncopy=", "oncut=", "ondblclick=", "ondrag=", "ondragend=", "ondragenter=",
            "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onerror=", "onfilterchange=",
            "onhelp=", "onload=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
            "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=", "onreadystatechange=",
            "onresize=", "onselectstart=", "onunload="}},
    };
    // The one static vector is handed out without a copy. A caller that wants to change node texts
    // must copy them first, since nothing can be modified through this const reference.
    return data;
}

} // namespace tagtree
