#include "records/ComboLists.h"

int AddNames(CComboBox& combo, const std::vector<CString>& names, const CString& wanted)
{
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        combo.AddString(names[i]);
        if (found < 0 && names[i] == wanted) found = static_cast<int>(i);
    }
    return found;
}

void ShowStoredText(CComboBox& combo, const CString& stored)
{
    // The combo's own searches ignore case; only the very text may be taken for the stored one.
    for (int index = 0; index < combo.GetCount(); ++index) {
        CString entry;
        combo.GetLBText(index, entry);
        if (entry == stored) {
            combo.SetCurSel(index);
            return;
        }
    }
    combo.SetCurSel(-1);
    combo.SetWindowText(stored);
}
