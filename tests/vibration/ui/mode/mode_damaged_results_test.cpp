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
#include "vibration/mode_files/mode_result_file.h"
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

// What a saved result reads to: everything but the lines it keeps as they
// stand (the damaged one among them).
void ExpectTheSameResult(OpenedModeResult& got, const OpenedModeResult& want) {
  const ModeResultFile &g = got.File, &w = want.File;
  EXPECT_EQ(g.DataFileName, w.DataFileName);
  EXPECT_EQ(g.CalcMethod, w.CalcMethod);
  EXPECT_EQ(g.AccuracyName, w.AccuracyName);
  EXPECT_EQ(g.Divisions, w.Divisions);
  EXPECT_EQ(std::vector<std::string>({g.DampMass, g.DampStiff, g.CrDampMass, g.CrDampStiff, g.DampMassRate, g.DampStiffRate}),
            std::vector<std::string>({w.DampMass, w.DampStiff, w.CrDampMass, w.CrDampStiff, w.DampMassRate, w.DampStiffRate}));
  EXPECT_EQ(g.AddedMasses, w.AddedMasses);
  EXPECT_EQ(g.ModelNodeCount, w.ModelNodeCount);
  EXPECT_EQ(g.ModelElemCount, w.ModelElemCount);
  EXPECT_EQ(g.Title, w.Title);
  EXPECT_EQ(g.Comment, w.Comment);
  // The self-weight factors are the frame program's box texts, carried and
  // never read by this program (an empty one is as valid as a number).
  got.Structure.JijuFactor = want.Structure.JijuFactor;
  EXPECT_TRUE(got.Structure == want.Structure);
  EXPECT_TRUE(got.Modes == want.Modes);
}

// Every number field of every kind of row of every block of a saved result
// (its head, the masses, the structure, the report's head, eigenvalues,
// verification lines and mode vectors; the box texts in quotes too), each
// damaged with every text, and the file cut before each of those lines: the
// reader refuses it at the damaged line or reads exactly what the whole
// file holds; the open command over a result shown does the same with the
// window (every control and the picture as the whole file shows them, or
// as they were), for one damage of each line in turn and the first of each
// line that the reader takes.
TEST_F(ModeDamagedResults, EveryDamageIsRefusedAtItsLineOrReadToTheWholeFilesValues) {
  const std::string good = Data("sample.ZM12").string();
  fs::create_directories(Data("damaged"));
  // The same name as the whole file's: the window's caption names it.
  const std::string damaged = (Data("damaged") / "sample.ZM12").string();
  // With masses of 0 kg at the nodes (the report is of the model without
  // them), whose rows are swept too.
  const std::vector<std::string> lines = vibtest::WithAddedMasses(SaveSample(good), 4, 0);
  textfile::WriteLines(good, lines);
  textfile::LineSource wholeIn(damaged, lines);
  const OpenedModeResult whole = OpenModeResult(wholeIn, true, kRequestedOfTheReport);
  ASSERT_GT(whole.Modes.Count, 0);
  platform::ScriptedMessageBoxes startBoxes;
  QxMode12& w = Start(good);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  ASSERT_EQ(doc_->Model.AddedMasses.size(), 4u);
  const std::vector<Damage> damages =
      vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()), vibtest::SavedResultTexts(), true);
  // Every part of the file is swept: the head, the structure, the report.
  ASSERT_GT(damages.front().Line, 0);
  EXPECT_LE(damages.front().Line, 4);
  EXPECT_GT(damages.back().Line, LineWith(lines, "＜固有ベクトル＞"));
  vibtest::ExpectEachDamageRefusedOrReadToTheWhole(
      w, lines, damages, damaged,
      [&whole](textfile::LineSource& in) {
        OpenedModeResult r = OpenModeResult(in, true, kRequestedOfTheReport);
        ExpectTheSameResult(r, whole);
      },
      [&w] { return w.PictureImage(); });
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
      {"a mode that moves its fixed support", {LineWith(lines, "\"［節点番号］\",1") + 1, 2, ".001"}},
      {"a verification ratio with a letter after it", {LineWith(lines, "検証誤差比") + 1, 1, "1.4E-16x"}},
      {"a damping coefficient beyond the range", {LineWith(lines, "\"質量比例減衰係数\""), 2, "1E+999"}},
      {"a mass count beyond the nodes", {LineWith(lines, "集中質量設定数"), 2, "1E+308"}},
      {"a node's coordinate that makes a member's length no number", {LineWith(lines, "2,0,0,3000"), 4, "1E+308"}},
      {"a modulus nearer to 0 than a number keeps", {LineWith(lines, "1,\"柱・梁\""), 4, "1E-320"}},
      {"a modulus whose stiffness is beyond the range", {LineWith(lines, "1,\"柱・梁\""), 4, "1.7976931348623157E+308"}},
      {"the largest term of M at 0", {LineWith(lines, "Ｍ行列要素の最大値"), 2, "0"}},
      {"the file cut inside the report", {LineWith(lines, "\"＜固有ベクトル＞  No.\",2"), 0, ""}},
      {"a mode vector's δY left empty", {node2, 4, ""}},
      {"a mode vector's line cut after δX", {node2, 3, vibtest::kMissingField}},
      {"a rotation of 1E-320", {node2 + 1, 2, "1E-320"}},
      {"an eigenvalue of -1E+308 beside its frequency", {eigen, 2, "-1E+308"}},
      {"an eigenvalue of 1E-320 beside its frequency", {eigen, 2, "1E-320"}},
      {"the largest term of K at 1E+308", {LineWith(lines, "Ｋ行列要素の最大値"), 2, "1E+308"}},
      {"a damping coefficient of 1e", {LineWith(lines, "\"質量比例減衰係数\""), 2, "1e", true}},
      {"a damping coefficient of inf", {LineWith(lines, "\"質量比例減衰係数\""), 4, "inf", true}},
      {"a damping ratio of 0x1p3", {LineWith(lines, "\"質量比例減衰比\""), 2, "0x1p3", true}},
      {"a damping ratio of a full-width digit", {LineWith(lines, "\"質量比例減衰比\""), 4, "\xEF\xBC\x91", true}},
      {"a critical coefficient of 1.2.3", {LineWith(lines, "\"質量比例臨界減衰係数\""), 2, "1.2.3", true}},
      {"divisions of 1E-320", {LineWith(lines, "\"精度係数\""), 4, "1E-320"}},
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

