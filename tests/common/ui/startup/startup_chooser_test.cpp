/*
 * Runs the start-up window once for each way of leaving it and compares the answer with the
 * button's index or with none. The script checks captions, states and layout inside the modal call
 * before it performs the case's action, since the window lives only that long.
 */
#include "common/ui/startup/startup_chooser.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <optional>

#include "platform/qt/modal.h"

namespace startup {
namespace {

// The flags run parallel to the captions, so the last button is the one not offered.
const StartUpButtons kFourButtons{"StartUp",
                                  {"０からスタート", "作業補助設定からスタート", "既存データを読み込んでスタート",
                                   "前回終了時の続きからスタート"},
                                  {true, true, true, false}};

// Each button answers with its index, the close box with none; the
// buttons stand one below the other in the order given, those not offered
// disabled.
TEST(StartUpChooserTest, ButtonsAnswerTheirIndexAndTheCloseBoxNothing) {
  struct Case {
    const char* what;
    std::function<void(StartUpChooser&)> action;
    std::optional<int> answer;
  };
  const Case cases[] = {
      {"first", [](StartUpChooser& d) { d.BtnStart[0]->click(); }, 0},
      {"third", [](StartUpChooser& d) { d.BtnStart[2]->click(); }, 2},
      {"close box", [](StartUpChooser& d) { d.close(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) {
      auto& chooser = static_cast<StartUpChooser&>(d);
      EXPECT_EQ(d.windowTitle(), "スタートアップ");
      // A failed ASSERT leaves only this lambda: the action is then skipped, and the checks after
      // the call still run.
      ASSERT_EQ(chooser.BtnStart.size(), 4u);
      for (int i = 0; i < 4; ++i) {
        // The buttons carry names such as BtnStart(0), and the one found by name must be the one
        // at that index.
        QPushButton* b = d.findChild<QPushButton*>(QString("BtnStart(%1)").arg(i));
        ASSERT_EQ(b, chooser.BtnStart[static_cast<std::size_t>(i)]);
        EXPECT_EQ(b->text().toStdString(), kFourButtons.Captions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(b->isEnabled(), i != 3);
        if (i > 0) {
          EXPECT_GT(b->y(), chooser.BtnStart[static_cast<std::size_t>(i - 1)]->geometry().bottom());
        }
      }
      // The last button must end inside the window, not be cut off below.
      EXPECT_GT(d.height(), chooser.BtnStart[3]->geometry().bottom());
      c.action(chooser);
    });
    EXPECT_EQ(ShowStartUp(kFourButtons), c.answer);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].objectName, "StartUp");
  }
}

}  // namespace
}  // namespace startup
