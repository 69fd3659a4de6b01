#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/Seam.h"
#include "core/ChildText.h"
#include "core/LineChildren.h"

#include <algorithm>

namespace {

// How far line 1 reaches: a day that no month has counts as no day yet, so that the month gets
// two lines for each of its days and never more.
int LastDayOfLineOne(const IXMLDOMNodeList& lines)
{
    if (lines.length() == 0) return 0;
    const int day = LeadingInteger(ChildText(lines.item(0), LineChild::kDay)).value_or(0);
    return day >= 1 && day <= 31 ? day : 0;
}

} // namespace

void CRegisterEngine::UpdateMonth(int day)
{
    const int wanted = day == -1 ? Seam().Today().day : day;
    const int target = std::min(wanted, DaysInMonth(g_nMonth, g_nYear));

    const IXMLDOMNodeList lines = GetMonthLines(g_strMonthName);
    const bool hadLines = lines.length() > 0;
    const int lastDay = LastDayOfLineOne(lines);

    if (target > lastDay) {
        for (int d = lastDay + 1; d <= target; ++d) {
            for (int copy = 0; copy < 2; ++copy) {
                if (hadLines) m_list.InsertItem(0, " ");
                addxmlline(g_strMonthName, 0, IntToBstr(d), L"debit");
            }
        }
        SaveYearDocument();
    }
    BuildAutoEntryTable();
    PlaceAutoEntries();
}
