#pragma once
// Amounts and names as the user types them into a register cell or a dialog field: a text that
// later readers cannot take is refused with a notice naming the field and the text, before a write.

#include "platform/CString.h"

// Whether a typed amount may be written: one number (IsTypedAmount), or empty where the field
// gives an empty text its own meaning.
bool ConfirmTypedAmount(const CString& field, const CString& text, bool emptyAllowed);

// Whether a typed name may be written: neither empty nor only blanks.
bool ConfirmTypedName(const CString& field, const CString& text);
