// Showing generated pages and the preview commands.
#include "app/MDIform1.h"

#include "editor/ExternalBrowser.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/PreviewPage.h"
#include "editor/WysiwygEditor.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "tools/Documentation.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace {
const QString kW3CMarkUp = QStringLiteral("https://www.w3.org/MarkUp");
}

void MDIform1::LoadPage(const QString& html, PageErrors errors)
{
    const QString path = PreviewCachePath(WebsiteFolder());
    // With the preview pane the page is written as one line write; the external browser
    // gets the text exactly as given.
    const QString page = UseIE ? html + QStringLiteral("\r\n") : html;
    if (!(errors == PageErrors::Quiet ? WritePreviewCache(path, page) : WritePreviewCacheOrSay(path, page)))
        return;
    if (!UseIE) {
        OpenInExternalBrowser(BrowserName, path);
        return;
    }
    if (OpenDocumentCount() == 0)
        NewUntitledDocument(UntitledNumber::None); // stays "New"
    if (auto* doc = qobject_cast<Form16*>(ActiveForm())) {
        doc->WebBrowser1->show();
        doc->WebBrowser1->load(QUrl::fromLocalFile(path));
        doc->Timer2->stop(); // a pending automatic refresh must not replace the page
    }
}

void MDIform1::mnuManualItem_Click()
{
    Documentation::ShowManual(*this);
}

void MDIform1::mnuLessonItem_Click(int index)
{
    Documentation::ShowLesson(*this, index + 1);
}

void MDIform1::mnuW3CItem_Click()
{
    if (!UseIE) {
        OpenInExternalBrowser(BrowserName, kW3CMarkUp, WithoutNamedBrowser::Refuse);
        return;
    }
    // The automatic preview is left running: its next refresh replaces the page.
    if (auto* doc = qobject_cast<Form16*>(ActiveForm()))
        doc->WebBrowser1->load(QUrl(kW3CMarkUp));
}

void MDIform1::PreviewInExternalBrowser()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return;
    const QString text = doc->Text1->Text();
    if (text.isEmpty()) {
        vb::MsgBox(QStringLiteral("There is nothing to show!"));
        return;
    }
    const QString path = PreviewCachePath(WebsiteFolder());
    if (WritePreviewCacheOrSay(path, text)) // the document alone, no scroll script
        OpenInExternalBrowser(BrowserName, path);
}

void RegisterPreviewCommands(MDIform1& w)
{
    w.onCommand("mnuManualItem", [&w] { w.mnuManualItem_Click(); });
    for (int i = 0; i < 6; ++i)
        w.onCommand(QStringLiteral("mnuLessonItem(%1)").arg(i),
                    [&w, i] { w.mnuLessonItem_Click(i); });
    w.onCommand("mnuW3CItem", [&w] { w.mnuW3CItem_Click(); });
}

void RegisterWysiwygCommands(MDIform1& w)
{
    w.onCommand(QStringLiteral("mnuVisualItem"), [&w] { mnuVisualItem_Click(w); });
}
