// Saves of the year file keep every change: a save waiting for one document or path is written
// before a save for another is asked, and a reload never drops changes the file has not taken.

#include "core/YearFile.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/ActionEnd.h"
#include "tests/FullDisk.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace fs = std::filesystem;

namespace {

IXMLDOMDocumentPtr Load(const fs::path& path)
{
    auto document = std::make_shared<IXMLDOMDocument>();
    // A failed load is recorded as a test failure but does not stop the test, so the caller still
    // gets a document, never null.
    EXPECT_TRUE(document->load(path.string().c_str()));
    return document;
}

// Changes only the document in memory. The file keeps its old text until a save writes it, which
// is what lets the tests tell the two apart.
void Describe(const IXMLDOMDocumentPtr& document, const wchar_t* text)
{
    document->selectSingleNode(L"//cofrin/descriptions/description")->PutText(text);
}

CString DescriptionIn(const IXMLDOMDocumentPtr& document)
{
    return CString(WideToUtf8(document->selectSingleNode(L"//cofrin/descriptions/description")->GetText()));
}

class YearSaveGuards : public testing::Test {
protected:
    void SetUp() override
    {
        // Both files start as copies of one fixture, so any difference between them later comes
        // from the test itself.
        for (const char* name : {"cofrin2025.xml", "cofrin2026.xml"}) fs::copy_file(COFRIN_FIXTURES "/example-year.xml", File(name));
        g_pYearDoc = Load(File("cofrin2025.xml"));
        g_strDataFilePath = File("cofrin2025.xml").string();
    }
    void TearDown() override
    {
        // Pending changes and both globals outlive a test, so they are cleared here to keep one
        // test from leaking into the next.
        ForgetUnsavedYearChanges();
        g_pYearDoc = nullptr;
        g_strDataFilePath.Empty();
    }

    fs::path File(const char* name) const { return folder.path() / name; }

    TempFolder folder;
    ScriptedSeam seam;
};

struct SwitchCase {
    const char* name;
    bool sameDocument; // the later save is of the same document to another path
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SaveSwitch : public YearSaveGuards, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SaveSwitch, WritesTheEarlierSaveToItsOwnFileFirst)
{
    {
        // The inner block ends this scope before the expectations below read the files back.
        const ActionScope action;
        Describe(g_pYearDoc, L"edited in 2025");
        SaveYearDocument();
        // With AnotherDocument both the document and the path change between the two saves; with
        // AnotherPath the edited document stays and only the path moves.
        if (!GetParam().sameDocument) {
            g_pYearDoc = Load(File("cofrin2026.xml"));
            Describe(g_pYearDoc, L"edited in 2026");
        }
        g_strDataFilePath = File("cofrin2026.xml").string();
        SaveYearDocument();
    }
    EXPECT_EQ(DescriptionIn(Load(File("cofrin2025.xml"))), "edited in 2025");
    // For AnotherPath the second file receives the same document, so both files read "edited in
    // 2025".
    EXPECT_EQ(DescriptionIn(Load(File("cofrin2026.xml"))), GetParam().sameDocument ? "edited in 2025" : "edited in 2026");
    EXPECT_FALSE(HasUnsavedYearChanges());
}

INSTANTIATE_TEST_SUITE_P(Switches, SaveSwitch,
                         testing::Values(SwitchCase{"AnotherDocument", false}, SwitchCase{"AnotherPath", true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(YearSaveGuards, AReloadKeepsTheChangesTheFileCouldNotTake)
{
    // Taken before the edit, as the text the file must still hold at the end.
    const CString onDisk = DescriptionIn(g_pYearDoc);
    // Stays in force to the end of the test, so it covers the reload as well as the first save.
    const FullDisk disk;
    seam.Answer(IDOK); // the failed save
    seam.Answer(IDOK); // the save the reload tries first
    Describe(g_pYearDoc, L"not yet on the disk");
    SaveYearDocument();
    ASSERT_TRUE(HasUnsavedYearChanges());
    ReloadYearDocument();
    EXPECT_EQ(DescriptionIn(g_pYearDoc), "not yet on the disk");
    EXPECT_TRUE(HasUnsavedYearChanges());
    EXPECT_EQ(DescriptionIn(Load(File("cofrin2025.xml"))), onDisk);
    // One box for each answer queued above: the failed save and the reload's own attempt.
    EXPECT_EQ(seam.boxes.size(), 2u);
}

} // namespace
