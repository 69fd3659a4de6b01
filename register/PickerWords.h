#pragma once
// The words the register's pickers leave in their results.

#include "platform/CString.h"

// What the status and the institution pickers leave after CANCEL, Escape or the close box.
inline constexpr const char* kPickerCanceled = "canceled";

// Whether the expense, income or customer picker ended without a pick.
inline bool IsNoPick(const CString& result) { return result == "CANCEL" || result == "noselection"; }
