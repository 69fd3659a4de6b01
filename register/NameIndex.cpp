/*
 * Gathers the nodes of one query in a hash map keyed by id, so that Find needs no further query.
 */
#include "register/NameIndex.h"

void NameIndex::Build(const IXMLDOMDocumentPtr& document, const BSTR& query)
{
    m_nodes.clear();
    for (const IXMLDOMNodePtr& node : document->selectNodes(query)) {
        // emplace ignores a key that is already present, which keeps the first element of a
        // repeated id. Elements without an id are left out.
        if (node->HasAttribute(L"id")) m_nodes.emplace(WideToUtf8(node->GetAttribute(L"id")), node);
    }
}

IXMLDOMNodePtr NameIndex::Find(const CString& name) const
{
    const auto found = m_nodes.find(name.str());
    return found == m_nodes.end() ? IXMLDOMNodePtr() : found->second;
}
