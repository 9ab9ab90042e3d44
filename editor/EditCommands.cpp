/*
 * Carries out the editing commands on the editor the host names as colour target, and changes no
 * editor when there is none. InsertText is the shared path for inserted tags, wrapped selections
 * and pasted markup. It records the host's range start and length, takes an undo point, writes the
 * text and calls RunSmartcolor. The clipboard commands convert between the editor's CR LF and
 * plain LF line ends, and the case commands rewrite the whole text and then recolour.
 */
#include "editor/EditCommands.h"

#include "editor/EditorText.h"
#include "platform/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace editor {

namespace {

QClipboard* clipboard()
{
    // Returns null when the application has no GUI, since QGuiApplication::clipboard needs one;
    // the clipboard commands then do nothing.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// Text for other programs uses this platform's line ends.
QString forClipboard(QString text)
{
    // Example: "a\r\nb" goes out as "a\nb".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

void InsertText(EditingHost& host, const QString& rawText)
{
    host.enableMainWindow();
    vb::RichTextBox* box = host.colorTarget();
    if (!box)
        return;
    // Text from files and other programs may end its lines in LF alone; the editor counts
    // CR LF, so the range to colour must be measured in CR LF.
    QString text = WithCrLf(rawText);
    // Range start and length are set before the text is written, while SelStart is still the
    // insertion point.
    host.rangeLength() = int(text.size());
    host.rangeStart() = box->SelStart();
    // The undo point comes before any change, so undo returns to the text as it was before the
    // insertion.
    host.takeUndoPoint(true);
    if (LowerCaseOn())
        text = ChangeCase(QStringLiteral("LCase"), text);

    // No painting until the inserted range is coloured; the changes are applied as one.
    box->BeginBulkUpdate();
    // The plain colour is set on the selection first, so the inserted text starts plain before
    // RunSmartcolor runs.
    box->setSelColor(PlainColor());
    box->setSelText(text);
    RunSmartcolor(host);
    box->EndBulkUpdate();
}

void WrapSelection(EditingHost& host, const QString& first, const QString& last)
{
    vb::RichTextBox* box = host.colorTarget();
    const QString selected = box && !last.isEmpty() ? box->SelText() : QString();
    // Example: first "<B>", last "</B>" and selection "hi" insert "<B>hi</B>". With last empty,
    // the selection is not read and is replaced by first alone.
    InsertText(host, last.isEmpty() ? first : first + selected + last);
}

void CutSelection(EditingHost& host)
{
    vb::RichTextBox* box = host.colorTarget();
    QClipboard* cb = clipboard();
    if (!box || !cb)
        return;
    // The undo point precedes removing the text, so the cut can be undone; copy takes none because
    // it changes nothing.
    host.takeUndoPoint(true);
    cb->clear();
    cb->setText(forClipboard(box->SelText()));
    box->setSelText(QString());
}

void CopySelection(EditingHost& host)
{
    vb::RichTextBox* box = host.colorTarget();
    QClipboard* cb = clipboard();
    if (!box || !cb)
        return;
    cb->clear();
    cb->setText(forClipboard(box->SelText()));
}

void PasteClipboard(EditingHost& host)
{
    vb::RichTextBox* box = host.colorTarget();
    QClipboard* cb = clipboard();
    if (!box || !cb)
        return;
    const QString pasted = WithCrLf(cb->text());
    const QColor plain = PlainColor();

    host.takeUndoPoint(true);
    PlainUnlessTagColor(host, *box, plain);
    // With colour coding off, the paste is written in the plain colour and nothing is coloured.
    if (ColorCodingOff()) {
        box->setSelColor(plain);
        box->setSelText(pasted);
        return;
    }
    if (InsideComment(host, *box)) {
        box->setSelText(pasted); // in the comment colour, its tags not coloured
        return;
    }
    PlainAfterTagOrLineEnd(host, *box, plain);
    // Only text holding both '<' and '>' goes through InsertText to be coloured; "a < b" is
    // inserted as it is.
    if (pasted.contains(QLatin1Char('<')) && pasted.contains(QLatin1Char('>')))
        InsertText(host, pasted);
    else
        box->setSelText(pasted);
}

void DeleteSelection(EditingHost& host)
{
    // Neither delete nor select all takes an undo point.
    if (vb::RichTextBox* box = host.colorTarget())
        box->setSelText(QString());
}

void SelectAllText(EditingHost& host)
{
    if (vb::RichTextBox* box = host.colorTarget()) {
        box->setSelStart(0);
        box->setSelLength(box->Length());
    }
}

void ChangeCaseOfDocument(EditingHost& host, bool upper)
{
    vb::RichTextBox* box = host.colorTarget();
    if (!box)
        return;
    // The caret is kept by its position, because setText replaces the whole text.
    const int caret = box->SelStart();
    const QString text = box->Text();
    // Passing false keeps the redo history, as the case commands require.
    host.takeUndoPoint(false);
    host.setBusy(true);
    const QString changed = ChangeCase(upper ? QStringLiteral("UCase") : QStringLiteral("LCase"), text);
    host.setBusy(false);
    box->setText(changed);
    box->setSelStart(caret);
    host.rangeStart() = 0;
    host.rangeLength() = 0;
    RunSmartcolor(host);
}

const std::vector<TagItem>& TagItems()
{
    // Built once on first call. Menu items and their pop-up counterparts carry the same texts, and
    // an empty last text marks a single tag that replaces the selection.
    static const std::vector<TagItem> items = {
        {"mnuPItem", "<P>", "</P>"},
        {"mnuPopParagraph", "<P>", "</P>"},
        {"mnuBRItem", "<BR>", ""},
        {"mnuPopBreak", "<BR>", ""},
        {"mnuHRItem", "<HR>", ""},
        {"mnuCenterItem", "<CENTER>", "</CENTER>"},
        {"mnuPopCenter", "<CENTER>", "</CENTER>"},
        {"mnuBitem", "<B>", "</B>"},
        {"mnuPopBold", "<B>", "</B>"},
        {"mnuIItem", "<I>", "</I>"},
        {"mnuPopItalic", "<I>", "</I>"},
        {"mnuUItem", "<U>", "</U>"},
        {"mnuPopUnderline", "<U>", "</U>"},
        {"mnuPopStrike", "<STRIKE>", "</STRIKE>"},
        {"mnuListDirItem", "<DIR>", "</DIR>"},
        {"mnuListItemizedItem", "<MENU>", "</MENU>"},
        {"mnuOrderedItem", "<OL>", "</OL>"},
        {"mnuUnorderedItem", "<UL>", "</UL>"},
        {"mnuListItemItem", "<LI>", ""},
        {"mnuListDefItem", "<DL>", "</DL>"},
        {"mnuListDefTermItem", "<DT>", ""},
        {"mnuListDefDeftem", "<DD>", ""},
    };
    return items;
}

TagItem HeadingItem(int index)
{
    const QString n = QString::number(index + 1);
    // Example: index 2 gives item "mnuHItem(2)" with "<H3>" and "</H3>". The name keeps the
    // zero-based index, and the tag uses the one-based level.
    return {QStringLiteral("mnuHItem(%1)").arg(index), "<H" + n + ">", "</H" + n + ">"};
}

} // namespace editor
