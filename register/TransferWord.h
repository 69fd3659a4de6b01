#pragma once
// The income-list words that make a deposit line a transfer between two accounts.

#include "platform/CString.h"

inline bool IsTransferWord(const CString& name) { return name == "transfer" || name == "move" || name == "Transfer"; }
