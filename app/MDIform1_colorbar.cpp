// The colour bar: put in its place in the frame, painted, and typing the chosen colour.
#include "app/MDIform1.h"

#include "app/ColorBar.h"
#include "platform/RichTextBox.h"

#include <QBoxLayout>

namespace {

ColorBar* colorBarOf(MDIform1& w)
{
    return qobject_cast<ColorBar*>(w.Picture14);
}

// Puts the colour bar in the place the frame keeps for it.
ColorBar* installColorBar(MDIform1& w)
{
    if (ColorBar* bar = colorBarOf(w))
        return bar;
    QWidget* old = w.Picture14;
    QWidget* holder = old ? old->parentWidget() : nullptr;
    auto* bar = new ColorBar(holder);
    if (holder && holder->layout()) {
        delete holder->layout()->replaceWidget(old, bar);
        bar->setVisible(!old->isHidden());
        delete old;
    }
    w.Picture14 = bar;
    QObject::connect(bar, &ColorBar::colorChosen, &w, &MDIform1::TypeColor);
    return bar;
}

} // namespace

void MDIform1::ColorBarSetup()
{
    installColorBar(*this)->paintSwatches();
}

void MDIform1::TypeColor(const QString& htmlHex)
{
    vb::RichTextBox* editor = ActiveEditor();
    if (!editor)
        return;
    // Straight into the editor: no undo point, no colouring pass.
    WriteSelection(htmlHex);
    editor->setFocus();
}


void RegisterColorBarCommands(MDIform1& w)
{
    installColorBar(w);
}
