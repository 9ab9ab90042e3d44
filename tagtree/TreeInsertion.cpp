/*
 * Decides what a double-click on a reference tree node inserts into the document. Depending on the
 * node's parent and text, the result is nothing, a direct replacement of the editor's selection,
 * or text handed to the shared insertion routine.
 */
#include "tagtree/TreeInsertion.h"

#include "tagtree/TreeContent.h"

namespace tagtree {

TreeInsert DecideTreeInsert(const TreeClick& click)
{
    using Road = TreeInsert::Road;
    // A default TreeInsert is Road::Nothing with empty text, so no open document or no selected
    // node inserts nothing.
    if (!click.documentOpen || !click.nodeSelected)
        return {};
    const QString& T = click.text;
    const QString& parent = click.parentText;
    if (HeadingTexts().contains(T))
        return {};
    // Calls, emoticons and stamps go in unchanged and uncoloured, so they bypass the routine.
    if (parent == "Methods" || parent == "Functions")
        return {Road::Direct, T + "()", true, true};
    if (parent == kEmoticonRoot || parent == kDateTimeRoot)
        return {Road::Direct, T, false, true};
    if (parent == kCustomRoot)
        return {Road::Portable, T, false, true};
    // Texts holding '=' are treated as attributes. For example, "ALIGN=" with lowerCase becomes "
    // align=\"\"", and caretBack leaves the caret between the quotes.
    if (T.contains('=')) {
        const QString name = click.lowerCase ? T.toLower() : T;
        return {Road::Direct, ' ' + name + "\"\"", true, true};
    }
    QString R = T;
    // A tag "B" with selection "x" gives "<B>x</B>", while a tag listed in ElementsWithoutEndTag
    // gives only the opening tag.
    if (parent == kHtmlRoot) {
        R = ElementsWithoutEndTag().contains(T)
                ? '<' + T + '>'
                : '<' + T + '>' + click.selection + "</" + T + '>';
    }
    // A character entity overrides everything built above, including the element wrapping.
    if (const std::optional<QString> entity = CharacterEntity(T))
        R = *entity;
    return {Road::Portable, R, false, false};
}

} // namespace tagtree
