// The launcher on its files with values at the edges of the range of
// doubles in every number field: its state (window place and check boxes),
// its update reminder and the CAD program list, each as its own writer
// writes it, every number replaced in turn. Each start goes on with the
// value shown (the window on the screen, the boxes checked as the file
// says) or with the default for a value that is not one of the field's,
// and a CAD list it cannot take named; none ends the program.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/textfile/text_file.h"
#include "launcher/state/launcher_state.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/suite/extreme_files.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

class LauncherExtremeFiles : public ::testing::Test {
 protected:
  LauncherExtremeFiles() {
    fs::create_directories(app_);
    fs::create_directories(home_);
    inputs_.Env.AppDir = app_.string();
    inputs_.Env.ProcessId = 4242;
    inputs_.Env.FallbackBase = home_.string() + "/";
    inputs_.ScreenWidthTwips = 28800;
    inputs_.ScreenHeightTwips = 16200;
    inputs_.Today = Date{year{2024}, month{11}, day{20}};
    inputs_.ShowSplash = false;
    inputs_.PauseMs = 0;
  }
  std::string Work(const std::string& name) const { return (home_ / "VORMIND_Series" / "Zenk12" / name).string(); }

  // The launcher's three files as its writers leave them: the window at
  // (1500, 900) twips, both boxes checked, the reminder on every 10 days,
  // the second of two CAD programs chosen.
  void WriteFiles() {
    fs::create_directories(Work(""));
    (void)WriteLauncherState(Work(kStateFile), LauncherState{1500, 900, 1, 0, 1});
    (void)WriteUpdateSettings(Work(kUpdateFile), UpdateSettings{1, 2, Date{year{2024}, month{11}, day{18}}});
    env::WriteCadList(Work(env::kCadListFile), 2, {{"JW_CAD", "/opt/jw/jw"}, {"LibreCAD", "/usr/bin/librecad"}});
  }

  // A start on the files as they stand; what it showed.
  struct Started {
    bool Ok = false;
    std::vector<platform::MsgShown> Messages;
  };
  Started Start() {
    window_.reset();
    window_ = std::make_unique<ZenkMenu>();
    platform::ScriptedModalDialogs dialogs;  // the update reminder, closed
    platform::ScriptedMessageBoxes boxes;
    Started s;
    s.Ok = window_->Form_Load(inputs_);
    s.Messages = boxes.Shown();
    return s;
  }

  testsupport::TempFolder tmp_{"launcher_extremes"};
  const fs::path app_ = tmp_.Path() / "app";
  const fs::path home_ = tmp_.Path() / "home";
  ZenkMenuInputs inputs_;
  std::unique_ptr<ZenkMenu> window_;
};

TEST_F(LauncherExtremeFiles, EveryNumberOfItsFilesStartsTheLauncherWithTheValueOrTheDefault) {
  WriteFiles();
  for (const char* file : {kStateFile, kUpdateFile, env::kCadListFile}) {
    const std::vector<std::string> lines = extremes::ReadFileLines(Work(file));
    const std::vector<extremes::FieldKind> kinds = extremes::FieldKinds(lines);
    ASSERT_FALSE(kinds.empty()) << file;
    for (const extremes::FieldKind& k : kinds) {
      for (const extremes::ExtremeValue& v : extremes::ExtremeValues()) {
        SCOPED_TRACE(std::string(file) + " line " + std::to_string(k.Line) + " = " + v.Text);
        WriteFiles();
        extremes::WriteFileLines(Work(file), extremes::WithField(lines, k, v.Text));
        const Started s = Start();
        ASSERT_TRUE(s.Ok);
        // The window lies on the screen, wherever the file put it.
        const QPoint at = window_->pos();
        EXPECT_GE(at.x(), 0);
        EXPECT_GE(at.y(), 0);
        EXPECT_LT(at.x(), 28800 / 15);
        EXPECT_LT(at.y(), 16200 / 15);
        // A check value other than 0 or 1 is the box's default; the two
        // values the writer wrote stay as they were.
        const bool stateFile = std::string(file) == kStateFile;
        if (!stateFile || k.Line != 3) {
          EXPECT_TRUE(window_->ChkEnd->isChecked());
        }
        if (!stateFile || k.Line != 5) {
          EXPECT_TRUE(window_->ChkInfo->isChecked());
        }
        // The CAD list's index out of its entries is a list it cannot take:
        // named, and kept as it is (the extremes that round to 0 choose
        // "使用しない"); any other file says nothing.
        if (std::string(file) == env::kCadListFile) {
          double value = 0;
          const bool inList = extremes::ValueOf(v.Text, value) && std::fabs(value) < 0.5;
          if (!inList) {
            ASSERT_EQ(s.Messages.size(), 1u);
            EXPECT_EQ(s.Messages[0].title, "CAD通信設定");
            EXPECT_FALSE(window_->ComboCAD->isEnabled());
          } else {
            EXPECT_TRUE(s.Messages.empty());
            EXPECT_EQ(window_->ComboCAD->currentIndex(), 0);
          }
        } else {
          EXPECT_TRUE(s.Messages.empty()) << s.Messages.front().text;
          EXPECT_EQ(window_->ComboCAD->currentIndex(), 2);
        }
      }
    }
  }
}

}  // namespace
}  // namespace launcher
