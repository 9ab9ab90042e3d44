#pragma once
// A window whose native window is made anew while it is shown (this happens when the first
// web view appears in it) is mapped again by the window manager without its maximised or
// full-screen state. The keeper asks for that state again once the new window exists.
class QWidget;

void KeepWindowStateAcrossNativeChanges(QWidget* window);
