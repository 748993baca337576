/*
 * Opens the standard colour picker through the scripted modal mode and checks what it lists and
 * what it returns. ShowPicker carries each action into the open dialog and hands back the picked
 * colour, or nothing. FiveColours supplies a short set, so one showing has both listed colours and
 * black fillers, and its last blue value lies beyond 255 to tell the listed text from the limited
 * result.
 */
#include "common/ui/picture_settings/select_dsp_color.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "platform/qt/modal.h"

namespace picture_settings {
namespace {

using Rgb = std::array<std::int16_t, 3>;

// The action is queued first because ShowSelectDspColor does not return until the dialog has
// ended. The dynamic_cast to a reference throws if some other dialog turns up.
std::optional<Rgb> ShowPicker(const StdColorSet& set, const std::function<void(SelectDspColor&)>& action) {
  platform::ScriptedModalDialogs script;
  script.Queue([&](QDialog& d) { action(dynamic_cast<SelectDspColor&>(d)); });
  const std::optional<Rgb> picked = ShowSelectDspColor(set);
  EXPECT_EQ(script.Shown().size(), 1u);
  return picked;
}

StdColorSet FiveColours() {
  StdColorSet set;
  set.StdColorCount = 5;
  // The set counts from 1 and entry 0 stays unused, so button i shows colour i + 1.
  for (int k = 1; k <= 5; ++k) {
    set.StdColorNames[k] = "標準" + std::to_string(k);
    // The casts are needed because 10 * k and the conditional are int, and braces allow no
    // narrowing to int16_t. Colour 5 becomes 50, 20, 300.
    set.StdColors[k] = {static_cast<std::int16_t>(10 * k), 20, static_cast<std::int16_t>(k == 5 ? 300 : 30)};
  }
  return set;
}

TEST(SelectDspColor, ShowsTheStandardColoursAndBlackAfterThem) {
  const StdColorSet set = FiveColours();
  ShowPicker(set, [](SelectDspColor& d) {
    EXPECT_EQ(d.windowTitle(), "表示色一覧");
    EXPECT_EQ(d.BtnCancel->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(d.BtnSelect[0]->text(), "標準1");
    EXPECT_EQ(d.LblZaiCol1[1]->text(), "20");
    EXPECT_EQ(d.LblZaiCol2[1]->text(), "20");
    EXPECT_EQ(d.LblZaiCol3[1]->text(), "30");
    EXPECT_EQ(d.BtnSelect[4]->text(), "標準5");
    EXPECT_EQ(d.LblZaiCol3[4]->text(), "300") << "listed as read";
    EXPECT_EQ(d.PicZaiCol[1]->palette().color(QPalette::Window), QColor(20, 20, 30));
    // Only buttons 0 to 4 have a colour from the set; the rest still show a name and a swatch,
    // both black, and can be picked.
    for (int i = 5; i < kPickerColours; ++i) {
      EXPECT_EQ(d.BtnSelect[i]->text(), "黒") << i;
      EXPECT_EQ(d.PicZaiCol[i]->palette().color(QPalette::Window), QColor(0, 0, 0)) << i;
    }
    d.BtnCancel->click();
  });
}

TEST(SelectDspColor, WithoutStandardColoursTheBuiltInListIsShown) {
  // An empty set brings up the built-in colours, not a window full of black fillers as after a
  // short set.
  ShowPicker(StdColorSet{}, [](SelectDspColor& d) {
    EXPECT_EQ(d.BtnSelect[1]->text(), "明るい青");
    EXPECT_EQ(d.LblZaiCol3[1]->text(), "255");
    EXPECT_EQ(d.BtnSelect[26]->text(), "薄い黄");
    EXPECT_EQ(d.PicZaiCol[26]->palette().color(QPalette::Window), QColor(255, 255, 192));
    d.BtnCancel->click();
  });
}

// The limit applies to what is handed back: button 4 lists 300 but returns 50, 20, 255. A black
// filler counts as a real choice, 0, 0, 0, and must not be confused with the empty result of a
// cancel.
TEST(SelectDspColor, AColourButtonHandsBackItsColourLimitedOthersNothing) {
  const StdColorSet set = FiveColours();
  struct Case {
    const char* what;
    std::function<void(SelectDspColor&)> action;
    std::optional<Rgb> picked;
  };
  const Case cases[] = {
      {"second colour", [](SelectDspColor& d) { d.BtnSelect[1]->click(); }, Rgb{20, 20, 30}},
      {"over 255", [](SelectDspColor& d) { d.BtnSelect[4]->click(); }, Rgb{50, 20, 255}},
      {"a black filler", [](SelectDspColor& d) { d.BtnSelect[26]->click(); }, Rgb{0, 0, 0}},
      {"cancel", [](SelectDspColor& d) { d.BtnCancel->click(); }, std::nullopt},
      {"close box", [](SelectDspColor& d) { d.close(); }, std::nullopt},
      // A colour taken and the window then closed by its box: still nothing.
      {"choice then close box",
       [](SelectDspColor& d) {
         // Set by hand so that Choice holds a value at the moment the window closes.
         d.Choice = Rgb{1, 2, 3};
         d.close();
       },
       std::nullopt},
      {"left open", [](SelectDspColor&) {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShowPicker(set, c.action), c.picked);
  }
}

}  // namespace
}  // namespace picture_settings
