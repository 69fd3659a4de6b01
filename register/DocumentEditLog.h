#pragma once
// Text changes made to a document by one run, kept so that a run that fails half-way can put
// every text back as it was before the run began.

#include "platform/CString.h"
#include "platform/XmlDom.h"

#include <vector>

class DocumentEditLog {
public:
    void Clear() { m_edits.clear(); }
    // Throws std::out_of_range for a missing node.
    void Write(const IXMLDOMNodePtr& node, const CString& text);
    void WriteChild(const IXMLDOMNodePtr& node, int k, const CString& text);
    // Puts the earlier texts back, newest change first, and forgets them.
    void Undo();

private:
    struct Edit {
        IXMLDOMNodePtr node;
        BSTR before;
    };
    std::vector<Edit> m_edits;
};
