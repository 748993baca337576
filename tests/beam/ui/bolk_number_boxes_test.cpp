// The beam window's number boxes, and those of the dialogs it opens, given
// what a user can type or paste: nothing stops the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <set>
#include <string>

#include "common/commands/command_ids.h"
#include "platform/core/message_box.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/box_probe.h"

namespace beam {
namespace {

class BolkNumberBoxes : public BolkWindowTest {};

TEST_F(BolkNumberBoxes, NoTextTypedOrPastedInAnyBoxStopsTheWindowOrItsDialogs) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedMessageBoxes boxes;
  window_->show();
  QApplication::setActiveWindow(window_.get());
  testsupport::BoxProbeHooks hooks;
  // The sample calculated, its result page open.
  hooks.Prepare = [&] {
    if (!window_->TabMain->isTabEnabled(Bolk::kResultTab)) window_->Bar().BtnClc->click();
  };
  hooks.Use = [&] { window_->Bar().BtnClc->click(); };
  const testsupport::BoxProbeReport main =
      testsupport::ProbeNumberBoxes(window_.get(), testsupport::ExtremeBoxTexts(), hooks);
  testsupport::ExpectNothingEscapes(main);
  const std::set<std::string> probed(main.Probed.begin(), main.Probed.end());
  for (const char* box : {"TxtGV", "TxtYang", "TxtMitudo", "TxtAddMass", "TxtTuyosaM", "TxtTuyosaS", "TxtMvStep(0)",
                          "TxtMvBaseX(0)", "TxtPos"}) {
    EXPECT_TRUE(probed.count(box)) << box << " was not reached";
  }

  // The settings menu's dialogs, the work assist, the print settings and
  // the load pattern copies, each opened on the calculated sample. The
  // output template opened from the menu keeps its texts by its save
  // (a file dialog), without an OK.
  Bolk& w = *window_;
  const auto command = [&w](const char* id) { return [&w, id] { w.RunCommand(id); }; };
  testsupport::ProbeDialogs({
      // First: a symbol size beyond the picture that an image settings OK
      // below keeps makes the report refuse its picture in words.
      {"print settings", command(commands::id::OutputPrintSettings), testsupport::ShowPrintSettings, false},
      {"calculation settings", command(commands::id::SettingsCalculation)},
      {"options", command(commands::id::SettingsOptions)},
      {"image settings", command(commands::id::SettingsImage)},
      {"work assist", command("settings.drawing_aid")},
      {"layers", command(commands::id::SettingsLayers)},
      {"output template", command(commands::id::SettingsOutputTemplate), {}, false},
      {"pattern combination", command("pattern.combine")},
      {"serial pattern copy", command("pattern.serial_copy")},
  }, hooks.Prepare);
}

}  // namespace
}  // namespace beam
