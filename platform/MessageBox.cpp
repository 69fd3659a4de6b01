/*
 * Shows message boxes through the user seam and derives a box's icon and default answer from the
 * masked bits of its type.
 */
#include "MessageBox.h"

#include "MessageQueue.h"
#include "Seam.h"

UINT EffectiveIcon(UINT type)
{
    const UINT icon = type & MB_ICONMASK;
    if (icon != 0) return icon;
    const UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
}

int DefaultButton(UINT type)
{
    const UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

int AfxMessageBox(const CString& text, UINT type) { return MessageBox(text, kApplicationName, type); }

int MessageBox(const CString& text, const CString& caption, UINT type)
{
    // Has to exist before the box opens, so that messages posted earlier wait until it is
    // answered.
    ModalRun run;
    return Seam().ShowMessageBox(text, caption, type);
}
