/*
 * Builds the XML text of a complete year in memory, one section after another on a shared string
 * stream. The account list is made once and read by both the institution and the column writers,
 * so the column names an account refers to match the columns declared. Categories, income sources
 * and customers follow, and the register comes last with lines that refer to them by name. Names,
 * dates and amounts come from loop indexes and constants, so repeated calls return the same text
 * and benchmark runs can be compared. Values go into the markup unescaped, so new ones must not
 * contain characters such as & or <.
 */
#include "bench/LargeYear.h"

#include <sstream>
#include <vector>

namespace {

// Keep this at 5 or more: expenses and register lines use checking accounts at Banks 1 to 4, and
// transfers name Bank 5.
constexpr int kBanks = 6;
constexpr int kCards = 4;
// MonthLine names categories up to i % 7 + 4, which is 10, so a smaller count would leave register
// lines without their category.
constexpr int kCategories = 10;
// MonthLine picks expenses with i % 8 + 1, so it relies on there being at least 8 in a category.
constexpr int kExpensesPerCategory = 8;
// Must not exceed the length of the two arrays in WriteIncome, which are indexed up to this count.
constexpr int kIncomeSources = 6;
constexpr int kCustomers = 20;
constexpr int kLinesPerMonth = 200;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthAbbrevs[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// February has 28 days, which fits 2025, the year written into the due dates and income dates.
const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Account {
    std::string bank;
    std::string name;
    // Decides whether REG and PEND columns exist for the account; without them "0" is written in
    // place of their names.
    bool hasRegister;
    // The one place where column names are formed, for example "Bank 1 Checking REG". Both writers
    // must use it, or an account would name a column that is not declared.
    std::string Key(const char* column) const { return bank + " " + name + " " + column; }
};

// Banks 1 to 4 hold a checking account (register and pending columns) and a savings account;
// banks 5 and 6 one savings account each.
std::vector<Account> Accounts()
{
    std::vector<Account> accounts;
    for (int b = 1; b <= kBanks; ++b) {
        const std::string bank = "Bank " + std::to_string(b);
        // The 4 pairs with the i % 4 + 1 and e % 4 + 1 used elsewhere, which send payments to the
        // checking accounts of these banks. A bank's accounts must stay adjacent, because
        // WriteInstitutions groups them by a change of bank.
        if (b <= 4) accounts.push_back({bank, "Checking", true});
        accounts.push_back({bank, "Savings", false});
    }
    return accounts;
}

std::string Closings(const char* opening)
{
    // The first operand has to be a std::string, since two character pointers cannot be joined
    // with +.
    std::string text = std::string("<lastyearclosing>") + opening + "</lastyearclosing>";
    for (const char* month : kMonthAbbrevs) text += std::string("<") + month + ">" + opening + "</" + month + ">";
    return text;
}

// Category 3 has its own name, which MonthLine repeats as a literal for its restaurant lines;
// change both together.
std::string CategoryName(int c) { return c == 3 ? "Resturants" : "Category " + std::to_string(c); }
std::string ExpenseName(int c, int e) { return "Expense " + std::to_string(c) + "-" + std::to_string(e); }

// Category 1 holds the card expenses; every third expense elsewhere accumulates, every
// fourth is paid automatically.
std::string ExpenseKind(int c, int e)
{
    // For expenses 1 to 8 outside category 1 this gives accumulate for 3 and 6, auto for 1 and 5,
    // and recurring for 2, 4, 7 and 8.
    if (c == 1 || e % 3 == 0) return "accumulate";
    return e % 4 == 1 ? "auto" : "recurring";
}

void WriteInstitutions(std::ostringstream& out, const std::vector<Account>& accounts)
{
    out << "<financial-institutions><financial-institution id=\"banks\"><names>";
    std::string bank;
    for (const Account& account : accounts) {
        // A new bank closes the previous element before opening its own. The empty check keeps the
        // first bank from writing a closing tag with nothing open.
        if (account.bank != bank) {
            if (!bank.empty()) out << "</name>";
            bank = account.bank;
            out << "<name id=\"" << bank << "\">";
        }
        out << "<account>" << account.name << "<regcolumn>" << (account.hasRegister ? account.Key("REG") : "0")
            << Closings(account.hasRegister ? "5000.00" : "0") << "</regcolumn><bankcolumn>" << account.Key("BANK")
            << Closings("5000.00") << "</bankcolumn><outstanding>" << (account.hasRegister ? account.Key("PEND") : "0")
            << "</outstanding></account>";
    }
    // The last bank's element is closed here, as the loop closes one only when another bank
    // follows. This relies on the list holding at least one account.
    out << "</name></names></financial-institution><financial-institution id=\"creditcards\"><names>";
    for (int k = 1; k <= kCards; ++k) {
        out << "<name id=\"Card " << k << "\"><type>creditcards</type><columnname>CARD " << k
            << "</columnname><lastyearclosing>300.00</lastyearclosing><apr/><closingday>20</closingday><dueday>15</dueday>";
        for (const char* month : kMonthAbbrevs) out << "<" << month << ">300.00</" << month << ">";
        out << "</name>";
    }
    out << "</names></financial-institution></financial-institutions>";
}

void WriteRegisterColumns(std::ostringstream& out, const std::vector<Account>& accounts)
{
    // The order of this vector is the order of the columns, because the position written below is
    // the index plus one. With the present constants there are 11 leading columns, 4 cards, 18
    // account columns and 3 trailing ones, 36 in all.
    std::vector<std::pair<std::string, std::string>> columns = {
        {"Day", "fixed"},      {"Date", "fixed"},   {"Item", "fixed"},        {"Expense", "fixed"},
        {"Amount", "fixed"},   {"Check", "fixed"},  {"Category", "fixed"},    {"Status", "fixed"},
        {"Description", "fixed"}, {"Institution", "fixed"}, {"Account", "fixed"}};
    for (int k = 1; k <= kCards; ++k) columns.push_back({"Card " + std::to_string(k), "balance"});
    for (const Account& account : accounts) {
        if (account.hasRegister) columns.push_back({account.Key("PEND"), "outstanding check"});
        columns.push_back({account.Key("BANK"), "balance"});
        if (account.hasRegister) columns.push_back({account.Key("REG"), "balance"});
    }
    for (const char* key : {"Info", "Accumulate", "Typeofentry"}) columns.push_back({key, "fixed"});

    out << "<registercolumns>";
    for (size_t i = 0; i < columns.size(); ++i) {
        out << "<column column=\"" << columns[i].first << "\"><title>" << columns[i].first << "</title><width>10</width><kind>"
            << columns[i].second << "</kind><position>" << i + 1 << "</position></column>";
    }
    out << "</registercolumns>";
}

void WriteCategories(std::ostringstream& out)
{
    out << "<catagories>";
    for (int c = 1; c <= kCategories; ++c) {
        out << "<category id=\"" << CategoryName(c) << "\"><type>category</type><numberItems/><names>";
        for (int e = 1; e <= kExpensesPerCategory; ++e) {
            const std::string kind = ExpenseKind(c, e);
            const bool onCard = c == 1;
            // Card expenses rotate over the cards: expense 1 goes to Card 2 and expense 4 to Card
            // 1. The others rotate over the checking accounts of Banks 1 to 4. The repeat amount
            // is 45.00 for the auto expenses, numbers 1 and 5, and 0 for the rest.
            out << "<name id=\"" << ExpenseName(c, e) << "\"><categoryname>" << CategoryName(c) << "</categoryname><kind>"
                << kind << "</kind><account>" << (onCard ? "Card " + std::to_string(e % kCards + 1) : "Checking")
                << "</account><closingday>0</closingday><institution>"
                << (onCard ? "creditcards" : "Bank " + std::to_string(e % 4 + 1)) << "</institution><number>0</number><repeatamount>"
                << (kind == "auto" && e % 2 == 1 ? "45.00" : "0") << "</repeatamount><months>";
            for (int m = 1; m <= 12; ++m) {
                // The remainder keeps the day within 1 to 28, so it is valid in February too.
                // Category 2, expense 3 gives 19 % 28 + 1 = 20, the same day in each month.
                const int due = (c * kExpensesPerCategory + e) % 28 + 1;
                out << "<record><label>" << kMonthAbbrevs[m - 1] << "</label><amount>25.00</amount><datepaid>0</datepaid><duedate>"
                    << m << "/" << due << "/2025</duedate><status>notpaid</status><type>0</type><checknumber>0</checknumber></record>";
            }
            out << "</months></name>";
        }
        out << "</names></category>";
    }
    out << "</catagories>";
}

void WriteIncome(std::ostringstream& out)
{
    // Runs parallel to the names below: entry i of both describes one income source, so extend
    // them together.
    const char* const schedules[] = {"auto day", "auto day", "auto date", "auto date", "", ""};
    const char* const names[] = {"Income 1", "Income 2", "Income 3", "Income 4", "Income 5", "transfer"};
    out << "<income>";
    for (int i = 0; i < kIncomeSources; ++i) {
        // Made into a std::string so that == compares the text and not the pointers. Income 1 and
        // 2 get "Fri" and "2", the others "15" and "0".
        const bool byWeekday = std::string(schedules[i]) == "auto day";
        out << "<name id=\"" << names[i] << "\"><institution>Bank " << i % 4 + 1 << "</institution><account>Checking</account><schedule>"
            << schedules[i] << "</schedule><dayordate>" << (byWeekday ? "Fri" : "15") << "</dayordate><daynumber>"
            << (byWeekday ? "2" : "0") << "</daynumber><repeatincome>2500.00</repeatincome><months>";
        for (int m = 1; m <= 12; ++m) {
            // The day runs from 8 for the first source to 13 for the sixth, so it exists in every
            // month.
            out << "<record><label>" << kMonthAbbrevs[m - 1] << "</label><received>0</received><date>" << m << "/"
                << 8 + i << "/2025</date><status>0</status></record>";
        }
        out << "</months></name>";
    }
    out << "</income>";
}

void WriteCustomers(std::ostringstream& out)
{
    // Filler entry written once directly under receivables and once per customer and month, 1 + 20
    // * 12 = 241 times.
    const std::string revenue = "<revenue><line>DUMMY</line><amount>0</amount><datepaid>0</datepaid><duedate>0</duedate>"
                                "<status>0</status><type>0</type><checknumber>0</checknumber></revenue>";
    out << "<receivables>" << revenue;
    for (int k = 1; k <= kCustomers; ++k) {
        out << "<name id=\"Customer " << k << "\"><number>" << k << "</number><institution>Bank 1</institution>"
            << "<account>Checking</account><repeatamount>100.00</repeatamount><months>";
        // The full month names serve as element names here, while the expense and income records
        // carry the abbreviations as labels.
        for (const char* month : kMonths) out << "<" << month << ">" << revenue << "</" << month << ">";
        out << "</months></name>";
    }
    out << "</receivables><descriptions><description>Weekly shopping</description></descriptions>";
    // The account name repeats "Income 5" from WriteIncome, so renaming that source means changing
    // it here as well.
    out << "<rmds><rmd id=\"Totals\"/><rmd id=\"Owner\"><group>Owner<account><accountname>Income 5</accountname>"
           "<lastyearbalance>100000.00</lastyearbalance><rmdamount>4000.00</rmdamount><currentdraw>0</currentdraw>"
           "</account></group></rmd></rmds>";
}

// MonthLine fills these members by position, so reordering them or inserting one would silently
// shift texts into the wrong elements.
struct LineText {
    std::string expense, amount, check, category, status, institution, account, info, accumulate, type;
};

// Line i of a month (0 = the newest): expenses, checks written and cleared, card charges,
// deposits, receivables, transfers and restaurant bills with tips, in turn.
LineText MonthLine(int i)
{
    const std::string bank = "Bank " + std::to_string(i % 4 + 1);
    const std::string amount = std::to_string(10 + i % 90) + "." + std::to_string(10 + i % 89);
    // The last digit of i selects the kind of line. Digits 0, 1 and 2 fall to the default, so 60
    // of 200 lines are plain debits and each other kind has 20.
    switch (i % 10) {
    case 3: return {ExpenseName(2, 2), amount, std::to_string(1000 + i), CategoryName(2), "pending", bank, "Checking", "", "recurring", "check"};
    case 4: return {ExpenseName(2, 2), amount, std::to_string(1000 + i), CategoryName(2), "cleared", bank, "Checking", "", "recurring", "posted check"};
    // A card charge carries the id of the credit card institution in place of a bank, and the
    // card's name as its account.
    case 5: return {ExpenseName(1, i % 8 + 1), amount, "", CategoryName(1), "", "creditcards", "Card " + std::to_string(i % kCards + 1), "", "accumulate", "credit card"};
    case 6: return {"Income " + std::to_string(i % 5 + 1), "1200.00", "", "Income", "posted", bank, "Checking", "", "recurring", "deposit"};
    case 7: return {"Customer " + std::to_string(i % kCustomers + 1), "100.00", "", "Receivables", "", bank, "Checking", "1", "", "receivable"};
    case 8: return {"transfer", "150.00", "", "Transfer", "", bank, "Checking", "Bank 5", "Savings", "deposit"};
    case 9: return {ExpenseName(3, i % 8 + 1), amount, "", "Resturants", "", bank, "Checking", "4", "accumulate", "debit"};
    default: return {ExpenseName(i % 7 + 4, i % 8 + 1), amount, "", CategoryName(i % 7 + 4), "cleared", bank, "Checking", "", "", "debit"};
    }
}

void WriteRegister(std::ostringstream& out)
{
    out << "<register>";
    for (int m = 0; m < 12; ++m) {
        out << "<month month=\"" << kMonths[m] << "\">";
        for (int i = 0; i < kLinesPerMonth; ++i) {
            const LineText line = MonthLine(i);
            const int day = kMonthDays[m] - i * kMonthDays[m] / kLinesPerMonth;
            out << "<item line=\"" << i + 1 << "\"><day>" << day << "</day><expense>" << line.expense << "</expense><debit>"
                << line.amount << "</debit><check>" << line.check << "</check><categoty>" << line.category
                << "</categoty><status>" << line.status << "</status><description/><institution>" << line.institution
                << "</institution><account>" << line.account << "</account><info>" << line.info << "</info><accumulate>"
                << line.accumulate << "</accumulate><typeofentry>" << line.type << "</typeofentry></item>";
        }
        out << "</month>";
    }
    out << "</register>";
}

} // namespace

std::string LargeYearXml()
{
    // One list serves both writers below, which keeps the accounts and their columns in step.
    const std::vector<Account> accounts = Accounts();
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?><cofrin>";
    WriteInstitutions(out, accounts);
    WriteRegisterColumns(out, accounts);
    WriteCategories(out);
    WriteIncome(out);
    WriteCustomers(out);
    WriteRegister(out);
    out << "</cofrin>";
    return out.str();
}
