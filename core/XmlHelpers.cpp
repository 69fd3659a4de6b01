/*
 * Loads documents, reads and changes attributes, looks up a year's file name in g_pMasterDoc and
 * edits the register columns of g_pYearDoc. A lookup that finds nothing answers with an empty
 * text, a sentinel text or a null node, which the caller has to test.
 */
#include "XmlHelpers.h"

#include "core/Conversions.h"
#include "core/globals.h"

#include <cstdio>

IXMLDOMDocumentPtr CreateAndLoadDom(IXMLDOMDocumentPtr& out, _variant_t path)
{
    // The new document is set before the load, so after a failure it is still there to be asked
    // for its parse error, as ReadCofrinFile does.
    out = std::make_shared<IXMLDOMDocument>();
    if (!out->load(path)) {
        std::printf("Failed to load DOM from stocks.xml. %ls\n", out->GetParseErrorReason().c_str());
        std::fflush(stdout);
    }
    path.Clear();
    return out;
}

CString GetAttributeText(const BSTR& name, const IXMLDOMNodePtr& node)
{
    if (!node) return CString();
    return BstrToAnsi(node->GetAttribute(name));
}

void SetAttributeText(CString value, const BSTR& name, IXMLDOMNodePtr node)
{
    if (!node || !node->HasAttribute(name)) return;
    node->SetAttribute(name, CStringToBstr(std::move(value)));
}

CString GetYearFileName(CString year)
{
    const IXMLDOMNodePtr entry =
        g_pMasterDoc ? g_pMasterDoc->selectSingleNode(L"//cofrin/year[@year=$year]", {{"year", CStringToBstr(year)}})
                     : IXMLDOMNodePtr();
    if (!entry) return "no entry for year " + year;
    const IXMLDOMNodePtr first = entry->GetChild(0);
    const CString name = first ? BstrToAnsi(first->GetText()) : CString();
    return name.IsEmpty() ? CString("no file for this year") : name;
}

bool IsYearFileSentinel(const CString& name)
{
    // These texts must match those of GetYearFileName letter for letter. The last is compared by
    // its start because the year follows it, as in "no entry for year 2031".
    return name == "no file for this year" || name == "not initialized" || name.Find("no entry for year ") == 0;
}

IXMLDOMNodePtr AppendTextElement(IXMLDOMNodePtr parent, const BSTR& name, const CString& text)
{
    IXMLDOMNodePtr element = g_pYearDoc->createElement(name);
    element->PutText(CStringToBstr(text));
    return parent->appendChild(element);
}

IXMLDOMNodePtr FindRegisterColumn(const CString& key)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/registercolumns/column[@column=$key]", {{"key", CStringToBstr(key)}});
}

void InsertRegisterColumn(CString key, CString title, int index)
{
    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    // A column can only go in before an existing one: when none stands at the index, nothing is
    // inserted.
    const IXMLDOMNodePtr model = columns.item(index);
    if (!model) return;
    // The deep clone brings along the model's attributes and children; below, its key and the
    // texts of its first four children are replaced.
    IXMLDOMNodePtr column = model->cloneNode(true);
    SetAttributeText(key, L"column", column);
    const CString values[] = {title, "12", "balance", "12"};
    for (int k = 0; k < 4; ++k) {
        if (IXMLDOMNodePtr child = column->GetChild(k)) child->PutText(CStringToBstr(values[k]));
    }
    model->GetParentNode()->insertBefore(column, model);

    // The columns are fetched again so that the new one is counted. Positions start at 1: index 12
    // gets 13. A column inserted at index 11 already has its position, "12", from the values
    // above.
    const IXMLDOMNodeList renumbered = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    for (long n = 12; n < renumbered.length(); ++n) {
        if (IXMLDOMNodePtr position = renumbered.item(n)->GetChild(3)) position->PutText(IntToBstr(static_cast<int>(n) + 1));
    }
}

void DeleteRegisterColumn(CString key)
{
    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    long removed = 0;
    while (removed < columns.length() && GetAttributeText(L"column", columns.item(removed)) != key) ++removed;
    if (removed == columns.length()) return;
    const IXMLDOMNodePtr column = columns.item(removed);
    column->GetParentNode()->removeChild(column);

    const IXMLDOMNodeList remaining = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    // Columns before the gap keep their positions. With index 13 removed, the column that stood at
    // 14 is now at 13 and its position goes from 15 to 14.
    for (long n = removed; n < remaining.length(); ++n) {
        if (IXMLDOMNodePtr position = remaining.item(n)->GetChild(3)) position->PutText(IntToBstr(static_cast<int>(n) + 1));
    }
}
