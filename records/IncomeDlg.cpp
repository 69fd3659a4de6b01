/*
 * Fills the income dialog from the year document and answers clicks in its two lists. OnInitDialog
 * forgets the rows of the last opening, then FillIncomeLists builds columns and combos and loads
 * the table, where row i goes with entry i of m_incomeCells. A click on a source row sets
 * m_nIncomeRow and m_pIncomeNode and fills the editors and the month list; a click on a month then
 * sets m_nMonthRow and opens the month editors. The handlers that write to the document depend on
 * these members, so a source must be clicked before a month, and a month before an amount can be
 * applied.
 */
#include "records/IncomeDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Institutions.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "records/ComboLists.h"
#include "records/IncomeRecords.h"

namespace {

constexpr int kMonths = 12;
// The table's TOTAL column, after NAME and the twelve months.
constexpr int kTotalColumn = 14;

// These words are stored in the source as text, and OnSaveEditValues compares them literally: a
// changed spelling here would stop the month dates from being computed.
constexpr const char* kTypes[] = {"", "auto day", "auto date"};
constexpr const char* kStatuses[] = {"", "posted", "notpaid", "no entry", "cleared", "processing", "pending"};

} // namespace

// Connects controls and menu commands to the handlers; one left out here would still compile but
// never be called. The handlers that change the document are in records/IncomeDlgChanges.cpp.
BEGIN_MESSAGE_MAP(CIncomedlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_INCOME_TABLE, &CIncomedlg::OnClickIncomeTable)
    ON_NOTIFY(NM_CLICK, IDC_INCOME_MONTH_LIST, &CIncomedlg::OnClickMonthList)
    ON_BN_CLICKED(IDC_INCOME_APPLY, &CIncomedlg::OnApply)
    ON_BN_CLICKED(IDC_INCOME_APPLY_ALL, &CIncomedlg::OnApplyToAllMonths)
    ON_BN_CLICKED(IDC_INCOME_SAVE_EDIT, &CIncomedlg::OnSaveEditValues)
    ON_BN_CLICKED(IDC_INCOME_SAVE_NEW, &CIncomedlg::OnSaveNewIncome)
    ON_COMMAND(ID_RECORD_ADD_NEW, &CIncomedlg::OnAddNew)
    ON_COMMAND(ID_RECORD_DELETE, &CIncomedlg::OnDelete)
    ON_CBN_SELCHANGE(IDC_INCOME_INSTITUTION, &CIncomedlg::OnSelchangeInstitution)
    ON_CBN_SELCHANGE(IDC_INCOME_DAY_DATE, &CIncomedlg::OnSelchangeDayDate)
END_MESSAGE_MAP()

CIncomedlg::CIncomedlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CIncomedlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INCOME_TABLE, m_incomeTable);
    DDX_Control(pDX, IDC_INCOME_NAME, m_name);
    DDX_Control(pDX, IDC_INCOME_INSTITUTION, m_institution);
    DDX_Control(pDX, IDC_INCOME_ACCOUNT, m_account);
    DDX_Control(pDX, IDC_INCOME_TYPE, m_type);
    DDX_Control(pDX, IDC_INCOME_REPEATING, m_repeatingIncome);
    DDX_Control(pDX, IDC_INCOME_DAY_DATE, m_dayDate);
    DDX_Control(pDX, IDC_INCOME_DAY_NUMBER, m_dayNumber);
    DDX_Control(pDX, IDC_INCOME_SAVE_EDIT, m_saveEditValues);
    DDX_Control(pDX, IDC_INCOME_SAVE_NEW, m_saveNewIncome);
    DDX_Control(pDX, IDC_INCOME_MONTH_LIST, m_monthList);
    DDX_Control(pDX, IDC_INCOME_MONTH_AMOUNT, m_monthAmount);
    DDX_Control(pDX, IDC_INCOME_MONTH_DATE, m_monthDate);
    DDX_Control(pDX, IDC_INCOME_MONTH_STATUS, m_monthStatus);
}

BOOL CIncomedlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the control members to their windows, so it
    // must come before the lists are filled.
    CDialogEx::OnInitDialog();
    // The rows and the source of an earlier opening may name other sources by now.
    m_nIncomeRow = kNoRow;
    m_nMonthRow = kNoRow;
    m_pIncomeNode = nullptr;
    FillIncomeLists();
    if (CHeaderCtrl* header = m_incomeTable.GetHeaderCtrl()) m_header.SubclassWindow(header->GetSafeHwnd());
    m_saveNewIncome.ShowWindow(SW_HIDE);
    return TRUE;
}

void CIncomedlg::FillIncomeLists()
{
    m_incomeTable.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_UNDERLINECOLD);
    m_incomeTable.DeleteAllItems();
    m_incomeTable.InsertColumn(0, "", LVCFMT_LEFT, 5);
    m_incomeTable.InsertColumn(1, "NAME", LVCFMT_LEFT, 100);
    // Column 0 is a narrow blank and column 1 the name, so month m counted from 1 sits in column m
    // + 1: January in 2, December in 13, just before TOTAL.
    for (int m = 1; m <= kMonths; ++m) m_incomeTable.InsertColumn(m + 1, MonthName(m), LVCFMT_LEFT, 75);
    m_incomeTable.InsertColumn(kTotalColumn, "TOTAL", LVCFMT_LEFT, 75);

    m_monthList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_monthList.InsertColumn(0, "", LVCFMT_LEFT, 5);
    m_monthList.InsertColumn(1, "MONTH", LVCFMT_LEFT, 100);
    m_monthList.InsertColumn(2, "AMOUNT", LVCFMT_LEFT, 75);
    m_monthList.InsertColumn(3, "STATUS", LVCFMT_LEFT, 75);
    m_monthList.InsertColumn(4, "DATE", LVCFMT_LEFT, 75);
    // Makes thirteen rows: 0 to 11 for the months and a blank one at the end. SetItemText later
    // fills these rows, so they must exist first.
    for (int row = 0; row <= kMonths; ++row) m_monthList.InsertItem(row, " ");

    for (const char* type : kTypes) m_type.AddString(type);
    for (const char* status : kStatuses) m_monthStatus.AddString(status);
    m_dayDate.ResetContent();
    m_dayDate.AddString("");
    // Day 0 of September is 31 August: seven days in calendar order from there.
    for (int day = 0; day < 7; ++day) m_dayDate.AddString(DayOfWeekName(day, 9, g_nYear));

    // Keeps the weekday of the first of each month for the data year. OnSaveEditValues reads it to
    // work out the dates of an "auto day" schedule.
    for (int m = 1; m <= kMonths; ++m) g_monthMap[MonthName(m)] = DayOfWeekNumber(1, m, g_nYear);

    FillIncomeTable();
    FillBankLists();
}

// Loads one row per source, adding up each row and each month column on the way, then writes the
// column sums into row n, just below the sources.
void CIncomedlg::FillIncomeTable()
{
    const IXMLDOMNodeList sources = g_pYearDoc->selectNodes(L"//cofrin/income/name");
    const int n = static_cast<int>(sources.length());
    for (int i = 0; i < n; ++i) m_incomeTable.InsertItem(i, " ");
    // Of these three rows the first becomes the TOTAL row and the other two stay blank.
    for (int i = 0; i < 3; ++i) m_incomeTable.InsertItem(n, " ");

    // Every source shares the month labels; the first one gives them.
    if (n > 0) {
        const IXMLDOMNodePtr months = sources.item(0)->GetChild(6);
        for (int m = 0; m < kMonths; ++m) m_monthList.SetItemText(m, 1, ChildText(months ? months->GetChild(m) : nullptr, 0));
    }

    std::array<double, kMonths> monthTotals{};
    // One entry per source and none for the rows below, so the size of this vector is the test for
    // whether a clicked row holds a source.
    m_incomeCells.assign(static_cast<size_t>(n), {});
    for (int i = 0; i < n; ++i) {
        const IXMLDOMNodePtr source = sources.item(i);
        std::array<BSTR, 7>& cells = m_incomeCells[static_cast<size_t>(i)];
        cells[0] = source->GetAttribute(L"id");
        // Child k lands in cell k + 1, because cell 0 holds the id: institution, account, type,
        // day or date, day number and repeating amount are cells 1 to 6.
        for (int k = 0; k < 6; ++k) cells[static_cast<size_t>(k) + 1] = CStringToBstr(ChildText(source, k));
        m_incomeTable.SetItemText(i, 1, BstrToAnsi(cells[0]));

        double sourceTotal = 0;
        const IXMLDOMNodePtr months = source->GetChild(6);
        for (int m = 0; m < kMonths; ++m) {
            const CString amount = ChildText(months ? months->GetChild(m) : nullptr, 1);
            m_incomeTable.SetItemText(i, m + 2, amount);
            // Text that is no number still shows in its cell but adds 0 to both sums.
            const double value = AmountOrZero(amount);
            monthTotals[static_cast<size_t>(m)] += value;
            sourceTotal += value;
        }
        m_incomeTable.SetItemText(i, kTotalColumn, AmountToText(sourceTotal));
    }
    m_incomeTable.SetItemText(n, 1, "TOTAL");
    for (int m = 0; m < kMonths; ++m) m_incomeTable.SetItemText(n, m + 2, AmountToText(monthTotals[static_cast<size_t>(m)]));
}

void CIncomedlg::FillBankLists()
{
    m_institution.ResetContent();
    m_account.ResetContent();
    m_institution.AddString("");
    for (const CString& bank : BankNames()) {
        m_institution.AddString(bank);
        // While no institution is chosen the accounts of all banks are offered together, with a
        // blank entry ahead of each bank's group.
        m_account.AddString("");
        AddNames(m_account, BankAccountNames(bank));
    }
}

void CIncomedlg::FillAccounts(const CString& bank)
{
    m_account.ResetContent();
    AddNames(m_account, BankAccountNames(bank));
}

void CIncomedlg::ShowMonthEditors(int nCmdShow)
{
    ShowDlgItems(*this,
                 {IDC_INCOME_AMOUNT_LABEL, IDC_INCOME_MONTH_AMOUNT, IDC_INCOME_DATE_LABEL, IDC_INCOME_MONTH_DATE,
                  IDC_INCOME_STATUS_LABEL, IDC_INCOME_MONTH_STATUS, IDC_INCOME_APPLY_ALL, IDC_INCOME_APPLY,
                  IDC_INCOME_CANCEL_EDIT},
                 nCmdShow);
}

IXMLDOMNodePtr CIncomedlg::ClickedSource() const
{
    if (m_nIncomeRow < 0 || m_nIncomeRow >= static_cast<int>(m_incomeCells.size())) return nullptr;
    // Looks the source up by the id read when the table was filled, not by the name field, so
    // typing a new name does not lose the source before it is saved.
    return IncomeSource(m_incomeCells[static_cast<size_t>(m_nIncomeRow)][0]);
}

void CIncomedlg::OnClickIncomeTable(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    // The TOTAL row, the blank rows and the room below them hold no source.
    if (row < 0 || row >= static_cast<int>(m_incomeCells.size())) return;
    m_nIncomeRow = row;
    // A month row chosen for the source before belongs to that source only.
    m_nMonthRow = kNoRow;
    ShowMonthEditors(SW_HIDE);
    m_saveNewIncome.ShowWindow(SW_HIDE);
    m_saveEditValues.ShowWindow(SW_SHOW);

    const std::array<BSTR, 7>& cells = m_incomeCells[static_cast<size_t>(row)];
    // A source without an institution must not take the one shown for the source before.
    const CString institution = BstrToAnsi(cells[1]);
    ShowStoredText(m_institution, institution);
    if (FindInstitution(institution)) FillAccounts(institution);
    // Must follow FillAccounts, which empties the combo and would wipe out the account shown.
    ShowStoredText(m_account, BstrToAnsi(cells[2]));
    m_type.SetWindowText(BstrToAnsi(cells[3]));
    m_name.SetWindowText(m_incomeTable.GetItemText(row, 1));
    m_dayDate.SetWindowText(BstrToAnsi(cells[4]));
    m_dayNumber.SetWindowText(BstrToAnsi(cells[5]));
    m_repeatingIncome.SetWindowText(BstrToAnsi(cells[6]));

    m_monthList.ShowWindow(SW_SHOW);
    // OnClickMonthList and OnDelete work from this node; while it is null, month clicks and
    // deletes do nothing.
    m_pIncomeNode = ClickedSource();
    if (m_pIncomeNode) ShowMonthRecords(m_pIncomeNode);
}

void CIncomedlg::ShowMonthRecords(const IXMLDOMNodePtr& source)
{
    const IXMLDOMNodePtr months = source->GetChild(6);
    for (int m = 0; m < kMonths; ++m) {
        const IXMLDOMNodePtr record = months ? months->GetChild(m) : nullptr;
        // The list and the record order their fields differently: the record keeps the date in
        // child 2 and the status in child 3, while the list shows status in column 3 and date in
        // column 4.
        m_monthList.SetItemText(m, 2, ChildText(record, 1));
        m_monthList.SetItemText(m, 3, ChildText(record, 3));
        m_monthList.SetItemText(m, 4, ChildText(record, 2));
    }
}

void CIncomedlg::OnClickMonthList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    // The blank last row holds no month, and before a source is chosen no row holds one.
    if (row < 0 || row >= kMonths || !m_pIncomeNode) return;
    ShowMonthEditors(SW_SHOW);
    m_nMonthRow = row;
    m_monthAmount.SetWindowText(m_monthList.GetItemText(row, 2));
    m_monthDate.SetWindowText(m_monthList.GetItemText(row, 4));
    m_monthStatus.SetWindowText(m_monthList.GetItemText(row, 3));
}

void CIncomedlg::OnSelchangeInstitution()
{
    const int index = m_institution.GetCurSel();
    if (index < 0) return;
    CString text;
    m_institution.GetLBText(index, text);
    // The blank entry matches no institution and leaves the account list as it stands.
    if (FindInstitution(text)) FillAccounts(text);
}

void CIncomedlg::OnSelchangeDayDate() { m_saveEditValues.ShowWindow(SW_SHOW); }
