/*
 * Checks how XML documents are loaded, searched, changed and saved, and how year files and
 * register columns are kept in them. Tests that touch the disk work in a temporary folder, so the
 * fixtures are only read or copied, and they judge a save by the bytes found on disk afterwards.
 * The tests of year names and register columns go through the globals g_pMasterDoc and g_pYearDoc,
 * which must be set before the call and are reset at the end. Saves that fail are brought about by
 * a full disk or by killing a child process during the write.
 */
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearFile.h"
#include "core/globals.h"
#include "tests/FullDisk.h"
#include "tests/ReadBytes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Saves on a disk that fills up half-way through the write.
bool SaveOnAFullDisk(const IXMLDOMDocument& document, const fs::path& path)
{
    // The object needs a name: an unnamed temporary would be gone before the save starts. The
    // result of the save is worked out before disk goes out of scope.
    const FullDisk disk;
    return document.save(path.string().c_str());
}

// Gives a document even when the file is missing or broken. Such a document has no root element,
// so a test that needs content checks GetDocumentElement first.
IXMLDOMDocumentPtr Load(const fs::path& path)
{
    IXMLDOMDocumentPtr document;
    CreateAndLoadDom(document, path.string().c_str());
    return document;
}

// Every node's name and text, depth first, with its position: what "child k" reads.
void Outline(const IXMLDOMNodePtr& node, const std::string& at, std::vector<std::string>& out)
{
    // Only text nodes add their text, because an element's GetText joins the text of everything
    // below it and would repeat it at each level. The root's position is empty, and the first
    // child of its second child is at "/1/0".
    out.push_back(at + " " + WideToUtf8(node->GetNodeName()) + (node->IsTextNode() ? "=" + WideToUtf8(node->GetText()) : ""));
    for (int k = 0; k < node->GetChildCount(); ++k) Outline(node->GetChild(k), at + "/" + std::to_string(k), out);
}

// Starts at the root element, so a declaration or a comment beside the root takes no part in the
// comparison. The document must have a root.
std::vector<std::string> Outline(const IXMLDOMDocumentPtr& document)
{
    std::vector<std::string> out;
    Outline(document->GetDocumentElement(), "", out);
    return out;
}

// A null node reads as "<null>", so a failed lookup shows up as a plain mismatch and differs from
// a node whose text is empty.
CString Text(const IXMLDOMNodePtr& node) { return node ? BstrToAnsi(node->GetText()) : CString("<null>"); }

// googletest builds a new fixture object for each test, so each file under test gets a folder of
// its own.
class XmlFiles : public ::testing::TestWithParam<const char*> {
protected:
    TempFolder folder;
};

} // namespace

TEST_P(XmlFiles, RoundTripKeepsEveryChildAtItsPositionAndSavesTheSameBytes)
{
    const IXMLDOMDocumentPtr original = Load(GetParam());
    ASSERT_TRUE(original->GetDocumentElement());
    const fs::path first = folder.path() / "first.xml";
    const fs::path second = folder.path() / "second.xml";
    ASSERT_TRUE(original->save(first.string().c_str()));

    const IXMLDOMDocumentPtr reloaded = Load(first);
    // The tree is compared with the original, but bytes only between the two saves, since the
    // source file may be laid out with whitespace that loading drops. Equal bytes in both saves
    // show that saving and loading again changes nothing more.
    EXPECT_EQ(Outline(reloaded), Outline(original));
    ASSERT_TRUE(reloaded->save(second.string().c_str()));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
    EXPECT_EQ(ReadBytes(first).find("\n"), std::string::npos) << "saved with indentation";
}

// COFRIN_RES and COFRIN_FIXTURES must expand to string literals, because they are joined to the
// file names simply by standing next to them.
INSTANTIATE_TEST_SUITE_P(TemplateAndExample, XmlFiles,
                         ::testing::Values(COFRIN_RES "/blank_cofrin.xml", COFRIN_RES "/cofrin.xml",
                                           COFRIN_FIXTURES "/example-year.xml"));

TEST(XmlLoad, MixedContentTextIsChildZeroAndWhitespaceIsDropped)
{
    const IXMLDOMDocumentPtr year = Load(COFRIN_FIXTURES "/example-year.xml");
    const IXMLDOMNodePtr account = year->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution/names/name[@id=$name]/*", {{"name", L"First Bank"}});
    ASSERT_TRUE(account);
    // The four children are the account's own text at 0 and three elements at 1 to 3. A whitespace
    // node kept between the elements would raise the count and shift every position read below.
    EXPECT_EQ(account->GetChildCount(), 4);
    EXPECT_EQ(Text(account->GetChild(0)), "Checking");
    EXPECT_EQ(Text(account->GetChild(1)->GetChild(0)), "CHECKING REG");
    EXPECT_EQ(Text(account->GetChild(2)->GetChild(2)), "2825.00");
    EXPECT_EQ(Text(account->GetChild(3)), "CHECKING PENDING");

    const IXMLDOMNodeList months = year->selectNodes(L"//cofrin/register/month");
    ASSERT_EQ(months.length(), 12);
    // Items count from zero, so the last of the twelve months is item 11.
    EXPECT_EQ(GetAttributeText(L"month", months.item(11)), "December");
    EXPECT_EQ(months.item(0)->GetChildCount(), 4);
    EXPECT_EQ(months.item(0)->GetChild(0)->GetChildCount(), 12);
}

TEST(XmlLoad, BadFileGivesEmptyDocumentOneLineAndIsNotOverwritten)
{
    TempFolder folder;
    const fs::path broken = folder.path() / "broken.xml";
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before it is read or loaded.
    std::ofstream(broken) << "<cofrin><register>";
    const std::string before = ReadBytes(broken);

    testing::internal::CaptureStdout();
    const IXMLDOMDocumentPtr document = Load(broken);
    const IXMLDOMDocumentPtr missing = Load(folder.path() / "missing.xml");
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(document->GetDocumentElement());
    // A query on a document without a root gives an empty list and does not throw, so callers can
    // loop over the result of a failed load.
    EXPECT_EQ(document->selectNodes(L"//cofrin/register/month").length(), 0);
    EXPECT_FALSE(missing->GetDocumentElement());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the output.
    EXPECT_EQ(printed.rfind("Failed to load DOM from stocks.xml. ", 0), 0u) << printed;
    // Two loads fail, the broken file and the missing one, and each prints one line, hence two
    // line ends.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2);
    EXPECT_EQ(ReadBytes(broken), before);
}

// Offsets count from zero. In the mismatch case <cofrin> takes 0 to 7, <register> 8 to 17 and "</"
// 18 and 19, so 20 is the start of the wrong closing name. A text that parses gives an empty
// reason and -1.
TEST(XmlLoad, AParseErrorSaysWhereTheTextStopsBeingXml)
{
    const struct {
        const wchar_t* text;
        const char* reason;
        long offset;
    } cases[] = {
        {L"", "No document element found", 0},
        {L"<cofrin><register></cofrin>", "Start-end tags mismatch", 20},
        {L"<cofrin><register", "Error parsing start element tag", 16},
        {L"<cofrin/>", "", -1},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps the reason and offset of one parse from being taken
        // for those of the next.
        IXMLDOMDocument document;
        document.loadXML(c.text);
        EXPECT_EQ(BstrToAnsi(document.GetParseErrorReason()), c.reason) << WideToUtf8(c.text);
        EXPECT_EQ(document.GetParseErrorOffset(), c.offset) << WideToUtf8(c.text);
    }
    TempFolder folder;
    IXMLDOMDocument missing;
    EXPECT_FALSE(missing.load((folder.path() / "missing.xml").string().c_str()));
    // A successful parse gives -1 too, so the offset alone does not tell success from a missing
    // file; the result of load does.
    EXPECT_EQ(missing.GetParseErrorOffset(), -1) << "a file that is not there has no place of error";
    std::ofstream(folder.path() / "short.xml") << "<cofrin>\n<register>";
    IXMLDOMDocument truncated;
    EXPECT_FALSE(truncated.load((folder.path() / "short.xml").string().c_str()));
    // The first line is 8 bytes and its line end is the ninth, so the 10 bytes of <register> fill
    // 9 to 18. The error is placed on the last byte of the file, not behind it.
    EXPECT_EQ(truncated.GetParseErrorOffset(), 18);
}

// The reason also decides the expected outcome: when it is empty, load must succeed, a root must
// exist and offset must be -1.
struct FileText {
    const char* name;
    std::string bytes;
    const char* reason; // empty when the file is read
    long offset;
};
void PrintTo(const FileText& c, std::ostream* out) { *out << c.name; }

class XmlFileText : public ::testing::TestWithParam<FileText> {};

TEST_P(XmlFileText, IsReadOnlyWhenWellFormed)
{
    const FileText& c = GetParam();
    TempFolder folder;
    const fs::path file = folder.path() / "year.xml";
    // Binary mode puts exactly these bytes in the file, so the expected offsets hold and the
    // comparison at the end can show that loading left the file untouched.
    std::ofstream(file, std::ios::binary) << c.bytes;
    IXMLDOMDocument document;
    EXPECT_EQ(document.load(file.string().c_str()), *c.reason == '\0');
    EXPECT_EQ(BstrToAnsi(document.GetParseErrorReason()), c.reason);
    EXPECT_EQ(document.GetParseErrorOffset(), c.offset);
    EXPECT_EQ(bool(document.GetDocumentElement()), *c.reason == '\0');
    EXPECT_EQ(ReadBytes(file), c.bytes);
}

// The offsets are byte positions in the whole file. In TextAfterTheRoot the root element is 25
// bytes long, so the stray text begins at 25 with its line end, while SecondRoot skips the line
// end at 9 and points at the second tag at 10. The byte refused at 14 in Latin1ByteInUtf8 is
// accepted in DeclaredLatin1, because there the declaration names that encoding.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlFileText,
    ::testing::Values(
        FileText{"TextAfterTheRoot", "<cofrin><a>1</a></cofrin>\nleft over", "Content beside the root element", 25},
        FileText{"SecondRoot", "<cofrin/>\n<cofrin><a>1</a></cofrin>", "Content beside the root element", 10},
        FileText{"CdataAfterTheRoot", "<cofrin/><![CDATA[x]]>", "Content beside the root element", 9},
        FileText{"TextBeforeTheRoot", "<?xml version=\"1.0\"?>12.50<cofrin/>", "Content beside the root element", 21},
        FileText{"Latin1ByteInUtf8", "<cofrin><a>caf\xe9</a></cofrin>", "Invalid UTF-8 byte", 14},
        FileText{"CutSequence", "<cofrin><a>\xc3</a></cofrin>", "Invalid UTF-8 byte", 11},
        FileText{"OverlongSlash", "<cofrin><a>\xc0\xaf</a></cofrin>", "Invalid UTF-8 byte", 11},
        FileText{"Surrogate", "<cofrin><a>\xed\xa0\x80</a></cofrin>", "Invalid UTF-8 byte", 11},
        FileText{"PastTheLastCodePoint", "<cofrin><a>\xf4\x90\x80\x80</a></cofrin>", "Invalid UTF-8 byte", 11},
        FileText{"Utf8WithCommentsAfterTheRoot",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cofrin><a>caf\xc3\xa9 \xf0\x9f\x92\xb6</a></cofrin>\n"
                 "<!-- saved -->\n",
                 "", -1},
        FileText{"DeclaredLatin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><cofrin><a>caf\xe9</a></cofrin>", "",
                 -1}),
    [](const ::testing::TestParamInfo<FileText>& info) { return std::string(info.param.name); });

TEST(XmlSave, FailedSaveReportsAndLeavesTheOldFileWhole)
{
    TempFolder folder;
    const fs::path target = folder.path() / "year.xml";
    const IXMLDOMDocumentPtr year = Load(COFRIN_FIXTURES "/example-year.xml");
    std::ofstream(target) << "<cofrin>old</cofrin>";

    // The folder does not exist, so the save fails before anything is written. The reason must
    // carry the system's own text for the error.
    EXPECT_FALSE(year->save((folder.path() / "no such folder" / "year.xml").string().c_str()));
    EXPECT_EQ(WideToUtf8(year->GetSaveErrorReason()), "cannot create a file in the folder: No such file or directory");

    EXPECT_FALSE(SaveOnAFullDisk(*year, target));
    // "File too large" is the system's text for EFBIG, the error of a write that goes past the
    // limit on file size.
    EXPECT_EQ(WideToUtf8(year->GetSaveErrorReason()), "cannot write the file: File too large");
    EXPECT_EQ(ReadBytes(target), "<cofrin>old</cofrin>");
    // The target must be the only entry left: a failed save has to remove its partly written file
    // as well as spare the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
    // The same document object must still be able to save after two failures, this time over the
    // old file.
    EXPECT_TRUE(year->save(target.string().c_str()));
    EXPECT_EQ(Load(target)->selectNodes(L"//cofrin/register/month").length(), 12);
}

// The two flags are separate because IsSavedIn is the more cautious answer. Putting the same text
// back makes it false, yet the save that follows finds equal bytes and writes nothing.
struct KnownFileCase {
    const char* name;
    // Acts on the document read from the file (and on the file) between two saves.
    std::function<void(IXMLDOMDocument&, const fs::path&)> between;
    bool writes;  // the second save writes the file
    bool holds;   // the file holds the document as it is, before the second save
};

TEST(XmlSave, ASaveOfTheBytesTheFileHoldsLeavesTheFileAlone)
{
    // The cases lean on the fixture: its first description must read "Weekly shopping", or the
    // case of the same text would be a real change and need a write.
    const KnownFileCase cases[] = {
        {"nothing", [](IXMLDOMDocument&, const fs::path&) {}, false, true},
        {"the same text again",
         [](IXMLDOMDocument& d, const fs::path&) { d.selectSingleNode(L"//cofrin/descriptions/description")->PutText(L"Weekly shopping"); },
         false, false},
        {"another text",
         [](IXMLDOMDocument& d, const fs::path&) { d.selectSingleNode(L"//cofrin/descriptions/description")->PutText(L"Groceries"); },
         true, false},
        {"an attribute",
         [](IXMLDOMDocument& d, const fs::path&) { d.selectSingleNode(L"//cofrin/register/month")->SetAttribute(L"month", L"Jan"); },
         true, false},
        {"a removed element",
         [](IXMLDOMDocument& d, const fs::path&) {
             // Removal goes through the parent, so the month is looked up first and then asked for
             // the node that holds it.
             IXMLDOMNodePtr month = d.selectSingleNode(L"//cofrin/register/month[@month='March']");
             month->GetParentNode()->removeChild(month);
         },
         true, false},
        {"a clone appended",
         [](IXMLDOMDocument& d, const fs::path&) {
             IXMLDOMNodePtr descriptions = d.selectSingleNode(L"//cofrin/descriptions");
             descriptions->appendChild(descriptions->GetChild(0)->cloneNode(true));
         },
         true, false},
        {"a file written by someone else",
         [](IXMLDOMDocument&, const fs::path& file) {
             // Both words have six letters, so the file keeps its size and the change shows only
             // in its content. If "Weekly" were not in the file, replace would throw.
             std::string bytes = ReadBytes(file);
             bytes.replace(bytes.find("Weekly"), 6, "Weakly");
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         },
         true, false},
        {"a removed file", [](IXMLDOMDocument&, const fs::path& file) { fs::remove(file); }, true, false},
    };
    for (const KnownFileCase& c : cases) {
        TempFolder folder;
        const fs::path file = folder.path() / "year.xml";
        fs::copy_file(COFRIN_FIXTURES "/example-year.xml", file);
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load(file.string().c_str()));
        EXPECT_TRUE(year.IsSavedIn(file.string().c_str())) << c.name << ": a file holds what was read from it";
        // This save is not counted, so it may write or not. It makes the file hold the document's
        // own bytes, the starting point for each change.
        ASSERT_TRUE(year.save(file.string().c_str()));
        const std::string first = ReadBytes(file);
        c.between(year, file);
        EXPECT_EQ(year.IsSavedIn(file.string().c_str()), c.holds) << c.name;
        // The counter runs on across cases and tests, so only the difference around the second
        // save means anything. It is read after the change has been made.
        const long writes = DocumentSavesWritten();
        ASSERT_TRUE(year.save(file.string().c_str())) << c.name;
        EXPECT_EQ(DocumentSavesWritten() - writes, c.writes ? 1 : 0) << c.name;
        // The document wins in every case: a file changed or removed in the meantime ends up with
        // the document's text again.
        EXPECT_EQ(ReadBytes(file), WideToUtf8(year.GetXml())) << c.name;
        EXPECT_TRUE(year.IsSavedIn(file.string().c_str())) << c.name;
        // Being saved in one file says nothing about another path, even in the same folder.
        EXPECT_FALSE(year.IsSavedIn((folder.path() / "other.xml").string().c_str())) << c.name;
        if (!c.writes) {
            EXPECT_EQ(ReadBytes(file), first) << c.name;
        }
    }
}

TEST(XmlSave, AFailedSaveForgetsWhatTheFileHeld)
{
    TempFolder folder;
    const fs::path file = folder.path() / "year.xml";
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", file);
    IXMLDOMDocument year;
    ASSERT_TRUE(year.load(file.string().c_str()));
    // The change gives the save something to write. An unchanged document might match the file
    // already, and then the full disk would not be noticed.
    year.selectSingleNode(L"//cofrin/descriptions/description")->PutText(L"Groceries");

    EXPECT_FALSE(SaveOnAFullDisk(year, file));
    EXPECT_FALSE(year.IsSavedIn(file.string().c_str()));
    const long writes = DocumentSavesWritten();
    EXPECT_TRUE(year.save(file.string().c_str()));
    // After the failure the document must not count as saved, so the next save has to write once,
    // and only then is the file known to hold it.
    EXPECT_EQ(DocumentSavesWritten() - writes, 1);
    EXPECT_TRUE(year.IsSavedIn(file.string().c_str()));
}

TEST(XmlSave, OnlyTheTemporaryFilesOfSavesAreRemovedAsInterrupted)
{
    TempFolder folder;
    // A name is accepted when it has a leading dot, a file name, ".cofrin-save-" and exactly six
    // letters or digits. The refused ones each miss a part: no dot, five or seven characters, a
    // "!", no file name in front, or no marker.
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {".cofrin2025.xml.cofrin-save-Ab12Cd", true},  {".cofrin.xml.cofrin-save-000000", true},
        {"cofrin2025.xml.cofrin-save-Ab12Cd", false},  {".cofrin2025.xml.cofrin-save-Ab12C", false},
        {".cofrin2025.xml.cofrin-save-Ab12Cde", false}, {".cofrin2025.xml.cofrin-save-Ab12C!", false},
        {".cofrin-save-Ab12Cd", false},                {"cofrin2025.xml.Ab12Cd", false},
        {"cofrin2025.xml", false},
    };
    int ours = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(IsInterruptedSaveName(c.name), c.ours) << c.name;
        std::ofstream(folder.path() / c.name) << "x";
        ours += c.ours ? 1 : 0;
    }
    // The ending "folder" has six letters, so this name fits the pattern too. It must stay because
    // it is a directory and not a file.
    fs::create_directory(folder.path() / ".year.xml.cofrin-save-folder");

    // The result is the number of files removed, here the two marked true in the table.
    EXPECT_EQ(RemoveInterruptedSaves(folder.path().string()), ours);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder.path() / c.name), !c.ours) << c.name;
    EXPECT_TRUE(fs::exists(folder.path() / ".year.xml.cofrin-save-folder"));
}

TEST(XmlLookup, NamesWithQuotesAreFoundLiterallyAndNeverChangeTheQuery)
{
    IXMLDOMDocumentPtr document = std::make_shared<IXMLDOMDocument>();
    ASSERT_TRUE(document->loadXML(
        L"<cofrin><catagories><category id=\"Bob's\"><type>category</type></category>"
        L"<category id='say \"hi\"'><type>quoted</type></category>"
        L"<category id=\"x\"><type>plain</type></category></catagories></cofrin>"));
    // XPath 1.0 has no escape for quotes inside a literal, so a name holding the delimiting quote
    // cannot simply be pasted in. Binding it to $name compares it as it is.
    const struct {
        const wchar_t* name;
        const char* type;
    } cases[] = {{L"Bob's", "category"}, {L"say \"hi\"", "quoted"}, {L"x", "plain"}};
    for (const auto& c : cases) {
        const IXMLDOMNodePtr found = document->selectSingleNode(L"//cofrin/catagories/category[@id=$name]",
                                                                {{"name", c.name}});
        // A null node is passed on as null, since asking it for a child would throw; Text then
        // gives "<null>" and the loop goes on to the next case.
        EXPECT_EQ(Text(found ? found->GetChild(0) : nullptr), c.type);
    }
    // Pasted between single quotes, this name would make the condition true for every category. As
    // a bound value it is just a name that no category has. The next line shows that the lookup
    // also heeds upper and lower case.
    EXPECT_FALSE(document->selectSingleNode(L"//cofrin/catagories/category[@id=$name]", {{"name", L"x' or '1'='1"}}));
    EXPECT_FALSE(document->selectSingleNode(L"//cofrin/catagories/category[@id=$name]", {{"name", L"bob's"}}));
}

TEST(XmlNodes, CloneInsertRemoveAndTextKeepTheTreeConsistent)
{
    IXMLDOMDocumentPtr document = std::make_shared<IXMLDOMDocument>();
    ASSERT_TRUE(document->loadXML(L"<cofrin><list><a>1</a><b>2</b></list></cofrin>"));
    IXMLDOMNodePtr list = document->selectSingleNode(L"//cofrin/list");
    IXMLDOMNodePtr a = list->GetChild(0);

    IXMLDOMNodePtr copy = a->cloneNode(true);
    copy->PutText(L"copy");
    EXPECT_EQ(list->GetChildCount(), 2) << "a clone belongs to no parent";
    // The list is now copy, a, b, so the child at 2 that is removed next is b. It stays usable
    // outside the tree and is appended again at the end.
    list->insertBefore(copy, a);
    IXMLDOMNodePtr removed = list->removeChild(list->GetChild(2));
    EXPECT_EQ(Text(removed), "2");
    list->appendChild(removed);
    IXMLDOMNodePtr c = document->createElement(L"c");
    c->appendChild(document->createTextNode(L"3"));
    list->appendChild(c);

    EXPECT_EQ(WideToUtf8(document->GetXml()), "<cofrin><list><a>copy</a><a>1</a><b>2</b><c>3</c></list></cofrin>");
    // An element's text joins all text below it in document order: "copy", "1", "2" and "3" give
    // "copy123".
    EXPECT_EQ(Text(document->GetDocumentElement()), "copy123");
    EXPECT_EQ(copy->GetParentNode(), list);
}

TEST(XmlNodes, ADocumentCloneIsTheSavedTreeAndChangesApart)
{
    IXMLDOMDocumentPtr document = std::make_shared<IXMLDOMDocument>();
    ASSERT_TRUE(document->loadXML(L"<?xml version=\"1.0\"?><cofrin><list><a>1</a><b>2</b></list></cofrin>"));
    IXMLDOMNodePtr list = document->selectSingleNode(L"//cofrin/list");
    // A removed node waits outside the saved tree; the clone does not hold it.
    list->removeChild(list->GetChild(1));
    const IXMLDOMDocumentPtr clone = document->cloneDocument();
    EXPECT_EQ(clone->GetXml(), document->GetXml());
    // The literal text is checked as well as the equality, so a fault shared by both documents
    // would still be seen. The declaration is part of the clone.
    EXPECT_EQ(WideToUtf8(clone->GetXml()), "<?xml version=\"1.0\"?><cofrin><list><a>1</a></list></cofrin>");

    clone->selectSingleNode(L"//cofrin/list/a")->PutText(L"changed");
    // The new element is created by the clone, the document it is appended to. Both changes must
    // show in the clone only.
    clone->selectSingleNode(L"//cofrin/list")->appendChild(clone->createElement(L"c"));
    EXPECT_EQ(WideToUtf8(document->GetXml()), "<?xml version=\"1.0\"?><cofrin><list><a>1</a></list></cofrin>");
    EXPECT_EQ(WideToUtf8(clone->GetXml()), "<?xml version=\"1.0\"?><cofrin><list><a>changed</a><c/></list></cofrin>");
}

TEST(XmlAttributes, GetAndSetOnlyExistingAttributes)
{
    IXMLDOMDocumentPtr document = std::make_shared<IXMLDOMDocument>();
    ASSERT_TRUE(document->loadXML(L"<cofrin><item line=\"1\"/></cofrin>"));
    IXMLDOMNodePtr item = document->selectSingleNode(L"//cofrin/item");
    // The arguments are the value, the attribute's name and the node, in that order. The second
    // call names an attribute that is not there and must be dropped without adding it.
    SetAttributeText("7", L"line", item);
    SetAttributeText("x", L"missing", item);
    EXPECT_EQ(GetAttributeText(L"line", item), "7");
    // A missing attribute reads as empty text, so this result alone does not tell it from an
    // attribute that is present but empty.
    EXPECT_EQ(GetAttributeText(L"missing", item), "");
    EXPECT_EQ(WideToUtf8(document->GetXml()), "<cofrin><item line=\"7\"/></cofrin>");
}

TEST(GetYearFileName, GivesTheRecordedNameOrASentinel)
{
    g_pMasterDoc = std::make_shared<IXMLDOMDocument>();
    ASSERT_TRUE(g_pMasterDoc->loadXML(
        L"<cofrin><year year=\"2024\"><file>cofrin2024.xml</file><located/></year>"
        L"<year year=\"2025\"><file/><located/></year>"
        L"<year year=\"2026\"><file>not initialized</file></year><year year=\"2027\"/></cofrin>"));
    // An empty file element (2025) and a missing one (2027) give the same answer, while text
    // recorded in the file element comes back unchanged, even "not initialized" (2026). A year
    // without an entry is named in the answer, and the quote in 20'24 must not upset the query.
    const struct {
        const char* year;
        const char* name;
    } cases[] = {
        {"2024", "cofrin2024.xml"},        {"2025", "no file for this year"}, {"2026", "not initialized"},
        {"2027", "no file for this year"}, {"2031", "no entry for year 2031"}, {"20'24", "no entry for year 20'24"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetYearFileName(c.year), c.name) << c.year;
        EXPECT_EQ(IsYearFileSentinel(GetYearFileName(c.year)), CString(c.year) != "2024") << c.year;
    }
    // The document is shared through a global, so it is dropped here to keep it out of later
    // tests.
    g_pMasterDoc.reset();
}

TEST(YearDataFileName, IsAPlainFileOfTheDataFolderAndNeverAStandInText)
{
    // Dots inside a name are fine, but not at its start, and slashes, backslashes and control
    // characters are refused. So are cofrin.xml itself and the texts GetYearFileName gives in
    // place of a name. The literals after \x01 and \x7f are split because a hex escape would
    // otherwise swallow the digits of 2025.
    const struct {
        const char* name;
        bool usable;
    } cases[] = {
        {"cofrin2025.xml", true},  {"blank_cofrin.xml", true},     {"my year 2025.xml", true},
        {"cofrin..xml", true},     {"", false},                    {".", false},
        {"..cofrin.xml", false},   {".x.xml", false},              {".cofrin2025.xml.cofrin-save-ABCDEF", false},
        {"cofrin\x01" "2025.xml", false}, {"cofrin\t2025.xml", false}, {"cofrin\x7f" "2025.xml", false},
        {"..", false},             {"../x.xml", false},            {"a/b.xml", false},
        {"/tmp/x.xml", false},     {"a\\b.xml", false},            {"cofrin.xml", false},
        {"not initialized", false}, {"no file for this year", false}, {"no entry for year 2024", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsYearDataFileName(c.name), c.usable) << c.name;
}

TEST(InterruptedSaves, AKilledSaveLeavesAFileThatIsRemovedAndItsNeighboursStay)
{
    TempFolder folder;
    const fs::path target = folder.path() / "cofrin2025.xml";
    std::ofstream(target) << "<cofrin>old</cofrin>";
    std::ofstream(folder.path() / "notes.txt") << "mine";
    const IXMLDOMDocumentPtr year = Load(COFRIN_FIXTURES "/example-year.xml");

    // The save is killed half-way through its write, as by the end of the session.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Both the soft and the hard limit are 512 bytes and hold for the child process only. The
        // year must be longer than that when saved, or nothing stops the write.
        rlimit tiny{512, 512};
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The default action of this signal ends the process. If it were ignored, the write would
        // return an error and the save could clean up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        year->save(target.string().c_str());
        // Reached only if the save was not killed, and then the parent's check for a signal fails.
        // _exit runs no destructors, so the child does not delete the folder the parent still
        // uses.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename().string());
    // The three entries are the target, the notes and the unfinished file, whose random ending is
    // not known here. The loop below finds it as the one name that is neither of the others.
    ASSERT_EQ(left.size(), 3u);
    for (const std::string& name : left) {
        EXPECT_EQ(IsInterruptedSaveName(name), name != "cofrin2025.xml" && name != "notes.txt") << name;
    }
    EXPECT_EQ(RemoveInterruptedSaves(folder.path().string()), 1);
    EXPECT_EQ(ReadBytes(target), "<cofrin>old</cofrin>");
    EXPECT_EQ(ReadBytes(folder.path() / "notes.txt"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(InsertRegisterColumn, InsertsAtTwelveAndKeepsPositionsConsecutive)
{
    g_pYearDoc = Load(COFRIN_FIXTURES "/example-year.xml");
    // The example has 19 columns; one more makes the 20 of a fuller year.
    InsertRegisterColumn("First", "FIRST", 11);
    // The index counts from zero, so 11 is position 12. The second insertion pushes "First" to
    // position 13, and Visa, which stood at 12, ends at 14.
    InsertRegisterColumn("Bob's \"Card\"", "BOB", 11);

    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    ASSERT_EQ(columns.length(), 21);
    // The child at 3 holds a column's position counted from one, so after two insertions among 19
    // columns it must run from 1 to 21 without a gap or a repeat.
    for (long n = 0; n < columns.length(); ++n) {
        EXPECT_EQ(Text(columns.item(n)->GetChild(3)), CString(std::to_string(n + 1))) << "column " << n;
    }
    const IXMLDOMNodePtr added = columns.item(11);
    EXPECT_EQ(GetAttributeText(L"column", added), "Bob's \"Card\"");
    EXPECT_EQ(Text(added->GetChild(0)), "BOB");
    EXPECT_EQ(Text(added->GetChild(1)), "12");
    EXPECT_EQ(Text(added->GetChild(2)), "balance");
    EXPECT_EQ(GetAttributeText(L"column", columns.item(12)), "First");
    EXPECT_EQ(GetAttributeText(L"column", columns.item(13)), "Visa");
    EXPECT_TRUE(g_pYearDoc->selectSingleNode(L"//cofrin/registercolumns/column[@column=$key]",
                                             {{"key", L"Bob's \"Card\""}}));
    g_pYearDoc.reset();
}

// One deletion by key and the keys expected afterwards. A key that matches no column is a valid
// case and leaves the list as it was.
struct ColumnDeletion {
    const char* name;
    const char* key;
    std::vector<std::string> balanceKeys; // the columns from position 12 on, afterwards
};

std::ostream& operator<<(std::ostream& out, const ColumnDeletion& c) { return out << c.name; }

class DeleteRegisterColumnCase : public ::testing::TestWithParam<ColumnDeletion> {};

TEST_P(DeleteRegisterColumnCase, RemovesTheKeyedColumnAndClosesTheGap)
{
    g_pYearDoc = Load(COFRIN_FIXTURES "/example-year.xml");
    DeleteRegisterColumn(GetParam().key);

    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    std::vector<std::string> balanceKeys;
    for (long n = 0; n < columns.length(); ++n) {
        EXPECT_EQ(Text(columns.item(n)->GetChild(3)), CString(std::to_string(n + 1))) << "column " << n;
        // Index 11 is position 12, where the compared keys begin. The columns before it are
        // checked only for their positions.
        if (n >= 11) balanceKeys.push_back(GetAttributeText(L"column", columns.item(n)).str());
    }
    EXPECT_EQ(balanceKeys, GetParam().balanceKeys);
    g_pYearDoc.reset();
}

// The fixture has 19 columns, so eight stand from position 12 on. The two matching keys leave
// seven, while VISA, which differs only in case, and the key with quotes leave all eight.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteRegisterColumnCase,
    ::testing::Values(
        ColumnDeletion{"SavingsBank", "SAVINGS BANK",
                       {"Visa", "CHECKING PENDING", "CHECKING BANK", "CHECKING REG", "Info", "Accumulate", "Typeofentry"}},
        ColumnDeletion{"Visa", "Visa",
                       {"SAVINGS BANK", "CHECKING PENDING", "CHECKING BANK", "CHECKING REG", "Info", "Accumulate", "Typeofentry"}},
        ColumnDeletion{"KeyOfAnotherCase", "VISA", {"Visa", "SAVINGS BANK", "CHECKING PENDING", "CHECKING BANK", "CHECKING REG",
                                                    "Info", "Accumulate", "Typeofentry"}},
        ColumnDeletion{"QuoteInTheKey", "' or '1'='1", {"Visa", "SAVINGS BANK", "CHECKING PENDING", "CHECKING BANK",
                                                        "CHECKING REG", "Info", "Accumulate", "Typeofentry"}}),
    [](const ::testing::TestParamInfo<ColumnDeletion>& info) { return std::string(info.param.name); });
