/*
 * Finds income sources, month records and institutions in the year document, and does the amount
 * and weekday arithmetic of the income dialog.
 */
#include "records/IncomeRecords.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/globals.h"

#include <stdexcept>

IXMLDOMNodePtr IncomeSource(const BSTR& name)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id=$name]", {{"name", name}});
}

IXMLDOMNodePtr IncomeMonthRecord(const IXMLDOMNodePtr& source, int month)
{
    const IXMLDOMNodePtr months = source ? source->GetChild(6) : nullptr;
    return months ? months->GetChild(month) : nullptr;
}

IXMLDOMNodePtr FindInstitution(const CString& name)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution/names/name[@id=$name]",
                                        {{"name", CStringToBstr(name)}});
}

double AmountOrZero(const CString& text)
{
    try {
        return CStringToFloat(text);
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

int NthWeekdayOfMonth(int weekday, int number, int firstWeekday)
{
    // The first week counts only if the weekday is not already past when the month begins. Third
    // Friday (5) of a month starting on Wednesday (3): 14 - 3 + 1 + 5 = 17.
    const int weeksBefore = weekday >= firstWeekday ? number - 1 : number;
    return 7 * weeksBefore - firstWeekday + 1 + weekday;
}
