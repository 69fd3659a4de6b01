// Choosing the year's data file: at start-up from the master file, and from the Years menu.

#include "app/CofrinDlg.h"

#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/RuntimeError.h"
#include "core/XmlHelpers.h"
#include "core/YearFile.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace {

const char* const kMasterFile = "cofrin.xml";
const char* const kBlankTemplate = "blank_cofrin.xml";

// Loads the master file; false, after its box, when one that exists cannot be read: with it no
// year can be found, and it is never overwritten. A missing one leaves the master empty.
bool LoadMasterFile()
{
    const CString path = DataFilePath(kMasterFile);
    const ReadDataFile read = ReadCofrinFile(path);
    g_pMasterDoc = read.document ? read.document : std::make_shared<IXMLDOMDocument>();
    std::error_code error;
    if (read.document || !std::filesystem::exists(path.str(), error)) return true;
    ReportUnreadableFile(path, read.problem,
                         "No year's data file can be found until it is repaired, so cofrin ends without writing "
                         "anything.");
    return false;
}

IXMLDOMNodePtr MasterEntry(const CString& year)
{
    return g_pMasterDoc->selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", CStringToBstr(year)}});
}

void SayNoYearWasOpened()
{
    AfxMessageBox("No year was opened from the data folder " + g_strDataFolder +
                      ", so cofrin ends. Nothing was written.",
                  MB_OK);
}

// The current year's own file, made from the installation's template (which stays blank for
// the next use) unless one of its name is there already; the master's entry that is to record
// it, or null after a box that says why there is none.
IXMLDOMNodePtr MakeBlankYearFile(RecordedYearFile& recorded)
{
    const IXMLDOMNodePtr entry = MasterEntry(g_strYear);
    if (!entry || !entry->GetChild(0)) {
        AfxMessageBox("no entry for year " + g_strYear, MB_OK);
        return nullptr;
    }
    const CString name = "cofrin" + g_strYear + ".xml";
    const CString path = DataFilePath(name);
    std::error_code error;
    if (!std::filesystem::exists(path.str(), error)) {
        const CString templatePath = DataFilePath(kBlankTemplate);
        const ReadDataFile blank = ReadYearFile(templatePath);
        if (!blank.document) {
            ReportUnreadableFile(templatePath, blank.problem, "No blank data file can be made from it.");
            return nullptr;
        }
        // Saved, not copied: a copy would take the template's permissions instead of the user's umask.
        if (!SaveDocumentChecked(blank.document, path, "No blank data file was made.")) return nullptr;
    }
    recorded = RecordedYearFile{YearFileState::Usable, name, path};
    return entry;
}

// Asks what to open when the current year has no file to read: the previous year's, or a blank
// one. False when the user chose neither or neither can be had.
bool ChooseAnotherYearFile(RecordedYearFile& recorded, IXMLDOMNodePtr& blankEntry)
{
    if (recorded.state == YearFileState::Refused || recorded.state == YearFileState::Missing)
        AfxMessageBox(NoYearFileReason(g_strYear, recorded), MB_OK | MB_ICONEXCLAMATION);
    AfxMessageBox("You have not created a data file for the current year...The previous years data file will be "
                  "loaded so you then can create a data file for the current year. After the previous year is "
                  "loaded select 'Tools' > 'make next year' to create the current year's datafile based on "
                  "previous year's file",
                  MB_OK);
    const int previous = AfxMessageBox("Do you want to load the previous years data file or", MB_YESNOCANCEL);
    if (previous == IDYES || previous == IDCANCEL) {
        const CString previousYear = BstrToAnsi(IntToBstr(g_nYear - 1));
        const RecordedYearFile before = LookUpYearFile(previousYear);
        if (before.state == YearFileState::Usable) {
            g_nYear -= 1;
            g_strYear = previousYear;
            recorded = before;
            return true;
        }
        AfxMessageBox("The previous year cannot be loaded either. " + NoYearFileReason(previousYear, before) +
                          " You can start " + g_strYear + " with a blank data file instead.",
                      MB_OK | MB_ICONEXCLAMATION);
    }
    if (AfxMessageBox("Do you want to load a blank data file for this year", MB_YESNOCANCEL) != IDYES) return false;
    blankEntry = MakeBlankYearFile(recorded);
    return blankEntry != nullptr;
}

} // namespace

bool CCofrinDlg::ChooseYearFile()
{
    if (!LoadMasterFile()) return false;
    RecordedYearFile recorded = LookUpYearFile(g_strYear);
    IXMLDOMNodePtr blankEntry;
    if (recorded.state != YearFileState::Usable && !ChooseAnotherYearFile(recorded, blankEntry)) {
        SayNoYearWasOpened();
        return false;
    }
    const ReadDataFile read = ReadYearFile(recorded.path);
    if (!read.document) {
        ReportUnreadableFile(recorded.path, read.problem,
                             "cofrin ends without writing anything: repair the file or put a backup copy in its "
                             "place, then start cofrin again.");
        return false;
    }
    if (blankEntry) {
        blankEntry->GetChild(0)->PutText(CStringToBstr(recorded.name));
        SaveDocumentChecked(g_pMasterDoc, DataFilePath(kMasterFile),
                            "The blank year is opened this time; the next start asks again which file to open.");
    }
    g_pYearDoc = read.document;
    g_strDataFileName = recorded.name;
    g_strDataFilePath = recorded.path;
    return true;
}

void CCofrinDlg::processprevyearrequest(CString year)
{
    try {
        // The open year's changes that cannot be written would be lost with it.
        if (!FlushYearDocument()) return;
        RecordedYearFile recorded = LookUpYearFile(year);
        if (recorded.state == YearFileState::NoEntry) {
            AfxMessageBox(recorded.name, MB_OK);
            return;
        }
        if (recorded.state != YearFileState::Usable) {
            if (recorded.state != YearFileState::NotRecorded)
                AfxMessageBox(NoYearFileReason(year, recorded), MB_OK | MB_ICONEXCLAMATION);
            if (AfxMessageBox("There is no data file for the year you have selected. Do you want to load one?",
                              MB_YESNO) == IDNO) {
                return;
            }
            recorded.name = getfile(year);
            if (recorded.name.IsEmpty()) return;
            recorded.path = DataFilePath(recorded.name);
        }
        const ReadDataFile read = ReadYearFile(recorded.path);
        if (!read.document) {
            ReportUnreadableFile(recorded.path, read.problem, "The year on screen stays open.");
            return;
        }
        g_pYearDoc = read.document;
        g_strDataFilePath = recorded.path;
        g_strDataFileName = recorded.name;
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

CString CCofrinDlg::getfile(CString year)
{
    try {
        CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                           "Data files (*.xml)|*.xml|All files (*)|*", this);
        if (dialog.DoModal() != IDOK) return CString();
        const CString name = dialog.GetFileName();
        const CString picked = dialog.GetPathName();
        if (!IsYearDataFileName(name)) {
            AfxMessageBox("The file " + picked + " cannot be a year's data file: \"" + name +
                              "\" is not a name that the data folder can hold for a year.",
                          MB_OK | MB_ICONEXCLAMATION);
            return CString();
        }
        // Another year's data file would be replaced, and then stand for two years.
        const CString owner = name == g_strDataFileName ? g_strYear : YearRecordingFile(name, year);
        if (!owner.IsEmpty()) {
            AfxMessageBox("The file " + picked + " cannot be used for " + year + ": the data folder's file \"" + name +
                              "\" is the data file of " + owner + ". Nothing was copied.",
                          MB_OK | MB_ICONEXCLAMATION);
            return CString();
        }
        // A file that does not parse must not replace a good one of that name in the data folder.
        const ReadDataFile read = ReadYearFile(picked);
        if (!read.document) {
            ReportUnreadableFile(picked, read.problem, "It is not copied into the data folder.");
            return CString();
        }
        const CString target = DataFilePath(name);
        std::error_code error;
        // A file of the data folder itself is used as it is.
        if (!std::filesystem::equivalent(picked.str(), target.str(), error)) {
            if (std::filesystem::exists(target.str(), error) &&
                AfxMessageBox("The data folder holds a file " + target + " already. Do you want to replace it with " +
                                  picked + "?",
                              MB_YESNO | MB_ICONQUESTION) != IDYES) {
                return CString();
            }
            if (!SaveDocumentChecked(read.document, target, "The year is not opened.")) return CString();
        }

        if (IXMLDOMNodePtr entry = MasterEntry(year)) {
            if (IXMLDOMNodePtr file = entry->GetChild(0)) file->PutText(CStringToBstr(name));
            if (IXMLDOMNodePtr located = entry->GetChild(1)) located->PutText(L"initialized");
        }
        if (SaveDocumentChecked(g_pMasterDoc, DataFilePath(kMasterFile),
                                "The year is opened this time; the next start does not know its data file.")) {
            const ReadDataFile master = ReadCofrinFile(DataFilePath(kMasterFile));
            if (master.document) g_pMasterDoc = master.document;
        }
        return name;
    } catch (...) {
        ReportRuntimeError("getfile");
        return CString();
    }
}

void CCofrinDlg::OnYearsSelect(UINT id)
{
    static const struct {
        UINT command;
        const char* year;
    } years[] = {{ID_YEARS_2022, "2022"}, {ID_YEARS_2023, "2023"}, {ID_YEARS_2024, "2024"},
                 {ID_YEARS_2025, "2025"}, {ID_YEARS_2026, "2026"}, {ID_YEARS_2027, "2027"},
                 {ID_YEARS_2028, "2028"}, {ID_YEARS_2029, "2029"}, {ID_YEARS_2030, "2030"}};
    for (const auto& entry : years) {
        if (entry.command == id) processprevyearrequest(entry.year);
    }
}
