#pragma once
// The section window started headless in a temporary program, work and data
// folder, as start-up runs it: message boxes, file dialogs and modal
// dialogs answered by scripts.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/document/section_doc.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/panels/result_page.h"
#include "section/ui/picture/picture_pane.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace section {

namespace fs = std::filesystem;

class VesnorWindowTest : public ::testing::Test {
 protected:
  VesnorWindowTest() : root_("vesnor_window") {
    fs::create_directories(Root() / "app");
    fs::create_directories(Root() / "home");
    fs::create_directories(Root() / "data");
  }
  ~VesnorWindowTest() override {
    window_.reset();
    doc_.reset();
  }
  const fs::path& Root() const { return root_.Path(); }
  fs::path Data(const std::string& name) const { return Root() / "data" / name; }
  // A sample of the program folder (UTF-8 in the source tree), staged in the
  // data folder as code page 932.
  std::string StageSample(const std::string& sample) const {
    std::ifstream in(testsupport::SourceDir() + "/section/program_files/Sample/" + sample, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines(Data(sample).string(), textfile::SplitLines(text));
    return Data(sample).string();
  }
  VesnorStartupInputs Inputs(const std::string& dataFile = "") const {
    VesnorStartupInputs in;
    in.Env.AppDir = (Root() / "app").string();
    in.Env.ProcessId = 4343;
    in.Env.OsMajorVersion = 10;
    in.Env.FallbackBase = (Root() / "home").string() + "/";
    in.DataFile = dataFile;
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    return in;
  }
  Vesnor12& Start(const std::string& dataFile = "") {
    window_.reset();
    doc_ = std::make_unique<SectionDoc>();
    window_ = std::make_unique<Vesnor12>(*doc_);
    platform::ScriptedMessageBoxes boxes;
    // Without a file read the start-up chooser comes: the empty start.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(3));
    EXPECT_TRUE(window_->Form_Load(Inputs(dataFile)));
    return *window_;
  }
  // The window on the sample box, calculated by the line integral.
  void StartCalculated() {
    Start(StageSample("sample_box.ZC12"));
    platform::ScriptedMessageBoxes boxes;
    W().Calc().TabClc->setCurrentIndex(1);
    ASSERT_TRUE(W().RunCommand("calc.run"));
    ASSERT_TRUE(D().Model.Result.Valid);
  }
  Vesnor12& W() { return *window_; }
  SectionDoc& D() { return *doc_; }
  std::string Caption() const { return window_->windowTitle().toStdString(); }
  // A click of the left button at (x, y) mm, the pointer moved there first.
  void ClickAt(double x, double y, int button = 1) {
    W().Picture().Pic1_MouseMove(0, x, y);
    W().Picture().Pic1_MouseDown(button, x, y);
    W().Picture().Pic1_MouseUp(button, x, y);
  }
  // The text of the result frames' value label LblResult(row).
  std::string ResultLabel(int row) { return W().Results().LblResult[static_cast<std::size_t>(row)]->text().toStdString(); }
  void Choose(std::string_view option) { W().Get<QRadioButton>(option)->setChecked(true); }
  void Type(std::string_view box, const std::string& text) {
    W().Get<QLineEdit>(box)->setText(QString::fromStdString(text));
  }

  testsupport::TempFolder root_;
  std::unique_ptr<SectionDoc> doc_;
  std::unique_ptr<Vesnor12> window_;
};

}  // namespace section
