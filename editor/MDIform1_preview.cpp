// Showing generated pages and the preview commands.
#include "app/MDIform1.h"

#include "editor/ExternalBrowser.h"
#include "editor/Form16.h"
#include "editor/PreviewPage.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "tools/Documentation.h"

#include <QDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace {
const QString kW3CMarkUp = QStringLiteral("https://www.w3.org/MarkUp/");
}

QString PreviewCachePath()
{
    const MDIform1* w = MainWindow();
    QString folder = w ? w->WebsiteFolder() : QString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    return PreviewCachePathIn(folder);
}

void MDIform1::LoadPage(const QString& html)
{
    const QString path = PreviewCachePath();
    QString error;
    // With the preview pane the page is written as one line write; the external browser
    // gets the text exactly as given.
    if (!WritePreviewCache(path, UseIE ? html + QStringLiteral("\r\n") : html, &error)) {
        vb::MsgBox(QStringLiteral("Cannot write the page ") + path + QStringLiteral(": ")
                   + error);
        return;
    }
    if (!UseIE) {
        OpenInExternalBrowser(BrowserName, path);
        return;
    }
    if (OpenDocumentCount() == 0) {
        NewDocumentWindow(); // stays "New": no untitled number is taken
        setOpenDocumentCount(OpenDocumentCount() + 1);
        Smartcolor();
    }
    if (auto* doc = qobject_cast<Form16*>(ActiveForm())) {
        doc->WebBrowser1->show();
        doc->WebBrowser1->load(QUrl::fromLocalFile(path));
        doc->Timer2->stop(); // a pending automatic refresh must not replace the page
    }
}

void MDIform1::mnuManualItem_Click()
{
    Documentation::ShowManual();
}

void MDIform1::mnuLessonItem_Click(int index)
{
    Documentation::ShowLesson(index + 1);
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

void RegisterPreviewCommands(MDIform1& w)
{
    w.onCommand("mnuManualItem", [&w] { w.mnuManualItem_Click(); });
    for (int i = 0; i < 6; ++i)
        w.onCommand(QStringLiteral("mnuLessonItem(%1)").arg(i),
                    [&w, i] { w.mnuLessonItem_Click(i); });
    w.onCommand("mnuW3CItem", [&w] { w.mnuW3CItem_Click(); });
}
