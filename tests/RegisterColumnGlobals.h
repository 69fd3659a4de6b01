#pragma once
// The register column globals set from the year document, as the main window sets them
// before it shows a month.

#include "core/globals.h"
#include "register/ListCtrlEx.h"

inline void SetRegisterColumnGlobals(CListCtrlEx& list)
{
    g_colExpense = list.GetRegisterColumn(L"Expense");
    g_colAmount = list.GetRegisterColumn(L"Amount");
    g_colCheck = list.GetRegisterColumn(L"Check");
    g_colCategory = list.GetRegisterColumn(L"Category");
    g_colStatus = list.GetRegisterColumn(L"Status");
    g_colDescription = list.GetRegisterColumn(L"Description");
    g_colInstitution = list.GetRegisterColumn(L"Institution");
    g_colAccount = list.GetRegisterColumn(L"Account");
    g_colInfo = list.GetRegisterColumn(L"Info");
    g_colAccumulate = list.GetRegisterColumn(L"Accumulate");
    g_colTypeofentry = list.GetRegisterColumn(L"Typeofentry");
}
