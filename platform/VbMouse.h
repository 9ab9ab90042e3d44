#pragma once
// Mouse buttons and shift keys as the event handlers receive them: button 1 left, 2 right,
// 4 middle (added up while several are held); shift 1 Shift, 2 Ctrl, 4 Alt.
#include <Qt>

inline int VbMouseButton(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

inline int VbShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}
