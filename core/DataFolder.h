#pragma once
// Where the master file and the year files live: the user's application-data folder
// followed by "cofrin".

#include "platform/CString.h"

// Sets g_strRootFolder and g_strDataFolder.
void LocateDataFolder();
// The path of a file of the data folder.
CString DataFilePath(const CString& name);

// On first use, copies the installation's master file and template year file from
// `installationFolder` into the data folder; a file already there is never overwritten.
void InstallMissingDataFiles(const CString& installationFolder);
