#include "core/YearSave.h"

#include "core/Conversions.h"
#include "core/globals.h"
#include "platform/ActionEnd.h"
#include "platform/MessageBox.h"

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

} // namespace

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
    if (!SaveDocumentChecked(g_pending.document, g_pending.path,
                             "Your changes are kept in the program and are saved again with the next change."))
        return false;
    g_pending.unwritten = false;
    return true;
}

bool HasUnsavedYearChanges() { return g_pending.unwritten; }

void ForgetUnsavedYearChanges() { g_pending = PendingSave{}; }
