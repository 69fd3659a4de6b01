#pragma once
// Small readers and writers of elements' children and of the texts stored in them and shown in cells.

#include "platform/CString.h"
#include "platform/XmlDom.h"

#include <optional>

// The text of child k, empty when the node or the child is missing.
CString ChildText(const IXMLDOMNodePtr& node, int k);
// Child k; throws std::out_of_range when it is missing, so that no write is lost unseen.
IXMLDOMNodePtr RequiredChild(const IXMLDOMNodePtr& node, int k);
void SetChildText(const IXMLDOMNodePtr& node, int k, const CString& text);
// The text of child k; throws std::out_of_range when it is missing.
CString RequiredChildText(const IXMLDOMNodePtr& node, int k);

// A cell or value that holds nothing: empty, or the single blank the grid shows for nothing.
inline bool IsBlank(const CString& text) { return text.IsEmpty() || text == " "; }
// What the grid shows for a stored text.
inline CString CellText(const CString& text) { return text.IsEmpty() ? CString(" ") : text; }

// The decimal integer at the start of the text after blanks, held to the range of int; none
// without a digit there.
std::optional<int> LeadingInteger(const CString& text);
// A register column's width text (characters, six pixels each) as list pixels, held to what a
// column can be wide: 0 to 1000 characters.
int ColumnWidthPixels(const CString& widthText);
// The day piece of a month/day/year date; empty when the date has none.
CString DayOfDate(const CString& date);

inline CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
