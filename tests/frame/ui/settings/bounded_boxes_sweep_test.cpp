// Every bounded box of every dialog that a command of the frame window's
// menus opens, in both builds, found on the dialogs themselves, takes what
// is pasted into it when it is left by Tab: the bound on its side for a
// number beyond the doubles, 0 (or its low bound above 0) for one too small
// for a double, its text before for a text that is no number. The commands
// are those of the window's menus; the table's kinds leave out the runs,
// the file dialogs and the end of the work.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/bounded_box_sweep.h"

namespace frame {
namespace {

class FrameBoundedBoxesTest : public StartedWindowTest {};

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(FrameBoundedBoxesTest, EveryBoundedBoxOfTheMenusDialogsTakesItsBoundZeroOrItsTextBefore) {
  for (const char* plane : {"", "XZ"}) {
    SCOPED_TRACE(plane);
    ASSERT_TRUE(StartWithSample(*plane == 0 ? "sample.ZS12" : "sample.ZP12", plane));
    const testsupport::CommandSweep sweep = testsupport::SweepWindowMenus(*window_, true, [this] { window_->Dsp_Pic(); });
    // The image settings: 12 size references, 2 angles, the digits and 39
    // colour components; the calculation settings' digits and divisions;
    // the output template's levels, colours and column widths.
    EXPECT_EQ(sweep.Bounded.at("ImgSet"), 12 + 2 + 1 + 39);
    EXPECT_EQ(sweep.Bounded.at("ClcSet"), 2);
    EXPECT_GT(sweep.Bounded.at("PreViewSet"), 6);
    // The options' result row.
    EXPECT_EQ(sweep.Bounded.at("OptionSet"), 1);
    // Beyond the settings menu: the tools and the picture's menus ran, the
    // calculation and the file dialogs did not.
    EXPECT_TRUE(Has(sweep.Run, "tools.sort_elements"));
    EXPECT_TRUE(Has(sweep.Run, "group.set"));
    EXPECT_TRUE(Has(sweep.LeftOut, commands::id::FileOpen));
    EXPECT_TRUE(Has(sweep.LeftOut, commands::id::CalcBatch));
    // The number boxes without bounds are those of settings that have no
    // range: the symbol scale and the strength factors.
    const std::set<std::string> free{"LaySet.TxtScale",        "OptionSet.TxtTuyosa(0)", "OptionSet.TxtTuyosa(1)",
                                     "OptionSet.TxtTuyosa(2)", "OptionSet.TxtTuyosa(3)", "OptionSet.TxtTuyosa(4)"};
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

    // The boxes a switch of their own dialog enables: the accuracy factor
    // by the accuracy list's last entry, the output levels by their
    // level switches or by a page switch's rule; each swept and confirmed
    // at both bounds. Only the width boxes of the four tables the
    // calculation settings' compression stress check holds off stay
    // disabled.
    EXPECT_EQ(sweep.EnabledBy.at("ClcSet.TxtBunkatu"), "ComboSeido[4]");
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(sweep.EnabledBy.count("PreViewSet.TxtOutLevel(" + std::to_string(k) + ")"), 1u) << k;
    }
    std::set<std::string> enabled;
    for (const auto& [box, actions] : sweep.EnabledBy) enabled.insert(box);
    EXPECT_EQ(sweep.ConfirmedEnabled, enabled);
    for (const std::string& box : sweep.NeverEnabled) {
      const bool heldOff = box.rfind("PreViewSet.TxtColW23(", 0) == 0 || box.rfind("PreViewSet.TxtColW24(", 0) == 0 ||
                           box.rfind("PreViewSet.TxtColW34(", 0) == 0 || box.rfind("PreViewSet.TxtColW35(", 0) == 0;
      EXPECT_TRUE(heldOff) << box;
    }
  }
}

}  // namespace
}  // namespace frame
