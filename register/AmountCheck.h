#pragma once
// Amounts the user types for a register line: a text the month's posting cannot read would
// stop every later posting of the month, so it is refused with a notice.

#include "platform/CString.h"

// True for an empty text or one that begins with a number; otherwise shows the notice and
// returns false.
bool ConfirmAmountText(const CString& text);
