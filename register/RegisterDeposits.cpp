/*
 * Posts the two kinds of line that bring in or shift money: deposits and transfers between
 * accounts. PostDeposit leaves its result in m_amount, negative for money received, and for income
 * also adds it to the source's month in the document. PostTransfer writes the balances of its grid
 * row itself, each from the row below, so row r + 1 must already be filled.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"
#include "register/GridCell.h"

#include <cmath>

namespace {

bool IsNoAmount(const CString& text) { return text == "0" || IsBlank(text); }

} // namespace

void CRegisterEngine::PostDeposit(int r, CString category, BSTR expense, CString amountText)
{
    if (category == "Receivables") {
        // An unknown customer is reported, while an unknown income source further down is passed
        // over silently. Every early return leaves m_amount as it was.
        if (!m_customers.Find(BstrToAnsi(expense))) {
            MessageBox("", "deposit name not found on line " + DecimalText(r + 1) + " ...skipping", MB_OK);
            return;
        }
        if (!InstitutionExists(GridCell(r, g_colInstitution)) || IsNoAmount(amountText)) return;
        m_amount = -std::fabs(CStringToFloat(amountText));
        return;
    }

    const IXMLDOMNodePtr source = m_incomeSources.Find(BstrToAnsi(expense));
    if (!source || !InstitutionExists(GridCell(r, g_colInstitution)) || IsNoAmount(amountText)) return;
    // The source's child 6 holds the months from index 0, so March is child 2 there.
    const IXMLDOMNodePtr received = RequiredChild(RequiredChild(RequiredChild(source, 6), g_nMonth - 1), 1);
    // A deposit typed negative is still money received, as the balances take it.
    const double amount = std::fabs(CStringToFloat(amountText));
    // The deposit is added to what the month already holds: 100 received and a deposit of 250 give
    // 350, with m_amount at -250. The figure must be reset before the same lines are posted again,
    // or they count twice.
    m_recalcEdits.Write(received, AmountToText(CStringToFloat(BstrToAnsi(received->GetText())) + amount));
    m_amount = -amount;
}

void CRegisterEngine::PostTransfer(int r, double amount)
{
    const CString fromInstitution = GridCell(r, g_colInstitution);
    const CString fromAccount = GridCell(r, g_colAccount);
    const CString toInstitution = GridCell(r, g_colInfo);
    const CString toAccount = GridCell(r, g_colAccumulate);
    const bool sameAccount = fromInstitution == toInstitution && fromAccount == toAccount;
    // After the message the row is still filled: with from and to both false, every account is
    // carried.
    if (sameAccount) {
        AfxMessageBox("Your to and from account for a move or transfer are the same for line " + DecimalText(r + 1)
                          + " Correct and try again",
                      MB_OK);
    }
    // Money leaves the FROM account whatever sign the amount reaches here with.
    const double moved = std::fabs(amount);

    for (const BankRec& bank : m_banks) {
        for (const AccountRec& account : bank.accounts) {
            const bool from = !sameAccount && bank.name == fromInstitution && account.name == fromAccount;
            const bool to = !sameAccount && bank.name == toInstitution && account.name == toAccount;
            if (from || to) {
                // With 50 moved, a FROM balance of 500 becomes 450 and a TO balance of 200 becomes
                // 250.
                const double change = from ? -moved : moved;
                if (account.HasRegister())
                    GridCell(r, account.regCol) = AmountToText(CStringToFloat(GridCell(r + 1, account.regCol)) + change);
                if (account.HasBank())
                    GridCell(r, account.bankCol) = AmountToText(CStringToFloat(GridCell(r + 1, account.bankCol)) + change);
            } else {
                CarryAccount(r, account);
            }
            // A transfer changes register and bank balance by the same sum, so their difference
            // can be taken from the row below.
            if (account.HasPending() && account.HasRegister()) {
                GridCell(r, account.pendingCol) =
                    SubtractAmounts(GridCell(r + 1, account.regCol), GridCell(r + 1, account.bankCol));
            }
        }
    }
    CarryCards(r);
}
