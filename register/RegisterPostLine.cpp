/*
 * Works out the balances of one register row from the row below it, which holds the older state.
 * PostLine posts the amount to the account the line names and carries the other accounts up
 * unchanged, then does the same for the credit cards. Row r + 1 must therefore be finished before
 * row r is posted. Amounts are subtracted from account balances, so a positive amount is money
 * going out and a negative one raises the balance.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/globals.h"
#include "register/GridCell.h"

// Keeps the sign of register minus bank, whereas PostAccount writes the difference without it: 80
// against 100 gives -20 here and 20 there.
void CRegisterEngine::WriteSignedPending(int r, const AccountRec& account)
{
    if (account.HasPending() && account.HasRegister()) {
        GridCell(r, account.pendingCol) = SubtractAmounts(GridCell(r, account.regCol), GridCell(r, account.bankCol));
    }
}

// A check lowers the register balance when it is written and the bank balance when it is posted.
// With 100 in both, a check of 25 gives register 75, bank 100 and pending 25; its later "posted
// check" line carries the register and takes 25 from the bank. A "processing" line holds the bank
// balance, and "skip" moves neither.
void CRegisterEngine::PostAccount(int r, const AccountRec& account, double amount)
{
    const CString& status = GridCell(r, g_colStatus);
    const CString& type = GridCell(r, g_colTypeofentry);
    const bool skip = status == "skip";

    if (account.HasRegister()) {
        const CString below = GridCell(r + 1, account.regCol);
        if (type == "posted check") {
            GridCell(r, account.regCol) = below;
        } else {
            const double value = CStringToFloat(below);
            GridCell(r, account.regCol) = AmountToText(skip ? value : value - amount);
        }
    }
    if (account.HasBank()) {
        const CString below = GridCell(r + 1, account.bankCol);
        if (type == "check" || status == "processing") {
            GridCell(r, account.bankCol) = below;
        } else {
            const double value = CStringToFloat(below);
            GridCell(r, account.bankCol) = AmountToText(skip ? value : value - amount);
        }
    }
    if (account.HasPending() && account.HasRegister() && account.HasBank()) {
        CString pending = SubtractAmounts(GridCell(r, account.regCol), GridCell(r, account.bankCol));
        const double value = CStringToFloat(pending);
        if (value < 0) pending = AmountToText(-value);
        GridCell(r, account.pendingCol) = pending;
    }
}

// Card columns show what is owed: at 200, a charge of 30 gives 230, and a posted check of 50 for
// the card bill gives 150 less than 200 by that 50, so 150.
void CRegisterEngine::PostCards(int r, double amount)
{
    const CString& category = GridCell(r, g_colCategory);
    const bool cardBillByCheck = category == "Credit Cards" && GridCell(r, g_colTypeofentry) == "posted check";
    // A card bill paid by a cleared check names the card as its expense; a charge names it as its account.
    const CString& named = cardBillByCheck ? GridCell(r, g_colExpense) : GridCell(r, g_colAccount);
    for (const CardRec& card : m_cards) {
        if (!card.HasColumn()) continue;
        const CString& below = GridCell(r + 1, card.column);
        if (card.name != named) GridCell(r, card.column) = below;
        else GridCell(r, card.column) = AmountToText(CStringToFloat(below) + (cardBillByCheck ? -amount : amount));
    }
}

void CRegisterEngine::PostLine(int r, double amount)
{
    const CString institution = GridCell(r, g_colInstitution);
    const CString accountName = GridCell(r, g_colAccount);
    const CString category = GridCell(r, g_colCategory);

    for (const BankRec& bank : m_banks) {
        for (const AccountRec& account : bank.accounts) {
            if (bank.name == institution && account.name == accountName) {
                PostAccount(r, account, amount);
            } else {
                CarryAccount(r, account);
                WriteSignedPending(r, account);
            }
        }
    }

    if (institution == "creditcard" || institution == "creditcards" || category == "Credit Cards") {
        PostCards(r, amount);
        // A card charge moves no bank money.
        if (category != "Credit Cards") CarryAccounts(r);
    } else {
        CarryCards(r);
    }
}
