// The radius dialog: its caption by the kind of limit, OK within and beyond
// the limit, Cancel and the close box.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/ui/dialogs/radius_dialog.h"

namespace section {
namespace {

// Drives ArcRadiusDialog directly, by setting its box and calling the OK handler, and through
// AskRadius, where a queued handler plays the user. The braces hold the limit, the radius the box
// opens with, and whether the limit itself is allowed. A refused or cancelled entry ends as an
// empty optional.
TEST(ArcRadiusDialog, CaptionNamesTheLimitAndItsKind) {
  EXPECT_EQ(RadiusDialogCaption({25, 10, true}), "変更する半径(≦25)を入力");
  EXPECT_EQ(RadiusDialogCaption({12.5, 3, false}), "変更する半径(＜12.5)を入力");
  ArcRadiusDialog dialog({25, 10, true});
  EXPECT_EQ(dialog.TxtArcR->text().toStdString(), "10");
  // The whole text is selected on opening, so the first key typed replaces the old radius.
  EXPECT_EQ(dialog.TxtArcR->selectedText().toStdString(), "10");
}

TEST(ArcRadiusDialog, OkChecksTheLimitByItsKind) {
  struct Case {
    bool inclusive;
    const char* typed;
    bool accepted;
  };
  // With the limit 25, typing 25 passes only when the limit is inclusive; 0 passes too, so zero is
  // not refused.
  const Case cases[] = {
      {true, "25", true}, {true, "25.01", false}, {false, "25", false}, {false, "24.9", true}, {true, "0", true},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the count below to that case's own messages.
    platform::ScriptedMessageBoxes boxes;
    ArcRadiusDialog dialog({25, 10, c.inclusive});
    dialog.TxtArcR->setText(c.typed);
    dialog.BtnOK_Click();
    EXPECT_EQ(dialog.Result.has_value(), c.accepted) << c.typed << " " << c.inclusive;
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(*dialog.Result, std::stod(c.typed));
      EXPECT_TRUE(boxes.Shown().empty());
    } else {
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text, kRadiusTooLarge);
      EXPECT_EQ(boxes.Shown()[0].title, "半径値チェック");
    }
  }
}

TEST(ArcRadiusDialog, CancelAndTheCloseBoxGiveNothing) {
  {
    platform::ScriptedModalDialogs modal;
    // Queued first, because AskRadius returns only once its dialog has closed.
    modal.Queue([](QDialog& d) { static_cast<ArcRadiusDialog&>(d).BtnCancel->click(); });
    EXPECT_FALSE(AskRadius({25, 10, true}).has_value());
  }
  {
    platform::ScriptedModalDialogs modal;
    modal.Queue([](QDialog& d) { d.reject(); });  // the close box
    EXPECT_FALSE(AskRadius({25, 10, true}).has_value());
  }
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& dialog = static_cast<ArcRadiusDialog&>(d);
    dialog.TxtArcR->setText("7.5");
    dialog.BtnOK->click();
  });
  const auto r = AskRadius({25, 10, true});
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, 7.5);
}

}  // namespace
}  // namespace section
