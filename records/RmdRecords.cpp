/*
 * Finds individuals, groups and accounts under the year document's rmds element and edits the
 * texts that name them. A search starts with FindIndividual and goes down one level per call:
 * group within individual, then account within group. Each of the lower searches accepts the null
 * of the step before, so calls can be chained and tested once at the end.
 */
#include "records/RmdRecords.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/globals.h"

IXMLDOMNodePtr FindIndividual(const CString& id)
{
    // The id is passed as the query variable $id and not pasted into the XPath text, so a quote in
    // it cannot break the expression.
    return g_pYearDoc->selectSingleNode(L"//cofrin/rmds/rmd[@id=$id]", {{"id", CStringToBstr(id)}});
}

CString GroupName(const IXMLDOMNodePtr& group)
{
    const IXMLDOMNodePtr first = group ? group->GetFirstChild() : nullptr;
    return first && first->IsTextNode() ? BstrToAnsi(first->GetText()) : CString();
}

void SetGroupName(IXMLDOMNodePtr group, const CString& name)
{
    IXMLDOMNodePtr first = group->GetFirstChild();
    // Only the text node is written: setting the text of the group element itself would replace
    // its accounts as well.
    if (first && first->IsTextNode()) first->PutText(CStringToBstr(name));
    else group->insertBefore(g_pYearDoc->createTextNode(CStringToBstr(name)), first);
}

IXMLDOMNodePtr FindGroup(const IXMLDOMNodePtr& individual, const CString& name)
{
    if (!individual) return nullptr;
    // The pattern * selects elements only, so the text node that holds a name is not among the
    // results.
    for (const IXMLDOMNodePtr& group : individual->selectNodes(L"*")) {
        if (GroupName(group) == name) return group;
    }
    return nullptr;
}

IXMLDOMNodePtr FindLastGroup(const IXMLDOMNodePtr& individual, const CString& name)
{
    IXMLDOMNodePtr found;
    if (!individual) return found;
    for (const IXMLDOMNodePtr& group : individual->selectNodes(L"*")) {
        // There is no early return: a later match replaces an earlier one, which leaves the last.
        if (GroupName(group) == name) found = group;
    }
    return found;
}

IXMLDOMNodePtr FindAccount(const IXMLDOMNodePtr& group, const CString& name)
{
    if (!group) return nullptr;
    for (const IXMLDOMNodePtr& account : group->selectNodes(L"*")) {
        if (ChildText(account, 0) == name) return account;
    }
    return nullptr;
}

IXMLDOMNodePtr FirstAccount(const IXMLDOMNodePtr& individual)
{
    const IXMLDOMNodePtr group = individual ? individual->selectSingleNode(L"*") : nullptr;
    return group ? group->selectSingleNode(L"*") : nullptr;
}

void ResetAccount(const IXMLDOMNodePtr& account)
{
    // Child 0 is the text FindAccount compares, so the account is found as "account" until it is
    // renamed.
    SetChildText(account, 0, "account");
    for (int k = 1; k <= 3; ++k) SetChildText(account, k, "0");
}
