// The font every window is drawn in, loaded from its file, and the dialog units measured in it.

#include "platform/Font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The application font is shared by the whole process. Loading the default again after each test
// keeps the missing-file case from leaving its substitute face to later tests.
class DialogFont : public ::testing::Test {
protected:
    void TearDown() override { UseDialogFont(); }
};

TEST_F(DialogFont, IsTheInstalledFileAtItsPixelSize)
{
    ASSERT_TRUE(UseDialogFont()) << "install fonts-liberation2 (setup.sh does)";
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(font.pixelSize(), kDialogFontPixels);
    EXPECT_EQ(DialogUnitsToPixelsX(4), 6);
    EXPECT_EQ(DialogUnitsToPixelsY(8), 11);
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height. With a base of 6 by 11, 50 * 6 / 4 gives 75 and 14 * 11 / 8 gives 19.25.
    EXPECT_EQ(DialogUnitsToPixelsX(50), 75);
    EXPECT_EQ(DialogUnitsToPixelsY(14), 19); // 19.25
    EXPECT_EQ(DialogUnitsToPixelsY(12), 17); // 16.5 rounds up
}

TEST_F(DialogFont, AMissingFileLeavesAnotherFaceAtTheSameSize)
{
    EXPECT_FALSE(UseDialogFont("/nonexistent/NoSuchFace.ttf"));
    EXPECT_EQ(QApplication::font().pixelSize(), kDialogFontPixels);
    const DialogBaseUnits units = BaseUnitsOf(QApplication::font());
    EXPECT_GT(units.x, 0);
    // Eight vertical units make exactly one base height, so this holds for whatever face was
    // substituted.
    EXPECT_EQ(DialogUnitsToPixelsY(8), units.y) << "dialog units follow the face that is drawn";
}

TEST(FixedFont, CourierNewIsDrawnInLiberationMono)
{
    CFont font;
    // The size is given in tenths of a point, so 90 means 9 points.
    font.CreatePointFont(90, "Courier New");
    EXPECT_EQ(font.font().family(), "Liberation Mono");
    EXPECT_DOUBLE_EQ(font.font().pointSizeF(), 9.0);
    EXPECT_TRUE(QFontInfo(font.font()).fixedPitch());
}

struct BaseUnitsCase {
    const char* name;
    int pixels;
    int x, y;
};

void PrintTo(const BaseUnitsCase& c, std::ostream* os) { *os << c.name; }

class BaseUnits : public ::testing::TestWithParam<BaseUnitsCase> {};

// The average of the 52 letters is rounded to the nearest pixel: 5.83, 6.40 and 7.00 here.
TEST_P(BaseUnits, AreTheRoundedAverageLetterWidthAndTheHeight)
{
    const BaseUnitsCase& c = GetParam();
    // Loads the file directly, which leaves the application font alone and lets the size vary. A
    // failed load yields no families, and first() must not be called on an empty list.
    const int id = QFontDatabase::addApplicationFont(kDialogFontFile);
    ASSERT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty());
    QFont font(QFontDatabase::applicationFontFamilies(id).first());
    font.setPixelSize(c.pixels);
    const DialogBaseUnits units = BaseUnitsOf(font);
    EXPECT_EQ(units.x, c.x);
    EXPECT_EQ(units.y, c.y);
}

// Ten and eleven pixels share the width 6, from 5.83 and 6.40, and differ only in height.
INSTANTIATE_TEST_SUITE_P(LiberationSans, BaseUnits,
                         ::testing::Values(BaseUnitsCase{"TenPixels", 10, 6, 11}, BaseUnitsCase{"ElevenPixels", 11, 6, 12},
                                           BaseUnitsCase{"TwelvePixels", 12, 7, 14}),
                         [](const ::testing::TestParamInfo<BaseUnitsCase>& info) { return std::string(info.param.name); });

} // namespace
