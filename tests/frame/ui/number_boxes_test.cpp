// The frame window's number boxes, and those of the dialogs it opens, given
// what a user can type or paste: nothing stops the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/results/take_off_page.h"
#include "frame/ui/serial_copy_dialog.h"
#include "frame/ui/slant_load_dialog.h"
#include "frame/ui/tyuukyaku_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/box_probe.h"

namespace frame {
namespace {

class FrameNumberBoxes : public StartedWindowTest {
 protected:
  bool Calculated() {
    if (!window_->TabMain->isTabEnabled(1)) window_->Calc().BtnClc_Click();
    return window_->TabMain->isTabEnabled(1);
  }
  // The sample calculated, shown, and the take-off grouped (its digits
  // then write rows). A generator's OK may have added what the calculation
  // refuses (nodes far beyond the model): taken back as the user does.
  void Ready() {
    for (int step = 0; step < 5 && !Calculated(); ++step) window_->Commands().Execute(commands::id::EditUndo);
    ASSERT_TRUE(window_->TabMain->isTabEnabled(1)) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
    QRadioButton* grouping = window_->Results().TakeOff().OptShuukei[0];
    if (!grouping->isChecked()) grouping->click();
  }
  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(FrameNumberBoxes, NoTextTypedOrPastedInAnyBoxStopsTheWindowOrItsDialogs) {
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  window_->show();
  QApplication::setActiveWindow(window_.get());
  testsupport::BoxProbeHooks hooks;
  hooks.Prepare = [this] { Ready(); };
  // The calculation takes the boxes' values (the self-weight factors among
  // them) as they stand.
  hooks.Use = [this] { window_->Calc().BtnClc_Click(); };
  const testsupport::BoxProbeReport main =
      testsupport::ProbeNumberBoxes(window_.get(), testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(main);
  const std::set<std::string> probed(main.Probed.begin(), main.Probed.end());
  for (const char* box : {"TxtSumYuko", "TxtGX", "TxtGY", "TxtGZ", "TxtYang", "TxtPoisson", "TxtMitudo", "TxtAddMass",
                          "TxtRyoikiKijun(0)", "TxtRyoikiLen(0)", "TxtRyoikiKijun(2)", "TxtRyoikiLen(2)", "TxtSnapPit",
                          "TxtPos(0)"}) {
    EXPECT_TRUE(probed.count(box)) << box << " was not reached";
  }

  // The dialogs of the settings menu and the picture, the film, the
  // report's print settings, and the input pages' generators and helpers,
  // each opened on the calculated sample.
  FrameDoc& doc = *doc_;
  Zenk3D12& w = *window_;
  const auto command = [&w](const char* id) { return [&w, id] { w.Commands().Execute(id); }; };
  testsupport::ProbeDialogs({
      // First: a symbol size beyond the picture that an image settings OK
      // below keeps makes the report refuse its picture in words.
      {"print settings", command(commands::id::OutputPrintSettings), {}, false},
      {"calculation settings", command(commands::id::SettingsCalculation)},
      {"image settings", command(commands::id::SettingsImage)},
      // Opened from the menu, the output template keeps its texts by its save
      // (a file dialog), without an OK.
      {"output template", command(commands::id::SettingsOutputTemplate), {}, false},
      {"layers", command(commands::id::SettingsLayers)},
      {"options", command(commands::id::SettingsOptions)},
      {"picture settings", command(commands::id::PictureImageSettings)},
      {"film", command(commands::id::AnimationAviFile)},
      {"structure wizard", [&] { w.Input().Node().BtnNodeGen->click(); }},
      {"lattice wall", [&] { RunLatticeWall(doc, w, &w); }},
      {"node insertion", [&] { RunNodeInsertion(doc, w, 1, true, &w); }},
      {"structure addition", [&] { RunStructureAddition(doc, w, &w); }},
      {"pattern copy", [&] { w.Input().Load().BtnPLoadCopy_Click(0); }},
      {"serial copy", [&] { w.Input().Load().BtnPLoadCopy_Click(1); }},
      {"column base spring", [&] { ShowTyuuKyaku({WorkDir(), "sample.ZS12", ""}, &w); }},
      {"inclined load", [&] { ShowSlantLoadSet("(N)", SlantLoadEntry{}, &w); }},
      {"material names and colours", [&] { w.Input().Material().BtnTplRead_Click(0); }},
      {"section shape", [&] { w.Input().Material().GridZairyo_Click(0); }},
      {"grid copy", [&] { RunGridCopyMove(doc, w, 0, &w); }},
      {"grid move", [&] { RunGridCopyMove(doc, w, 1, &w); }},
      {"members at once", [&] { BulkEditMembers(doc, w); }},
      {"point loads at once", [&] { BulkEditLoads(doc, w, BulkLoad::Point, 1, "(kN)"); }},
      {"masses at once", [&] { BulkEditMassFlags(doc, w, 1); }},
  }, [this] { Ready(); });
}

}  // namespace
}  // namespace frame
