#pragma once
// What the month recalculation knows of each bank account and credit card: the register
// columns it posts into and its balance at the start of the month. Column 0 means none.

#include "platform/CString.h"

#include <vector>

struct AccountRec {
    CString name;
    CString regColName;
    double regValue = 0;
    int regCol = 0;
    CString bankColName;
    double bankValue = 0;
    int bankCol = 0;
    CString pendingColName;
    int pendingCol = 0;

    bool HasRegister() const { return regCol != 0; }
    bool HasBank() const { return bankCol != 0; }
    bool HasPending() const { return pendingCol != 0; }
};

struct BankRec {
    CString name;
    std::vector<AccountRec> accounts;
};

struct CardRec {
    CString name;
    double opening = 0;
    int column = 0;

    bool HasColumn() const { return column != 0; }
};
