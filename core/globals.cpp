/*
 * Defines the shared state: document pointers start null, texts and containers empty, numbers at
 * zero. Static initializers in other source files cannot count on these objects being constructed
 * yet, because the order between source files is not fixed.
 */
#include "globals.h"

IXMLDOMDocumentPtr g_pYearDoc;
IXMLDOMDocumentPtr g_pMasterDoc;

CString g_strRootFolder;
CString g_strDataFolder;
CString g_strDataFileName;
CString g_strDataFilePath;

int g_nMonth = 0;
CString g_strMonthName;
int g_nYear = 0;
CString g_strYear;

CString g_strToday;
CString g_strTodayMonth;
CString g_strTodayYear;
CString g_strMonthNumber;

std::vector<CString> g_monthNames;
std::vector<GridRow> g_grid;

int g_colExpense = 0;
int g_colAmount = 0;
int g_colCheck = 0;
int g_colCategory = 0;
int g_colStatus = 0;
int g_colDescription = 0;
int g_colInstitution = 0;
int g_colAccount = 0;
int g_colInfo = 0;
int g_colAccumulate = 0;
int g_colTypeofentry = 0;

int g_nCurRow = 0;
int g_nCurCol = 0;

CString g_strOperation;
CString g_strOperationType;

std::map<CString, int> g_monthMap;
