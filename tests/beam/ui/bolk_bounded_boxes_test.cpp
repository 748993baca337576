// Every bounded box of every dialog that a command of the beam window's
// menus opens, found on the dialogs themselves, takes what is pasted into
// it when it is left by Tab: the bound on its side for a number beyond the
// doubles, 0 (or its low bound above 0) for one too small for a double,
// its text before for a text that is no number. The commands are those of
// the window's menus; the table's kinds leave out the runs, the file
// dialogs and the end of the work.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/bounded_box_sweep.h"

namespace beam {
namespace {

class BolkBoundedBoxesTest : public BolkWindowTest {};

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(BolkBoundedBoxesTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  ASSERT_TRUE(StartOnSample());
  const testsupport::CommandSweep sweep = testsupport::SweepWindowMenus(*window_, true, [this] { window_->DspPicBolk(); });
  // The image settings: 8 size references, the digits and 10 colours of 3
  // components; the calculation settings' digits and divisions; the output
  // template's 2 levels, 6 colour components and its column widths.
  EXPECT_EQ(sweep.Bounded.at("ImgSet"), 8 + 1 + 10 * 3);
  EXPECT_EQ(sweep.Bounded.at("ClcSet"), 2);
  EXPECT_GT(sweep.Bounded.at("PreViewSet"), 2 + 6);
  // The options' result row.
  EXPECT_EQ(sweep.Bounded.at("OptionSet"), 1);
  // Beyond the settings menu: the drawing aid ran, the calculation and the
  // file dialogs did not.
  EXPECT_TRUE(Has(sweep.Run, "settings.drawing_aid"));
  EXPECT_TRUE(Has(sweep.LeftOut, commands::id::FileOpen));
  EXPECT_TRUE(Has(sweep.LeftOut, commands::id::CalcBatch));
  // The number boxes without bounds are those of settings that have no
  // range: the symbol scale, the strength factors and the drawing aid's
  // pitches.
  const std::set<std::string> free{"LaySet.TxtScale", "OptionSet.TxtTuyosa(0)", "OptionSet.TxtTuyosa(1)",
                                   "SizeSet.TxtGridPitch", "SizeSet.TxtSnapPitch"};
  EXPECT_EQ(sweep.Unbounded, free);
  // Each dialog with bounded boxes confirmed at its bounds, the picture
  // drawn again after each; the colour rows' buttons and the report's
  // template setting open dialogs of their own, swept too.
  EXPECT_EQ(sweep.Accepted, (std::set<std::string>{"ClcSet", "ImgSet", "OptionSet", "PreViewSet"}));
  EXPECT_EQ(sweep.ByButton,
            (std::set<std::string>{"ImgSet.BtnSeleZaiCol(0): SelectDspColor", "PreView.BtnARSet: PreViewSet"}));
  // The report settings' editor, opened by the preview's button, confirmed
  // along that way at its bounds; the colour list has no bounded box.
  EXPECT_EQ(sweep.AcceptedByButton, (std::set<std::string>{"PreView.BtnARSet: PreViewSet"}));
  // The boxes a switch of their own dialog enables, each swept and
  // confirmed at both bounds: the accuracy factor by an entry of the
  // accuracy list, the two output levels by their level switches.
  EXPECT_EQ(sweep.EnabledBy.at("ClcSet.TxtBunkatu"), "ComboSeido[3]");
  EXPECT_EQ(sweep.EnabledBy.at("PreViewSet.TxtOutPutLevel(0)"), "ChkNotOutPut2(0) on");
  EXPECT_EQ(sweep.EnabledBy.at("PreViewSet.TxtOutPutLevel(1)"), "ChkNotOutPut2(1) on");
  EXPECT_EQ(sweep.ConfirmedEnabled, (std::set<std::string>{"ClcSet.TxtBunkatu", "PreViewSet.TxtOutPutLevel(0)",
                                                           "PreViewSet.TxtOutPutLevel(1)"}));
  EXPECT_TRUE(sweep.NeverEnabled.empty()) << *sweep.NeverEnabled.begin();
}

}  // namespace
}  // namespace beam
