#pragma once
// Where the master file and the year files live: the user's application-data folder
// followed by "cofrin".

#include "platform/CString.h"

// Sets g_strRootFolder and g_strDataFolder.
void LocateDataFolder();
// The path of a file of the data folder.
CString DataFilePath(const CString& name);
