#pragma once
// The main window: the register of the displayed month with its month and picture buttons,
// menus and tool tips.

#include "core/ui/MyToolTipCtrl.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/MFCButton.h"
#include "platform/Menu.h"
#include "records/IncomeDlg.h"
#include "register/ListCtrlEx.h"
#include "reports/RecurringDlg.h"
#include "res/ResourceIds.h"

#include <array>

// The second home of the backup copies, on the Google Drive volume.
inline constexpr const char* kGoogleDriveBackupFolder = "g:\\My Drive\\cofrin\\backup";

class CCofrinDlg : public CDialog {
public:
    enum { IDD = IDD_COFRIN };

    explicit CCofrinDlg(CWnd* pParent = nullptr);

    // The register view.
    void initcolumns();
    void AddcofrinColumns();
    void FillcofrinListBox(CString monthName, int month);
    void displayMonth(CString monthText);
    void OnToolsRefresh();
    void OnToolsUpdate();
    void OnToolsUpdateallmonths();
    void GetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

    // The year's data file.
    void processprevyearrequest(CString year);
    CString getfile(CString year);

    // Commands.
    void OnMonthButton(UINT id);
    void OnBnClickedRefresh();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnYearsSelect(UINT id);
    void OnHelp();
    void OnDataDisplaydatafile();
    void OnDataSavedatafile();
    void OnCustomerMenu(UINT id);
    void OnManageDescription();
    void editIncome();
    void OnManageCategory();
    void OnManageRmd();
    void OnToolsRecurringexpenses();
    void OnReportsYeartodatetotals();
    void OnReportsMonthlytotals();
    void OnReportsMonthlyreceivable();
    void OnReportsReceivableyeartodatetotals();
    void OnToolsMakenextyear();
    void OnManageReceivables();
    void editExpense();
    void OnManageBank();
    void editCreditCard();

    CListCtrlEx m_list;
    CEdit m_edit;
    int m_nOutstandingCol = 0;
    int m_nDaysInMonth = 0;
    CMyToolTipCtrl m_toolTip;
    // Faces of the twelve month buttons, January first.
    std::array<CMFCButton, 12> m_monthButtons;
    CMFCButton* m_pCurMonthButton = nullptr;
    std::array<CMFCButton, 9> m_pictureButtons;
    // One for the window's whole life: Manage > Income runs it again each time.
    CIncomedlg m_incomeDlg;
    // The report window, kept with what it showed last.
    CRecurringDlg m_reportDlg;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // Loads the master and the current year's data file, asking what to open when the year has
    // none; false, after the box that says why, when no year was loaded.
    bool ChooseYearFile();
    void LoadPictureButtons();
    void CheckGoogleDriveBackupFolder();
    void ColourMonthButtons();
    void BuildCustomersMenu();
    // Shows the report of `kind`; an error while it is built is the notice of `handler`.
    void OpenReport(int kind, const char* handler);

    CFont m_registerFont;

    DECLARE_MESSAGE_MAP()
};
