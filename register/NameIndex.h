#pragma once
// Elements of one kind by their `id`, gathered with one query: the first element of each name
// in document order, as a lookup by name finds it. The month recalculation builds its indexes
// at its start and uses them for every line, since it adds or renames none of these elements.

#include "platform/CString.h"
#include "platform/XmlDom.h"

#include <string>
#include <unordered_map>

class NameIndex {
public:
    void Build(const IXMLDOMDocumentPtr& document, const BSTR& query);
    // Null when no element has that name.
    IXMLDOMNodePtr Find(const CString& name) const;

private:
    std::unordered_map<std::string, IXMLDOMNodePtr> m_nodes;
};
