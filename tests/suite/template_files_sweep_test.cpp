// The templates the frame, beam and response programs read at start-up,
// through their starts: the standard colour set, the user's output
// template (the one the last-run settings name), the beam's initial bitmap
// size (read while the settings give none) and the response
// program's acceleration wave template, every field of every line holding
// each text no field holds and each file cut after each line. Each start
// goes on, its window on the screen, with at most the set's number of
// colours, each component 0 to 255, the output template's column widths,
// levels and background colours within what its editor takes (0 to 999
// mm, 0 to 100 %, 0 to 255), a bitmap size none or one the export can
// make, and a wave template listed with a positive time and step. The templates the commands read are swept in
// template_commands_sweep_test.

#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "beam/document/beam_out_template.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/bmp_templates.h"
#include "common/basic/number_text.h"
#include "common/picture_settings/bmp_size_form.h"
#include "common/picture_settings/std_color_set.h"
#include "common/report/template_editor_boxes.h"
#include "common/textfile/text_file.h"
#include "frame/document/out_template.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace templatesweep {

namespace fs = std::filesystem;

class FrameTemplates : public frame::StartedWindowTest {};

TEST_F(FrameTemplates, EveryFieldOfTheColourSetWithAnyTextAndEveryCutStartsTheProgramWithColoursInTheirRange) {
  using picture_settings::StdColorSet;
  ASSERT_TRUE(StartWithNewModel());
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 StdColorSet.CSV";
  f.File = root_ / "Template" / "StdColorSet.CSV";
  f.Lines = extremes::ReadFileLines(f.File.string());
  f.Kept = {1};  // the header: a file of another kind gives no colours
  f.Read = [this] { return StartWithNewModel(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this, &f](const std::string& what) {
    const StdColorSet& set = doc_->Session.StdColors;
    ASSERT_TRUE(set.StdColorCount >= 0 && set.StdColorCount <= StdColorSet::kMaxColors)
        << what << ": " << set.StdColorCount << " colours";
    for (int k = 1; k <= set.StdColorCount; ++k) {
      for (const std::int16_t c : set.StdColors[k]) {
        EXPECT_TRUE(c >= 0 && c <= 255) << what << ": colour " << k << " component " << c;
      }
    }
    if (what == "the file as written") {
      EXPECT_EQ(set.StdColorCount, std::min(static_cast<int>(f.Lines.size()) - 2, StdColorSet::kMaxColors)) << what;
    }
  };
  f.CheckCut = [this](const std::string& what, std::size_t kept) {
    EXPECT_EQ(doc_->Session.StdColors.StdColorCount,
              std::min(kept > 2 ? static_cast<int>(kept) - 2 : 0, picture_settings::StdColorSet::kMaxColors))
        << what;
  };
  const std::vector<std::string> shipped = f.Lines;
  settingsweep::SweepFile(f);
  extremes::WriteFileLines(f.File.string(), shipped);
}

// Every value of an array within 0..hi, from index `from` on.
template <typename Values>
void ExpectWithin(const Values& values, int hi, std::size_t from, const std::string& what, const std::string& field) {
  for (std::size_t i = from; i < values.size(); ++i) {
    EXPECT_TRUE(values[i] >= 0 && values[i] <= hi) << what << ": " << field << "[" << i << "] = " << values[i];
  }
}

TEST_F(FrameTemplates, EveryFieldOfTheUsersOutputTemplateWithAnyTextAndEveryCutStartsTheProgramWithinTheEditorsRanges) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path mine = root_ / "Template" / "Mine.ZSS";
  fs::copy_file(root_ / "Template" / "Default.ZSS", mine);
  doc_->Session.Settings.OutTemplateName = "Mine.ZSS";
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Startup().SaveLastRunSettings();
  }
  settingsweep::ReadFile f;
  f.Name = "Zenk3D12 Mine.ZSS";
  f.File = mine;
  f.Lines = extremes::ReadFileLines(mine.string());
  f.Kept = {1};  // the header: a template of another kind is not taken
  f.Read = [this] { return StartWithNewModel(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const frame::OutTemplate& t = doc_->Session.OutTemplate;
    for (std::size_t s = 1; s < t.ColW.size(); ++s) ExpectWithin(t.ColW[s], report::kMaxColumnWidth, 1, what, "ColW");
    ExpectWithin(t.OutLevel, report::kMaxOutLevel, 1, what, "OutLevel");
    ExpectWithin(t.OutPutCol1, report::kMaxColourComponent, 2, what, "OutPutCol1");
    ExpectWithin(t.OutPutCol2, report::kMaxColourComponent, 2, what, "OutPutCol2");
    if (what == "the file as written") {
      EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS") << "the user's template is read";
    }
  };
  settingsweep::SweepFile(f);
}

using BeamTemplates = settingsweep::QuietBeamWindowTest;

TEST_F(BeamTemplates, EveryFieldOfTheUsersOutputTemplateWithAnyTextAndEveryCutStartsTheProgramWithinTheEditorsRanges) {
  ASSERT_TRUE(StartQuietly());
  const fs::path mine = TemplateDir() / "Mine.ZSB";
  fs::copy_file(TemplateDir() / "Default.ZSB", mine);
  doc_->Session.OutTemplate.TemplateFile = "Mine.ZSB";
  window_->SaveMnuFile();
  settingsweep::ReadFile f;
  f.Name = "Bolk12 Mine.ZSB";
  f.File = mine;
  f.Lines = extremes::ReadFileLines(mine.string());
  f.Kept = {1};  // the header: a template of another kind is not taken
  f.Read = [this] { return StartQuietly(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const beam::BeamOutTemplate& t = doc_->Session.OutTemplate;
    for (std::size_t s = 1; s < t.ColW.size(); ++s) ExpectWithin(t.ColW[s], report::kMaxColumnWidth, 1, what, "ColW");
    ExpectWithin(t.OutPutLevel, report::kMaxOutLevel, 1, what, "OutPutLevel");
    ExpectWithin(t.OutPutCol1, report::kMaxColourComponent, 2, what, "OutPutCol1");
    ExpectWithin(t.OutPutCol2, report::kMaxColourComponent, 2, what, "OutPutCol2");
    if (what == "the file as written") {
      EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Mine.ZSB") << "the user's template is read";
    }
  };
  settingsweep::SweepFile(f);
}

// A start without last-run settings takes its bitmap size from the initial
// bitmap size template; a size the export cannot make is not taken.
TEST_F(BeamTemplates, EveryFieldOfTheInitialBitmapSizeTemplateWithAnyTextAndEveryCutStartsTheProgramOnASizeItCanMake) {
  ASSERT_TRUE(StartQuietly());
  const fs::path file = TemplateDir() / picture_settings::BmpTemplateFileName(beam::BeamBmpTemplates(), 0);
  StageProgramFile("Template/" + file.filename().string(), file);
  const fs::path settings = fs::path(doc_->Session.Paths.WorkDir) / beam::kMnuFileName;
  // the header: a file of another program is not taken
  settingsweep::ReadFile f = settingsweep::WrittenFile("Bolk12", file, {1});
  f.Read = [&] {
    fs::remove(settings);
    return StartQuietly();
  };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [&](const std::string& what) {
    const picture_settings::BmpSizeSettings& size = doc_->Session.Settings.BmpSize;
    const bool sized = size.OptBmpMode == 1 ? size.TxtW >= 1 : size.WidthMm > 0;
    EXPECT_TRUE(!sized || beam::BeamBitmapSize(size, 15).has_value())
        << what << ": " << size.TxtW << " px, " << size.WidthMm << " mm (mode " << size.OptBmpMode << ")";
    if (what == "the file as written") {
      EXPECT_TRUE(sized) << what << ": the shipped template gives the size";
    }
  };
  settingsweep::SweepFile(f);
}

// The response program lists the wave templates of its template folder at
// start-up, each by the head of its file: a template listed shows a
// positive time and step, and a number of steps that fits the count.
TEST(RespTemplates, EveryFieldOfAnAccelerationTemplateWithAnyTextAndEveryCutStartsTheProgramWithAPositiveStep) {
  testsupport::TempFolder dir("resp_template_sweep");
  const fs::path app = dir.Path() / "app", templates = dir.Path() / "Template";
  fs::create_directories(app);
  fs::create_directories(templates);
  textfile::WriteLines((app / "TemplatePath.dat").string(),
                       {"header", "ZENK12", "0", "header", "テスト用", templates.string()});
  const fs::path file = templates / "AccePattern01.csv";
  std::vector<std::string> lines = {"名称,テスト波", "時間,0.1", "時間間隔,0.01", "単位,1", "No,NS,EW,UD"};
  for (int j = 1; j <= 10; ++j) lines.push_back(std::to_string(j) + ",1.5,-2.5,0.5");
  textfile::WriteLines(file.string(), lines);
  std::unique_ptr<vibration::QxResp12> window;
  settingsweep::ReadFile f;
  f.Name = "QxResp12 AccePattern01.csv";
  f.File = file;
  f.Lines = extremes::ReadFileLines(file.string());
  f.Read = [&] {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedModalDialogs modals;
    vibration::RespStartupInputs in = resptest::SampleInputs(dir);
    in.Env.Paths.AppDir = app.string();
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    window.reset();
    window = std::make_unique<vibration::QxResp12>();
    if (!window->Form_Load(in)) return false;
    vibration::RespConditionsPage& c = window->Conditions();
    if (c.ComboAccePattern->count() > 0) Q_EMIT c.ComboAccePattern->activated(0);  // chosen
    return true;
  };
  f.Window = [&]() -> const QWidget& { return *window; };
  f.Check = [&](const std::string& what) {
    vibration::RespConditionsPage& c = window->Conditions();
    ASSERT_LE(c.ComboAccePattern->count(), 1) << what;
    if (what == "the file as written") {
      ASSERT_EQ(c.ComboAccePattern->count(), 1) << what;
      EXPECT_EQ(c.ComboAccePattern->itemText(0).toStdString(), "テスト波") << what;
    }
    if (c.ComboAccePattern->count() == 0) return;
    const double step = basic::ValOrZero(c.LblTplStepTime[1]->text().toStdString());
    const double time = basic::ValOrZero(c.LblTempTime[1]->text().toStdString());
    EXPECT_GT(step, 0) << what;
    EXPECT_GT(time, 0) << what;
    EXPECT_TRUE(std::isfinite(step) && std::isfinite(time)) << what;
    EXPECT_TRUE(time / step < 2147483647.0) << what << ": " << time << " / " << step;
  };
  settingsweep::SweepFile(f);
}

}  // namespace templatesweep
