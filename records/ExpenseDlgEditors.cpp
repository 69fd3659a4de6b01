// The expense dialog's editors of one expense: loading it, its combos, SAVE ABOVE CHANGES and
// the renaming of its register lines.

#include "records/ExpenseDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Institutions.h"
#include "core/XmlHelpers.h"
#include "core/TypedInput.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "records/ComboLists.h"

namespace {

// Loads one expense entry into the editors and writes the edited texts back. LoadExpense finds the
// entry and keeps it in m_pEntry, FillInstitutionCombos rebuilds the lists and works out which
// rows to select, and OnSaveAboveChanges later writes to that same entry. Checks and questions
// come before the first write, so a refusal or Cancel leaves the document unchanged. A rename also
// concerns the register, whose lines refer to the expense by name.
const char* const kRenameQuestion =
    "you are editing the name of the currently selected expense. If you change this expense name and have used "
    "this expense earlier in this year those entries will no longer function properly. Therefore, you may want to "
    "delete references to the current expense name. If not, you can change all references to the new name by "
    "selecting Yes. If you want to retain the current name in all references this year select No. If you want "
    "abandon these change select Cancel";

// The order fixes m_nTypeIndex: FillInstitutionCombos adds the kinds in this order and maps a text
// to 0, 1 or 2.
const char* const kKinds[] = {"accumulate", "recurring", "auto"};

} // namespace

// Needs m_strItemParent and m_strItem to name the category and the expense. If the lookup fails,
// m_pEntry is null, and OnSaveAboveChanges then does nothing.
void CExpenseDlg::LoadExpense()
{
    m_nMode = kModeEdit;
    ShowExpenseEditors(TRUE);
    m_monthList.ShowWindow(SW_SHOW);
    const CString category = m_strItemParent;
    const CString name = m_strItem;
    InitMonthList();
    m_pEntry = FindExpenseEntry(category, name);
    if (!m_pEntry) {
        MessageBox("", "expense not found on line ", MB_OK);
        return;
    }
    // This must come before the selections below, since it empties the combos and sets the three
    // index members.
    FillInstitutionCombos(CStringToBstr(category), CStringToBstr(ChildText(m_pEntry, 4)),
                          CStringToBstr(ChildText(m_pEntry, 2)), CStringToBstr(ChildText(m_pEntry, 1)));
    m_comboType.SetCurSel(m_nTypeIndex);
    m_staticCategory.SetWindowText(category);
    m_comboAccount.SetCurSel(m_nAccountIndex);
    if (m_nInstitutionIndex != kNoInstitution) m_comboInstitution.SetCurSel(m_nInstitutionIndex);
    m_editName.SetWindowText(name);
    m_editRepeat.SetWindowText(ChildText(m_pEntry, 6));
    m_editClosing.SetWindowText(ChildText(m_pEntry, 3));
    // Child 7 holds the month records. Record n goes to row n and its child k to column k, so the
    // fourth record fills row 3.
    const IXMLDOMNodePtr months = m_pEntry->GetChild(7);
    for (int month = 0; month < 12; ++month) {
        const IXMLDOMNodePtr record = months ? months->GetChild(month) : IXMLDOMNodePtr();
        for (int column = 0; column < 7; ++column) m_monthList.SetItemText(month, column, ChildText(record, column));
    }
}

// Fills the account list only for the institution that matches, a bank or the credit cards;
// otherwise it stays empty and both indexes keep their "none" values.
void CExpenseDlg::FillInstitutionCombos(BSTR, BSTR institution, BSTR account, BSTR kind)
{
    m_comboInstitution.ResetContent();
    m_comboAccount.ResetContent();
    m_comboType.ResetContent();
    m_nInstitutionIndex = kNoInstitution;
    m_nAccountIndex = kNoAccount;
    const CString wantedInstitution = BstrToAnsi(institution);
    const CString wantedAccount = BstrToAnsi(account);

    const int bank = AddNames(m_comboInstitution, BankNames(), wantedInstitution);
    if (bank >= 0) {
        m_nInstitutionIndex = bank;
        m_nAccountIndex = AddNames(m_comboAccount, BankAccountNames(wantedInstitution), wantedAccount);
    }
    // The cards entry is added for each expense, so that it can be chosen even when a bank is the
    // current institution.
    const int cards = m_comboInstitution.AddString(kCreditCardsInstitution);
    if (wantedInstitution == kCreditCardsInstitution) {
        m_nInstitutionIndex = cards;
        m_nAccountIndex = AddNames(m_comboAccount, CardNames(), wantedAccount);
    }

    for (const char* name : kKinds) m_comboType.AddString(name);
    const CString wantedKind = BstrToAnsi(kind);
    // A text that is neither "accumulate" nor "recurring" counts as "auto", index 2.
    m_nTypeIndex = wantedKind == kKinds[0] ? 0 : wantedKind == kKinds[1] ? 1 : 2;
}

// The old accounts are cleared first, so that an account of the previous institution cannot be
// saved with the new one.
void CExpenseDlg::OnSelchangeInstitution()
{
    CString institution;
    const int chosen = m_comboInstitution.GetCurSel();
    if (chosen != CB_ERR) m_comboInstitution.GetLBText(chosen, institution);
    m_comboAccount.ResetContent();
    AddNames(m_comboAccount, AccountsOf(institution));
}

void CExpenseDlg::OnSaveAboveChanges()
{
    if (!m_pEntry) return;
    const CString oldName = GetAttributeText(L"id", m_pEntry);
    const CString newName = m_editName.GetWindowText();
    const CString category = m_staticCategory.GetWindowText();
    if (!ConfirmExpenseEditors(newName)) return;
    if (newName != oldName) {
        const int answer = AfxMessageBox(kRenameQuestion, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        // Yes and No both rename the entry; only Yes carries the new name into the register.
        // Cancel, or closing the box, stops before anything is written.
        if (answer != IDYES && answer != IDNO) return;
        SetAttributeText(newName, L"id", m_pEntry);
        if (answer == IDYES) RenameRegisterExpense(category, oldName, newName);
    }
    WriteExpenseEditors(m_pEntry);
    SaveYearDocument();
    EndDialog(IDOK);
}

// A refused name ends the check, so the amount is not looked at and brings no second notice.
bool CExpenseDlg::ConfirmExpenseEditors(const CString& name)
{
    // An empty repeating amount is the expense's "no repeating amount", as "0" is.
    return ConfirmTypedName("NAME", name) && ConfirmTypedAmount("REPEATING AMOUNT", m_editRepeat.GetWindowText(), true);
}

// Child 0, the category, and child 7, the month records, are left alone; OnSaveNewExpense sets
// those itself.
void CExpenseDlg::WriteExpenseEditors(const IXMLDOMNodePtr& entry)
{
    SetChildText(entry, 1, m_comboType.GetWindowText());
    SetChildText(entry, 2, m_comboAccount.GetWindowText());
    SetChildText(entry, 3, m_editClosing.GetWindowText());
    SetChildText(entry, 4, m_comboInstitution.GetWindowText());
    SetChildText(entry, 5, "0");
    SetChildText(entry, 6, m_editRepeat.GetWindowText());
}
