/*
 * Writes texts into document nodes and remembers what each write replaced. The writes of a run go
 * through Write or WriteChild, and Undo then reverses those made since the last Clear or Undo.
 */
#include "register/DocumentEditLog.h"

#include "core/Conversions.h"
#include "core/ChildText.h"

#include <stdexcept>

void DocumentEditLog::Write(const IXMLDOMNodePtr& node, const CString& text)
{
    if (!node) throw std::out_of_range("missing node");
    IXMLDOMNodePtr target = node;
    // The old text has to be stored before PutText overwrites it.
    m_edits.push_back(Edit{target, target->GetText()});
    target->PutText(CStringToBstr(text));
}

void DocumentEditLog::WriteChild(const IXMLDOMNodePtr& node, int k, const CString& text)
{
    Write(RequiredChild(node, k), text);
}

void DocumentEditLog::Undo()
{
    // The order matters for a node written twice: changed from A to B to C, it gets B back first
    // and then A.
    for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit) edit->node->PutText(edit->before);
    m_edits.clear();
}
