// File > Import: text and rich-text files as markup, and delimited tables.
#include "app/MDIform1.h"

#include "editor/DocumentWindow.h"
#include "editor/TextImport.h"
#include "platform/RichTextBox.h"
#include "wizards/TableImporter.h"

#include <QApplication>

namespace {

// Each filter is a series of "description|pattern" pairs joined by "|"; AskFile hands it to
// DialogFilter before the dialog sees it.
const QString kImportFilter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
const QString kTableFilter = QStringLiteral("Delimited Text Files (*.txt)|*.txt");

// The hourglass while reading and converting; the normal pointer and an empty message
// panel however the command ends.
class ImportRun {
public:
    explicit ImportRun(MDIform1& w) : m_w(w) {}
    // Restores the pointer and clears the hint panel on every return, the early ones included.
    ~ImportRun()
    {
        normalPointer();
        m_w.SetHint(QString());
    }
    void busyPointer()
    {
        // The flag means setOverrideCursor runs only once per run; Qt stacks override cursors, so
        // each set needs exactly one restore.
        if (!m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    }
    void normalPointer()
    {
        if (m_busy)
            QApplication::restoreOverrideCursor();
        m_busy = false;
    }

private:
    MDIform1& m_w;
    bool m_busy = false;
};

std::optional<QString> askForFile(MDIform1& w, const QString& filter)
{
    FileAsk ask;
    ask.filter = filter;
    ask.title = QStringLiteral("Open");
    return w.AskFile(ask);
}

enum class Kind { Text, RichText, Other };

Kind kindOf(const QString& path)
{
    // Only the last three characters count, case-insensitively: "page.Txt" gives "TXT" and so
    // Text, while "page.html" gives "TML" and so Other.
    const QString ending = path.right(3).toUpper();
    if (ending == QLatin1String("TXT"))
        return Kind::Text;
    if (ending == QLatin1String("RTF"))
        return Kind::RichText;
    return Kind::Other;
}

// Reads and converts a text or rich-text file; nullopt when it cannot be read.
std::optional<QString> convertFile(MDIform1& w, const QString& path, Kind kind, ImportRun& run)
{
    run.busyPointer();
    // On a failed load the pointer is left busy here, and the ImportRun destructor puts it back.
    if (!w.RichTextBox1->LoadFile(path))
        return std::nullopt;
    // Plain text is converted from the loaded text; rich text is converted from RichTextBox1, with
    // Text2 passed as well.
    const QString html = kind == Kind::Text ? TextToHtml(w.RichTextBox1->Text())
                                            : RichTextToHtml(*w.RichTextBox1, *w.Text2);
    run.normalPointer();
    return html;
}

} // namespace

void MDIform1::mnuImport1_Click()
{
    ImportRun run(*this);
    const std::optional<QString> path = askForFile(*this, kImportFilter);
    if (!path)
        return;

    DocumentWindow* target = ActiveForm();
    // An active, empty document is reused; a new window is made when none is open, none is active,
    // or the active one already holds text.
    if (OpenDocumentCount() == 0 || !target || !target->Text1->Text().isEmpty()) {
        bool numbered = false;
        target = NewUntitledDocument(UntitledNumber::Next, &numbered);
        if (!numbered)
            return; // the untitled number cannot go higher; the new window stays, counted
        target->update();
    }
    SetHint(QStringLiteral("Importing File"));

    const Kind kind = kindOf(*path);
    // Only .txt and .rtf files are read; for any other ending, the target's current text alone
    // goes through ImportPage.
    if (kind != Kind::Other) {
        const std::optional<QString> html = convertFile(*this, *path, kind, run);
        if (!html)
            return;
        target->Text1->setText(*html);
    }
    // The target's whole text goes through ImportPage, then Smartcolor colours the active
    // document.
    target->Text1->setText(ImportPage(target->Text1->Text()));
    Smartcolor();
}

void MDIform1::mnuImport2_Click()
{
    ImportRun run(*this);
    const std::optional<QString> path = askForFile(*this, kImportFilter);
    if (!path)
        return;
    // Unlike mnuImport1_Click, the pointer turns busy before the kind is checked, so a file with
    // another ending returns with nothing inserted and the destructor restores the pointer.
    run.busyPointer();
    SetHint(QStringLiteral("Importing File"));
    const Kind kind = kindOf(*path);
    if (kind == Kind::Other)
        return;
    if (const std::optional<QString> html = convertFile(*this, *path, kind, run))
        PortableColor(*html);
}

void MDIform1::mnuImport3_Click()
{
    // Table files go straight to ShowTableImporter; this command sets neither the pointer nor a
    // hint.
    if (const std::optional<QString> path = askForFile(*this, kTableFilter))
        ShowTableImporter(*this, *path);
}
