/*
 * Posts a check that has cleared: it finds the line on which the check was written, marks it
 * cleared and copies its details to the posting line. The search runs from the newest candidates
 * to the oldest, through the current month, the earlier months and then December of the previous
 * year. A match in December belongs to a second document, which has to be saved on its own.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearFile.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "register/GridCell.h"

#include <stdexcept>

namespace {

// Takes the first match at or after index first, and null if there is none.
IXMLDOMNodePtr FindCheck(const IXMLDOMNodeList& lines, long first, const CString& number)
{
    for (long i = first; i < lines.length(); ++i) {
        if (ChildText(lines.item(i), LineChild::kCheck) == number) return lines.item(i);
    }
    return nullptr;
}

} // namespace

// monthName must name the month that g_nMonth numbers, since the search uses both.
void CRegisterEngine::PostOutstandingCheck(CString monthName, int row, int /*column*/)
{
    if (!g_pYearDoc) throw std::logic_error("no year document");
    FindOutstandingCheckColumn();
    const CString number = GridCell(row, 6);
    int recordIndex = g_nMonth - 1;

    IXMLDOMDocumentPtr document = g_pYearDoc;
    // Starting at row + 1 keeps the posting line, which carries the same number, from finding
    // itself. In March the loop then tries February and January; in January it does not run.
    IXMLDOMNodePtr found = FindCheck(GetMonthLines(monthName), row + 1, number);
    for (int month = g_nMonth - 1; month >= 1 && !found; --month) found = FindCheck(GetMonthLines(g_monthNames.at(month)), 0, number);

    CString previousYearPath;
    if (!found) {
        const RecordedYearFile previous = LookUpYearFile(DecimalText(g_nYear - 1));
        if (previous.state == YearFileState::Usable) {
            previousYearPath = previous.path;
            IXMLDOMDocumentPtr previousYear;
            CreateAndLoadDom(previousYear, _variant_t(previousYearPath));
            found = FindCheck(GetMonthLines(previousYear, "December"), 0, number);
            if (found) {
                document = previousYear;
                recordIndex = 11;
            }
        }
    }
    if (!found) {
        AfxMessageBox("Check number not found", MB_OK);
        return;
    }

    const IXMLDOMNodePtr entry = document->selectSingleNode(L"//cofrin/catagories/category/names/name[@id=$name]",
                                                            {{"name", CStringToBstr(ChildText(found, LineChild::kExpense))}});
    // A check line whose expense has no entry still clears; only its record is missing.
    if (entry) {
        // Within the current year the record is that of the month in which the check clears, even
        // if it was written earlier. A December match uses index 11 of the previous year.
        const IXMLDOMNodePtr record = RequiredChild(RequiredChild(entry, 7), recordIndex);
        SetChildText(record, 4, "cleared");
        SetChildText(record, 1, ChildText(found, LineChild::kDebit));
    }
    SetChildText(found, LineChild::kStatus, "cleared");

    const IXMLDOMNodePtr newLine = get_lines(row, monthName);
    SetChildText(newLine, LineChild::kTypeOfEntry, "posted check");
    SetChildText(newLine, LineChild::kAccumulate, ChildText(found, LineChild::kAccumulate));
    SetChildText(newLine, LineChild::kInfo, ChildText(found, LineChild::kInfo));
    m_list.SetItemText(row, GetRegisterColumn(L"Info"), ChildText(found, LineChild::kInfo));
    // Child 0 is left out, so the posting line keeps it as it was.
    for (int k = 1; k <= 8; ++k) SetChildText(newLine, k, ChildText(found, k));

    m_list.Invalidate();
    SaveYearDocument();
    if (document != g_pYearDoc) SaveDocumentChecked(document, previousYearPath);
}
