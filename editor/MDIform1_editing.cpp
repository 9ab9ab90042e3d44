// The insertion routine, colouring and the editing commands of the main window.
#include "app/MDIform1.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"

void MDIform1::PortableColor(const QString& text)
{
    setEnabled(true);
    if (DocumentWindow* doc = ActiveForm())
        doc->Text1->setSelText(text);
}

void MDIform1::Addstuff(const QString& openTag, const QString& closeTag)
{
    if (DocumentWindow* doc = ActiveForm())
        PortableColor(openTag + doc->Text1->SelText() + closeTag);
}

void MDIform1::Smartcolor()
{
    TextStart = 0;
    TextLength = 0;
}

void MDIform1::ChangeCase(bool) {}

void RegisterEditingCommands(MDIform1&) {}
