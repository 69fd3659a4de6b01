/*
 * Checks a typed amount with BeginsWithNumber and tells the user when it is refused.
 */
#include "register/AmountCheck.h"

#include "core/Conversions.h"
#include "platform/MessageBox.h"

bool ConfirmAmountText(const CString& text)
{
    // An empty text passes without a notice, so an amount can be cleared.
    if (text.IsEmpty() || BeginsWithNumber(text)) return true;
    AfxMessageBox("The amount \"" + text + "\" does not begin with a number. The amount was not changed.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}
