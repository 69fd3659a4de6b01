/*
 * Puts the routine's name into one fixed text and shows it.
 */
#include "RuntimeError.h"

#include "platform/MessageBox.h"

void ReportRuntimeError(const char* routine)
{
    AfxMessageBox(CString("runtime error in ") + routine + "() ", MB_OK);
}
