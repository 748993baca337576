// Saved mode results damaged field by field, through every way the program
// opens one: each is shown, or refused at the line of the file that holds
// the damage, and a refusal leaves the window as it was; nothing stops the
// program.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/vib_damaged_files.h"

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;
using vibtest::Damage;

class ModeDamagedResults : public modetest::ModeWindowBase {
 protected:
  // The frame's sample calculated and saved at path by a window of its own;
  // the file's lines.
  std::vector<std::string> SaveSample(const std::string& path) {
    QxMode12& w = StartCalculated();
    platform::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(w.Cmds().SaveResultFile(path));
    return textfile::ReadLines(path);
  }
};

TEST_F(ModeDamagedResults, EveryNumberFieldIsShownOrRefusedAtItsLineThroughTheOpenCommand) {
  const std::string good = Data("sample.ZM12").string(), damaged = Data("damaged.ZM12").string();
  const std::vector<std::string> lines = SaveSample(good);
  platform::ScriptedMessageBoxes startBoxes;
  QxMode12& w = Start(good);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  int shown = 0, refused = 0;
  for (const Damage& d : vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()))) {
    SCOPED_TRACE(vibtest::Describe(d));
    textfile::WriteLines(damaged, vibtest::Damaged(lines, d));
    const std::vector<std::string> before = vibtest::WindowState(w);
    const QImage picture = w.PictureImage();
    platform::ScriptedFileDialogs files;
    files.QueuePath(damaged);
    platform::ScriptedMessageBoxes boxes;
    w.RunCommand("file.open");
    if (boxes.Shown().size() == 1 && boxes.Shown()[0].title == "既存データ読込") {
      EXPECT_TRUE(doc_->Session.Flags.Present);
      std::cerr << "SHOWN " << vibtest::Describe(d) << "\n";
      ++shown;
      continue;
    }
    vibtest::ExpectRefusedAt(boxes, damaged, d);
    EXPECT_EQ(vibtest::WindowState(w), before);
    EXPECT_TRUE(w.PictureImage() == picture);
    ++refused;
  }
  std::cerr << "shown " << shown << " refused " << refused << "\n";
}

}  // namespace
}  // namespace vibration::mode
