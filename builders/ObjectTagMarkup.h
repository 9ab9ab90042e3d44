#pragma once
// The OBJECT and INSERT tags of registered controls: one row of the control table, the tag
// options in force, and the text they give.
#include <QString>
#include <QStringList>

// One control as the catalogue lists it.
struct ControlRow {
    QString progId;      // "" when the control has none
    QString clsId;       // as listed, normally with its braces
    QString displayName;
};

// The eight tag options, with their defaults.
struct ObjectTagOptions {
    bool TagClassID = true; // always name the control by its class id; else by ProgID when it has one
    bool Obj = true;        // OBJECT tag; else INSERT
    int TagCase = 0;        // 0 upper case, 1 lower case, 2 first letter upper case
    bool Lines = true;      // one attribute per line; else the whole tag on one line
    int InsWidth = 80;
    int InsHeight = 30;
    int InclCode = 0;       // not 0: a CodeBase attribute
    QString Code = QStringLiteral("http://");

    bool operator==(const ObjectTagOptions&) const = default;
};

// x in the case the options name; an empty text for a case that is none of 0 to 2.
QString ApplyTagCase(const QString& literal, int tagCase);
// The class id without one leading "{" and one trailing "}" (each only when present).
QString RemoveBraces(const QString& clsId);

// The tag of one control.
QString BuildObjTag(const ControlRow& control, const ObjectTagOptions& options);

// The inserted text: the tags, each followed by CR LF, between the begin and end comments.
QString ObjectTagBlock(const QStringList& tags);

// A typed width or height as the options keep it: the leading number of the text (blanks
// inside it skipped, 0 when there is none), rounded half to even and held within the
// range of a 16-bit value.
int TagSizeFromText(const QString& text);
