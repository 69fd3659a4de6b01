#pragma once
// Saves of the year's data file. A change asks for a save; within one user action the file is
// written once, when the action ends or before a box or a dialog opens in its middle, and
// every write is checked. A failed write is reported once, keeps the document in memory and
// is tried again by the next save. A file changed outside the program since it last read or
// wrote it is written over only when the user says so.

#include "platform/CString.h"
#include "platform/XmlDom.h"

// Asks for a save of the year document to its path as they are now.
void SaveYearDocument();
// Writes a save that was asked for and not written yet; true when nothing is left unwritten.
bool FlushYearDocument();
// Whether a change of the year document has not reached its file.
bool HasUnsavedYearChanges();
// Forgets a change that can no longer be saved: the document it belongs to is gone.
void ForgetUnsavedYearChanges();

// The one checked save of a document: false, with one box naming the path, the reason and the
// consequence, when the file could not be written. A document without its `cofrin` element
// (one that did not load) is never written.
bool SaveDocumentChecked(const IXMLDOMDocumentPtr& document, const CString& path, const CString& consequence = CString());

// Saves `document` as the backup copy at `path`. A backup there that holds something else is
// first kept beside it under its name and the time it was written (the ten latest such copies
// are kept), so that no backup destroys the last good copy; false, after a box, when it cannot be.
bool SaveBackupCopy(const IXMLDOMDocumentPtr& document, const CString& path, const CString& consequence);
