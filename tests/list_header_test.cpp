// The list header's height: one line of its font, the same as measured from its titles, also
// after the font changes.

#include "platform/ListView.h"

#include <QFont>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ListHeader, IsAsHighAsItsTitlesMeasureWhateverTheTitlesAndTheFont)
{
    const std::vector<std::vector<const char*>> titleSets = {
        {},
        {"A"},
        {"", "DAY", "DATE", "ITEM", "EXPENSE", "AMOUNT", "CHECKING PENDING", "TYPE OF ENTRY"},
        {"gjpqy", "ÇÉÑ", "a title much wider than the column it stands over, so that it is cut off at the end"},
    };
    for (const auto& titles : titleSets) {
        ListView view(nullptr);
        for (const char* title : titles) view.Model().InsertColumn(view.Model().columnCount(), title, LVCFMT_LEFT);
        QHeaderView* header = view.horizontalHeader();
        for (const int pointSize : {8, 14, 9}) {
            QFont font = header->font();
            font.setPointSize(pointSize);
            header->setFont(font);
            EXPECT_EQ(header->sizeHint().height(), header->QHeaderView::sizeHint().height())
                << titles.size() << " titles at " << pointSize << " points";
        }
    }
}

} // namespace
