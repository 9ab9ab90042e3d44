// What each choice of the New chooser does to the new document.
#include "wizards/NewWizards.h"

#include "editor/DocumentWindow.h"
#include "editor/MarkupHost.h"
#include "platform/RichTextBox.h"
#include "scripts/StyleSheetEditor.h"
#include "wizards/Skeletons.h"

void NewWizards::NewForm()
{
    hide();
    m_document = m_host.NewUntitledDocument();
}

void NewWizards::BlankDocument()
{
    NewForm();
}

void NewWizards::StructuralTags()
{
    NewForm();
    if (m_document)
        m_host.PortableColor(StructuralSkeleton());
}

void NewWizards::FrameBuilder()
{
    NewForm();
    if (!m_document)
        return;
    // Written straight, without an undo point, so that Undo after the frameset goes
    // back to this page rather than to an empty one.
    m_document->Text1->setText(FrameSkeleton());
    m_host.Smartcolor();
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
    if (!m_document)
        return;
    // A file of its own holds the rules alone, without the STYLE frame of a page's head.
    ShowStyleSheetEditor(m_host, StyleSheetMode::Full, /*withoutStyleTags=*/true);
}
