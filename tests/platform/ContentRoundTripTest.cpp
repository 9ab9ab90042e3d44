/*
 * Checks that RichTextBox::setContent restores a previously read RichContent after edits made
 * anywhere in a large document. The test records the text and content, replaces some text,
 * recolours around the edit, then sets the saved content back. It then compares the text, the
 * caret, the Change signal and every character's style. flatten reduces a content to (character,
 * style) pairs, so two contents compare equal even when their style tables are numbered
 * differently.
 */
#include "platform/RichTextBox.h"

#include <gtest/gtest.h>

using vb::RichContent;
using vb::RichTextBox;

namespace {

// Every character of a content with the style it carries, for comparing two contents whose
// style lists are numbered differently.
std::vector<std::pair<QChar, vb::CharStyle>> flatten(const RichContent& c)
{
    // Each piece's runs list alternates a length and a style index into c.styles. A trailing
    // unpaired entry is skipped by the i + 1 check.
    std::vector<std::pair<QChar, vb::CharStyle>> out;
    for (const vb::RichPiece& p : c.pieces) {
        int at = 0;
        for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2) {
            for (int k = 0; k < p.runs[i]; ++k)
                out.push_back({p.text[at + k], c.styles.value(p.runs[i + 1])});
            at += p.runs[i];
        }
    }
    return out;
}

// Builds 3000 table lines of CR LF text, large enough that one edit of 20000 characters can cross
// several pieces.
QString page()
{
    QString t;
    for (int i = 0; i < 3000; ++i)
        t += QStringLiteral("<TR><TD>line %1</TD></TR>\r\n").arg(i);
    return t;
}

} // namespace

TEST(SetContentAgain, PutsBackTextAndFormatsAfterEditsAnywhere)
{
    const struct {
        const char* where;
        int pos;      // as a share of the text, in thousandths
        int removed;  // characters replaced
        const char* inserted;
    } cases[] = {
        {"start", 0, 3, "x"},
        {"middle", 500, 0, "<B>new\r\nlines</B>"},
        {"across pieces", 230, 20000, "joined"},
        {"end", 1000, 0, "tail\r\n"},
        {"colour only", 700, 0, ""},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        box.setText(page());
        for (int i = 0; i < box.Length(); i += 37)
            box.ColorRange(i, 9, i % 2 ? Qt::red : Qt::blue);
        box.setSelection(10, 5);
        box.setSelFontSize(15);
        const RichContent before = box.Content();
        const QString text = box.Text();

        // The product is taken in 64 bits before dividing. For example, a length of 80000 at 500
        // thousandths gives position 40000.
        const int pos = int(qint64(box.Length()) * c.pos / 1000);
        box.setSelection(pos, c.removed);
        box.setSelText(c.inserted);
        // Clamped at 0 so the "start" case colours from the first character.
        box.ColorRange(std::max(0, pos - 50), 100, Qt::green);

        bool changed = false;
        QObject::connect(&box, &RichTextBox::Change, [&] { changed = true; });
        box.setContent(before);
        EXPECT_TRUE(changed) << c.where;
        EXPECT_EQ(box.Text(), text) << c.where;
        EXPECT_EQ(box.SelStart(), 0) << c.where;
        EXPECT_TRUE(flatten(box.Content()) == flatten(before)) << c.where;
        // Clearing the text and then restoring it again checks that the box's text follows the
        // document itself, not a copy kept from before.
        box.setText(QString()); // the cached text must have followed the document, too
        box.setContent(before);
        EXPECT_EQ(box.Text(), text) << c.where;
        EXPECT_TRUE(flatten(box.Content()) == flatten(before)) << c.where;
    }
}
