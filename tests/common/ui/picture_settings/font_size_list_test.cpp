/*
 * Shows size steps in a combo box and reads them back: the 12 entries run from step -6, 24pt, to
 * step 5, 6pt, with step 0 at 12pt, and neither direction may run a change handler or alter a step
 * outside the list.
 */
#include "common/ui/picture_settings/font_size_list.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace picture_settings {
namespace {

TEST(ImgFontSizeList, StepsFromTwelvePointShowAndComeBack) {
  QComboBox list;
  FillFontSizes(&list);
  ASSERT_EQ(list.count(), 12);
  int changes = 0;
  QObject::connect(&list, &QComboBox::currentIndexChanged, [&] { ++changes; });
  const struct {
    std::int16_t step;
    const char* shown;
  } cases[] = {{0, "12pt"}, {-6, "24pt"}, {-1, "14pt"}, {1, "10pt"}, {2, "9pt"}, {5, "6pt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ShowFontSize(&list, c.step);
    EXPECT_EQ(list.currentText(), c.shown);
    // 99 is no listed step, so a TakeFontSize that wrote nothing would be noticed.
    std::int16_t back = 99;
    TakeFontSize(&list, back);
    EXPECT_EQ(back, c.step);
  }
  EXPECT_EQ(changes, 0) << "showing runs no handler";
  // A step beyond the list shows nothing and is kept as it was.
  for (const std::int16_t outside : {std::int16_t{6}, std::int16_t{-7}}) {
    ShowFontSize(&list, outside);
    EXPECT_EQ(list.currentIndex(), -1);
    std::int16_t kept = outside;
    TakeFontSize(&list, kept);
    EXPECT_EQ(kept, outside);
  }
}

}  // namespace
}  // namespace picture_settings
