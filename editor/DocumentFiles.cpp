/*
 * Asks the user whatever needs asking around opening and saving a document. ReadDocumentForOpening
 * reports read failures and lets the user refuse a file that looks binary. TellAboutLineEnds, used
 * after reading, says which line end a mixed file will be saved with. MayReplaceFile, called
 * before writing, guards against overwriting changes another program made since the editor last
 * read or wrote the file.
 */
#include "editor/DocumentFiles.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

using namespace vb;

namespace {

QString lineEndName(TextEncoding::LineEnds ends)
{
    // Only CRLF and CR are named here; LF and any other value fall through to "LF".
    switch (ends) {
    case TextEncoding::CRLF: return QStringLiteral("CR LF");
    case TextEncoding::CR: return QStringLiteral("CR");
    case TextEncoding::LF: break;
    }
    return QStringLiteral("LF");
}

} // namespace

bool ReadDocumentForOpening(const QString& path, RichTextBox::DocumentFile* file)
{
    QString reason;
    if (!RichTextBox::ReadDocumentFile(path, file, &reason)) {
        // The reason from ReadDocumentFile is shown unchanged.
        MsgBox(reason, MsgButtons::OK, MsgIcon::Exclamation); // names the file and says why
        return false;
    }
    // Rich-text files skip the binary check.
    if (!file->rich && file->decoded.binary) {
        // Shown as text, NUL bytes and line ends do not survive a save: the user decides.
        const QString question =
            QStringLiteral("\"%1\" does not look like a text file: it holds NUL bytes or other "
                           "control characters.\nIt can be opened as text, but saving it will change "
                           "the file.\n\nOpen it anyway?")
                .arg(path);
        // Button2 is the default, so pressing Enter answers No and the file is not opened.
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgDefault::Button2)
            != MsgResult::Yes)
            return false;
    }
    return true;
}

void TellAboutLineEnds(const QString& path, const RichTextBox::DocumentFile& file)
{
    // Rich-text files and files with uniform line ends need no message.
    if (file.rich || !file.decoded.mixedLineEnds)
        return;
    MsgBox(QStringLiteral("\"%1\" has line ends of more than one kind. When it is saved, every line "
                          "will end in %2, as most of its lines do now.")
               .arg(path, lineEndName(file.decoded.encoding.lineEnds)),
           MsgButtons::OK, MsgIcon::Information);
}

bool MayReplaceFile(const RichTextBox& editor, const QString& path)
{
    // The stamp comes from the editor's last read or write of the file.
    const DiskStamp& stamp = editor.FileStamp();
    // Nothing to lose: the editor never read or wrote a file, or the file has gone since.
    if (!stamp.exists || !QFileInfo::exists(path) || !ChangedOnDisk(path, stamp))
        return true;
    const QString question =
        QStringLiteral("\"%1\" has been changed by another window or program since this document "
                       "was opened or last saved.\n\nReplace those changes with this document?")
            .arg(path);
    // No is the default here too, so Enter keeps the file on disk as it is.
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgDefault::Button2)
           == MsgResult::Yes;
}
