// Labels of the banks tree edited in place: bank and account names, column titles and
// closing values, each written where the clicked item's path says.

#include "records/Bankdlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/TypedInput.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "platform/MessageBox.h"

// Compares the text alone, so month names and "lastyear" count as ordinary text; callers catch
// those by also testing for a "CLOSING VALUES" parent.
bool CBankdlg::IsFixedLabel(const CString& text)
{
    // "PENDING" names the kind of the column below it, which a rename would make unreadable.
    return text == "CHECK REGISTER" || text == "CLOSING VALUES" || text == "BANK BALANCE" || text == "COLUMN TITLE" ||
           text == "COLUMN NAME" || text == "PENDING";
}

// TRUE in pResult stops the edit. Index 0 of the path is the clicked item, and higher indexes lead
// up to its bank.
void CBankdlg::OnTvnBeginlabeleditTree(NMHDR*, LRESULT* pResult)
{
    *pResult = FALSE;
    // The tree shows "lastyear" but the element is named lastyearclosing, and EditClosingValue
    // finds the value by element name when the edit ends.
    if (m_strPath[1] == "lastyear") m_strPath[1] = "lastyearclosing";
    if (!m_hPath[0] || !m_hPath[1]) return;
    if (IsFixedLabel(m_strPath[0]) || m_strPath[1] == "CLOSING VALUES") {
        AfxMessageBox("you cannot edit this entry", MB_OK);
        *pResult = TRUE;
    }
}

// The depth of the clicked item decides what changes: no parent means a bank, no grandparent an
// account, and deeper items are told apart by the fixed labels above them. TRUE in pResult makes
// the tree keep the typed text, so it is set only once the document has taken the change.
void CBankdlg::OnTvnEndlabeleditTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = FALSE;
    if (!info->item.pszText || !m_hPath[0]) return;
    const CString typed = info->item.pszText;
    bool accepted = false;
    if (!m_hPath[1]) {
        accepted = RenameBank(typed);
    } else if (!m_hPath[2]) {
        accepted = RenameAccount(typed);
    } else if (m_strPath[1] == "COLUMN TITLE") {
        accepted = RetitleColumn(typed);
    } else if (m_strPath[2] == "CLOSING VALUES") {
        accepted = EditClosingValue(typed);
    }
    if (!accepted) return;
    // A further edit without a new click looks its record up by this text, so it has to be the new
    // one.
    m_strPath[0] = typed;
    SaveYearDocument();
    *pResult = TRUE;
}

bool CBankdlg::RenameBank(const CString& newName)
{
    // PropagateBankRename finds the referring records by the old name, after the bank itself
    // already has the new one.
    const CString oldName = m_strPath[0];
    IXMLDOMNodePtr bank = FindBank(oldName);
    if (!bank || !ConfirmTypedName("Bank", newName)) return false;
    if (AfxMessageBox("You are about to change the name of an existing bank/institution...\nyou need to aware that if "
                      "you have used that bank/imstitution name in an expense,income or receivable entry that those "
                      "references to the old  bank/institution  name will be updated to the new name\nSelecting yes will "
                      "automatically cause this to happen. If this is not your intention select NO to reject the change",
                      MB_YESNO) != IDYES)
        return false;
    SetAttributeText(newName, L"id", bank);
    PropagateBankRename(oldName, newName);
    return true;
}

bool CBankdlg::RenameAccount(const CString& newName)
{
    const CString oldName = m_strPath[0];
    const IXMLDOMNodePtr account = FindAccount(FindBank(m_strPath[1]), oldName);
    if (!account || !ConfirmTypedName("Account", newName)) return false;
    if (AfxMessageBox("You are about to change the name of an existing account...\nyou need to aware that if you have "
                      "used that account name in an expense,income or receivable entry that those references to the old "
                      "account name will be updated to the new name \nSelecting yes will automatically cause this to "
                      "happen. If this is not your intention select NO to reject this change",
                      MB_YESNO) != IDYES)
        return false;
    SetChildText(account, 0, newName);
    // The bank goes along because two banks may both have an account "Checking"; only records
    // naming this bank and the old account change.
    PropagateAccountRename(m_strPath[1], oldName, newName);
    return true;
}

// Changes only the title in child 0 of the register column. The key stays, so the account still
// finds its column.
bool CBankdlg::RetitleColumn(const CString& newTitle)
{
    const IXMLDOMNodePtr account = FindAccount(FindBank(m_strPath[4]), m_strPath[3]);
    if (!account) return false;
    const CString& kind = m_strPath[2];
    CString key;
    // The first two kinds keep their key in child 0, ahead of the closings; the pending element
    // holds nothing but its key.
    if (kind == "CHECK REGISTER") key = ChildText(RequiredChild(account, 1), 0);
    else if (kind == "BANK BALANCE") key = ChildText(RequiredChild(account, 2), 0);
    else if (kind == "PENDING") key = ChildText(account, 3);
    const IXMLDOMNodePtr column = key.IsEmpty() ? IXMLDOMNodePtr() : FindRegisterColumn(key);
    if (!column) return false;
    SetChildText(column, 0, newTitle);
    return true;
}

bool CBankdlg::EditClosingValue(const CString& newValue)
{
    // The path runs value, month, "CLOSING VALUES", kind, account, bank, which puts the account at
    // 4 and the bank at 5.
    const IXMLDOMNodePtr account = FindAccount(FindBank(m_strPath[5]), m_strPath[4]);
    const int kindChild = m_strPath[3] == "CHECK REGISTER" ? 1 : m_strPath[3] == "BANK BALANCE" ? 2 : 0;
    // A closing that reads as no number would stop every posting of its month.
    if (!account || kindChild == 0 || !ConfirmTypedAmount("CLOSING VALUES", newValue, false)) return false;
    const BSTR elementName = CStringToBstr(m_strPath[1]);
    for (IXMLDOMNodePtr value : RequiredChild(account, kindChild)->GetChildNodes()) {
        // The old text must match as well as the element name, so a value that no longer equals
        // the one in the path is left alone and the edit refused.
        if (value->GetNodeName() == elementName && BstrToAnsi(value->GetText()) == m_strPath[0]) {
            value->PutText(CStringToBstr(newValue));
            return true;
        }
    }
    return false;
}
