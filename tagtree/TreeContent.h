#pragma once
// Fixed content of the reference tree, kept as data in the order the nodes are added.
// The node numbering that the tree's builders and the double-click rules rely on follows
// from the lengths of these lists, so they are never sorted or filtered in code.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tagtree {

// A node that owns leaves: an element with its attributes, a script category with its
// entries, or a character group with its characters.
struct NodeGroup {
    QString text;
    QStringList leaves;
};

struct ScriptReference {
    QString root;
    std::vector<NodeGroup> categories;
};

// Root texts, in the order the roots are added.
inline const QString kHtmlRoot = QStringLiteral("HTML Language");
inline const QString kJScriptRoot = QStringLiteral("JScript 5.0 Language");
inline const QString kVBScriptRoot = QStringLiteral("VBScript 5.0 Language");
inline const QString kCharacterRoot = QStringLiteral("Character Sets");
inline const QString kDateTimeRoot = QStringLiteral("Date/Time");
inline const QString kEmoticonRoot = QStringLiteral("Emoticons");
inline const QString kCustomRoot = QStringLiteral("Custom List");
inline const QString kDoctype = QStringLiteral("!DOCTYPE");

// "A" to "IMG" (after "!DOCTYPE", which has no attributes) and "INPUT" to "XMP".
const std::vector<NodeGroup>& ElementsAToImg();
const std::vector<NodeGroup>& ElementsInputToXmp();

const ScriptReference& JScriptReference();
const ScriptReference& VBScriptReference();

// Leaves standing directly under "Character Sets", before its groups.
const QStringList& CharacterSetLeaves();
// "Math Characters", "Currency Characters", "Legal Characters", "Latin Characters".
const std::vector<NodeGroup>& CharacterGroups();
// The entity a character leaf inserts, or nothing for any other text.
std::optional<QString> CharacterEntity(const QString& text);

// The seven "Date/Time" leaves as built, and the named formats they show once expanded.
const QStringList& DateTimeLeaves();
const QStringList& DateTimeFormatNames();

const QStringList& Emoticons();

// Texts that insert nothing when double-clicked, and elements inserted without an end tag.
const QStringList& HeadingTexts();
const QStringList& ElementsWithoutEndTag();

} // namespace tagtree
