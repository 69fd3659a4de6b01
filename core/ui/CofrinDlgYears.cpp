// Choosing the year's data file: at start-up from the master file, and from the Years menu.

#include "core/ui/CofrinDlg.h"

#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/RuntimeError.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace {

const char* const kBlankTemplate = "blank_cofrin.xml";

// Loads the master file; one that exists but does not parse is never overwritten.
void LoadMasterFile()
{
    const CString path = DataFilePath("cofrin.xml");
    CreateAndLoadDom(g_pMasterDoc, path);
    std::error_code error;
    // A missing root element alone does not tell a damaged file from an absent one, so the disk is
    // asked too; an absent file passes without a message. With the error_code argument a failing
    // check does not throw.
    if (!g_pMasterDoc->GetDocumentElement() && std::filesystem::exists(path.str(), error)) {
        AfxMessageBox("The master file " + path +
                      " could not be read. It is left as it is; no year's data file can be found until it is repaired.");
    }
}

// Loads the named year file into the year document; a sentinel leaves the document empty.
void OpenYearFile(const CString& name)
{
    g_strDataFilePath = IsYearFileSentinel(name) ? CString() : DataFilePath(name);
    if (g_strDataFilePath.IsEmpty()) {
        // A fresh document replaces the pointer, so nothing of a year opened before stays visible
        // and callers still have a document to query.
        g_pYearDoc = std::make_shared<IXMLDOMDocument>();
        return;
    }
    CreateAndLoadDom(g_pYearDoc, g_strDataFilePath);
}

// A year of its own made from the installation's template, which stays blank for the next use.
CString MakeBlankYearFile(const CString& year)
{
    const CString name = "cofrin" + year + ".xml";
    std::error_code error;
    // For year 2025 the name is cofrin2025.xml. A file already there is kept as it is, so asking
    // for a blank year again does not wipe its entries.
    if (!std::filesystem::exists(DataFilePath(name).str(), error)) {
        std::filesystem::copy_file(DataFilePath(kBlankTemplate).str(), DataFilePath(name).str(), error);
    }
    return name;
}

} // namespace

// Looks the year up in the master file and, when only a sentinel comes back, lets the user choose
// between the year before and a blank file. The one false return is for a year without a usable
// master entry; true can still mean an empty document, as when both questions are answered with
// No.
bool CCofrinDlg::ChooseYearFile()
{
    LoadMasterFile();
    g_strDataFileName = GetYearFileName(g_strYear);
    if (IsYearFileSentinel(g_strDataFileName)) {
        AfxMessageBox("You have not created a data file for the current year...The previous years data file will be "
                      "loaded so you then can create a data file for the current year. After the previous year is "
                      "loaded select 'Tools' > 'make next year' to create the current year's datafile based on "
                      "previous year's file",
                      MB_OK);
        const int previous = AfxMessageBox("Do you want to load the previous years data file or", MB_YESNOCANCEL);
        if (previous == IDYES || previous == IDCANCEL) {
            // The number and its text move together: from 2026 they become 2025 and "2025". The
            // lookup goes back one year only, and a sentinel found there ends in an empty document
            // in OpenYearFile.
            g_nYear -= 1;
            g_strYear = BstrToAnsi(IntToBstr(g_nYear));
            g_strDataFileName = GetYearFileName(g_strYear);
        } else if (AfxMessageBox("Do you want to load a blank data file for this year", MB_YESNOCANCEL) == IDYES) {
            IXMLDOMNodePtr entry =
                g_pMasterDoc->selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", CStringToBstr(g_strYear)}});
            // The entry's first child is where the file name is written, so without it the new
            // file could not be recorded; the check comes before a file is made.
            if (!entry || !entry->GetChild(0)) {
                AfxMessageBox("no entry for year " + g_strYear, MB_OK);
                g_pYearDoc = std::make_shared<IXMLDOMDocument>();
                return false;
            }
            const CString name = MakeBlankYearFile(g_strYear);
            entry->GetChild(0)->PutText(CStringToBstr(name));
            SaveDocumentChecked(g_pMasterDoc, DataFilePath("cofrin.xml"));
            g_strDataFileName = name;
        }
    }
    OpenYearFile(g_strDataFileName);
    return true;
}

// Settles the new file name before switching: the early returns leave g_strYear, g_nYear and the
// grid as they were. An exception is reported, and steps already taken are not undone.
void CCofrinDlg::processprevyearrequest(CString year)
{
    try {
        // The open year's changes that cannot be written would be lost with it.
        if (!FlushYearDocument()) return;
        CString name = GetYearFileName(year);
        if (name == "not initialized" || name == "no file for this year") {
            if (AfxMessageBox("There is no data file for the year you have selected. Do you want to load one?",
                              MB_YESNO) == IDNO) {
                return;
            }
            name = getfile(year);
            if (name.IsEmpty()) return;
        }
        if (IsYearFileSentinel(name)) {
            AfxMessageBox(name, MB_OK);
            return;
        }
        g_strDataFilePath = DataFilePath(name);
        g_strDataFileName = name;
        CreateAndLoadDom(g_pYearDoc, g_strDataFilePath);
        m_list.DeleteAllItemsData();
        g_strYear = year;
        g_nYear = std::atoi(year);
        SetWindowText(g_strMonthName + " " + year);
        g_strMonthName = g_monthNames[static_cast<size_t>(g_nMonth)];
        initcolumns();
        FillcofrinListBox(g_strMonthName, g_nMonth);
        m_list.FindOutstandingCheckColumn();
        m_list.LoadMonthGrid(g_strMonthName);
        m_list.RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("processprevyearrequest");
    }
}

// Takes a file picked anywhere on disk, saves a copy under its own name in the data folder and
// enters that name in the year's master entry, if there is one. Returns the bare name, or an empty
// string on cancel, an unreadable file, a failed copy or an exception.
CString CCofrinDlg::getfile(CString year)
{
    try {
        CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                           "Data files (*.xml)|*.xml|All files (*)|*", this);
        if (dialog.DoModal() != IDOK) return CString();
        const CString name = dialog.GetFileName();
        IXMLDOMDocumentPtr picked;
        CreateAndLoadDom(picked, dialog.GetPathName());
        // A file that does not parse must not replace a good one of that name in the data folder.
        if (!picked->GetDocumentElement()) {
            AfxMessageBox("The file " + dialog.GetPathName() + " is not a data file that can be read.", MB_OK);
            return CString();
        }
        if (!SaveDocumentChecked(picked, DataFilePath(name))) return CString();
        // The picked document was held apart until now, so the open year stays in place if reading
        // or copying fails.
        g_pYearDoc = picked;

        IXMLDOMNodePtr entry = g_pMasterDoc->selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", CStringToBstr(year)}});
        if (entry) {
            if (IXMLDOMNodePtr file = entry->GetChild(0)) file->PutText(CStringToBstr(name));
            if (IXMLDOMNodePtr located = entry->GetChild(1)) located->PutText(L"initialized");
        }
        SaveDocumentChecked(g_pMasterDoc, DataFilePath("cofrin.xml"));
        CreateAndLoadDom(g_pMasterDoc, DataFilePath("cofrin.xml"));
        g_strDataFileName = GetYearFileName(year);
        return name;
    } catch (...) {
        ReportRuntimeError("getfile");
        return CString();
    }
}

// The command ids do not follow the years in step: 32833 is 2028, 32844 is 2029 and 32834 is 2030,
// so a table is searched instead of adding an offset. An id outside it does nothing.
void CCofrinDlg::OnYearsSelect(UINT id)
{
    static const struct {
        UINT command;
        const char* year;
    } years[] = {{32879, "2022"}, {32828, "2023"}, {32829, "2024"}, {32830, "2025"}, {32831, "2026"},
                 {32832, "2027"}, {32833, "2028"}, {32844, "2029"}, {32834, "2030"}};
    for (const auto& entry : years) {
        if (entry.command == id) processprevyearrequest(entry.year);
    }
}
