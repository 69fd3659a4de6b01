/*
 * Decides which file holds a year's data and whether its content may be used. LookUpYearFile sorts
 * the name recorded in the master into a state, and NoYearFileReason words the states that leave
 * nothing to read. ReadYearFile builds on ReadCofrinFile, which loads the file and checks its
 * root, and adds the check for the year's groups; both return either a document or a problem text.
 * ReloadYearDocument writes a waiting save before it reads, and replaces g_pYearDoc only after a
 * good read.
 */
#include "YearFile.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <vector>

bool IsYearDataFileName(const CString& name)
{
    // The master's own name too: the year's saves would write over the master. A leading "."
    // also covers the temporary files of saves, which the next start removes as interrupted.
    if (name.IsEmpty() || name[0] == '.' || name == "cofrin.xml" || IsYearFileSentinel(name)) return false;
    // Without the cast, bytes from 0x80 up, as in accented letters, would be negative where char
    // is signed and count as control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::any_of(name.str().begin(), name.str().end(), isControl)) return false;
    return name.Find('/') < 0 && name.Find('\\') < 0;
}

CString YearRecordingFile(const CString& name, const CString& year)
{
    for (const IXMLDOMNodePtr& entry : g_pMasterDoc->selectNodes(L"//cofrin/year")) {
        const CString recordedYear = BstrToAnsi(entry->GetAttribute(L"year"));
        // The year's own entry is passed over, so a name it already records is not reported
        // against itself.
        if (recordedYear != year && ChildText(entry, 0) == name) return recordedYear;
    }
    return CString();
}

RecordedYearFile LookUpYearFile(const CString& year)
{
    RecordedYearFile recorded;
    recorded.name = GetYearFileName(year);
    // The order of the tests matters. The no-entry text is a sentinel too, so it is tested first;
    // and IsYearDataFileName turns down sentinels, so "not initialized" would come out as Refused
    // instead of NotRecorded if that test came earlier.
    if (recorded.name.Find("no entry for year ") == 0) {
        recorded.state = YearFileState::NoEntry;
    } else if (IsYearFileSentinel(recorded.name)) {
        recorded.state = YearFileState::NotRecorded;
    } else if (!IsYearDataFileName(recorded.name)) {
        recorded.state = YearFileState::Refused;
    } else {
        recorded.path = DataFilePath(recorded.name);
        std::error_code error;
        // With the error code passed in, a path that cannot be examined counts as Missing instead
        // of throwing.
        recorded.state = std::filesystem::exists(recorded.path.str(), error) ? YearFileState::Usable : YearFileState::Missing;
    }
    return recorded;
}

CString NoYearFileReason(const CString& year, const RecordedYearFile& recorded)
{
    // NotRecorded falls to the default, and Usable would too, so call this only for a year without
    // a usable file.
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
    const LastSeenFile lastSeen(path.str());
    IXMLDOMDocumentPtr document;
    CreateAndLoadDom(document, path);
    const IXMLDOMNodePtr root = document->GetDocumentElement();
    if (!root) {
        read.problem = BstrToAnsi(document->GetParseErrorReason());
        // The problem is placed inside a longer sentence, and ReportUnreadableFile adds its own
        // period after it.
        read.problem.TrimRight('.');
        if (document->GetParseErrorOffset() >= 0) read.problem.AppendFormat(" at byte %ld", document->GetParseErrorOffset());
    } else if (root->GetNodeName() != L"cofrin") {
        read.problem = "its root element is <" + BstrToAnsi(root->GetNodeName()) + ">, not <cofrin>";
        lastSeen.Restore();
    } else {
        read.document = document;
    }
    return read;
}

namespace {

// "a", "a and b", "a, b and c".
CString Enumeration(const std::vector<CString>& items)
{
    CString text;
    // The test for the first item comes before the one for the last, so a single item gets no "
    // and ". For three items the separators are "", ", " and " and ".
    for (size_t i = 0; i < items.size(); ++i)
        text += CString(i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

// What a year file lacks of the groups every year has, for the user; empty when it has them all.
CString MissingYearGroups(const IXMLDOMDocumentPtr& year)
{
    std::vector<CString> missing;
    if (!year->selectSingleNode(L"//cofrin/financial-institutions"))
        missing.push_back("the institutions (<financial-institutions>)");
    if (!year->selectSingleNode(L"//cofrin/register")) {
        // A missing register is named alone, without its months, which are then missing as well.
        missing.push_back("the register (<register>)");
    } else {
        std::vector<CString> months;
        for (int month = 1; month <= 12; ++month) {
            const CString name = MonthName(month);
            if (!year->selectSingleNode(L"//cofrin/register/month[@month=$month]", {{"month", CStringToBstr(name)}}))
                months.push_back(name);
        }
        // Twelve missing months are reported as a group instead of by name; two to eleven are
        // listed, and a single one gets the singular wording.
        if (months.size() == 12) missing.push_back("the register's twelve months");
        else if (months.size() > 1) missing.push_back("the register's months " + Enumeration(months));
        else if (!months.empty()) missing.push_back("the register's month " + months.front());
    }
    if (!year->selectSingleNode(L"//cofrin/catagories")) missing.push_back("the categories (<catagories>)");
    return Enumeration(missing);
}

} // namespace

ReadDataFile ReadYearFile(const CString& path)
{
    // ReadCofrinFile restores its own record only for a wrong root. This one covers a file that
    // passes there and is turned down afterwards for its missing groups.
    const LastSeenFile lastSeen(path.str());
    ReadDataFile read = ReadCofrinFile(path);
    if (!read.document) return read;
    const CString missing = MissingYearGroups(read.document);
    if (missing.IsEmpty()) return read;
    lastSeen.Restore();
    return ReadDataFile{nullptr, "it is not a year's data file: it lacks " + missing};
}

void ReportUnreadableFile(const CString& path, const CString& problem, const CString& consequence)
{
    AfxMessageBox("The file " + path + " cannot be read: " + problem + ". It is left as it is. " + consequence,
                  MB_OK | MB_ICONEXCLAMATION);
}

void ReloadYearDocument()
{
    // Changes that could not be written live only in memory: reading the file would drop them.
    if (!FlushYearDocument()) return;
    // A file that holds the document as it is would read back as the same.
    if (g_pYearDoc && g_pYearDoc->IsSavedIn(_variant_t(g_strDataFilePath))) return;
    // A reload that fails must not leave a document that the next save writes over the year.
    const ReadDataFile reloaded = ReadYearFile(g_strDataFilePath);
    if (reloaded.document) {
        // Nodes taken from the earlier document are not part of this one, so callers have to look
        // them up again after a reload.
        g_pYearDoc = reloaded.document;
    } else if (g_pYearDoc && g_pYearDoc->GetDocumentElement()) {
        // The box appears only when a document with a root stays in memory, since its text says
        // the register goes on with that data.
        AfxMessageBox("The data file " + g_strDataFilePath + " could not be read again: " + reloaded.problem +
                          ". The register goes on with the data it holds.",
                      MB_OK);
    }
}
