#include "common/startup/settings_lines.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace startup {
namespace {

struct Reals {
  double A = 0, B = 0, C = 0, D = 0;
};

template <class V>
void RealsLayout(Reals& r, V& v) {
  v(r.A), v(r.B), v(r.C), v(r.D);
}

// Every finite double is written so that it reads back as itself: the
// runtime's 15 digits where they do, else the shortest exact text. The
// largest doubles' 15-digit texts read as too large, and a file holding one
// could not be saved at all.
TEST(SettingsLinesTest, EveryFiniteDoubleIsWrittenAndReadBack) {
  testsupport::TempFolder tmp("zenk_settings_lines");
  const std::string path = (tmp.Path() / "reals.MNU").string();
  Reals written{DBL_MAX, -DBL_MAX, 0.1 + 0.2, 1500};
  const SettingsSaveResult saved =
      SaveSettingsFile(path, [&](SettingsFileWriter& w) { RealsLayout(written, w); });
  ASSERT_TRUE(saved.Ok) << saved.Error;
  const std::vector<std::string> lines = textfile::ReadLines(path);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], " 1500") << "a value Str gives back exactly keeps its text";
  Reals read;
  ReadSettingsFile(path, nullptr, [&](auto& reader) { RealsLayout(read, reader); });
  EXPECT_EQ(read.A, DBL_MAX);
  EXPECT_EQ(read.B, -DBL_MAX);
  EXPECT_EQ(read.C, 0.1 + 0.2);
  EXPECT_EQ(read.D, 1500);
}

}  // namespace
}  // namespace startup
