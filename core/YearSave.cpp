#include "core/YearSave.h"

#include "core/Conversions.h"
#include "core/YearFile.h"
#include "core/globals.h"
#include "res/ResourceIds.h"
#include "platform/ActionEnd.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

// What a save asked for: the document and the path of that moment.
struct PendingSave {
    IXMLDOMDocumentPtr document;
    CString path;
    bool waiting = false;   // a write is due at the end of the action
    bool unwritten = false; // the last write asked for has not reached the file
};

PendingSave g_pending;

bool HoldsYear(const IXMLDOMDocumentPtr& document)
{
    const IXMLDOMNodePtr root = document ? document->GetDocumentElement() : IXMLDOMNodePtr();
    return root && root->GetNodeName() == L"cofrin";
}

void WritePendingSave() { FlushYearDocument(); }

// Reads the year's file again in place of the change that waits; when it cannot be read, the
// change stays and waits for the next save.
void ReadYearFileAgain()
{
    const ReadDataFile read = ReadYearFile(g_pending.path);
    if (!read.document) {
        ReportUnreadableFile(g_pending.path, read.problem,
                             "Your change is kept in the program and waits for the next save.");
        return;
    }
    if (g_pYearDoc == g_pending.document) g_pYearDoc = read.document;
    g_pending = PendingSave{};
    // The register shows the year as the file now holds it.
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_REFRESH, BN_CLICKED), 0);
}

// Whether the waiting save may write its file: when something outside the program changed or
// removed the file since the program last read or wrote it, only the user's Yes writes over it.
bool MayWriteOverTheFile()
{
    const FileChange change = ChangeSinceLastSeen(g_pending.path.str());
    if (change == FileChange::None) return true;
    const CString what = change == FileChange::Removed ? "was deleted or moved" : "was changed";
    if (AfxMessageBox("The data file " + g_pending.path + " " + what +
                          " outside cofrin since cofrin last read or saved it. Your last change is kept in the "
                          "program. Do you want to write it over the file? Yes writes the year as cofrin holds it "
                          "into the file; No reads the file again and drops your change.",
                      MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        return true;
    ReadYearFileAgain();
    return false;
}

// A backup's dated name: its name with the time it was written, "cofrin2025-2025-03-04-211500.xml".
constexpr size_t kStampLength = 17;

std::filesystem::path DatedBackupPath(const std::filesystem::path& backup, std::error_code& error)
{
    const auto written = std::filesystem::last_write_time(backup, error);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local {};
    localtime_r(&seconds, &local);
    char stamp[kStampLength + 1] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return backup.parent_path() / (backup.stem().string() + "-" + stamp + backup.extension().string());
}

bool IsDatedBackupOf(const std::filesystem::path& backup, const std::string& name)
{
    const std::string stem = backup.stem().string() + "-";
    const std::string extension = backup.extension().string();
    if (name.size() != stem.size() + kStampLength + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    const std::string stamp = name.substr(stem.size(), kStampLength);
    for (size_t i = 0; i < stamp.size(); ++i) {
        const bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    }
    return true;
}

constexpr size_t kDatedBackupsKept = 10;

// Removes the oldest dated copies of `backup` beyond the ten latest.
void RemoveOldDatedBackups(const std::filesystem::path& backup)
{
    std::vector<std::filesystem::path> dated;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(backup.parent_path(), error)) {
        if (IsDatedBackupOf(backup, entry.path().filename().string())) dated.push_back(entry.path());
    }
    if (dated.size() <= kDatedBackupsKept) return;
    std::sort(dated.begin(), dated.end());
    for (size_t i = 0; i + kDatedBackupsKept < dated.size(); ++i) std::filesystem::remove(dated[i], error);
}

} // namespace

bool SaveBackupCopy(const IXMLDOMDocumentPtr& document, const CString& path, const CString& consequence)
{
    if (!HoldsYear(document) || path.IsEmpty()) return false;
    const std::filesystem::path backup = path.str();
    std::error_code error;
    if (std::filesystem::exists(backup, error) && !document->IsContentOf(_variant_t(path))) {
        const std::filesystem::path dated = DatedBackupPath(backup, error);
        if (error || !std::filesystem::copy_file(backup, dated, error)) {
            AfxMessageBox("The backup copy " + path + " could not be kept as " + CString(dated.string()) + " (" +
                              CString(error.message()) + "), so it is not replaced. " + consequence,
                          MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        RemoveOldDatedBackups(backup);
    }
    return SaveDocumentChecked(document, path, consequence);
}

bool SaveDocumentChecked(const IXMLDOMDocumentPtr& document, const CString& path, const CString& consequence)
{
    if (!HoldsYear(document) || path.IsEmpty()) return false;
    if (document->save(_variant_t(path))) return true;
    CString text = "The file " + path + " could not be saved (" + BstrToAnsi(document->GetSaveErrorReason()) + ").";
    if (!consequence.IsEmpty()) text += " " + consequence;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void SaveYearDocument()
{
    // A save asked for another document or path first writes what the earlier one asked for.
    if (g_pending.unwritten && (g_pending.document != g_pYearDoc || g_pending.path != g_strDataFilePath))
        FlushYearDocument();
    g_pending.document = g_pYearDoc;
    g_pending.path = g_strDataFilePath;
    g_pending.unwritten = true;
    g_pending.waiting = true;
    AtActionEnd(&WritePendingSave);
}

bool FlushYearDocument()
{
    if (!g_pending.unwritten) return true;
    g_pending.waiting = false;
    if (!HoldsYear(g_pending.document) || g_pending.path.IsEmpty()) {
        // A document that did not load is never written over a file.
        g_pending = PendingSave{};
        return true;
    }
    // No reads the file again: then nothing is left unwritten.
    if (!MayWriteOverTheFile()) return !g_pending.unwritten;
    if (!SaveDocumentChecked(g_pending.document, g_pending.path,
                             "Your changes are kept in the program and are saved again with the next change."))
        return false;
    g_pending.unwritten = false;
    return true;
}

bool HasUnsavedYearChanges() { return g_pending.unwritten; }

void ForgetUnsavedYearChanges() { g_pending = PendingSave{}; }
