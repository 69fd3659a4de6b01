// Amount texts read from the year file by January's posting, in the real main window: only
// decimal numbers are numbers; any other text stops the posting as "abc" does, and the
// document keeps what it held.

#include "tests/MainWindowFixture.h"

#include "core/Conversions.h"

#include <algorithm>

namespace {

const wchar_t* const kRentAmount = L"//cofrin/register/month[@month='January']/item[expense='Rent']/debit";
const wchar_t* const kAcmeAmount = L"//cofrin/register/month[@month='January']/item[expense='Acme Corp']/debit";
const wchar_t* const kCheckingOpening =
    L"//cofrin/financial-institutions/financial-institution/names/name[@id='First Bank']/account/regcolumn/lastyearclosing";
const wchar_t* const kVisaOpening =
    L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name[@id='Visa']/lastyearclosing";
const wchar_t* const kCheckingClosing =
    L"//cofrin/financial-institutions/financial-institution/names/name[@id='First Bank']/account/regcolumn/Jan";

struct StoredAmount {
    const char* name;
    const wchar_t* place;
    const char* text;
    const char* closing = nullptr; // January's CHECKING REG closing afterwards; null when the text is no number
};

std::ostream& operator<<(std::ostream& out, const StoredAmount& c) { return out << c.name; }

class StoredAmounts : public MainWindowTest, public ::testing::WithParamInterface<StoredAmount> {
protected:
    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Starts on the example year with `text` at `place`, shows January and returns the saved year.
    std::string RunWithText(const wchar_t* place, const char* text, bool refused)
    {
        IXMLDOMDocument year;
        EXPECT_TRUE(year.load(COFRIN_FIXTURES "/example-year.xml"));
        year.selectSingleNode(place)->PutText(Utf8ToWide(text));
        EXPECT_TRUE(year.save(YearFile().string().c_str()));
        RecordYear("2025", "cofrin2025.xml");
        seam.boxes.clear();
        seam.Answer(IDOK); // no Google Drive
        // The posting of the month shown, then that of the refresh its new lines asked for.
        if (refused) {
            seam.Answer(IDOK);
            seam.Answer(IDOK);
        }
        RunMainWindow([](CCofrinDlg& window) { Command(window, IDC_JANUARY); });
        return ReadBytes(YearFile());
    }

    static CString TextAt(const std::string& bytes, const wchar_t* place)
    {
        IXMLDOMDocument year;
        year.loadXML(Utf8ToWide(bytes));
        const IXMLDOMNodePtr node = year.selectSingleNode(place);
        return node ? CString(WideToUtf8(node->GetText())) : CString("<none>");
    }
};

TEST_P(StoredAmounts, OnlyDecimalNumbersArePosted)
{
    const StoredAmount& c = GetParam();
    const bool refused = c.closing == nullptr;
    const std::string saved = RunWithText(c.place, c.text, refused);
    if (!refused) {
        EXPECT_EQ(BoxTexts().size(), 1u);
        EXPECT_EQ(TextAt(saved, kCheckingClosing), c.closing);
        return;
    }
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, "runtime error in displayMonth() ",
                                               "runtime error in OnToolsRefresh() "}));
    EXPECT_EQ(TextAt(saved, kCheckingClosing), "1625.00");

    // Everything else is saved as it is for a text that plainly holds no number.
    IXMLDOMDocument withText;
    withText.loadXML(Utf8ToWide(saved));
    withText.selectSingleNode(c.place)->PutText(L"abc");
    const std::string withAbc = RunWithText(c.place, "abc", true);
    const std::string expected = WideToUtf8(withText.GetXml());
    const auto [differs, _] = std::mismatch(expected.begin(), expected.end(), withAbc.begin(), withAbc.end());
    EXPECT_TRUE(expected == withAbc) << "the saved years differ from: " << std::string(differs, expected.end()).substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredAmounts,
    ::testing::Values(StoredAmount{"LineInf", kRentAmount, "inf"}, StoredAmount{"LineInfo", kRentAmount, "Info"},
                      StoredAmount{"LineNan", kRentAmount, "nan"}, StoredAmount{"LineHexadecimal", kRentAmount, "0x1A"},
                      StoredAmount{"LineTooLarge", kRentAmount, "1e400"},
                      StoredAmount{"DepositInfinity", kAcmeAmount, "-Infinity"},
                      StoredAmount{"DepositHexadecimal", kAcmeAmount, "0x1A"},
                      StoredAmount{"OpeningNan", kCheckingOpening, "nan"},
                      StoredAmount{"OpeningTooLarge", kCheckingOpening, "1e400"},
                      StoredAmount{"CardOpeningInf", kVisaOpening, "inf"},
                      StoredAmount{"LineWhole", kRentAmount, "12", "2813.00"},
                      StoredAmount{"LineNegative", kRentAmount, "-3.5", "2821.50"},
                      StoredAmount{"LineExponent", kRentAmount, "1e2", "2725.00"},
                      StoredAmount{"OpeningExponent", kCheckingOpening, "1e2", "-275.00"}),
    [](const ::testing::TestParamInfo<StoredAmount>& info) { return std::string(info.param.name); });

} // namespace
