// The comma-separated files of the reports: the exact bytes each field becomes.

#include "platform/CsvFile.h"
#include "tests/ReadBytes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct FieldCase {
    const char* name;
    std::vector<CString> fields;
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

class CsvLine : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvLine, IsWrittenWithExactlyTheseBytes)
{
    TempFolder folder;
    const auto path = folder.path() / "report.csv";
    CCsvFile file;
    ASSERT_TRUE(file.Open(path.string()));
    EXPECT_TRUE(file.WriteLine(GetParam().fields));
    // Each line is on disk as soon as it is written, before the file is closed.
    EXPECT_EQ(ReadBytes(path), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLine,
    testing::Values(FieldCase{"Plain", {"Household", " ", "1200.00"}, "Household, ,1200.00\r\n"},
                    FieldCase{"LeadingBlanksStay", {"  ", "Rent"}, "  ,Rent\r\n"},
                    FieldCase{"OneField", {"Household"}, "Household\r\n"},
                    FieldCase{"EmptyFields", {"", "", ""}, ",,\r\n"},
                    FieldCase{"Comma", {"Smith, John", "10.00"}, "\"Smith, John\",10.00\r\n"},
                    FieldCase{"Quote", {"5\" pipe", "x"}, "\"5\"\" pipe\",x\r\n"},
                    FieldCase{"OnlyAQuote", {"\""}, "\"\"\"\"\r\n"},
                    FieldCase{"CarriageReturn", {"a\rb"}, "\"a\rb\"\r\n"},
                    FieldCase{"LineFeed", {"a\nb", "c"}, "\"a\nb\",c\r\n"},
                    FieldCase{"NonAsciiAsStored", {"Caf\xC3\xA9", "\xE2\x82\xAC" "5"}, "Caf\xC3\xA9,\xE2\x82\xAC" "5\r\n"},
                    FieldCase{"NonAsciiWithComma", {"Zo\xC3\xAB, Inc"}, "\"Zo\xC3\xAB, Inc\"\r\n"},
                    FieldCase{"ApostropheAndSemicolonStayBare", {"O'Neil;s"}, "O'Neil;s\r\n"}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(CsvFile, OpeningEmptiesAnOldFileAndEveryLineEndsInCrLf)
{
    TempFolder folder;
    const auto path = folder.path() / "report.csv";
    std::ofstream(path) << "an old report that is much longer than the new one\n";
    CCsvFile file;
    ASSERT_TRUE(file.Open(path.string()));
    file.WriteLine({"CUSTOMER", "CUSTOMER #"});
    file.WriteLine({"Acme", "17"});
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(path), "CUSTOMER,CUSTOMER #\r\nAcme,17\r\n");
}

TEST(CsvFile, OpeningReportsAFileThatCannotBeWritten)
{
    TempFolder folder;
    // A folder that is a file: nothing can be made inside it, not even by root.
    std::ofstream(folder.path() / "plain") << "x";
    CCsvFile file;
    EXPECT_FALSE(file.Open((folder.path() / "plain" / "report.csv").string()));
    EXPECT_FALSE(file.Good());
    EXPECT_FALSE(file.WriteLine({"lost"}));

    // The same object writes again once it is opened on a path that can be written.
    const auto path = folder.path() / "report.csv";
    ASSERT_TRUE(file.Open(path.string()));
    EXPECT_TRUE(file.WriteLine({"kept"}));
    EXPECT_EQ(ReadBytes(path), "kept\r\n");
}

} // namespace
