/*
 * Builds lists of names from g_pYearDoc by XPath, read anew at each call, so a change of the
 * document shows in the next list. Banks and cards share one walk over a group's names and differ
 * only in the query; the accounts hang below a single bank's entry. The year document has to be
 * set before a call.
 */
#include "core/Institutions.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"

namespace {

// The `id` of every element child of the institution's `names`.
std::vector<CString> NamesOf(const BSTR& institution)
{
    std::vector<CString> names;
    const IXMLDOMNodePtr group = g_pYearDoc->selectSingleNode(institution);
    // The list is taken by position, as the group's first child; a missing group or child gives an
    // empty result.
    const IXMLDOMNodePtr list = group ? group->GetChild(0) : IXMLDOMNodePtr();
    for (const IXMLDOMNodePtr& element : list ? list->GetChildNodes() : IXMLDOMNodeList()) {
        if (!element->IsTextNode()) names.push_back(GetAttributeText(L"id", element));
    }
    return names;
}

} // namespace

std::vector<CString> BankNames()
{
    return NamesOf(L"//cofrin/financial-institutions/financial-institution[@id='banks']");
}

std::vector<CString> BankAccountNames(const CString& bank)
{
    std::vector<CString> accounts;
    // The bank is passed as the variable $bank and not joined into the query, so an apostrophe in
    // its name cannot end the expression early.
    const IXMLDOMNodePtr entry = g_pYearDoc->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution/names/name[@id=$bank]", {{"bank", CStringToBstr(bank)}});
    for (const IXMLDOMNodePtr& account : entry ? entry->GetChildNodes() : IXMLDOMNodeList()) {
        if (!account->IsTextNode()) accounts.push_back(ChildText(account, 0));
    }
    return accounts;
}

std::vector<CString> CardNames()
{
    return NamesOf(L"//cofrin/financial-institutions/financial-institution[@id='creditcards']");
}

std::vector<CString> AccountsOf(const CString& institution)
{
    return institution == kCreditCardsInstitution ? CardNames() : BankAccountNames(institution);
}
