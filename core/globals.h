/*
 * Declares the state that the program's parts pass to one another through globals. Each variable
 * is extern and has its one definition in globals.cpp, so a new variable or a changed type has to
 * be entered in both.
 */
#pragma once
// Program-wide state, shared by every part of the program on its one thread.

#include "platform/CString.h"
#include "platform/XmlDom.h"

#include <map>
#include <vector>

using GridRow = std::vector<CString>;

// A waiting save keeps its own pointer to its document, so assigning this one does not redirect
// that save.
extern IXMLDOMDocumentPtr g_pYearDoc;
extern IXMLDOMDocumentPtr g_pMasterDoc;

extern CString g_strRootFolder;
extern CString g_strDataFolder;
extern CString g_strDataFileName;
// SaveYearDocument takes this path together with g_pYearDoc, so both have to belong to the same
// year when a save is asked for.
extern CString g_strDataFilePath;

extern int g_nMonth;
extern CString g_strMonthName;
extern int g_nYear;
extern CString g_strYear;

extern CString g_strToday;
extern CString g_strTodayMonth;
extern CString g_strTodayYear;
extern CString g_strMonthNumber;

extern std::vector<CString> g_monthNames;
extern std::vector<GridRow> g_grid;

extern int g_colExpense;
extern int g_colAmount;
extern int g_colCheck;
extern int g_colCategory;
extern int g_colStatus;
extern int g_colDescription;
extern int g_colInstitution;
extern int g_colAccount;
extern int g_colInfo;
extern int g_colAccumulate;
extern int g_colTypeofentry;

extern int g_nCurRow;
extern int g_nCurCol;

extern CString g_strOperation;
extern CString g_strOperationType;

extern std::map<CString, int> g_monthMap;
