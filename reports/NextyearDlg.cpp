/*
 * Makes next year's data file from the open year and records its name in the master file. The
 * dialog suggests a file name, and OK checks the name and the year, clones the open document, runs
 * the reset methods on the clone, saves it and only then updates the master. The reset methods
 * work on m_pNextYearDoc, so the clone must exist before they run. They carry closing balances
 * forward, zero amounts, move dates to the new year and empty the register.
 */
#include "reports/NextyearDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/RuntimeError.h"
#include "core/XmlHelpers.h"
#include "core/YearFile.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace {

constexpr const char* kRefusal =
    "You are atempting to set next years cofrin datafile to the same as the current filename.\nThis would overwrite "
    "your cofrin's current data, or a previous years data,  so this has been prevented. Please select a differnt "
    "filenamwe";

// The master's entry for a year, or null when it has none.
IXMLDOMNodePtr MasterYear(const CString& year)
{
    return g_pMasterDoc->selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", CStringToBstr(year)}});
}

void SetText(IXMLDOMNodePtr node, const CString& text) { node->PutText(CStringToBstr(text)); }

} // namespace

BEGIN_MESSAGE_MAP(CNextyearDlg, CDialogEx)
    ON_BN_CLICKED(IDOK, &CNextyearDlg::OnBnClickedOk)
END_MESSAGE_MAP()

const char* const CNextyearDlg::kExplanation =
    "You have selected to make next years cofrin. The file name shown in the next years filename will be the file "
    "name for next years data file. You can edit the file name to anything you want except the current file name as "
    "this will over write your current cofrin and you would loose all the of this years data. Therefore this is "
    "prevented";

CNextyearDlg::CNextyearDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CNextyearDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEXTYEAR_NEW_FILE, m_nextFileEdit);
    DDX_Control(pDX, IDC_NEXTYEAR_CURRENT_FILE, m_currentFileEdit);
    DDX_Control(pDX, IDC_NEXTYEAR_CURRENT_YEAR, m_currentYearEdit);
    DDX_Control(pDX, IDC_NEXTYEAR_EXPLANATION, m_explanation);
    DDX_Control(pDX, IDC_NEXTYEAR_YEAR_TO_MAKE, m_yearToMakeEdit);
}

BOOL CNextyearDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_explanation.SetWindowText(kExplanation);
    m_strCurrentFile = GetYearFileName(g_strYear);
    m_currentYearEdit.SetWindowText(g_strYear);
    m_currentFileEdit.SetWindowText(m_strCurrentFile);
    // With 2023 open this gives "2024" and the suggestion "cofrin2024.xml". NextYearDate later
    // puts the same year into the dates.
    m_strNextYear = BstrToAnsi(IntToBstr(g_nYear + 1));
    m_strNewFile = "cofrin" + m_strNextYear + ".xml";
    m_nextFileEdit.SetWindowText(m_strNewFile);
    return TRUE;
}

// True when the file must not be written: the year is the open one, the name is no data file name,
// or the file is the blank template, the current file or one recorded for another year. It reads
// m_strNewFile, so the caller stores the typed name first.
bool CNextyearDlg::IsRefused(const CString& year) const
{
    const CString& name = m_strNewFile;
    if (year == g_strYear || !IsYearDataFileName(name)) return true;
    if (name == "blank_cofrin.xml" || name == m_strCurrentFile || name == g_strDataFileName) return true;
    // A file the master records for another year holds that year's data.
    return !YearRecordingFile(name, year).IsEmpty();
}

void CNextyearDlg::OnBnClickedOk()
{
    try {
        m_strNewFile = m_nextFileEdit.GetWindowText();
        const CString year = m_yearToMakeEdit.GetWindowText();
        if (IsRefused(year)) {
            AfxMessageBox(kRefusal, MB_OK);
            return;
        }
        // An empty year skips the lookup and ends in the same message as an unknown one.
        const IXMLDOMNodePtr entry = year.IsEmpty() ? nullptr : MasterYear(year);
        if (!entry) {
            AfxMessageBox("no entry for year " + year, MB_OK);
            return;
        }
        if (!g_pYearDoc || !g_pYearDoc->GetDocumentElement()) {
            AfxMessageBox("No year is open, so next year's data file cannot be made from it.", MB_OK);
            return;
        }
        const CString path = g_strDataFolder + m_strNewFile;
        std::error_code error;
        // The question appears only when the file exists; any answer but Yes leaves before
        // anything has changed.
        if (std::filesystem::exists(path.str(), error) &&
            AfxMessageBox("The file " + path + " exists already. Do you want to replace it with next year's data file?",
                          MB_YESNO | MB_ICONQUESTION) != IDYES) {
            return;
        }

        // The resets change this copy, so the open year keeps its amounts.
        m_pNextYearDoc = g_pYearDoc->cloneDocument();
        ResetBankAccounts();
        ResetCreditCards();
        ResetExpenses();
        ResetIncome();
        ResetReceivables();
        EmptyRegisterMonths();
        // The data file is saved before the master is touched, so a failed save leaves the master
        // naming what it named before.
        if (!SaveDocumentChecked(m_pNextYearDoc, path, "Next year's data file was not made; the master file is unchanged."))
            return;

        const IXMLDOMNodePtr recorded = RequiredChild(entry, 0);
        // Kept so that the entry can be put back if the master cannot be saved.
        const CString before = BstrToAnsi(recorded->GetText());
        SetText(recorded, m_strNewFile);
        if (!SaveDocumentChecked(g_pMasterDoc, DataFilePath("cofrin.xml"),
                                 "The master file still records " + (before.IsEmpty() ? CString("no file") : before) +
                                     " for " + year + ".")) {
            // Without this the master in memory would name the new file although its save failed,
            // and a later save could write that name.
            SetText(recorded, before);
            return;
        }
        EndDialog(IDOK);
    } catch (...) {
        // A reset that finds a required node missing throws and ends here, before either file is
        // written.
        ReportRuntimeError("OnBnClickedOk");
    }
}

// Keeps the first two pieces of a date and replaces the year: "3/15/2023" becomes "3/15/2024" when
// 2024 is next. An empty date and "0" both give "0".
CString CNextyearDlg::NextYearDate(const CString& date) const
{
    if (date.IsEmpty() || date == "0") return "0";
    const auto pieces = SplitString(date, "/");
    return pieces->GetAt(pieces->FindIndex(0)) + "/" + pieces->GetAt(pieces->FindIndex(1)) + "/" + m_strNextYear;
}

void CNextyearDlg::ResetBankAccounts()
{
    const IXMLDOMNodeList banks = m_pNextYearDoc->selectNodes(
        L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name");
    for (const IXMLDOMNodePtr& bank : banks) {
        for (const IXMLDOMNodePtr& account : bank->selectNodes(L"account")) {
            for (const IXMLDOMNodePtr& column : account->selectNodes(L"regcolumn | bankcolumn")) {
                // The column's last child is taken as the December closing, so the order of its
                // children matters. Its text must be read before the loop below sets the months to
                // 0.
                const IXMLDOMNodePtr december = column->GetLastChild();
                SetText(column->selectSingleNode(L"lastyearclosing"), BstrToAnsi(december->GetText()));
                for (int month = 1; month <= 12; ++month) {
                    const IXMLDOMNodePtr closing = column->selectSingleNode(CStringToBstr(MonthAbbrev(month)));
                    // A missing month stops the whole run, so no partly reset file is saved.
                    if (!closing) throw std::out_of_range("missing month closing");
                    SetText(closing, "0");
                }
            }
        }
    }
}

void CNextyearDlg::ResetCreditCards()
{
    const IXMLDOMNodeList cards = m_pNextYearDoc->selectNodes(
        L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name");
    for (const IXMLDOMNodePtr& card : cards) {
        // The last child's text moves to child 2 as the carried balance. This must precede the
        // loop, which sets child 6 through the last one to 0.
        SetChildText(card, 2, BstrToAnsi(card->GetLastChild()->GetText()));
        for (int k = 6; k < card->GetChildCount(); ++k) SetChildText(card, k, "0");
    }
}

// Zeroes each expense's yearly figure and monthly amounts. Only recurring and auto expenses also
// have their months set up again; for other kinds the rest of the month record stays.
void CNextyearDlg::ResetExpenses()
{
    for (const IXMLDOMNodePtr& category : m_pNextYearDoc->selectNodes(L"//cofrin/catagories/*")) {
        for (const IXMLDOMNodePtr& entry : RequiredChild(category, 2)->GetChildNodes()) {
            SetChildText(entry, 5, "0");
            const CString kind = RequiredChildText(entry, 1);
            const bool scheduled = kind == "recurring" || kind == "auto";
            const IXMLDOMNodePtr months = RequiredChild(entry, 7);
            for (int m = 0; m < 12; ++m) {
                const IXMLDOMNodePtr record = RequiredChild(months, m);
                SetChildText(record, 1, "0");
                if (!scheduled) continue;
                SetChildText(record, 6, "0");
                SetChildText(record, 2, "0");
                // A month marked "no entry" keeps that status and its due date, so an expense
                // skips the same months next year. Any other status, such as "cleared", becomes
                // "notpaid" and the due date moves on a year.
                if (RequiredChildText(record, 4) == "no entry") continue;
                SetChildText(record, 4, "notpaid");
                SetChildText(record, 3, NextYearDate(RequiredChildText(record, 3)));
            }
        }
    }
}

// Zeroes children 2 to 4 of each income source and children 1 to 3 of its twelve month records;
// the sources themselves stay.
void CNextyearDlg::ResetIncome()
{
    for (const IXMLDOMNodePtr& source : m_pNextYearDoc->selectNodes(L"//cofrin/income/name")) {
        for (int k = 2; k <= 4; ++k) SetChildText(source, k, "0");
        const IXMLDOMNodePtr months = RequiredChild(source, 6);
        for (int m = 0; m < 12; ++m) {
            const IXMLDOMNodePtr record = RequiredChild(months, m);
            for (int k = 1; k <= 3; ++k) SetChildText(record, k, "0");
        }
    }
}

// Keeps every revenue entry but zeroes its children 1 and 2 and moves the date in child 3 to the
// new year. A month without entries is passed over; a missing month throws.
void CNextyearDlg::ResetReceivables()
{
    for (const IXMLDOMNodePtr& customer : m_pNextYearDoc->selectNodes(L"//cofrin/receivables/name")) {
        const IXMLDOMNodePtr months = RequiredChild(customer, 4);
        for (int m = 0; m < 12; ++m) {
            for (const IXMLDOMNodePtr& revenue : RequiredChild(months, m)->GetChildNodes()) {
                SetChildText(revenue, 1, "0");
                SetChildText(revenue, 2, "0");
                SetChildText(revenue, 3, NextYearDate(RequiredChildText(revenue, 3)));
            }
        }
    }
}

// Takes out the first child until none is left, so no list is walked while it changes. The month
// elements and their attributes stay, ready for new lines.
void CNextyearDlg::EmptyRegisterMonths()
{
    for (IXMLDOMNodePtr month : m_pNextYearDoc->selectNodes(L"//cofrin/register/month")) {
        while (const IXMLDOMNodePtr line = month->GetFirstChild()) month->removeChild(line);
    }
}
