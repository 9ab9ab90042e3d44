/*
 * Form26 is a document window whose editor fills the whole client area; each resize reruns
 * Form_Resize, which keeps the caret position across the new geometry.
 */
#include "editor/PlainDocumentWindow.h"

#include "editor/UndoMarker.h"
#include "platform/RichTextBox.h"

Form26::Form26(DocumentHost& host, QWidget* parent) : DocumentWindow(host, parent)
{
    setObjectName("Form26");
    setCaption("New");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    connectEditor();
    Form_Load();
}

void Form26::Form_Load()
{
    ResetRedo();
    applyEditorFont();
    Saver = true;
}

void Form26::Form_Resize()
{
    if (isMinimized())
        return;
    const int caret = Text1->SelStart();
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();
    const int ew = W - 190, eh = H - 450;
    // The editor fills the client area; the twips offsets above stand for the frame.
    Text1->setGeometry(0, 0, width(), height());
    // Example: an outer width of 3000 twips gives ew 2810 and a right margin of 2310; narrow or
    // short windows keep their margin.
    if (ew > 600 && eh > 0)
        Text1->setRightMargin(ew - 500);
    Text1->setSelStart(caret);
}

void Form26::resizeEvent(QResizeEvent* e)
{
    DocumentWindow::resizeEvent(e);
    Form_Resize();
}
