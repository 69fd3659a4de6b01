#pragma once
// The banks, their accounts and the credit cards of the year's data file, in file order, as
// the pickers of institutions and accounts list them.

#include "platform/CString.h"

#include <vector>

// The name of every bank.
std::vector<CString> BankNames();
// The accounts of the bank (the first institution of that name); none when there is none.
std::vector<CString> BankAccountNames(const CString& bank);
// The name of every credit card.
std::vector<CString> CardNames();

// The institution entry that stands for all the cards.
inline constexpr const char* kCreditCardsInstitution = "creditcards";
// What an account list offers for an institution entry: the cards for "creditcards", else the
// bank's accounts.
std::vector<CString> AccountsOf(const CString& institution);
