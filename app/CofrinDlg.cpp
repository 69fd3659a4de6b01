// The main window: its controls, its message map and its initialisation.

#include "app/CofrinDlg.h"

#include "app/MonthButtons.h"
#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/RuntimeError.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "platform/Seam.h"
#include "platform/Shell.h"
#include "res/ResourceIds.h"

#include <filesystem>

namespace {

// Ties the window's controls and commands to their handlers, and at start-up opens a year and
// shows the register of today's month. The base OnInitDialog attaches the controls through
// DoDataExchange. After it come the date globals, then the year file, then the register, and last
// the month buttons and the customers menu. Month and year travel in globals shared with the
// window's other methods, so they must be set before anything is drawn.
struct PictureButton {
    // Used twice: to attach the control in DoDataExchange and to find it again for its tool tip.
    int id;
    // Relative to the working directory, which must be the folder of the installation files.
    const char* image;
    // The id of the tip's text, not the text itself.
    int tip;
};

// In the order of m_pictureButtons.
constexpr PictureButton kPictureButtons[] = {
    {IDC_REFRESH, "res/refresh.bmp", IDS_REFRESH_TIP},
    {IDC_UPDATE, "res/update.bmp", IDS_UPDATE_TIP},
    {IDC_EXPENSE_BUTTON, "res/dollarsignred.bmp", IDS_EXPENSE_TIP},
    {IDC_INCOME_BUTTON, "res/Piggy Bank.bmp", IDS_INCOME_TIP},
    {IDC_RECEIVABLE_BUTTON, "res/receivable.bmp", IDS_RECEIVABLE_TIP},
    {IDC_BANK_BUTTON, "res/bank.bmp", IDS_BANK_TIP},
    {IDC_CREDITCARD_BUTTON, "res/Credit Card.bmp", IDS_CREDITCARD_TIP},
    {IDC_CATEGORY_BUTTON, "res/cat.bmp", IDS_CATEGORY_TIP},
    {IDC_DESCRIPTION_BUTTON, "res/desc.bmp", IDS_DESCRIPTION_TIP},
};

// The customers' menu items are made at run time, one id each from the first on.
constexpr UINT kFirstCustomerCommand = 2000;
// Both ends belong to the range, so it has room for 1001 names.
constexpr UINT kLastCustomerCommand = 3000;

} // namespace

// Where a menu item and a picture button share a handler, they do exactly the same. The range
// entries hand the id on, so one handler can work out which month or year was meant. IDOK and
// IDCANCEL are mapped here because the base dialog would close on them at once: Enter must not end
// the program, and leaving must first save and make the backup copies. The Refresh menu item goes
// straight to OnToolsRefresh, while the two refresh buttons first look for a click still waiting
// in the queue.
BEGIN_MESSAGE_MAP(CCofrinDlg, CDialog)
    ON_COMMAND(ID_FILE_EXIT, &CCofrinDlg::OnBnClickedCancel)
    ON_BN_CLICKED(IDCANCEL, &CCofrinDlg::OnBnClickedCancel)
    ON_BN_CLICKED(IDOK, &CCofrinDlg::OnBnClickedOk)
    ON_COMMAND(ID_TOOLS_REFRESH, &CCofrinDlg::OnToolsRefresh)
    ON_BN_CLICKED(IDC_REFRESH, &CCofrinDlg::OnBnClickedRefresh)
    ON_BN_CLICKED(IDC_HIDDEN_REFRESH, &CCofrinDlg::OnBnClickedRefresh)
    ON_BN_CLICKED(IDC_UPDATE, &CCofrinDlg::OnToolsUpdate)
    ON_COMMAND(ID_TOOLS_UPDATEALLMONTHS, &CCofrinDlg::OnToolsUpdateallmonths)
    ON_COMMAND_RANGE(ID_YEARS_2023, ID_YEARS_2030, &CCofrinDlg::OnYearsSelect)
    ON_COMMAND_RANGE(ID_YEARS_2029, ID_YEARS_2029, &CCofrinDlg::OnYearsSelect)
    ON_COMMAND_RANGE(ID_YEARS_2022, ID_YEARS_2022, &CCofrinDlg::OnYearsSelect)
    ON_COMMAND(ID_HELP, &CCofrinDlg::OnHelp)
    ON_COMMAND(ID_DATA_DISPLAYDATAFILE, &CCofrinDlg::OnDataDisplaydatafile)
    ON_COMMAND(ID_DATA_SAVEDATAFILE, &CCofrinDlg::OnDataSavedatafile)
    ON_COMMAND_RANGE(IDC_JANUARY, IDC_DECEMBER, &CCofrinDlg::OnMonthButton)
    ON_COMMAND_RANGE(kFirstCustomerCommand, kLastCustomerCommand, &CCofrinDlg::OnCustomerMenu)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_REGISTER_LIST, &CCofrinDlg::GetDispInfo)
    ON_COMMAND(ID_MANAGE_DESCRIPTION, &CCofrinDlg::OnManageDescription)
    ON_BN_CLICKED(IDC_DESCRIPTION_BUTTON, &CCofrinDlg::OnManageDescription)
    ON_COMMAND(ID_MANAGE_INCOME, &CCofrinDlg::editIncome)
    ON_BN_CLICKED(IDC_INCOME_BUTTON, &CCofrinDlg::editIncome)
    ON_COMMAND(ID_MANAGE_CATEGORY, &CCofrinDlg::OnManageCategory)
    ON_BN_CLICKED(IDC_CATEGORY_BUTTON, &CCofrinDlg::OnManageCategory)
    ON_COMMAND(ID_MANAGE_RMD, &CCofrinDlg::OnManageRmd)
    ON_COMMAND(ID_TOOLS_RECURRINGEXPENSES, &CCofrinDlg::OnToolsRecurringexpenses)
    ON_COMMAND(ID_REPORTS_YEARTODATETOTALS, &CCofrinDlg::OnReportsYeartodatetotals)
    ON_COMMAND(ID_REPORTS_MONTHLYTOTALS, &CCofrinDlg::OnReportsMonthlytotals)
    ON_COMMAND(ID_REPORTS_MONTHLYRECEIVABLE, &CCofrinDlg::OnReportsMonthlyreceivable)
    ON_COMMAND(ID_REPORTS_RECEIVABLEYEARTODATETOTALS, &CCofrinDlg::OnReportsReceivableyeartodatetotals)
    ON_COMMAND(ID_TOOLS_MAKENEXTYEAR, &CCofrinDlg::OnToolsMakenextyear)
    ON_COMMAND(ID_MANAGE_RECEIVABLES, &CCofrinDlg::OnManageReceivables)
    ON_BN_CLICKED(IDC_RECEIVABLE_BUTTON, &CCofrinDlg::OnManageReceivables)
    ON_COMMAND(ID_MANAGE_EXPENSE, &CCofrinDlg::editExpense)
    ON_BN_CLICKED(IDC_EXPENSE_BUTTON, &CCofrinDlg::editExpense)
    ON_COMMAND(ID_MANAGE_BANK, &CCofrinDlg::OnManageBank)
    ON_BN_CLICKED(IDC_BANK_BUTTON, &CCofrinDlg::OnManageBank)
    ON_COMMAND(ID_MANAGE_CREDITCARD, &CCofrinDlg::editCreditCard)
    ON_BN_CLICKED(IDC_CREDITCARD_BUTTON, &CCofrinDlg::editCreditCard)
END_MESSAGE_MAP()

CCofrinDlg::CCofrinDlg(CWnd* pParent) : CDialog(IDD, pParent) { m_list.EnableRegisterActions(); }

void CCofrinDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CELL_EDITOR, m_edit);
    DDX_Control(pDX, IDC_REGISTER_LIST, m_list);
    // The arrays are paired by index, so kMonthButtonIds must list January first, as
    // m_monthButtons does.
    for (size_t i = 0; i < m_monthButtons.size(); ++i) DDX_Control(pDX, kMonthButtonIds[i], m_monthButtons[i]);
    // The loop is bounded by the member array, not by the table: a button added to
    // m_pictureButtons needs its row in kPictureButtons too, or this reads past the table's end.
    for (size_t i = 0; i < m_pictureButtons.size(); ++i) DDX_Control(pDX, kPictureButtons[i].id, m_pictureButtons[i]);
}

BOOL CCofrinDlg::OnInitDialog()
{
    try {
        // Comes first because the controls used below are attached during this call.
        CDialog::OnInitDialog();
        LoadPictureButtons();
        m_toolTip.Create(this);
        for (const PictureButton& button : kPictureButtons) m_toolTip.AddWindowTool(GetDlgItem(button.id), button.tip);

        g_monthNames.clear();
        // Thirteen entries, 0 to 12, so that a month's number is its index: March is
        // g_monthNames[3], with no subtraction.
        for (int month = 0; month <= 12; ++month) g_monthNames.push_back(MonthName(month));
        // No row has the index -1, so GetDispInfo highlights nothing until a row is chosen.
        m_list.m_nHighlightRow = -1;

        const CalendarDate today = Seam().Today();
        // The g_strToday... values keep the real date, while g_strYear, g_nYear and the month
        // globals say what is displayed. They start equal, but ChooseYearFile may step the
        // displayed year back by one, and displayMonth later compares the two sets.
        g_strTodayMonth.Format("%d", today.month);
        g_strMonthNumber = g_strTodayMonth;
        g_nMonth = today.month;
        g_strTodayYear.Format("%d", today.year);
        g_strYear = g_strTodayYear;
        g_nYear = today.year;
        g_strToday.Format("%d/%d/%d", today.month, today.day, today.year);
        g_strMonthName = g_monthNames[static_cast<size_t>(g_nMonth)];

        LocateDataFolder();
        RemoveInterruptedSaves(g_strDataFolder.str());
        // The program never shows a year it did not load: without one it ends here.
        if (!ChooseYearFile()) {
            // Everything below reads g_pYearDoc, which ChooseYearFile sets only when it succeeds,
            // so the method has to stop here.
            EndDialog(IDCANCEL);
            return TRUE;
        }
        CheckGoogleDriveBackupFolder();

        // Looks up the column numbers in the year just loaded; GetDispInfo needs them to colour
        // the cells.
        initcolumns();
        m_list.m_row = CListCtrlEx::kNoRowPicked;
        m_list.m_bEditorOpen = FALSE;
        m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_UNDERLINECOLD);
        // The size is in tenths of a point, so 90 is 9 points. The font is a member because the
        // list only borrows it and goes on painting with it.
        m_registerFont.CreatePointFont(90, "Courier New");
        SetWindowFont(m_list, m_registerFont);

        // Built only now, because g_strYear may have become the previous year while the file was
        // being chosen.
        SetWindowText(g_strMonthName + " " + g_strYear);
        // -1 takes the place of a day count, as it does in displayMonth for today's month.
        m_list.UpdateMonth(-1);
        FillcofrinListBox(g_strMonthName, g_nMonth);
        m_list.FindOutstandingCheckColumn();
        m_list.LoadMonthGrid(g_strMonthName);
        m_list.RecalcMonth(g_strMonthName);

        ColourMonthButtons();
        BuildCustomersMenu();
    } catch (...) {
        ReportRuntimeError("OnInitDialog");
    }
    // TRUE leaves the first focus to the dialog manager. It is returned after an error too, so the
    // window stays open with whatever was set up by then.
    return TRUE;
}

void CCofrinDlg::LoadPictureButtons()
{
    for (size_t i = 0; i < m_pictureButtons.size(); ++i) m_pictureButtons[i].SetImageFromFile(kPictureButtons[i].image);
}

void CCofrinDlg::CheckGoogleDriveBackupFolder()
{
    if (GetVolumeLabel("G:\\") != "Google Drive") {
        AfxMessageBox("the app has detected that either you do not have a Google Drive or it is at a drive letter "
                      "other than G   This is where a backup of your data file is copied. This is in addition to "
                      "your datafile being backed up in Documants/cofrin/backup",
                      MB_OK);
        return;
    }
    const std::filesystem::path folder = DrivePath(kGoogleDriveBackupFolder).str();
    // create_directories also returns false for a folder that is already there, so without this
    // return the box below would appear at each start.
    if (std::filesystem::exists(folder)) return;
    if (!std::filesystem::create_directories(folder)) AfxMessageBox("no directory was created on google drive", MB_OK);
}

void CCofrinDlg::ColourMonthButtons()
{
    // Buttons drawn by the Windows theme do not show a face colour of their own.
    CMFCButton::EnableWindowsTheming(FALSE);
    for (CMFCButton& button : m_monthButtons) button.SetFaceColor(kMonthButtonFace);
    // The array starts with January at 0, so month 3 is element 2. OnMonthButton uses this pointer
    // to take the colour off again.
    m_pCurMonthButton = &m_monthButtons[static_cast<size_t>(g_nMonth - 1)];
    m_pCurMonthButton->SetFaceColor(kCurrentMonthButtonFace);
}

void CCofrinDlg::BuildCustomersMenu()
{
    CMenu customers;
    customers.CreatePopupMenu();
    const IXMLDOMNodeList names = g_pYearDoc->selectNodes(L"//cofrin/receivables/name");
    for (long i = 0; i < names.length(); ++i) {
        // The id is the first command plus the position in the file: the third name gets 2002.
        customers.AppendMenu(MF_STRING, kFirstCustomerCommand + static_cast<UINT>(i),
                             BstrToAnsi(names.item(i)->GetAttribute(L"id")));
    }
    CMenu bar = GetWindowMenu(*this);
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(customers.m_hMenu), "Customers");
    // Windows does not repaint the menu bar by itself when an item is added to it.
    DrawMenuBar(*this);
}
