// The frame program whole on the least screen the suite is laid out for,
// 1280 x 720 framed by a window manager (openbox's frame): the main window
// of each build at its least size with results shown, every page of it, and
// the dialogs its commands open, each with its frame in the screen's free
// area and every control whole, none covering another the designed layout
// keeps apart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/textfile/text_file.h"
#include "common/ui/startup/window_place.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/commands/file_commands.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "common/ui/report/template_file_dialog.h"
#include "frame/ui/bar/command_bar.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/display_group_dialog.h"
#include "frame/ui/generate/dxf_import_dialogs.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/mass_flag_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/report/template_file_dialog.h"
#include "platform/qt/flex_grid.h"
#include "frame/ui/recent_dialog.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/slant_load_dialog.h"
#include "platform/qt/form_events.h"
#include "platform/qt/screen.h"
#include "platform/qt/window_frame.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/whole_on_least_screen.h"

namespace frame {
namespace {

// The scripted frame and the keep-on-screen switch together stand in for a window manager. The
// start-up comes from StartedWindowTest, and each test then looks at a window that already shows
// results.
class LeastScreenTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // As the programs do: every window brought whole onto its screen
    // once the manager frames it.
    platform::KeepWindowsWholeOnScreen(true);
  }
  // The switch is set through a free function and not held by the fixture, so it would outlast the
  // test and change how later tests' windows are placed. It goes off before the base takes the
  // window down.
  void TearDown() override {
    platform::KeepWindowsWholeOnScreen(false);
    StartedWindowTest::TearDown();
  }

  // The build started on its sample and calculated, its window shown.
  void StartCalculated(const std::string& plane, const std::string& sample) {
    // An ASSERT in a helper leaves the helper alone, not the test that called it. Callers
    // therefore check HasFatalFailure() right after this method.
    ASSERT_TRUE(StartWithSample(sample, plane));
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
    window_->show();
    Settle();
  }

  // Handling one round of events can post new ones, such as a layout request that follows a
  // resize. The later rounds pick these up before anything is measured. The count is fixed; the
  // loop does not wait for an empty queue.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // As a member it is built before SetUp runs and destroyed after TearDown, so it covers the
  // window's whole life.
  platform::ScriptedWindowFrame frame_{testsupport::ManagerFrame()};
};

TEST_F(LeastScreenTest, EachBuildsWindowAtItsLeastSizeLiesWholeOnTheScreenOnEveryPage) {
  for (const auto& [plane, sample] : {std::pair<std::string, std::string>{"", "sample.ZS12"},
                                      std::pair<std::string, std::string>{"2D", "sample.ZP12"}}) {
    SCOPED_TRACE(sample);
    StartCalculated(plane, sample);
    // Without this check a failed start would go on to measure a window that is missing or has no
    // results.
    if (HasFatalFailure()) return;
    // The designed layout: which controls stand over one another by design.
    window_->ResizeToOuter(Zenk3D12::kClientWidth + Zenk3D12::kFrameWidth,
                           Zenk3D12::kClientHeight + Zenk3D12::kFrameHeight);
    Settle();
    // The pairs are taken at the design size, after the layout has settled and before the window
    // is made lower. Two controls that overlap here do so by design; an overlap at the least
    // height that is not in this set is a failure.
    const std::set<testsupport::WidgetPair> designed = testsupport::DesignedOverlaps(*window_);

    // Lower than its least size it is brought up to it, and it fits.
    testsupport::ExpectWholeAtLeastHeight(*window_, designed, sample);

    // A window the settings keep larger than the screen opens whole on it.
    window_->hide();
    // The stored size is in twips, 15 to a pixel: 30000 x 20000 is 2000 x 1333 pixels, well over
    // 1280 x 720. The window is hidden first, so the size is restored before it is shown, as at a
    // start.
    startup::RestoreWindowPlace(*window_, {0, 0, 30000, 20000},
                                [&](double width, double height) { window_->ResizeToOuter(width, height); });
    window_->show();
    Settle();
    // The set from the design size serves again, since the order of the controls does not depend
    // on the stored place.
    testsupport::ExpectWhole(*window_, designed, sample + " as the screen holds it");
  }
}

TEST_F(LeastScreenTest, EveryDialogOfItsCommandsLiesWholeOnTheScreen) {
  StartCalculated("", "sample.ZS12");
  if (HasFatalFailure()) return;
  // The dialogs open over the main window at its least height, with results present for the
  // commands that need them.
  window_->resize(window_->width(), window_->minimumHeight());
  Settle();

  // Grows by what the scripted dialogs report as they are shown. The run helper compares its size
  // before and after a command.
  std::vector<std::string> looked;
  // A drawing for the DXF import, the file every file dialog answers with.
  const std::string drawing = (root_ / "data" / "frame.dxf").string();
  // DXF text is pairs of a group code and a value. This drawing holds one LINE on layer A (code
  // 8), from 0,0 (codes 10 and 20) to 0,3000 (codes 11 and 21), which is enough for the import to
  // have a layer and a line to offer.
  textfile::WriteTextFile(drawing,
                          "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n0\n20\n0\n11\n0\n21\n3000\n"
                          "0\nENDSEC\n0\nEOF\n");
  // Runs one command with its own scripts for modal dialogs, message boxes and file dialogs. They
  // are locals, so an answer that one command leaves unused is not there for the next.
  const auto run = [&](const std::string& what, const std::function<void()>& open) {
    SCOPED_TRACE(what);
    const std::size_t before = looked.size();
    platform::ScriptedModalDialogs dialogs;
    // Four looks are queued because a command may open further dialogs after its first; fewer may
    // be used.
    for (int i = 0; i < 4; ++i) dialogs.Queue(testsupport::ShowAndLook(looked));
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    files.QueuePath(drawing);
    // An exception is recorded under the command's name and the remaining commands still run, so
    // one failure does not hide the others.
    try {
      open();
    } catch (const std::exception& e) {
      ADD_FAILURE() << what << ": " << e.what();
    }
    // A command that returns without opening anything would otherwise pass with nothing looked at.
    EXPECT_GT(looked.size(), before) << what << " showed no dialog";
  };
  // These go through the command table by id, the route that menus and keys can share; the entries
  // further down press a button or call the dialog's function directly.
  for (const char* id : {commands::id::SettingsCalculation, commands::id::SettingsImage, commands::id::SettingsLayers,
                         commands::id::SettingsOptions, commands::id::SettingsShortCutKeys, commands::id::SettingsOutputTemplate,
                         commands::id::CalcBatch, commands::id::OutputPreview, commands::id::OutputPrintSettings,
                         commands::id::CalcHistory, "structure.add", "group.set"}) {
    run(id, [&] { window_->Commands().Execute(id); });
  }
  run("DXF import", [&] { platform::Press(window_->Bar().BtnDXFIN); });
  run("start-up chooser", [&] { ShowStartUp_3D(window_.get()); });
  run("plane start-up chooser", [&] { ShowStartUp_2D("XZ", window_.get()); });
  run("recent files", [&] { ShowRecentDialog(*doc_, RecentPurpose::Open, window_.get()); });
  run("bitmap size", [&] { RunBmpSizeSet(*doc_, false, window_.get()); });
  run("bitmap size for the spreadsheet", [&] { RunBmpSizeSet(*doc_, true, window_.get()); });
  run("structure wizard", [&] { RunStructureWizard(*doc_, *window_, window_.get()); });
  run("grid copy", [&] { RunGridCopyMove(*doc_, *window_, 0, window_.get()); });
  run("grid move", [&] { RunGridCopyMove(*doc_, *window_, 1, window_.get()); });
  run("lattice", [&] { RunLatticeWall(*doc_, *window_, window_.get()); });
  run("node insertion", [&] { RunNodeInsertion(*doc_, *window_, 1, true, window_.get(), nullptr); });
  run("slant load", [&] { ShowSlantLoadSet("kN", SlantLoadEntry{}, window_.get()); });
  run("section", [&] { platform::Press(window_->Kit().Get<QPushButton>("BtnEtcCmd(0)")); });
  // The click handlers are called with the button's index, so the page that owns the button need
  // not be in front.
  run("combine", [&] { window_->Input().Load().BtnPLoadCopy_Click(0); });
  run("serial copy", [&] { window_->Input().Load().BtnPLoadCopy_Click(1); });
  run("pattern name templates", [&] { window_->Input().Load().BtnTplRead_Click(1); });
  run("material names and colours", [&] { window_->Input().Material().BtnTplRead_Click(0); });
  run("free grades", [&] { window_->Input().Material().BtnEtcCmd_Click(5); });
  run("colours", [&] { ShowSelectDspColor(doc_->Session.StdColors, window_.get()); });
  // This command is run with the first input page in front and cell (1, 4) of the node grid
  // current, so both are set before the click.
  run("support kinds", [&] {
    window_->Input().TabPre->setCurrentIndex(0);
    platform::FlexGridModel& nodes = window_->Input().Node().GridSetten->Model();
    nodes.SetCurrentCell(1, 4);
    window_->Input().Node().BtnEtcCmd_Click(3);
  });
  for (platform::FlexGrid* grid : {window_->Input().Node().GridSetten, window_->Input().MassFlag().GridMassFlag,
                                   window_->Input().Load().GridLoadF, window_->Input().Element().GridZenk}) {
    // The grid's signal is emitted directly, so neither a pointer position nor a visible page is
    // needed to reach the handler.
    run("bulk edit of " + grid->objectName().toStdString(), [grid] { emit grid->MouseDown(2, 0, 0, 0); });
  }
  const report::OutTemplateFolder outTemplates = OutTemplateFolderOf(*doc_);
  // Opening starts from the template name in the settings; saving, below, passes an empty name and
  // the title of the current template.
  run("output template open", [&] {
    report::ShowPreViewFileIO(outTemplates, report::FileIoMode::Open, doc_->Session.Settings.OutTemplateName, {},
                              window_.get());
  });
  run("output template save", [&] {
    report::ShowPreViewFileIO(outTemplates, report::FileIoMode::Save, "", doc_->Session.OutTemplate.Title,
                              window_.get());
  });
  // Two layers with a name and three empty fields, as rows nobody has filled in yet.
  std::vector<DxfLayerRow> layers{{"梁", "", "", ""}, {"柱", "", "", ""}};
  run("drawing layers", [&] { ShowDxfLayerMaterials(layers, *doc_, *window_, window_.get()); });
  // The list goes to the test's output, so a reader can see which dialogs were really reached.
  for (const std::string& name : looked) std::printf("looked at %s\n", name.c_str());
}

}  // namespace
}  // namespace frame
