#pragma once
// Text and rich text to markup for the inside of a page body. Nothing here shows
// anything or touches a document; the caller decides where the markup goes.
#include <QString>

namespace vb { class RichTextBox; }

// Plain text to markup: "<", ">", runs of blanks and double quotes become entities,
// and each line end becomes "<BR>" followed by CR LF.
QString TextToHtml(const QString& text);

// Formatted text to markup: the entities of TextToHtml, tabs as non-breaking blanks,
// line breaks, centred and bulleted paragraphs, FONT runs and B/I/U/S stretches.
// The result is also left in 'scratch'; 'source' is only read.
QString RichTextToHtml(vb::RichTextBox& source, vb::RichTextBox& scratch);

// The digit of a FONT element's SIZE attribute for a point size ("" for 7 or less).
QString PointsToHtmlSize(int points);

namespace textimport {

// One entity pass over a string, in the order both conversions apply them.
struct EntityPass {
    QString find;
    QString replacement;
};
const EntityPass* EntityPasses(); // four passes
constexpr int kEntityPassCount = 4;

// Where the search resumes after a replacement. Blank runs resume on the blank the
// entity keeps, so a run of n blanks becomes n-1 "&nbsp;" and one blank; every other
// pass resumes right after the entity, so adjacent special characters all convert.
int ResumeOffset(const EntityPass& pass);

} // namespace textimport

// The page a text import into a new document becomes: HTML, HEAD with the title
// "Imported Page", and BODY holding the converted markup on lines of its own.
QString ImportPage(const QString& body);
