#include "YearFile.h"

#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

#include <filesystem>

bool IsYearDataFileName(const CString& name)
{
    // The master's own name too: the year's saves would write over the master.
    if (name.IsEmpty() || name == "." || name == ".." || name == "cofrin.xml" || IsYearFileSentinel(name)) return false;
    return name.Find('/') < 0 && name.Find('\\') < 0;
}

RecordedYearFile LookUpYearFile(const CString& year)
{
    RecordedYearFile recorded;
    recorded.name = GetYearFileName(year);
    if (recorded.name.Find("no entry for year ") == 0) {
        recorded.state = YearFileState::NoEntry;
    } else if (IsYearFileSentinel(recorded.name)) {
        recorded.state = YearFileState::NotRecorded;
    } else if (!IsYearDataFileName(recorded.name)) {
        recorded.state = YearFileState::Refused;
    } else {
        recorded.path = DataFilePath(recorded.name);
        std::error_code error;
        recorded.state = std::filesystem::exists(recorded.path.str(), error) ? YearFileState::Usable : YearFileState::Missing;
    }
    return recorded;
}

CString NoYearFileReason(const CString& year, const RecordedYearFile& recorded)
{
    switch (recorded.state) {
    case YearFileState::Refused:
        return "The master file records \"" + recorded.name + "\" as the data file for " + year +
               ". That is not the name of a file in the data folder " + g_strDataFolder + ", so it is not used.";
    case YearFileState::Missing:
        return "The data file " + recorded.path + " that the master file records for " + year + " does not exist.";
    case YearFileState::NoEntry: return "The master file has no entry for " + year + ".";
    default: return "The master file records no data file for " + year + ".";
    }
}

ReadDataFile ReadCofrinFile(const CString& path)
{
    ReadDataFile read;
    IXMLDOMDocumentPtr document;
    CreateAndLoadDom(document, path);
    const IXMLDOMNodePtr root = document->GetDocumentElement();
    if (!root) {
        read.problem = BstrToAnsi(document->GetParseErrorReason());
        read.problem.TrimRight('.');
        if (document->GetParseErrorOffset() >= 0) read.problem.AppendFormat(" at byte %ld", document->GetParseErrorOffset());
    } else if (root->GetNodeName() != L"cofrin") {
        read.problem = "its root element is <" + BstrToAnsi(root->GetNodeName()) + ">, not <cofrin>";
    } else {
        read.document = document;
    }
    return read;
}

void ReportUnreadableFile(const CString& path, const CString& problem, const CString& consequence)
{
    AfxMessageBox("The file " + path + " cannot be read: " + problem + ". It is left as it is. " + consequence,
                  MB_OK | MB_ICONEXCLAMATION);
}

void ReloadYearDocument()
{
    // A reload that fails must not leave an empty document that the next save writes over the year.
    IXMLDOMDocumentPtr reloaded;
    // Changes that could not be written live only in memory: reading the file would drop them.
    if (!FlushYearDocument()) return;
    // A file that holds the document as it is would read back as the same.
    if (g_pYearDoc && g_pYearDoc->IsSavedIn(_variant_t(g_strDataFilePath))) return;
    CreateAndLoadDom(reloaded, g_strDataFilePath);
    if (reloaded && reloaded->GetDocumentElement()) {
        g_pYearDoc = reloaded;
    } else if (reloaded && g_pYearDoc && g_pYearDoc->GetDocumentElement()) {
        AfxMessageBox("The data file " + g_strDataFilePath +
                          " could not be read again. The register goes on with the data it holds.",
                      MB_OK);
    }
}
