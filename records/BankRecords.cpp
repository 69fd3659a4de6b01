// The records behind the banks dialog: new banks and accounts with their register columns,
// their deletion with those columns, and a bank's or an account's new name carried into every
// record that names it.

#include "records/Bankdlg.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

#include <vector>

namespace {

// A register-column element of an account: its key, then last year's closing and the twelve
// month-end closings, all "0".
IXMLDOMNodePtr NewColumnElement(const BSTR& name)
{
    IXMLDOMNodePtr column = g_pYearDoc->createElement(name);
    column->appendChild(g_pYearDoc->createTextNode(L"0"));
    AppendTextElement(column, L"lastyearclosing", "0");
    for (int month = 1; month <= 12; ++month) AppendTextElement(column, CStringToBstr(MonthAbbrev(month)), "0");
    return column;
}

IXMLDOMNodePtr NewAccountElement()
{
    IXMLDOMNodePtr account = g_pYearDoc->createElement(L"account");
    account->appendChild(g_pYearDoc->createTextNode(L"0"));
    account->appendChild(NewColumnElement(L"regcolumn"));
    account->appendChild(NewColumnElement(L"bankcolumn"));
    AppendTextElement(account, L"outstanding", "0");
    return account;
}

// Gives a column element of an account its key and one balance, and makes its register column.
void AddAccountColumn(const IXMLDOMNodePtr& column, const CString& key, int balanceChild, const CString& balance)
{
    SetChildText(column, 0, key);
    SetChildText(column, balanceChild, balance);
    InsertRegisterColumn(key, key, 11);
}

// Fills a new account from the fields; the starting balance goes into child `balanceChild` of
// its check-register and bank-balance elements.
void FillAccount(const IXMLDOMNodePtr& account, const CBankdlg::EntryFields& fields, int balanceChild)
{
    SetChildText(account, 0, fields.accountName);
    if (fields.addRegisterColumn)
        AddAccountColumn(RequiredChild(account, 1), fields.registerColumnName, balanceChild, fields.startingBalance);
    AddAccountColumn(RequiredChild(account, 2), fields.bankColumnName, balanceChild, fields.startingBalance);
    if (fields.addPendingColumn) {
        SetChildText(account, 3, fields.pendingColumnName);
        InsertRegisterColumn(fields.pendingColumnName, fields.pendingColumnName, 11);
    }
}

// Records that name a bank and one of its accounts, with the children that hold the two names.
struct NamingRecords {
    IXMLDOMNodeList records;
    int bankChild;
    int accountChild;
};

std::vector<NamingRecords> RecordsNamingAccounts()
{
    std::vector<NamingRecords> all{{g_pYearDoc->selectNodes(L"//cofrin/catagories/category/names/name"), 4, 2}};
    for (int month = 1; month <= 12; ++month) {
        all.push_back({g_pYearDoc->selectNodes(L"//cofrin/register/month[@month=$month]/*",
                                               {{"month", CStringToBstr(MonthName(month))}}),
                       LineChild::kInstitution, LineChild::kAccount});
    }
    all.push_back({g_pYearDoc->selectNodes(L"//cofrin/receivables/name"), 1, 2});
    all.push_back({g_pYearDoc->selectNodes(L"//cofrin/income/name"), 0, 1});
    return all;
}

} // namespace

IXMLDOMNodePtr CBankdlg::BankNames()
{
    return RequiredChild(g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id='banks']"), 0);
}

IXMLDOMNodePtr CBankdlg::FindBank(const CString& name)
{
    for (const IXMLDOMNodePtr& bank : BankNames()->GetChildNodes()) {
        if (GetAttributeText(L"id", bank) == name) return bank;
    }
    return nullptr;
}

IXMLDOMNodePtr CBankdlg::FindAccount(const IXMLDOMNodePtr& bank, const CString& name)
{
    if (!bank) return nullptr;
    for (const IXMLDOMNodePtr& account : bank->GetChildNodes()) {
        if (ChildText(account, 0) == name) return account;
    }
    return nullptr;
}

IXMLDOMNodePtr CBankdlg::AppendNewBank()
{
    IXMLDOMNodePtr bank = g_pYearDoc->createElement(L"name");
    bank->SetAttribute(L"id", L"");
    bank->appendChild(NewAccountElement());
    IXMLDOMNodePtr names = BankNames();
    names->appendChild(bank);
    return names;
}

void CBankdlg::FillNewBank(const IXMLDOMNodePtr& bank, const EntryFields& fields)
{
    SetAttributeText(fields.bankName, L"id", bank);
    const IXMLDOMNodePtr account = RequiredChild(bank, 0);
    // Child m of a column element is the opening of month m: the new bank starts in the month shown.
    FillAccount(account, fields, g_nMonth);
}

void CBankdlg::ApplyNewAccount(IXMLDOMNodePtr bank, const EntryFields& fields)
{
    const IXMLDOMNodePtr account = bank->appendChild(NewAccountElement());
    FillAccount(account, fields, 1);
}

void CBankdlg::DeleteAccount(CString bank, CString account)
{
    if (AfxMessageBox("you have selected to delete an account. If you have used this account for to post an expense in "
                      "your cofrin, the expense will no longer have an account to credit or debit. Do you want to "
                      "continue to delete this account",
                      MB_YESNO) != IDYES) {
        AfxMessageBox("You chosen to not delete the selected bank account. You may want to edit and alter the accounts "
                      "name. If that is the case after you exit from here select account edit from the cofrin menu",
                      MB_OK);
        return;
    }
    IXMLDOMNodePtr bankElement = FindBank(bank);
    const IXMLDOMNodePtr found = FindAccount(bankElement, account);
    if (!found) return;
    DeleteAccountColumns(found);
    bankElement->removeChild(found);
    SaveYearDocument();
    m_tree.DeleteItem(m_hPath[0]);
    ClearClickedPath();
}

void CBankdlg::DeleteBank(CString bank)
{
    IXMLDOMNodePtr found = FindBank(bank);
    if (!found) return;
    if (AfxMessageBox("you have selected to delete a bank. Be aware that if you have used this bank for to post an "
                      "expense in your cofrin, the expense will no longer have a bank to credit or debit. Do you want "
                      "to continue to delete this bank",
                      MB_YESNO) != IDYES)
        return;
    for (const IXMLDOMNodePtr& account : found->GetChildNodes()) {
        DeleteAccountColumns(account);
        found->removeChild(account);
    }
    found->GetParentNode()->removeChild(found);
    if (m_pAccountBank == found) m_pAccountBank = nullptr;
    SaveYearDocument();
    m_tree.DeleteItem(m_hPath[0]);
    ClearClickedPath();
}

void CBankdlg::DeleteAccountColumns(const IXMLDOMNodePtr& account)
{
    const CString keys[] = {ChildText(RequiredChild(account, 1), 0), ChildText(RequiredChild(account, 2), 0),
                            ChildText(account, 3)};
    for (const CString& key : keys) {
        if (key != "0") DeleteRegisterColumn(key);
    }
}

void CBankdlg::PropagateBankRename(CString oldName, CString newName)
{
    // Nothing names a bank that has no name: blank institutions are not its references.
    if (oldName.IsEmpty()) return;
    for (const NamingRecords& group : RecordsNamingAccounts()) {
        for (const IXMLDOMNodePtr& record : group.records) {
            if (ChildText(record, group.bankChild) == oldName) SetChildText(record, group.bankChild, newName);
        }
    }
}

void CBankdlg::PropagateAccountRename(CString bank, CString oldName, CString newName)
{
    if (bank.IsEmpty() || oldName.IsEmpty()) return;
    for (const NamingRecords& group : RecordsNamingAccounts()) {
        for (const IXMLDOMNodePtr& record : group.records) {
            if (ChildText(record, group.bankChild) == bank && ChildText(record, group.accountChild) == oldName)
                SetChildText(record, group.accountChild, newName);
        }
    }
}
