#pragma once
// Opening a file with the program the desktop associates with its type.

#include "platform/CString.h"

// Opens `file` (a path from the current folder or a full one) as ShellExecuteOpen does and
// returns its result; when the desktop has no program for it, a box says so with its full path.
int OpenWithItsProgram(const CString& file);
