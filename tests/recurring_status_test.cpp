// The recurring report passes over an expense whose month holds the status "0", as it does one
// with "no entry".

#include "tests/ReportFixture.h"

namespace {

class RecurringStatusTest : public ReportTest {};

TEST_F(RecurringStatusTest, AMonthOfStatusZeroIsNeitherListedNorSummed)
{
    EditYear([](IXMLDOMDocument& year) {
        const IXMLDOMNodePtr rent = year.selectSingleNode(L"//cofrin/catagories/category/names/name[@id='Rent']");
        ASSERT_TRUE(rent);
        rent->GetChild(7)->GetChild(0)->GetChild(4)->PutText(L"0");
    });
    RunMainWindow([&](CCofrinDlg& window) {
        g_nMonth = 1;
        OpenReport(window, ID_TOOLS_RECURRINGEXPENSES, [](CRecurringDlg& report) {
            ASSERT_EQ(report.m_list.GetItemCount(), 3);
            EXPECT_EQ(report.m_list.GetItemText(0, 1), "Visa");
            EXPECT_EQ(report.m_list.GetItemText(1, 1), "TOTAL");
            EXPECT_EQ(report.m_list.GetItemText(1, 2), "250.00");
            EXPECT_EQ(report.m_list.GetItemText(2, 1), "LEFT TO PAY");
            EXPECT_EQ(report.m_list.GetItemText(2, 2), "250.00");
        });
    });
}

} // namespace
