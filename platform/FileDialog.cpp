/*
 * Runs a file dialog through the seam and keeps the chosen path; cancelling leaves the path as it
 * was.
 */
#include "FileDialog.h"

#include "MessageBox.h"
#include "MessageQueue.h"
#include "Seam.h"

CFileDialog::CFileDialog(bool openFileDialog, const char*, const char* fileName, unsigned, const char* filter, CWnd*)
    : m_open(openFileDialog), m_proposedName(fileName), m_filter(filter)
{
}

int CFileDialog::DoModal()
{
    const ModalRun run;
    const FileDialogResult result = Seam().RunFileDialog(FileDialogRequest{m_open, m_proposedName, m_filter});
    if (!result.accepted) return IDCANCEL;
    m_path = result.path;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    const int slash = m_path.ReverseFind('/');
    // For "/tmp/list.txt" the last slash is at 4, so the name starts at 5.
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}
