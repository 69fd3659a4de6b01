#pragma once
// What the tests of banks, accounts and cards read from a year document: the names records
// hold, the register columns and an account's column elements.

#include "core/ChildText.h"
#include "core/XmlHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every bank and account name that a year's records hold, each with where it stands: what a
// rename of a bank or an account may change, and what it must leave alone.
inline std::vector<std::string> AccountReferences(const IXMLDOMDocumentPtr& year)
{
    std::vector<std::string> all;
    auto add = [&](const std::string& what, const IXMLDOMNodePtr& record, int bankChild, int accountChild) {
        all.push_back(what + ": " + ChildText(record, bankChild).str() + "/" + ChildText(record, accountChild).str());
    };
    for (const IXMLDOMNodePtr& expense : year->selectNodes(L"//cofrin/catagories/category/names/name"))
        add("expense " + GetAttributeText(L"id", expense).str(), expense, 4, 2);
    for (const IXMLDOMNodePtr& month : year->selectNodes(L"//cofrin/register/month")) {
        for (const IXMLDOMNodePtr& line : month->GetChildNodes()) {
            const std::string where = GetAttributeText(L"month", month).str() + " " + GetAttributeText(L"line", line).str();
            add(where, line, 7, 8);
            add(where + " to", line, 9, 10);
        }
    }
    for (const IXMLDOMNodePtr& customer : year->selectNodes(L"//cofrin/receivables/name"))
        add("customer " + GetAttributeText(L"id", customer).str(), customer, 1, 2);
    for (const IXMLDOMNodePtr& source : year->selectNodes(L"//cofrin/income/name"))
        add("income " + GetAttributeText(L"id", source).str(), source, 0, 1);
    return all;
}

inline std::vector<std::string> ColumnKeys(const IXMLDOMDocumentPtr& year)
{
    std::vector<std::string> keys;
    for (const IXMLDOMNodePtr& column : year->selectNodes(L"//cofrin/registercolumns/*"))
        keys.push_back(GetAttributeText(L"column", column).str());
    return keys;
}

inline void ExpectConsecutivePositions(const IXMLDOMDocumentPtr& year)
{
    const IXMLDOMNodeList columns = year->selectNodes(L"//cofrin/registercolumns/*");
    for (long n = 0; n < columns.length(); ++n)
        EXPECT_EQ(ChildText(columns.item(n), 3), DecimalText(static_cast<int>(n) + 1)) << "column " << n;
}

// An account's column element as text: its key, then its fourteen children.
inline std::string ColumnElement(const IXMLDOMNodePtr& element)
{
    std::string text;
    for (int k = 0; k < element->GetChildCount(); ++k) text += (k ? " " : "") + ChildText(element, k).str();
    return text;
}
