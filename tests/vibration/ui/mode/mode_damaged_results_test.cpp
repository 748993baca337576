// Saved mode results and handed-over structures damaged field by field,
// through every way the program opens one (the command line, 開く, the
// frame program's hand-over): each is shown, or refused at the line of the
// file that holds the damage, and a refusal leaves the window as it was;
// nothing stops the program.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/vib_damaged_files.h"

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;
using vibtest::Damage;
using vibtest::LineWith;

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

// The open command over every number field of a saved result, each with
// every extreme, and the file cut before each of those lines.
TEST_F(ModeDamagedResults, EveryNumberFieldIsShownOrRefusedAtItsLineThroughTheOpenCommand) {
  const std::string good = Data("sample.ZM12").string(), damaged = Data("damaged.ZM12").string();
  // With masses at the nodes, whose rows are swept too.
  const std::vector<std::string> lines = vibtest::WithAddedMasses(SaveSample(good), 4);
  textfile::WriteLines(good, lines);
  platform::ScriptedMessageBoxes startBoxes;
  QxMode12& w = Start(good);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  ASSERT_EQ(doc_->Model.AddedMasses.size(), 4u);
  const std::vector<Damage> damages = vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()));
  // Every part of the file is swept: the head, the structure, the report.
  ASSERT_GT(damages.front().Line, 0);
  EXPECT_LE(damages.front().Line, 4);
  EXPECT_GT(damages.back().Line, LineWith(lines, "＜固有ベクトル＞"));
  for (const Damage& d : damages) {
    SCOPED_TRACE(vibtest::Describe(d));
    // The test's own file, not flushed to the disk at every damage.
    textfile::WriteLines(damaged, vibtest::Damaged(lines, d), textfile::Durability::WorkFile);
    const std::vector<std::string> before = vibtest::WindowState(w);
    const QImage picture = w.PictureImage();
    platform::ScriptedFileDialogs files;
    files.QueuePath(damaged);
    platform::ScriptedMessageBoxes boxes;
    w.RunCommand("file.open");
    if (boxes.Shown().size() == 1 && boxes.Shown()[0].title == "既存データ読込") {
      EXPECT_TRUE(doc_->Session.Flags.Present);
      EXPECT_EQ(doc_->Session.ResultPath, damaged);
      continue;
    }
    vibtest::ExpectRefusedAt(boxes, damaged, d);
    EXPECT_EQ(vibtest::WindowState(w), before);
    EXPECT_TRUE(w.PictureImage() == picture);
  }
}

// The damages a user meets, each through the command line, the open
// command over a result shown, and the frame program's request to open a
// result: refused at the file's line, the window as it was (for the
// command line, as a start without a file leaves it), and at the frame's
// request the program ends after the refusal.
TEST_F(ModeDamagedResults, EachDamageIsRefusedAtItsLineByEveryWayIn) {
  const std::string good = Data("sample.ZM12").string(), damaged = Data("damaged.ZM12").string();
  const std::vector<std::string> lines = SaveSample(good);
  const int eigen = LineWith(lines, "No.、      固有値") + 1;
  const int node2 = LineWith(lines, "\"［節点番号］\",2") + 1;
  struct Case {
    const char* Name;
    Damage Where;
  };
  const Case cases[] = {
      {"the first frequency 1E-320: its period is no number", {eigen, 3, "1E-320"}},
      {"a frequency with a letter after it", {eigen + 1, 3, "9.9x"}},
      {"an eigenvalue that is no number", {eigen, 2, "NaN"}},
      {"an eigenvalue of text", {eigen, 2, "abc"}},
      {"an empty frequency", {eigen, 3, ""}},
      {"a negative frequency", {eigen, 3, "-4.08"}},
      {"a mode's translation beyond the range in mm", {node2, 4, "1E+306"}},
      {"a verification ratio with a letter after it", {LineWith(lines, "検証誤差比") + 1, 1, "1.4E-16x"}},
      {"a damping coefficient beyond the range", {LineWith(lines, "\"質量比例減衰係数\""), 2, "1E+999"}},
      {"a mass count beyond the nodes", {LineWith(lines, "集中質量設定数"), 2, "1E+308"}},
      {"a node's coordinate that makes a member's length no number", {LineWith(lines, "2,0,0,3000"), 4, "1E+308"}},
      {"a modulus nearer to 0 than a number keeps", {LineWith(lines, "1,\"柱・梁\""), 4, "1E-320"}},
      {"a modulus whose stiffness is beyond the range", {LineWith(lines, "1,\"柱・梁\""), 4, "1.7976931348623157E+308"}},
      {"the largest term of M at 0", {LineWith(lines, "Ｍ行列要素の最大値"), 2, "0"}},
      {"the file cut inside the report", {LineWith(lines, "\"＜固有ベクトル＞  No.\",2"), 0, ""}},
  };
  // The window as a start without a file leaves it, and a result shown.
  fs::remove(Work() / "ZENK3DVIB.TMP");
  Start("");
  const std::vector<std::string> empty = vibtest::WindowState(*window_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    textfile::WriteLines(damaged, vibtest::Damaged(lines, c.Where), textfile::Durability::WorkFile);
    {
      SCOPED_TRACE("named on the command line");
      fs::remove(Work() / "ZENK3DVIB.TMP");
      platform::ScriptedMessageBoxes boxes;
      ASSERT_TRUE(StartWith(damaged));
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      EXPECT_EQ(vibtest::WindowState(*window_), empty);
    }
    {
      SCOPED_TRACE("through 開く over a result shown");
      platform::ScriptedMessageBoxes startBoxes;
      QxMode12& w = Start(good);
      const std::vector<std::string> before = vibtest::WindowState(w);
      const QImage picture = w.PictureImage();
      platform::ScriptedFileDialogs files;
      files.QueuePath(damaged);
      platform::ScriptedMessageBoxes boxes;
      w.RunCommand("file.open");
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      EXPECT_EQ(vibtest::WindowState(w), before);
      EXPECT_TRUE(w.PictureImage() == picture);
    }
    {
      SCOPED_TRACE("at the frame program's request");
      textfile::WriteLines((Work() / "ZENK3DVIB.TMP").string(), {"VORMIND_VIBDATA_READ"});
      platform::ScriptedFileDialogs files;
      files.QueuePath(damaged);
      platform::ScriptedMessageBoxes boxes;
      EXPECT_FALSE(StartWith("")) << "no result opened: the program ends";
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      EXPECT_FALSE(doc_->Session.Flags.Present);
    }
  }
}

// The structure the frame program hands over, every number field damaged:
// the window shows it (and draws it), or refuses it at its line and shows
// what it showed.
TEST_F(ModeDamagedResults, EveryNumberFieldOfAHandedOverStructureIsShownOrRefusedAtItsLine) {
  const std::string exchange = StageExchange();
  const std::vector<std::string> lines = textfile::ReadLines(exchange);
  QxMode12& w = Start("");
  ASSERT_TRUE(doc_->Model.HasStructure);
  for (const Damage& d : vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()))) {
    SCOPED_TRACE(vibtest::Describe(d));
    textfile::WriteLines(exchange, vibtest::Damaged(lines, d), textfile::Durability::WorkFile);
    const std::vector<std::string> before = vibtest::WindowState(w);
    platform::ScriptedMessageBoxes boxes;
    const QxMode12::ExchangeRead read = w.ReadExchangeFile(exchange);
    if (read == QxMode12::ExchangeRead::Structure) {
      EXPECT_TRUE(boxes.Shown().empty());
      w.DspPicMode();
      continue;
    }
    vibtest::ExpectRefusedAt(boxes, exchange, d, kModeTitle, exchange);
    EXPECT_EQ(vibtest::WindowState(w), before);
  }
}

}  // namespace
}  // namespace vibration::mode
