#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class MainWindowResources : public ::testing::Test {
protected:
    void SetUp() override { SetResourceFile(COFRIN_RES "/resources.xml"); }
};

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
    const auto dialog = LoadDialogTemplate(102);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, "COFRIN");
    EXPECT_EQ(dialog->menu, 141);
    std::set<int> ids;
    for (const ControlTemplate& control : dialog->controls) ids.insert(control.id);
    for (int id : {1000, 1004, 1160, 1207, 1204, 1208, 1163, 1209, 1210, 1211, 1212, 1213, 1214, 1215, 1218, 1220,
                   1222, 1224, 1223, 1221, 1227, 1229, 1228, 1056}) {
        EXPECT_TRUE(ids.count(id)) << "control " << id;
    }
}

TEST_F(MainWindowResources, MenuCarriesTheCommandIdsAndDisabledYears)
{
    const auto menu = LoadMenuTemplate(141);
    ASSERT_TRUE(menu);
    const struct {
        const char* text;
        int id;
        bool disabled;
    } cases[] = {
        {"Exit", 32812, false},          {"Bank or Institution", 148, false}, {"Monthly Receivable Totals ", 32909, false},
        {"Update all months", 32842, false}, {"2022", 32879, false},        {"2026", 32831, false},
        {"2027", 32832, true},           {"2029", 32844, true},              {"2030", 32834, true},
        {"Help", 57668, false},          {"Display data file", 32886, false},
    };
    for (const auto& c : cases) {
        const MenuItemTemplate* item = FindItem(menu->items, c.text);
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->id, c.id) << c.text;
        EXPECT_EQ(item->disabled, c.disabled) << c.text;
    }
    EXPECT_EQ(LoadResourceString(104), "CLICK here to update the instution balances");
    EXPECT_EQ(LoadResourceString(999), "");
}
