#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "common/ui/report/template_editor_rows.h"
#include "platform/core/twips.h"

namespace report {
namespace {

// The three buttons stand in a row at the top given, the last 120 twips
// inside the form's width, with their names and captions, none a default.
TEST(TemplateEditorButtons, ARowOfThreeEndingInsideTheFormsWidth) {
  for (const double width : {16800.0, 13440.0}) {
    SCOPED_TRACE(width);
    QDialog form;
    platform::FormKit kit(&form);
    const TemplateEditorButtons b = MakeEditorButtons(kit, &form, width, 7860);
    const struct {
      QPushButton* button;
      const char* name;
      const char* caption;
      double left;
    } cases[] = {
        {b.BtnRead, "BtnRead", "設定を読み込む", width - 3 * 2220},
        {b.BtnOK, "BtnOK", "保存しないで適用", width - 2 * 2220},
        {b.BtnSave, "BtnSave", "設定を保存する", width - 2220},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_NE(c.button, nullptr);
      EXPECT_EQ(kit.Control(c.name), c.button);
      EXPECT_EQ(c.button->text(), c.caption);
      EXPECT_FALSE(c.button->autoDefault());
      EXPECT_NEAR(platform::PixelsToTwips(c.button->x()), c.left, 15);
      EXPECT_NEAR(platform::PixelsToTwips(c.button->y()), 7860, 15);
      EXPECT_NEAR(platform::PixelsToTwips(c.button->width()), 2100, 15);
    }
  }
}

}  // namespace
}  // namespace report
