/*
 * Gates for typed text ahead of a write: true lets the caller go on, false comes after a box has
 * already told the user why not.
 */
#include "core/TypedInput.h"

#include "core/Conversions.h"
#include "platform/MessageBox.h"

bool ConfirmTypedAmount(const CString& field, const CString& text, bool emptyAllowed)
{
    if ((emptyAllowed && text.IsEmpty()) || IsTypedAmount(text)) return true;
    AfxMessageBox(field + ": \"" + text +
                      "\" is not an amount. Type one number below 10000000000000, such as 1250.50 or -3.5. Nothing "
                      "was changed.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool ConfirmTypedName(const CString& field, const CString& text)
{
    // Trim works on a copy, so the notice quotes the text as typed, blanks included.
    CString trimmed = text;
    if (!trimmed.Trim().IsEmpty()) return true;
    AfxMessageBox(field + ": \"" + text + "\" is no name. Type a name that is not only blanks. Nothing was changed.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}
