/*
 * Recalculates a month: it reads accounts and cards from the year document, puts their opening
 * values into the grid's bottom row and posts the lines upwards from there. Each row builds on the
 * one below it, so the order of the steps in RecalcMonth is fixed. Along the way the totals in the
 * expense and income records are built up again from zero. Those writes go through m_recalcEdits,
 * so a run that fails can take them back.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"
#include "register/GridCell.h"
#include "register/TransferWord.h"

#include <stdexcept>

namespace {

double NumberInChild(const IXMLDOMNodePtr& node, int k) { return CStringToFloat(ChildText(node, k)); }

} // namespace

// An account's children are its name, then its register, bank and pending columns. Child 0 of such
// a column is the list column's name, where "0" means that there is none, and the record keeps its
// default position. In the register and bank columns the month values follow, so child g_nMonth is
// the month's opening value, with January at 1.
void CRegisterEngine::BuildPostingRecords()
{
    m_banks.clear();
    const IXMLDOMNodePtr banks =
        g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id='banks']");
    for (const IXMLDOMNodePtr& bank : RequiredChild(banks, 0)->selectNodes(L"*")) {
        BankRec bankRec{GetAttributeText(L"id", bank), {}};
        for (const IXMLDOMNodePtr& account : bank->selectNodes(L"*")) {
            AccountRec rec;
            rec.name = ChildText(account, 0);
            const IXMLDOMNodePtr regColumn = RequiredChild(account, 1);
            rec.regColName = ChildText(regColumn, 0);
            if (rec.regColName != "0") rec.regCol = GetRegisterColumn(CStringToBstr(rec.regColName).c_str());
            rec.regValue = NumberInChild(regColumn, g_nMonth);
            const IXMLDOMNodePtr bankColumn = RequiredChild(account, 2);
            rec.bankColName = ChildText(bankColumn, 0);
            if (rec.bankColName != "0") rec.bankCol = GetRegisterColumn(CStringToBstr(rec.bankColName).c_str());
            rec.bankValue = NumberInChild(bankColumn, g_nMonth);
            rec.pendingColName = ChildText(RequiredChild(account, 3), 0);
            if (rec.pendingColName != "0") rec.pendingCol = GetRegisterColumn(CStringToBstr(rec.pendingColName).c_str());
            bankRec.accounts.push_back(rec);
        }
        m_banks.push_back(bankRec);
    }

    m_cards.clear();
    const IXMLDOMNodePtr cards =
        g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id='creditcards']");
    for (const IXMLDOMNodePtr& card : RequiredChild(cards, 0)->selectNodes(L"*")) {
        if (ChildText(card, 1) == "0") continue;
        CardRec rec;
        rec.name = GetAttributeText(L"id", card);
        // January's opening value is child 2 and the later months start at child 6: February is 2
        // + 4 = 6, December 12 + 4 = 16.
        rec.opening = NumberInChild(card, g_nMonth == 1 ? 2 : g_nMonth + 4);
        rec.column = GetRegisterColumn(CStringToBstr(rec.name).c_str());
        m_cards.push_back(rec);
    }
}

// Built on each run, since the document may have been edited or reloaded in between. m_expenses
// covers the names of all categories, so its lookup takes no category.
void CRegisterEngine::BuildNameIndexes()
{
    m_categories.Build(g_pYearDoc, L"//cofrin/catagories/category");
    m_expenses.Build(g_pYearDoc, L"//cofrin/catagories/category/names/name");
    m_incomeSources.Build(g_pYearDoc, L"//cofrin/income/name");
    m_customers.Build(g_pYearDoc, L"//cofrin/receivables/name");
}

// Accumulating records are summed line by line, so they have to start at zero. Lines of 20 and 30
// give 50; without the reset a second run would give 100. Other expense records keep their amount,
// because they are overwritten and not added to.
void CRegisterEngine::ResetMonthRecords()
{
    for (const IXMLDOMNodePtr& source : g_pYearDoc->selectNodes(L"//cofrin/income/name")) {
        m_recalcEdits.WriteChild(RequiredChild(RequiredChild(source, 6), g_nMonth - 1), 1, "0");
    }
    for (const IXMLDOMNodePtr& entry : g_pYearDoc->selectNodes(L"//cofrin/catagories/category/names/name")) {
        if (ChildText(entry, 1) != "accumulate") continue;
        m_recalcEdits.WriteChild(RequiredChild(RequiredChild(entry, 7), g_nMonth - 1), 1, "0");
    }
}

// Row n is the extra row made by LoadMonthGrid, so the grid must already be loaded with the
// month's n lines.
void CRegisterEngine::WriteOpeningRow(int n)
{
    for (const BankRec& bank : m_banks) {
        for (const AccountRec& account : bank.accounts) {
            if (account.HasRegister()) GridCell(n, account.regCol) = ShortAmountText(account.regValue);
            if (account.HasBank()) GridCell(n, account.bankCol) = ShortAmountText(account.bankValue);
        }
    }
    for (const CardRec& card : m_cards) {
        if (card.HasColumn()) GridCell(n, card.column) = ShortAmountText(card.opening);
    }
}

// Leaves the pending column to the caller: PostLine computes it anew, CarryAccounts copies it.
void CRegisterEngine::CarryAccount(int r, const AccountRec& account)
{
    if (account.HasRegister()) GridCell(r, account.regCol) = GridCell(r + 1, account.regCol);
    if (account.HasBank()) GridCell(r, account.bankCol) = GridCell(r + 1, account.bankCol);
}

void CRegisterEngine::CarryAccounts(int r)
{
    for (const BankRec& bank : m_banks) {
        for (const AccountRec& account : bank.accounts) {
            CarryAccount(r, account);
            if (account.HasPending()) GridCell(r, account.pendingCol) = GridCell(r + 1, account.pendingCol);
        }
    }
}

void CRegisterEngine::CarryCards(int r)
{
    for (const CardRec& card : m_cards) {
        if (card.HasColumn()) GridCell(r, card.column) = GridCell(r + 1, card.column);
    }
}

// Checks an expense line, sets m_amount and updates the expense's month record. False tells
// PostMonthLines to carry the balances over this line; true has it posted with m_amount.
bool CRegisterEngine::PrepareExpenseLine(int r, const CString& expense, const CString& category, const CString& amountText)
{
    if (IsBlank(expense)) return false;
    double tip = 0;
    // In this category the Info cell holds an extra amount, which counts further down for
    // accumulating expenses.
    if (category == "Resturants" && !IsBlank(GridCell(r, g_colInfo))) tip = CStringToFloat(GridCell(r, g_colInfo));

    if (!m_categories.Find(category)) {
        MessageBox("", "category for expense on line " + DecimalText(r + 1) + " not found...skipping", MB_OK);
        return false;
    }
    const IXMLDOMNodePtr entry = m_expenses.Find(expense);
    if (!entry) {
        MessageBox("", "Name of expense on line " + DecimalText(r + 1) + " not found ", MB_OK);
        return false;
    }
    const IXMLDOMNodePtr record = RequiredChild(RequiredChild(entry, 7), g_nMonth - 1);

    if (!InstitutionExists(GridCell(r, g_colInstitution))) {
        AfxMessageBox("Institution not found on line " + DecimalText(r + 1), MB_OK);
        // m_amount is still 0 at this point, so a line with an unknown institution is posted with
        // zero and changes no balance. Without an amount it is carried.
        return !IsBlank(amountText);
    }
    if (IsBlank(amountText)) return false;

    const CString kind = ChildText(entry, 1);
    const CString defaultInstitution = ChildText(entry, 4);
    const bool accumulates = kind == "accumulate" && defaultInstitution != "creditcards";

    m_amount = CStringToFloat(amountText);
    if (m_amount < 0) {
        // The sign is dropped because posting subtracts the amount: -40 is posted as 40, and the
        // grid cell shows it that way too.
        m_amount = -m_amount;
        GridCell(r, g_colAmount) = AmountToText(m_amount);
        // An accumulating record gets the positive amount added to its total further on.
        if (!accumulates) m_recalcEdits.WriteChild(record, 1, AmountToText(m_amount));
    }
    if (accumulates) {
        // With an amount of 40, a tip of 8 and a total so far of 100, m_amount becomes 48 and the
        // record 148. The balances are then posted with 48 as well.
        m_amount += tip;
        m_recalcEdits.WriteChild(record, 1, AmountToText(m_amount + NumberInChild(record, 1)));
    }
    // Here the record takes this line's amount in place of any total, so after several such lines
    // the topmost one, posted last, stands.
    if (defaultInstitution == "creditcards" || (category == "Credit Cards" && kind == "accumulate")) {
        m_recalcEdits.WriteChild(record, 1, AmountToText(m_amount));
    }
    return true;
}

void CRegisterEngine::PostMonthLines(int n)
{
    // Runs from the oldest line at the bottom to the newest at the top, because every row takes
    // its balances from row r + 1.
    for (int r = n - 1; r >= 0; --r) {
        // m_amount is a member that the helpers fill, so it is cleared to keep the previous line's
        // amount out of this one.
        m_amount = 0;
        const CString expense = GridCell(r, 4);
        const CString category = GridCell(r, g_colCategory);
        const CString type = GridCell(r, g_colTypeofentry);
        const CString amountText = GridCell(r, g_colAmount);

        if (category == "Income" || type == "deposit" || type == "receivable") {
            PostDeposit(r, category, CStringToBstr(expense), amountText);
        } else if (!PrepareExpenseLine(r, expense, category, amountText)) {
            CarryAccounts(r);
            CarryCards(r);
            continue;
        }

        if (IsBlank(amountText)) m_amount = 0;
        if (IsTransferWord(expense)) PostTransfer(r, m_amount);
        else PostLine(r, m_amount);
    }
}

// monthName and g_nMonth must mean the same month: the lines are found by name, the records and
// opening values by number. The grid must already be loaded for it. Errors are passed on to the
// caller after the undo, which restores the document's records but not the grid cells.
void CRegisterEngine::RecalcMonth(CString monthName)
{
    if (!g_pYearDoc) throw std::logic_error("no year document");
    m_recalcEdits.Clear();
    try {
        m_list.m_nHighlightRow = -1;
        BuildPostingRecords();
        BuildNameIndexes();
        ResetMonthRecords();
        const int n = static_cast<int>(GetMonthLines(monthName).length());
        g_strMonthNumber = DecimalText(g_nMonth);
        WriteOpeningRow(n);
        PostMonthLines(n);
        CloseMonthBalances();
    } catch (...) {
        // A run that stops half-way must not leave its resets for a later save to write out.
        m_recalcEdits.Undo();
        throw;
    }
    // From here on the edits are final, so they are forgotten before the save and no later undo
    // can reach them.
    m_recalcEdits.Clear();
    SaveYearDocument();
    m_list.SendMessage(WM_SETREDRAW, TRUE, 0);
}

// The stored position counts from 1 and the result from 0: 7 becomes 6, and 0 becomes -1. If no
// column matches, m_nOutstandingCol keeps its former value.
void CRegisterEngine::FindOutstandingCheckColumn()
{
    for (const IXMLDOMNodePtr& column : g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*")) {
        if (ChildText(column, 2) != "outstanding check") continue;
        // A position below 1 names no list column.
        const int position = WideToInt(CStringToBstr(ChildText(column, 3)));
        m_nOutstandingCol = position >= 1 ? position - 1 : -1;
    }
}
