#pragma once
// Toolkit events as the window messages they stand for.

#include "WinMessages.h"

class QEvent;

// Fills `msg` for a key, mouse, wheel or focus event on `receiver`: the window is the widget
// the receiver's messages belong to (a viewport's go to its scroll area), the point is in that
// window's client coordinates. FALSE for every other event.
bool TranslateEvent(QWidget* receiver, QEvent* event, MSG& msg);
// The toolkit's key for a virtual key; 0 for a key the layer does not know.
int ToolkitKey(UINT virtualKey);
// The window whose messages a widget's events are.
QWidget* MessageWindowOf(QWidget* widget);
void SetMessageWindow(QWidget* source, QWidget* window);
