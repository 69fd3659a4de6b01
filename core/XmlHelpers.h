#pragma once
// Creating and loading documents, attributes, the master file's year lookup and the
// insertion and removal of a register balance column.

#include "platform/Bstr.h"
#include "platform/CString.h"
#include "platform/XmlDom.h"

// A new document loaded from `path`. When the load fails the document is empty and one line
// goes to standard output.
IXMLDOMDocumentPtr CreateAndLoadDom(IXMLDOMDocumentPtr& out, _variant_t path);

// Empty when the node has no such attribute.
CString GetAttributeText(const BSTR& name, const IXMLDOMNodePtr& node);
// Changes an existing attribute only.
void SetAttributeText(CString value, const BSTR& name, IXMLDOMNodePtr node);

// The data-file name the master records for `year`, or "no file for this year",
// or "no entry for year " followed by the year.
CString GetYearFileName(CString year);
// Whether a year-file name is one of the texts that stand for "no file": such a text is never
// opened as a file name.
bool IsYearFileSentinel(const CString& name);

// Appends to `parent` a new element of the year document holding `text`; returns it.
IXMLDOMNodePtr AppendTextElement(IXMLDOMNodePtr parent, const BSTR& name, const CString& text);

// The first register column keyed `key`; null when no column has it.
IXMLDOMNodePtr FindRegisterColumn(const CString& key);
// Inserts a "balance" column before column `index` of `registercolumns` and renumbers the
// positions after it. Nothing is saved.
void InsertRegisterColumn(CString key, CString title, int index);
// Removes the first register column keyed `key` and renumbers the positions after it, so that
// they run without a gap. A key that names no column removes nothing. Nothing is saved.
void DeleteRegisterColumn(CString key);
