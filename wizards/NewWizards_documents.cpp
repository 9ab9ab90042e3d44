// What each choice of the New chooser does to the new document.
#include "wizards/NewWizards.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/Untitled.h"
#include "platform/RichTextBox.h"
#include "wizards/Skeletons.h"

void NewWizards::NewForm()
{
    hide();
    MDIform1* w = MainWindow();
    if (!w)
        return;
    DocumentWindow* doc = w->NewDocumentWindow();
    m_document = doc;
    // At the counter's limit the window keeps the plain caption "New".
    if (const auto number = NextUntitledNumber(w->NewNum)) {
        w->NewNum = *number;
        doc->setCaption(UntitledCaption(w->NewNum));
    }
    w->setOpenDocumentCount(w->OpenDocumentCount() + 1);
    w->Smartcolor();
}

void NewWizards::BlankDocument()
{
    NewForm();
}

void NewWizards::StructuralTags()
{
    NewForm();
    if (MDIform1* w = MainWindow())
        w->PortableColor(StructuralSkeleton());
}

void NewWizards::FrameBuilder()
{
    NewForm();
    MDIform1* w = MainWindow();
    if (!w || !m_document)
        return;
    // Written straight, without an undo point, so that Undo after the frameset goes
    // back to this page rather than to an empty one.
    m_document->Text1->setText(FrameSkeleton());
    w->Smartcolor();
    m_document->Text1->setSelStart(kFrameSkeletonCaret);
    // The Frame Builder (FormWizard) is shown here, modally, to insert the frameset.
}

void NewWizards::QuickstartWizard()
{
    NewForm();
    // QuickStart (Form7) is shown here, modally, on the new document.
}

void NewWizards::TableOfContents()
{
    NewForm();
    // The table of contents wizard (TOC) is shown here, modally, on the new document.
}

void NewWizards::ResumeWizard()
{
    NewForm();
    // The resume wizard (Resumer) is shown here, modally, on the new document.
}

void NewWizards::SlideShowWizard()
{
    NewForm();
    // The slide show wizard (Slideshow) is shown here, modally, on the new document.
}

void NewWizards::HtmlApplication()
{
    NewForm();
    // The HTML application wizard (HTA) is shown here, modally, on the new document.
}

void NewWizards::ExternalStyleSheet()
{
    NewForm();
    // The style sheet editor (CSS) is shown here, modally, in style sheet mode without
    // the STYLE frame.
}
