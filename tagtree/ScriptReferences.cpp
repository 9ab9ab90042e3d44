/*
 * Holds the two script roots of the reference tree as static data, each returned as a
 * ScriptReference that TreeBuilder::addScriptRoot turns into nodes: the root, then each category
 * followed by its entries. The builder numbers nodes by counting these lists, so adding, removing
 * or moving any entry shifts the index of every node added after it. That includes the whole
 * VBScript root and the character, date/time, emoticon and custom roots that follow.
 */
#include "tagtree/TreeContent.h"

// Fixed content of the reference tree: node texts in the order they are added.
// Indexes of later nodes depend on these lists, so keep their order and length.

namespace tagtree {

// Categories in the order added; entries keep the letter case of their language.
const ScriptReference& JScriptReference()
{
    // Built once, on the first call, as a function-local static, so every later call returns the
    // same object and the reference stays valid until the program exits. The five categories
    // become consecutive nodes. With the root at index R, "Functions" takes R+1, its five entries
    // R+2 to R+6, and "Methods" R+7. "toArray" sits under both "Methods" and "Objects", and each
    // occurrence is its own node. The root text and category names also appear in HeadingTexts, so
    // renaming one means changing it there too.
    static const ScriptReference data = {"JScript 5.0 Language", {
        {"Functions", {
            "GetObject", "ScriptEngine", "ScriptEngineBuildVersion", "ScriptEngineMajorVersion",
            "ScriptEngineMinorVersion"}},
        {"Methods", {
            "abs", "acos", "anchor", "asin", "atan", "atan2", "atEnd", "big", "blink", "bold",
            "ceil", "charAt", "charCodeAt", "compile", "concat", "cos", "dimensions", "escape",
            "eval", "exec", "exp", "fixed", "floor", "fontcolor", "fontsize", "fromCharCode",
            "getDate", "getDay", "getFullYear", "getHours", "getItem", "getMilliseconds",
            "getMinutes", "getMonth", "getSeconds", "getTimezoneOffset", "getUTCDate", "getUTCDay",
            "getUTCFullYear", "getUTCHours", "getUTCMilliseconds", "getUTCMinutes", "getUTCMonth",
            "getUTCSeconds", "getVarDate", "getYear", "indexOf", "isFinite", "isNaN", "italics",
            "item", "lastIndexOf", "lbound", "link", "log", "match", "max", "min", "moveFirst",
            "moveNext", "parse", "parseFloat", "parseInt", "pow", "random", "replace", "reverse",
            "round", "search", "setDate", "setFullYear", "setHours", "setMilliseconds",
            "setMinutes", "setMonth", "setSeconds", "setTime", "setUTCDate", "setUTCFullYear",
            "setUTCHours", "setUTCMilliseconds", "setUTCMinutes", "setUTCMonth", "setUTCSeconds",
            "setYear", "sin", "slice", "small", "sort", "split", "sqrt", "strike", "sub", "substr",
            "substring", "sup", "tan", "test", "toArray", "toGMTString", "toLocaleString",
            "toLowerCase", "toString", "toUpperCase", "toUTCString", "ubound", "unescape", "UTC",
            "valueOf"}},
        {"Objects", {
            "ActiveXObject", "Array", "Boolean", "Date", "Dictionary", "toArray", "Enumerator",
            "Error", "FileSystemObject", "Function", "Global", "Math", "Number", "Object", "RegExp",
            "RegularExpression", "String", "VBArray"}},
        {"Properties", {
            "$1...$9", "arguments", "caller", "constructor", "description", "E", "index",
            "Infinity", "input", "lastIndex", "length", "LN2", "LN10", "LOG2E", "LOG10E", "MAX",
            "MIN", "NaN", "NEGATIVE_INFINITY", "number", "PI", "POSITIVE_INFINITY", "prototype",
            "source", "SQRT1_2", "SQRT2"}},
        {"Statements", {
            "break", "catch", "@cc_on", "//", "/* .. */", "continue", "do ... while", "for",
            "for ... in", "function", "@if", "if ... else", "Labeled", "return", "@set", "switch",
            "this", "throw", "try", "var", "while", "with"}},
    }};
    // AddTags3 calls this on every rebuild, but the static is not rebuilt, and addScriptRoot reads
    // it through a const reference.
    return data;
}

const ScriptReference& VBScriptReference()
{
    // Has six categories to JScript's five, led by "Events". With the root at index R, "Events"
    // takes R+1, "Initialize" and "Terminate" take R+2 and R+3, and "Functions" takes R+4.
    // "Replace", "Execute" and "Class" each appear under two categories, and each occurrence is a
    // separate node. "Events" is listed in HeadingTexts along with the other category names.
    static const ScriptReference data = {"VBScript 5.0 Language", {
        {"Events", {
            "Initialize", "Terminate"}},
        {"Functions", {
            "Abs", "Array", "Asc", "Atn", "CBool", "CByte", "CCur", "CDate", "CDbl", "Chr", "CInt",
            "CLng", "Cos", "CreateObject", "CSng", "CStr", "Date", "DateAdd", "DateDiff",
            "DatePart", "DateSerial", "DateValue", "Day", "Eval", "Exp", "Filter", "Fix",
            "FormatCurrency", "FormatDateTime", "FormatNumber", "FormatPercent", "GetObject",
            "GetRef", "Hex", "Hour", "InputBox", "InStr", "InStrRev", "Int", "IsArray", "IsDate",
            "IsEmpty", "IsNull", "IsNumeric", "IsObject", "Join", "LBound", "LCase", "Left", "Len",
            "LoadPicture", "Log", "LTrim", "Mid", "Minute", "Month", "MonthName", "MsgBox", "Now",
            "Oct", "Replace", "RGB", "Right", "Rnd", "Round", "RTrim", "ScriptEngine",
            "ScriptEngineBuildVersion", "ScriptEngineMajorVersion", "ScriptEngineMinorVersion",
            "Second", "Sgn", "Sin", "Space", "Split", "Sqr", "StrComp", "String", "StrReverse",
            "Tan", "Time", "Timer", "TimeSerial", "TimeValue", "Trim", "TypeName", "UBound",
            "UCase", "VarType", "Weekday", "WeekdayName", "Year"}},
        {"Methods", {
            "Clear", "Execute", "Raise", "Replace", "Test"}},
        {"Objects", {
            "Class", "Dictionary", "Err", "FileSystemObject", "Match", "Matches", "RegExp"}},
        {"Properties", {
            "Description", "FirstIndex", "Global", "HelpContext", "HelpFile", "IgnoreCase",
            "Length", "Number", "Pattern", "Source", "Value"}},
        {"Statements", {
            "Call", "Class", "Const", "Dim", "Do ... Loop", "Erase", "Execute", "Exit",
            "For ... Next", "For Each ... Next", "Function", "If ... Then ... Else", "On Error",
            "Option Explicit", "Private", "PropertyGet", "PropertyLet", "PropertySet", "Public",
            "Randomize", "Redim", "Rem", "Select Case", "Set", "Sub", "While ... Wend", "With"}},
    }};
    // AddTags5 reads this through addScriptRoot on each rebuild; the static is built at most once.
    return data;
}

} // namespace tagtree
