// A change asked of a null node, such as a group the file does not hold, is refused with the
// layer's error, which a handler's catch reports, and the document stays as it was.

#include "platform/XmlDom.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One change to try on a null node. It is given the document as well, because some changes need a
// child from it as their argument.
struct NullNodeChange {
    const char* name;
    std::function<void(IXMLDOMNodePtr& missing, IXMLDOMDocument& document)> change;
};
// googletest finds this through the namespace of the struct, so a failing case shows its name and
// not the raw bytes of the object.
void PrintTo(const NullNodeChange& c, std::ostream* out) { *out << c.name; }

class NullNodeChanges : public testing::TestWithParam<NullNodeChange> {};

TEST_P(NullNodeChanges, ThrowTheLayersErrorAndLeaveTheDocumentAlone)
{
    IXMLDOMDocument document;
    ASSERT_TRUE(document.loadXML(L"<cofrin><year>2025</year><banks><bank>First</bank></banks></cofrin>"));
    const std::wstring before = document.GetXml();
    // The sample holds year and banks but no descriptions, so the lookup gives null. The assertion
    // below stops the test otherwise, since the change would then act on a real node.
    IXMLDOMNodePtr missing = document.selectSingleNode(L"//cofrin/descriptions");
    ASSERT_FALSE(missing);
    EXPECT_THROW(GetParam().change(missing, document), XmlNullNodeError);
    EXPECT_EQ(document.GetXml(), before);
}

// The generator at the end turns each name into part of a test name, so the names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Writes, NullNodeChanges,
    testing::Values(
        NullNodeChange{"PutText", [](IXMLDOMNodePtr& missing, IXMLDOMDocument&) { missing->PutText(L"rent"); }},
        NullNodeChange{"SetAttribute",
                       [](IXMLDOMNodePtr& missing, IXMLDOMDocument&) { missing->SetAttribute(L"id", L"7"); }},
        NullNodeChange{"DeepClone", [](IXMLDOMNodePtr& missing, IXMLDOMDocument&) { missing->cloneNode(true); }},
        NullNodeChange{"ShallowClone", [](IXMLDOMNodePtr& missing, IXMLDOMDocument&) { missing->cloneNode(false); }},
        NullNodeChange{"AppendChild",
                       [](IXMLDOMNodePtr& missing, IXMLDOMDocument& document) {
                           missing->appendChild(document.createElement(L"description"));
                       }},
        NullNodeChange{"InsertBefore",
                       [](IXMLDOMNodePtr& missing, IXMLDOMDocument& document) {
                           missing->insertBefore(document.createElement(L"description"), nullptr);
                       }},
        NullNodeChange{"RemoveChild",
                       [](IXMLDOMNodePtr& missing, IXMLDOMDocument& document) {
                           // The bank is a real node of the tree, so a removal that took place in
                           // spite of the error would show in the comparison with before.
                           missing->removeChild(document.selectSingleNode(L"//cofrin/banks/bank"));
                       }}),
    [](const testing::TestParamInfo<NullNodeChange>& info) { return std::string(info.param.name); });

} // namespace
