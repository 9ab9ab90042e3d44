// What each choice of the New chooser does to the new document.
#include "wizards/NewWizards.h"

#include "editor/DialogSupport.h"
#include "editor/DocumentWindow.h"
#include "editor/MarkupHost.h"
#include "platform/RichTextBox.h"
#include "scripts/StyleSheetEditor.h"
#include "wizards/FrameBuilder.h"
#include "wizards/HtmlApplicationWizard.h"
#include "wizards/QuickStartDialog.h"
#include "wizards/ResumeWizard.h"
#include "wizards/Skeletons.h"
#include "wizards/SlideShowWizard.h"
#include "wizards/TableOfContentsWizard.h"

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
    // The frameset goes in at the caret, on the first empty line.
    ShowDialog<FormWizard>(m_host);
}

void NewWizards::QuickstartWizard()
{
    NewForm();
    if (m_document)
        ShowDialog<Form7>(m_host);
}

void NewWizards::TableOfContents()
{
    NewForm();
    if (m_document)
        ShowDialog<TOC>(m_host);
}

void NewWizards::ResumeWizard()
{
    NewForm();
    if (m_document)
        ShowDialog<Resumer>(m_host);
}

void NewWizards::SlideShowWizard()
{
    NewForm();
    if (m_document)
        ShowDialog<Slideshow>(m_host);
}

void NewWizards::HtmlApplication()
{
    NewForm();
    if (m_document)
        ShowDialog<HTA>(m_host);
}

void NewWizards::ExternalStyleSheet()
{
    NewForm();
    if (!m_document)
        return;
    // A file of its own holds the rules alone, without the STYLE frame of a page's head.
    ShowStyleSheetEditor(m_host, StyleSheetMode::Full, /*withoutStyleTags=*/true);
}
