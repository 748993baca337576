// The templates the frame program reads at start-up, through its start:
// the standard colour set, every field of every line holding each text no
// field holds and the file cut after each line. Each start goes on with at
// most the set's number of colours, each component 0 to 255, its window on
// the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/picture_settings/std_color_set.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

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

}  // namespace templatesweep
