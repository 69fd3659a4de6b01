#include "register/AmountCheck.h"

#include "core/Conversions.h"
#include "platform/MessageBox.h"

#include <exception>

namespace {

// Read as the month's recalculation reads an amount.
bool BeginsWithNumber(const CString& text)
{
    try {
        CStringToFloat(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool ConfirmAmountText(const CString& text)
{
    if (text.IsEmpty() || BeginsWithNumber(text)) return true;
    AfxMessageBox("The amount \"" + text + "\" does not begin with a number. The amount was not changed.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}
