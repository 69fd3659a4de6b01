/*
 * Makes the path absolute, hands it to the desktop and leaves failures other than a missing
 * association to the caller.
 */
#include "OpenFile.h"

#include "platform/MessageBox.h"
#include "platform/Shell.h"

#include <filesystem>

int OpenWithItsProgram(const CString& file)
{
    const CString path(std::filesystem::absolute(file.str()).string());
    const int result = ShellExecuteOpen(path);
    if (result == SE_ERR_NOASSOC) AfxMessageBox("No program on this computer opens the file " + path, MB_OK);
    return result;
}
