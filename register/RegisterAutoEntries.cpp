/*
 * Enters the month's automatic expenses and incomes into its register lines. BuildAutoEntryTable
 * sorts them by day into m_autoEntries, and must run before PlaceAutoEntries for the same
 * g_nMonth. PlaceAutoEntries walks the lines from the bottom up and hands the entries of each
 * line's day to PlaceIncomeEntry or PlaceExpenseEntry, which get their line from
 * AutoEntryTargetLine. Each placing also marks the month's record in the year document, and this
 * mark keeps the entry from being placed again.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "core/ChildText.h"
#include "core/LineChildren.h"

namespace {

// Positions of the texts in a table slot. kLinePosition is filled when the entry is placed, the
// others when the table is built, and the last two for incomes only.
enum AutoField { kName = 0, kDay, kKind, kCategory, kLinePosition, kIncomeStatus, kRepeatingIncome };
// In kName this marks a slot as free, so the word cannot serve as the name of an entry.
const char* const kFreeSlot = "nothing";

} // namespace

// Stores an entry in the first free slot of its day. The table stays unchanged when the day cannot
// be read, lies outside 0 to kAutoEntryDays - 1 or has no free slot.
void CRegisterEngine::AddAutoEntry(const CString& dayText, std::initializer_list<std::pair<int, CString>> fields)
{
    const std::optional<int> day = LeadingInteger(dayText);
    if (!day || *day < 0 || *day >= kAutoEntryDays) return;
    for (auto& slot : m_autoEntries[*day]) {
        if (slot[kName] != kFreeSlot) continue;
        // Fields not listed keep what an earlier build left in them. An expense may thus carry an
        // old income status, which PlaceAutoEntries reads only in slots of the category "Income".
        for (const auto& [field, text] : fields) slot[field] = text;
        return;
    }
}

void CRegisterEngine::BuildAutoEntryTable()
{
    for (auto& day : m_autoEntries) {
        // The name alone decides whether a slot is free.
        for (auto& slot : day) slot[kName] = slot[kDay] = slot[kKind] = kFreeSlot;
    }

    const IXMLDOMNodeList expenses = g_pYearDoc->selectNodes(L"//cofrin/catagories/category/names/name");
    // The first expense of the file never enters the table.
    for (long i = 1; i < expenses.length(); ++i) {
        const IXMLDOMNodePtr entry = expenses.item(i);
        if (ChildText(entry, 1) != "auto") continue;
        const IXMLDOMNodePtr months = entry->GetChild(7);
        // The month records count from 0: a g_nMonth of 3 reads child 2.
        const IXMLDOMNodePtr record = months ? months->GetChild(g_nMonth - 1) : IXMLDOMNodePtr();
        const CString dueDate = ChildText(record, 3);
        // Without a due date there is no day to file the expense under, so both an empty text and
        // "0" leave it out.
        if (!record || ChildText(record, 4) == "no entry" || dueDate.IsEmpty() || dueDate == "0") continue;
        const CString dayText = DayOfDate(dueDate);
        AddAutoEntry(dayText, {{kName, GetAttributeText(L"id", entry)}, {kDay, dayText}, {kKind, "auto"},
                               {kCategory, ChildText(entry, 0)}});
    }

    for (const IXMLDOMNodePtr& source : g_pYearDoc->selectNodes(L"//cofrin/income/name")) {
        const CString kind = ChildText(source, 2);
        if (kind != "auto date" && kind != "auto day") continue;
        const IXMLDOMNodePtr months = source->GetChild(6);
        const IXMLDOMNodePtr record = months ? months->GetChild(g_nMonth - 1) : IXMLDOMNodePtr();
        const CString dayText = DayOfDate(ChildText(record, 2));
        // The status is copied whatever it is; PlaceAutoEntries decides by it later. The category
        // "Income" is what sends the slot to PlaceIncomeEntry.
        AddAutoEntry(dayText, {{kName, GetAttributeText(L"id", source)}, {kDay, dayText}, {kKind, kind},
                               {kCategory, "Income"}, {kIncomeStatus, ChildText(record, 3)},
                               {kRepeatingIncome, ChildText(source, 5)}});
    }
}

// Returns line r itself while its expense is empty. Otherwise it inserts a new line at r with the
// same day and returns that, so a second entry of one day ends up above the first.
IXMLDOMNodePtr CRegisterEngine::AutoEntryTargetLine(int r, const CString& kind)
{
    const IXMLDOMNodePtr line = get_lines(r, g_strMonthName);
    if (ChildText(line, LineChild::kExpense).IsEmpty()) return line;
    const CString dayText = ChildText(line, LineChild::kDay);
    addxmlline(g_strMonthName, r, CStringToBstr(dayText), CStringToBstr(kind));
    m_list.InsertItem(r, " ");
    m_list.SetItemText(r, 1, dayText);
    // The rows from r on have moved down by one, so their displayed numbers are written again: row
    // 4 shows 5.
    for (int k = r; k < m_list.GetItemCount(); ++k) m_list.SetItemText(k, 2, DecimalText(k + 1));
    // Fetched again, because index r now belongs to the inserted line and the earlier node to the
    // one after it.
    return get_lines(r, g_strMonthName);
}

void CRegisterEngine::PlaceIncomeEntry(int r, CString (&slot)[kAutoEntryFields])
{
    slot[kLinePosition] = DecimalText(r);
    const IXMLDOMNodePtr target = AutoEntryTargetLine(r, slot[kKind]);
    const IXMLDOMNodePtr source =
        g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id=$name]", {{"name", CStringToBstr(slot[kName])}});
    // An "auto day" source has child 4 put before child 3, with a blank between them; an "auto
    // date" source gives child 3 alone.
    const CString info = slot[kKind] == "auto day" ? ChildText(source, 4) + " " + ChildText(source, 3) : ChildText(source, 3);

    SetChildText(target, LineChild::kExpense, slot[kName]);
    SetChildText(target, LineChild::kDebit, slot[kRepeatingIncome]);
    // Another line of the same day may still come up in this walk. It finds "posted" instead of
    // "0" and does not enter the income twice.
    slot[kIncomeStatus] = "posted";
    SetChildText(target, LineChild::kStatus, "posted");
    SetChildText(target, LineChild::kInstitution, ChildText(source, 0));
    SetChildText(target, LineChild::kInfo, info);
    SetChildText(target, LineChild::kAccumulate, "recurring");
    SetChildText(target, LineChild::kAccount, ChildText(source, 1));
    SetChildText(target, LineChild::kTypeOfEntry, "deposit");
    SetChildText(target, LineChild::kCategory, "Income");

    const IXMLDOMNodePtr record = RequiredChild(RequiredChild(source, 6), g_nMonth - 1);
    // The next build copies this child into the slot's status, so the income stays placed after
    // the table is rebuilt.
    SetChildText(record, 3, "posted");
    SetChildText(record, 1, slot[kRepeatingIncome]);
    SaveYearDocument();
}

void CRegisterEngine::PlaceExpenseEntry(int r, CString (&slot)[kAutoEntryFields])
{
    // The record checked for "notpaid" is the one marked, so a name that repeats across
    // categories is placed once.
    const IXMLDOMNodePtr entry = FindExpenseEntry(slot[kName], slot[kCategory]);
    const IXMLDOMNodePtr months = entry ? entry->GetChild(7) : IXMLDOMNodePtr();
    const IXMLDOMNodePtr record = months ? months->GetChild(g_nMonth - 1) : IXMLDOMNodePtr();
    // The status is read from the document, not from the slot. Once an entry is placed it is
    // "cleared", so a further line of the same day stops here, before a line is inserted.
    if (!record || ChildText(record, 4) != "notpaid") return;

    slot[kLinePosition] = DecimalText(r);
    const IXMLDOMNodePtr target = AutoEntryTargetLine(r, slot[kKind]);

    SetChildText(record, 4, "cleared");
    SetChildText(record, 2, ChildText(record, 3));

    SetChildText(target, LineChild::kExpense, slot[kName]);
    SetChildText(target, LineChild::kTypeOfEntry, ChildText(entry, 1));
    SetChildText(target, LineChild::kStatus, "cleared");
    SetChildText(target, LineChild::kInstitution, ChildText(entry, 4));
    SetChildText(target, LineChild::kAccount, ChildText(entry, 2));
    SetChildText(target, LineChild::kCategory, ChildText(entry, 0));
    const CString repeating = ChildText(entry, 6);
    // A repeating amount takes precedence over the month's own: with "50" in child 6 and "45" in
    // the record, the debit is 50 and the line is marked as recurring. Empty or "0" means that
    // there is none.
    if (repeating.IsEmpty() || repeating == "0") {
        SetChildText(target, LineChild::kDebit, ChildText(record, 1));
    } else {
        SetChildText(target, LineChild::kDebit, repeating);
        SetChildText(target, LineChild::kAccumulate, "recurring");
    }
    SaveYearDocument();
}

void CRegisterEngine::PlaceAutoEntries()
{
    const int n = static_cast<int>(GetMonthLines(g_strMonthName).length());
    // Line 1 is never visited; a line inserted at r shifts only the lines from r down.
    for (int r = n - 1; r >= 1; --r) {
        const std::optional<int> day = LeadingInteger(ChildText(get_lines(r, g_strMonthName), LineChild::kDay));
        // A line whose day cannot be read is treated as day 0 and gets only entries filed under
        // that day.
        const int row = day.value_or(0);
        if (row < 0 || row >= kAutoEntryDays) continue;
        // The slot is taken by reference because placing writes the line position and the income
        // status back into the table.
        for (auto& slot : m_autoEntries[row]) {
            // Slots are filled from the front without gaps, so the first free one ends the day's
            // entries.
            if (slot[kName] == kFreeSlot) break;
            if (slot[kCategory] == "Income") {
                // Any status other than "0", such as "posted", leaves the income alone.
                if (slot[kIncomeStatus] == "0") PlaceIncomeEntry(r, slot);
            } else {
                PlaceExpenseEntry(r, slot);
            }
        }
    }
    // The entries went straight into the document, so the grid is loaded again to match it.
    LoadMonthGrid(g_strMonthName);
}
