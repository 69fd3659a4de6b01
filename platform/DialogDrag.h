#pragma once
// Moving a dialog with the mouse by its client area, as a dialog whose client area answers the
// hit test as its caption is moved.

#include "Resources.h"

class QWidget;

// From then on a drag with the left button where `area` says moves the dialog; once it moves,
// the control under the press sees no more of the drag (no click).
void EnableDialogDrag(QWidget* dialog, DialogDrag area);
