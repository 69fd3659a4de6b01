#pragma once
// Filling the record dialogs' combos from the year's lists, and showing a stored text in them.

#include "platform/ComboBox.h"

#include <vector>

// Adds the names in order; the position among them of the first one equal to `wanted`, -1 when none
// is (the entry's index in a combo that does not sort).
int AddNames(CComboBox& combo, const std::vector<CString>& names, const CString& wanted = CString());
// Selects the entry equal to the stored text; a text the list does not hold is shown as stored,
// so that a save writes it back unchanged.
void ShowStoredText(CComboBox& combo, const CString& stored);
