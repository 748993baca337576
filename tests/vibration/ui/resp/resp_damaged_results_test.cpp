// Saved response results damaged field by field, through every way the
// program opens one: each is shown, or refused at the line of the file that
// holds the damage, and a refusal leaves the window as it was; nothing
// stops the program.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "tests/vibration/ui/vib_damaged_files.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;
using vibtest::Damage;

// The frame's sample calculated over 20 steps and saved at path; the
// file's lines.
std::vector<std::string> SaveSample(const testsupport::TempFolder& work, const std::string& path) {
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  EXPECT_TRUE(w.Form_Load(resptest::SampleInputs(work)));
  resptest::ShortRun(w);
  w.Conditions().TxtClcTime[0]->setText("0.2");
  w.Conditions().TxtClcStep->setText("20");
  EXPECT_TRUE(w.BtnClc_Click());
  EXPECT_TRUE(w.SaveResultTo(path));
  return textfile::ReadLines(path);
}

TEST(RespDamagedResults, EveryNumberFieldIsShownOrRefusedAtItsLineThroughTheOpenCommand) {
  testsupport::TempFolder work("resp_damaged_sweep"), data("resp_damaged_sweep_data");
  const std::string good = (data.Path() / "sample.ZR12").string(), damaged = (data.Path() / "damaged.ZR12").string();
  const std::vector<std::string> lines = SaveSample(work, good);
  RespStartupInputs in = resptest::SampleInputs(work);
  in.CommandLine = good;
  platform::ScriptedMessageBoxes startBoxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(in));
  ASSERT_TRUE(w.ResultValid());
  int shown = 0, refused = 0;
  for (const Damage& d : vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()))) {
    SCOPED_TRACE(vibtest::Describe(d));
    textfile::WriteLines(damaged, vibtest::Damaged(lines, d));
    const std::vector<std::string> before = vibtest::WindowState(w);
    const QImage picture = w.PictureShown();
    platform::ScriptedFileDialogs files;
    files.QueuePath(damaged);
    platform::ScriptedMessageBoxes boxes;
    w.RunCommand("file.open");
    if (boxes.Shown().size() == 1 && boxes.Shown()[0].title == "既存データ読込") {
      std::cerr << "SHOWN " << vibtest::Describe(d) << "\n";
      EXPECT_TRUE(w.ResultValid());
      ++shown;
      continue;
    }
    vibtest::ExpectRefusedAt(boxes, damaged, d);
    EXPECT_EQ(vibtest::WindowState(w), before);
    EXPECT_TRUE(w.PictureShown() == picture);
    ++refused;
  }
  std::cerr << "shown " << shown << " refused " << refused << "\n";
}

}  // namespace
}  // namespace vibration
