#pragma once
// The mode window started headless as the frame program starts it: the
// frame's sample handed over in the work folder of a test's own folder (or
// anything else the test leaves there), the program folder of the test's
// choice (a folder of the test's own, or the build's as an installation
// has it), the command line of the test's choice.

#include <gtest/gtest.h>

#include <QLabel>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/basic/seq_file.h"
#include "common/env/app_env.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "vibration/ui/mode/mode_window.h"

namespace modetest {

namespace fs = std::filesystem;

class ModeWindowBase : public ::testing::Test {
 protected:
  ModeWindowBase() : root_("mode_window") {
    fs::create_directories(root_.Path() / "app");
    fs::create_directories(root_.Path() / "home");
    fs::create_directories(root_.Path() / "data");
    fs::create_directories(Work());
  }
  ~ModeWindowBase() override {
    window_.reset();
    doc_.reset();
  }

  fs::path Data(const std::string& name) const { return root_.Path() / "data" / name; }
  // The work folder the window settles on: the user's below "home".
  fs::path Work() const { return env::FallbackWorkDirLevels(Home(), -1).back(); }
  std::string Home() const { return (root_.Path() / "home").string() + "/"; }

  // The frame's sample as the frame program hands it over, at path.
  static void WriteSampleExchange(const std::string& path) {
    frame::FrameDoc doc;
    frame::ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
    basic::SeqWriter out;
    frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
    textfile::WriteLines(path, out.Lines());
  }
  // The sample handed over in the work folder; its path.
  std::string StageExchange() const {
    const std::string path = (Work() / "ZENK3DVIB.TMP").string();
    WriteSampleExchange(path);
    return path;
  }

  // Starts the window; what Form_Load said.
  bool StartWith(const std::string& commandLine, const std::string& appDir = "") {
    window_.reset();
    doc_ = std::make_unique<vibration::mode::ModeDoc>();
    window_ = std::make_unique<vibration::mode::QxMode12>(*doc_);
    vibration::mode::ModeStartupInputs in;
    in.CommandLine = commandLine;
    in.Env.AppDir = appDir.empty() ? (root_.Path() / "app").string() : appDir;
    in.Env.ProcessId = processId_;
    in.Env.FallbackBase = Home();
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    return window_->Form_Load(in);
  }
  vibration::mode::QxMode12& Start(const std::string& commandLine = "", const std::string& appDir = "") {
    EXPECT_TRUE(StartWith(commandLine, appDir));
    return *window_;
  }
  // The sample handed over, the window started on it and calculated on the
  // window's own thread.
  vibration::mode::QxMode12& StartCalculated() {
    StageExchange();
    vibration::mode::QxMode12& w = Start();
    w.Cmds().RunInline = true;
    w.RunCommand("calc.run");
    return w;
  }

  template <class W>
  W* Get(const char* name) {
    return qobject_cast<W*>(window_->Control(name));
  }
  std::string Text(const char* name) { return Get<QLabel>(name)->text().toStdString(); }

  std::unique_ptr<vibration::mode::ModeDoc> doc_;
  std::unique_ptr<vibration::mode::QxMode12> window_;
  // The process the next start is (its work files carry its id).
  std::uint32_t processId_ = 4343;

 private:
  testsupport::TempFolder root_;
};

}  // namespace modetest
