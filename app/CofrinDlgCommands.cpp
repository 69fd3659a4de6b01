// The main window's commands: month buttons, Enter, exit with its backup copies, help and the
// data-file commands.

#include "app/CofrinDlg.h"

#include "app/MonthButtons.h"
#include "core/Conversions.h"
#include "core/OpenFile.h"
#include "core/RuntimeError.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Seam.h"
#include "platform/Shell.h"

#include <filesystem>

namespace {

// Carries out the commands that switch the month, leave the program or open a file. A month switch
// sets the shared month globals first, because displayMonth reads them, and puts them back if the
// month has no lines. Leaving goes in a fixed order: save the year, write the backup copies, close
// the window.
const char* const kNoBackupThere = "No backup copy was made there.";

// The error_code form answers false for a drive that is absent instead of throwing, and an empty
// path counts as no folder.
bool IsFolder(const CString& path)
{
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::is_directory(path.str(), error);
}

} // namespace

void CCofrinDlg::OnMonthButton(UINT id)
{
    const int month = MonthOfButton(static_cast<int>(id));
    // Zero means that the id belongs to no month button.
    if (month == 0) return;
    const CString previousName = g_strMonthName;
    const int previousMonth = g_nMonth;
    const int previousDays = m_nDaysInMonth;
    CMFCButton* previousButton = m_pCurMonthButton;

    if (m_pCurMonthButton) m_pCurMonthButton->SetFaceColor(kMonthButtonFace);
    m_pCurMonthButton = &m_monthButtons[static_cast<size_t>(month - 1)];
    m_pCurMonthButton->SetFaceColor(kCurrentMonthButtonFace);
    g_strMonthName = MonthName(month);
    g_nMonth = month;
    // This count is for a month other than today's; displayMonth replaces it with -1 when the
    // month and year are today's.
    m_nDaysInMonth = DaysInMonth(month, g_nYear);

    // displayMonth returns nothing, so the test it makes is made here as well, to know afterwards
    // whether it showed the month or only its box.
    const bool hasLines = m_list.GetMonthLines(g_strMonthName).length() > 0;
    CString monthText;
    monthText.Format("%d", month);
    displayMonth(monthText);
    if (hasLines) return;

    // The month was not shown: edits and Update must keep going to the month on screen.
    m_pCurMonthButton->SetFaceColor(kMonthButtonFace);
    // If April is clicked while March is shown and April has no lines, element 2 is coloured again
    // and g_nMonth goes back to 3.
    m_pCurMonthButton = previousButton;
    if (m_pCurMonthButton) m_pCurMonthButton->SetFaceColor(kCurrentMonthButtonFace);
    g_strMonthName = previousName;
    g_nMonth = previousMonth;
    m_nDaysInMonth = previousDays;
}

void CCofrinDlg::OnBnClickedRefresh()
{
    // A refresh reads the whole file again; when another one waits in the queue, it will.
    if (IsPostedMessageWaiting(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_REFRESH, BN_CLICKED))) return;
    OnToolsRefresh();
}

void CCofrinDlg::OnBnClickedOk()
{
    try {
        // Enter only puts the cell editor away; with the focus elsewhere it does nothing, and in
        // neither case does the window close.
        if (GetFocus() == &m_edit) m_edit.ShowWindow(SW_HIDE);
    } catch (...) {
        ReportRuntimeError("OnBnClickedOk");
    }
}

void CCofrinDlg::OnBnClickedCancel()
{
    try {
        // The question is asked only when saving failed, and an answer other than Yes keeps the
        // window open with the changes still in memory.
        if (!FlushYearDocument()
            && AfxMessageBox("The last changes could not be saved to the data file " + g_strDataFilePath +
                                 ". If you leave now, they are lost. Do you want to leave anyway?",
                             MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
        const CString backup = Seam().SpecialFolderPath(CSIDL_PERSONAL) + "/cofrin/backup/";
        std::error_code error;
        // An error here is not reported by itself; the copy below is tried in any case.
        std::filesystem::create_directories(backup.str(), error);
        // Both copies are written from the document in memory, not copied from the data file, so
        // they do not depend on the save above having worked.
        SaveBackupCopy(g_pYearDoc, backup + g_strDataFileName, kNoBackupThere);

        const CString googleBackup = DrivePath(kGoogleDriveBackupFolder);
        if (IsFolder(googleBackup)) {
            SaveBackupCopy(g_pYearDoc, googleBackup + "/" + g_strDataFileName, kNoBackupThere);
        } else {
            AfxMessageBox("WARNING! COFRIN has detected that you do not established a Google Drive setup to backup "
                          "your data file. A backup of your datafile is performed saving it in "
                          "Documants/cofrin/backup. BUt, it is to your advantage to establish a backup  of your data "
                          "file on the Google Drive as it will protect data should your system disk crash. Which "
                          "would require you to re-create your data file",
                          MB_OK);
        }
        // Comes last, so an exception in the steps before it leaves the window open.
        EndDialog(IDCANCEL);
    } catch (...) {
        ReportRuntimeError("OnBnClickedCancel");
    }
}

void CCofrinDlg::OnHelp()
{
    // Only a file that was not found is reported; other results pass without a box.
    if (OpenWithItsProgram("cofrin_help.pdf") == SE_ERR_FNF) AfxMessageBox("pdf not found");
}

void CCofrinDlg::OnDataDisplaydatafile()
{
    if (OpenWithItsProgram(g_strDataFilePath) == SE_ERR_FNF) AfxMessageBox("XML not found");
}

void CCofrinDlg::OnDataSavedatafile()
{
    CFileDialog dialog(false, nullptr, g_strDataFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       "Data files (*.xml)|*.xml|All files (*)|*", this);
    dialog.DoModal();
}

// The Customers items show who the customers are; choosing one changes nothing.
void CCofrinDlg::OnCustomerMenu(UINT) {}
