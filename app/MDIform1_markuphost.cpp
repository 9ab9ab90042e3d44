// What dialogs, wizards and tools use of the main window (MarkupHost).
#include "app/MDIform1.h"

#include "app/WebsiteLists.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/FileFilters.h"
#include "editor/Untitled.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QFont>
#include <QListWidget>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

vb::RichTextBox* MDIform1::ActiveEditor() const
{
    DocumentWindow* d = ActiveForm();
    return d ? d->Text1 : nullptr;
}

void MDIform1::WriteSelection(const QString& text)
{
    if (vb::RichTextBox* editor = ActiveEditor())
        editor->setSelText(text);
}

void MDIform1::TakeUndoPoint()
{
    if (DocumentWindow* d = ActiveForm())
        d->TakeUndoPoint();
}

DocumentWindow* MDIform1::NewUntitledDocument()
{
    return NewUntitledDocument(UntitledNumber::Next);
}

DocumentWindow* MDIform1::NewUntitledDocument(UntitledNumber number, bool* numbered)
{
    DocumentWindow* doc = NewDocumentWindow();
    bool took = false;
    // At the counter's limit the window keeps the plain caption "New".
    if (number == UntitledNumber::Next)
        if (const auto next = NextUntitledNumber(NewNum)) {
            NewNum = *next;
            doc->setCaption(UntitledCaption(NewNum));
            took = true;
        }
    if (numbered)
        *numbered = took;
    setOpenDocumentCount(OpenDocumentCount() + 1);
    Smartcolor();
    return doc;
}

QString MDIform1::WebsiteSelectedFile() const
{
    return Picture11->File2->FileName();
}

QStringList MDIform1::FontNames() const
{
    QStringList names;
    for (int i = 0; i < List6->count(); ++i)
        names << List6->item(i)->text();
    return names;
}

QStringList MDIform1::ImageTypes() const
{
    QStringList types;
    for (int i = 0; i < List4->count(); ++i)
        types << List4->item(i)->text();
    return types;
}

std::optional<QString> MDIform1::AskFile(const FileAsk& ask)
{
    vb::FileDialogRequest request;
    request.title = ask.title;
    request.folder = WebsiteFolder();
    request.fileName = CommonDialogFileName;
    request.filter = DialogFilter(ask.filter);
    request.filterIndex = ask.filterIndex;
    const auto path = ask.save ? vb::dialogs().saveFile(request) : vb::dialogs().openFile(request);
    if (!path || path->isEmpty())
        return std::nullopt;
    CommonDialogFileName = *path;
    return path;
}

void MDIform1::ApplySettings(const QString& fontSizeAsTyped)
{
    const auto stored = [](const char* section, const char* key, const char* fallback) {
        return vb::GetSetting("Veltrane8", section, key, fallback);
    };
    DocumentWindow* doc = ActiveForm();
    // Gives a rich-text box's whole text the editor font; the caret goes back where it was.
    const auto applyFont = [](vb::RichTextBox* box, double size, const QString* name) {
        const int caret = box->SelStart();
        box->setSelStart(0);
        box->setSelLength(box->Length() + 3);
        if (size > 0)
            box->setSelFontSize(size);
        if (name)
            box->setSelFontName(*name);
        box->setSelStart(caret);
    };

    // After a purge nothing of Veltrane8 is stored: the browser and the editor font size
    // return to their defaults at once, everything else keeps its value until the restart.
    if (vb::GetSettingKeys("Veltrane8", "Settings").isEmpty()) {
        BrowserName = "None";
        applyFont(RichTextBox1, 8.5, nullptr);
        if (doc) {
            applyFont(doc->Text1, 8.5, nullptr);
            doc->Text1->setSelStart(0);
        }
        return;
    }

    BrowserName = stored("Settings", "Browser", "None");
    Color1 = vb::Val(stored("Colors", "Tables", "8388736"));
    Color2 = vb::Val(stored("Colors", "Frames", "192"));
    Color3 = vb::Val(stored("Colors", "Links", "8388608"));
    Color4 = vb::Val(stored("Colors", "Comments", "8421504"));
    Color5 = vb::Val(stored("Colors", "Other", "32768"));
    Color6 = int(std::lround(std::clamp(vb::Val(stored("Colors", "ASP", "12583104")), 0.0, 16777215.0)));

    // The whole seconds of the rate (the dialog keeps it between 1 and 30).
    RefreshRate = int(std::clamp(std::trunc(vb::Val(stored("Settings", "RefreshRate", "7"))), 0.0, 32.0));
    if (UseIE)
        if (auto* preview = qobject_cast<Form16*>(doc))
            preview->setRefreshInterval(RefreshRate);

    // The size as typed ("10.0"); the store keeps its number ("10").
    Fonter = fontSizeAsTyped.isEmpty() ? stored("Settings", "Fontsize", "8.5") : fontSizeAsTyped;
    FonterName = stored("Settings", "Fontname", "Arial");
    const double size = EditorFontPoints(Fonter);
    if (doc) {
        // Also the document's default, so text that later replaces everything keeps it.
        QFont font(FonterName);
        font.setPointSizeF(size);
        doc->Text1->document()->setDefaultFont(font);
        applyFont(doc->Text1, size, &FonterName);
    }
    applyFont(RichTextBox1, size, &FonterName);

    const double count = vb::Val(stored("Graphics", "Count", "-1"));
    if (count >= 0 && count <= 32767) {
        List4->clear();
        for (int i = 0; i < int(count); ++i)
            List4->addItem(vb::GetSetting("Veltrane8", "Graphics", QString::number(i), "-1"));
    }

    CustomBarSetup(); // the captions, then the bar's reset
    AddTags();
    TextStart = 0;
    TextLength = 0;
    Smartcolor();
}
