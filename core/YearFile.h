#pragma once
// The year's data file as the master records it and as it is read. A recorded name is used
// only as a plain file of the data folder, and a file counts as read only when it parses whole
// under a `cofrin` root: nothing is read, written or backed up through anything else.

#include "platform/CString.h"
#include "platform/XmlDom.h"

// Whether `name` can stand for a year's file of the data folder: not empty, not beginning with
// ".", without a folder separator or a control character, neither the master's name nor a text
// that stands for no file.
bool IsYearDataFileName(const CString& name);
// The year, other than `year`, whose data file the master records as `name`; empty when none.
CString YearRecordingFile(const CString& name, const CString& year);

enum class YearFileState {
    Usable,      // a file of that name is in the data folder
    NotRecorded, // the master records none ("not initialized", an empty name)
    NoEntry,     // the master has no `year` element for the year
    Refused,     // the recorded name is not a file name of the data folder
    Missing,     // the recorded file is not in the data folder
};

struct RecordedYearFile {
    YearFileState state = YearFileState::NotRecorded;
    CString name; // as GetYearFileName gives it, sentinel texts included
    CString path; // in the data folder; empty unless the name is a data-file name
};

// What the master records for `year`, judged before anything is read through it.
RecordedYearFile LookUpYearFile(const CString& year);
// One or two sentences telling the user why the year has no file to read; they name the file.
CString NoYearFileReason(const CString& year, const RecordedYearFile& recorded);

struct ReadDataFile {
    IXMLDOMDocumentPtr document; // null when the file could not be read
    CString problem;             // what is wrong with it, for the user
};

// Loads the file at `path` as a master or a year file.
ReadDataFile ReadCofrinFile(const CString& path);
// Loads the file at `path` as a year file: one that also has the groups every year has (the
// institutions, the register with its twelve months, the categories).
ReadDataFile ReadYearFile(const CString& path);
// The one box for a file that cannot be read: its path, what is wrong, that it is left as it
// is, and `consequence`.
void ReportUnreadableFile(const CString& path, const CString& problem, const CString& consequence);

// Reads the year's data file again into g_pYearDoc. A save that waits is written first; when
// it cannot be, or the file cannot be read, the document in memory stays and a box says so.
void ReloadYearDocument();
