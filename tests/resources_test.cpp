/*
 * Checks that the resource file read at run time still agrees with the ids the code is compiled
 * with, by loading the main window's dialog and menu templates and a string. The fixture selects
 * the file before each test, since the loaders take only an id. Controls are matched by id, menu
 * items by their text through a recursive search.
 */
#include "platform/Resources.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class MainWindowResources : public ::testing::Test {
protected:
    void SetUp() override { SetResourceFile(COFRIN_RES "/resources.xml"); }
};

// Searches depth first and returns the first match, so an item is tested before its own submenu.
// The pointer points into the given vector and lasts only as long as the loaded menu.
const MenuItemTemplate* FindItem(const std::vector<MenuItemTemplate>& items, const CString& text)
{
    for (const MenuItemTemplate& item : items) {
        if (item.text == text) return &item;
        if (const MenuItemTemplate* inner = FindItem(item.items, text)) return inner;
    }
    return nullptr;
}

} // namespace

TEST_F(MainWindowResources, MainWindowTemplateHoldsEveryControl)
{
    const auto dialog = LoadDialogTemplate(IDD_COFRIN);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, "COFRIN");
    EXPECT_EQ(dialog->menu, IDR_COFRIN_MENU);
    std::set<int> ids;
    // The set checks presence only: further controls or a repeated id do not fail the test.
    for (const ControlTemplate& control : dialog->controls) ids.insert(control.id);
    for (int id : {IDC_REGISTER_LIST, IDC_CELL_EDITOR, IDC_JANUARY, IDC_FEBRUARY, IDC_MARCH, IDC_APRIL, IDC_MAY,
                   IDC_JUNE, IDC_JULY, IDC_AUGUST, IDC_SEPTEMBER, IDC_OCTOBER, IDC_NOVEMBER, IDC_DECEMBER, IDC_REFRESH,
                   IDC_UPDATE, IDC_EXPENSE_BUTTON, IDC_INCOME_BUTTON, IDC_RECEIVABLE_BUTTON, IDC_BANK_BUTTON,
                   IDC_CREDITCARD_BUTTON, IDC_CATEGORY_BUTTON, IDC_DESCRIPTION_BUTTON, IDC_HIDDEN_REFRESH}) {
        EXPECT_TRUE(ids.count(id)) << "control " << id;
    }
}

TEST_F(MainWindowResources, MenuCarriesTheCommandIdsAndDisabledYears)
{
    const auto menu = LoadMenuTemplate(IDR_COFRIN_MENU);
    ASSERT_TRUE(menu);
    const struct {
        const char* text;
        int id;
        bool disabled;
    } cases[] = {
        {"Exit", ID_FILE_EXIT, false},
        {"Bank or Institution", ID_MANAGE_BANK, false},
        {"Monthly Receivable Totals ", ID_REPORTS_MONTHLYRECEIVABLE, false},
        {"Update all months", ID_TOOLS_UPDATEALLMONTHS, false},
        {"2022", ID_YEARS_2022, false},
        {"2026", ID_YEARS_2026, false},
        {"2027", ID_YEARS_2027, true},
        {"2029", ID_YEARS_2029, true},
        {"2030", ID_YEARS_2030, true},
        {"Help", ID_HELP, false},
        {"Display data file", ID_DATA_DISPLAYDATAFILE, false},
    };
    for (const auto& c : cases) {
        // The whole text must match, which is why the "Monthly Receivable Totals " case keeps its
        // trailing blank.
        const MenuItemTemplate* item = FindItem(menu->items, c.text);
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->id, c.id) << c.text;
        EXPECT_EQ(item->disabled, c.disabled) << c.text;
    }
    EXPECT_EQ(LoadResourceString(IDS_UPDATE_TIP), "CLICK here to update the instution balances");
    EXPECT_EQ(LoadResourceString(999), "");
}
