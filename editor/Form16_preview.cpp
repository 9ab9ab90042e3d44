// Preview handlers of the document window with a preview pane.
#include "editor/Form16.h"

#include <QTimer>

void Form16::TabStrip1_Click(int) {}

void Form16::Timer1_Timer()
{
    Timer1->stop();
}

void Form16::Timer2_Timer()
{
    Timer2->stop();
}

void Form16::Check1_Click() {}
