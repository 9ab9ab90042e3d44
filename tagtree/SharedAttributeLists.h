#pragma once
// Attribute lists that several elements share exactly, written out in node order.
#include <QStringList>

namespace tagtree {

// Text-level elements ("B", "EM", "PRE", ...): core attributes and all 28 common events.
inline const QStringList kCoreAllEvents = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onbeforecopy=",
    "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
    "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
    "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
    "onresize=", "onselectstart="};

// Headings and paragraphs: the same plus "ALIGN=".
inline const QStringList kCoreAlignAllEvents = {
    "ALIGN=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onbeforecopy=",
    "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
    "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
    "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
    "onresize=", "onselectstart="};

// "DIR" and "UL": core attributes, "TYPE=" and all common events.
inline const QStringList kCoreTypeAllEvents = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "TYPE=", "onbeforecopy=",
    "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
    "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
    "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
    "onresize=", "onselectstart="};

// "DD" and "DT": core attributes, "NOWRAP" and all common events.
inline const QStringList kCoreNowrapAllEvents = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "NOWRAP", "STYLE=", "TITLE=", "onbeforecopy=",
    "onbeforecut=", "onbeforepaste=", "onclick=", "oncopy=", "oncut=", "ondblclick=", "ondrag=",
    "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=",
    "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpaste=", "onpropertychange=",
    "onresize=", "onselectstart="};

// "ACRONYM", "DEL" and "Q": core attributes, drag and key events.
inline const QStringList kCoreDragKeyEvents = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "ondrag=", "ondragend=",
    "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=", "ondrop=", "onkeydown=",
    "onkeypress=", "onkeyup=", "onselectstart="};

// "KBD", "VAR" and "XMP": core attributes, pointer and key events.
inline const QStringList kCorePointerKeyEvents = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=", "onclick=", "ondblclick=",
    "ondrag=", "ondragend=", "ondragenter=", "ondragleave=", "ondragover=", "ondragstart=",
    "ondrop=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onpropertychange=", "onresize=",
    "onselectstart="};

// "COL" and "COLGROUP".
inline const QStringList kColumnAttributes = {
    "ALIGN=", "BGCOLOR=", "CLASS=", "DIR=", "ID=", "LANG=", "SPAN=", "STYLE=", "TITLE=", "VALIGN=",
    "WIDTH="};

// "RT" and "RUBY".
inline const QStringList kRubyAttributes = {
    "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "NAME=", "STYLE=", "TITLE=", "onafterupdate=",
    "onbeforeupdate=", "onclick=", "ondblclick=", "ondragstart=", "onerrorupdate=",
    "onfilterchange=", "onhelp=", "onkeydown=", "onkeypress=", "onkeyup=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "onselectstart="};

// "THEAD" and "TFOOT".
inline const QStringList kTableHeadFootAttributes = {
    "ALIGN=", "BGCOLOR=", "CLASS=", "DIR=", "ID=", "LANG=", "LANGUAGE=", "STYLE=", "TITLE=",
    "VALIGN=", "onclick=", "ondblclick=", "ondragenter=", "ondragstart=", "onhelp=", "onkeydown=",
    "onkeypress=", "onkeyup=", "onlosecapture=", "onmousedown=", "onmousemove=", "onmouseout=",
    "onmouseover=", "onmouseup=", "onpropertychange=", "onselectstart="};

} // namespace tagtree
