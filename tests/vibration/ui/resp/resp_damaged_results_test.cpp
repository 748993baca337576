// Saved response results damaged field by field, through every way the
// program opens one: each is shown, or refused at the line of the file that
// holds the damage, and a refusal leaves the window as it was; nothing
// stops the program.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "vibration/resp_check/resp_result_physics.h"
#include "vibration/resp_files/resp_result_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "tests/vibration/ui/vib_damaged_files.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;
using vibtest::Damage;

// The frame's sample handed over with the one material its members use
// (the frame program lists every row of its table, the reader takes any
// number of them), calculated over 20 steps and saved at path; the file's
// lines.
std::vector<std::string> SaveSample(const testsupport::TempFolder& work, const std::string& path) {
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  RespStartupInputs in = resptest::SampleInputs(work);
  const std::string exchange = (work.Path() / "ZENK3DVIB.TMP").string();
  std::vector<std::string> lines = textfile::ReadLines(exchange);
  std::erase_if(lines, [](const std::string& l) { return l.find(",\"\",\"SS400\",") != std::string::npos; });
  textfile::WriteLines(exchange, lines);
  EXPECT_TRUE(w.Form_Load(in));
  resptest::ShortRun(w);
  w.Conditions().TxtClcTime[0]->setText("0.2");
  w.Conditions().TxtClcStep->setText("20");
  EXPECT_TRUE(w.BtnClc_Click());
  EXPECT_TRUE(w.SaveResultTo(path));
  return textfile::ReadLines(path);
}

// What a saved result reads to: everything but the lines it keeps as they
// stand (the damaged one among them).
void ExpectTheSameResult(OpenedRespResult& got, const OpenedRespResult& want) {
  EXPECT_EQ(got.File.DataFileName, want.File.DataFileName);
  EXPECT_TRUE(got.File.Conditions == want.File.Conditions);
  EXPECT_EQ(got.File.AddedMasses, want.File.AddedMasses);
  EXPECT_EQ(got.File.ModelNodeCount, want.File.ModelNodeCount);
  EXPECT_EQ(got.File.ModelElemCount, want.File.ModelElemCount);
  EXPECT_EQ(got.File.Title, want.File.Title);
  EXPECT_EQ(got.File.Comment, want.File.Comment);
  // The self-weight factors are the frame program's box texts, carried and
  // never read by this program (an empty one is as valid as a number).
  got.Structure.JijuFactor = want.Structure.JijuFactor;
  EXPECT_TRUE(got.Structure == want.Structure);
  EXPECT_TRUE(got.Tables == want.Tables);
}

// Every number field of every kind of row of every block of a saved result
// (its conditions, the box texts in quotes among them, the masses, the
// structure, the report's head, its displacement and member-force rows),
// each damaged with every text, and the file cut before each of those
// lines: the reader refuses it at the damaged line or reads exactly what
// the whole file holds; the open command over a result shown does the same
// with the window (every control and the picture as the whole file shows
// them, or as they were), for one damage of each line in turn and the first
// of each line that the reader takes.
TEST(RespDamagedResults, EveryDamageIsRefusedAtItsLineOrReadToTheWholeFilesValues) {
  testsupport::TempFolder work("resp_damaged_sweep"), data("resp_damaged_sweep_data");
  const std::string good = (data.Path() / "sample.ZR12").string();
  fs::create_directories(data.Path() / "damaged");
  // The same name as the whole file's: the window's caption names it.
  const std::string damaged = (data.Path() / "damaged" / "sample.ZR12").string();
  // With masses at the nodes, whose rows are swept too (of 0 kg, as the
  // report is checked against the masses of its model).
  const std::vector<std::string> lines = vibtest::WithAddedMasses(SaveSample(work, good), 4, 0);
  textfile::WriteLines(good, lines);
  textfile::LineSource wholeIn(damaged, lines);
  const OpenedRespResult whole = OpenCheckedRespResult(wholeIn, RespResultTables{});
  RespStartupInputs in = resptest::SampleInputs(work);
  in.CommandLine = good;
  platform::ScriptedMessageBoxes startBoxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(in));
  ASSERT_TRUE(w.ResultValid());
  ASSERT_TRUE(w.Conditions().Read().LumpedMasses);
  const std::vector<Damage> damages =
      vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()), vibtest::SavedResultTexts(), true);
  vibtest::ExpectEachDamageRefusedOrReadToTheWhole(
      w, lines, damages, damaged,
      [&whole](textfile::LineSource& in) {
        OpenedRespResult r = OpenCheckedRespResult(in, RespResultTables{});
        ExpectTheSameResult(r, whole);
      },
      [&w] { return w.PictureShown(); });
}

// The damages a user meets, each through the command line, the open
// command over a result shown, and the frame program's request to open a
// result: refused at the file's line, the window as it was (for the
// command line, as a start without a file leaves it), and at the frame's
// request the program ends after the refusal.
TEST(RespDamagedResults, EachDamageIsRefusedAtItsLineByEveryWayIn) {
  testsupport::TempFolder work("resp_damaged_ways"), data("resp_damaged_ways_data");
  const std::string good = (data.Path() / "sample.ZR12").string(), damaged = (data.Path() / "damaged.ZR12").string();
  const std::vector<std::string> lines = SaveSample(work, good);
  const int disp = vibtest::LineWith(lines, "＜変位データ＞") + 2;
  const int elem = vibtest::LineWith(lines, "\"［要素番号］\",1") + 1;
  struct Case {
    const char* Name;
    Damage Where;
  };
  const Case cases[] = {
      {"a node's displacement of 1E+308 m (no number in mm)", {disp + 1, 3, "1E+308"}},
      {"a node's displacement of -1E+308 m", {disp + 1, 5, "-1E+308"}},
      {"an axial force beyond what is shown", {elem, 4, "1E+300"}},
      {"a moment beyond the range in N·mm", {elem, 8, "1E+306"}},
      {"a time of text", {disp, 1, "abc"}},
      {"a displacement with a letter after it", {disp + 1, 4, "9.9x"}},
      {"a calculation time beyond what is shown", {vibtest::LineWith(lines, "計算打切り時間"), 2, "1E+308"}},
      {"a modulus nearer to 0 than a number keeps", {vibtest::LineWith(lines, "1,\"柱・梁\""), 4, "1E-320"}},
      {"an acceleration that is no number", {vibtest::LineWith(lines, "静加速度条件"), 3, "NaN"}},
      {"a damping coefficient beyond the range", {vibtest::LineWith(lines, "\"質量比例減衰係数\""), 2, "1E+999"}},
      {"the file cut inside the report", {vibtest::LineWith(lines, "＜変位データ＞", disp + 20), 0, ""}},
      {"a displacement's δX left empty", {disp + 1, 3, ""}},
      {"a displacement row cut after its node number", {disp + 1, 3, vibtest::kMissingField}},
      {"an empty axial force", {elem, 4, ""}},
      {"a moment of 1E-320", {elem, 7, "1E-320"}},
      {"no calculation time", {vibtest::LineWith(lines, "計算打切り時間"), 2, ""}},
      {"a calculation time of 1E-320", {vibtest::LineWith(lines, "計算打切り時間"), 2, "1E-320"}},
      {"a time step of 1E+308", {vibtest::LineWith(lines, "計算時間間隔"), 2, "1E+308"}},
      {"the largest time step", {vibtest::LineWith(lines, "計算時間間隔"), 2, "1.7976931348623157E+308"}},
      {"a step count of 1E-320", {vibtest::LineWith(lines, "解析ステップ数"), 4, "1E-320", true}},
      {"an analysis time of 1.2.3", {vibtest::LineWith(lines, "解析ステップ数"), 2, "1.2.3", true}},
      {"another analysis time than the report's", {vibtest::LineWith(lines, "解析ステップ数"), 2, "0.3", true}},
      {"another step count than the report's", {vibtest::LineWith(lines, "解析ステップ数"), 4, "40", true}},
      {"a damping coefficient of NaN", {vibtest::LineWith(lines, "\"質量比例減衰係数\""), 4, "NaN", true}},
      {"a damping coefficient of a full-width digit", {vibtest::LineWith(lines, "\"質量比例減衰係数\""), 2, "\xEF\xBC\x91", true}},
      {"a force ratio of 1e", {vibtest::LineWith(lines, "解析ステップ数"), 6, "1e", true}},
      {"an angle of 0x1p3", {vibtest::LineWith(lines, "ＮＳ方向回転角"), 6, "0x1p3"}},
      {"damping beside an undamped report", {vibtest::LineWith(lines, "\"質量比例減衰係数\""), 2, "0.5", true}},
      {"another force ratio than the run's", {vibtest::LineWith(lines, "解析ステップ数"), 6, "30%", true}},
      {"another wave than the run's", {vibtest::LineWith(lines, "解析ステップ数"), 8, "正弦波半サイクル", true}},
  };
  // The window as a start without a file leaves it.
  RespStartupInputs bare = resptest::SampleInputs(work);
  fs::remove(work.Path() / "ZENK3DVIB.TMP");
  std::vector<std::string> empty;
  {
    platform::ScriptedMessageBoxes boxes;
    QxResp12 w;
    ASSERT_TRUE(w.Form_Load(bare));
    empty = vibtest::WindowState(w);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    textfile::WriteLines(damaged, vibtest::Damaged(lines, c.Where), textfile::Durability::WorkFile);
    {
      SCOPED_TRACE("named on the command line");
      RespStartupInputs in = bare;
      in.CommandLine = damaged;
      platform::ScriptedMessageBoxes boxes;
      QxResp12 w;
      ASSERT_TRUE(w.Form_Load(in));
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      EXPECT_EQ(vibtest::WindowState(w), empty);
      EXPECT_FALSE(w.ResultValid());
    }
    {
      SCOPED_TRACE("through 開く over a result shown");
      RespStartupInputs in = bare;
      in.CommandLine = good;
      platform::ScriptedMessageBoxes startBoxes;
      QxResp12 w;
      ASSERT_TRUE(w.Form_Load(in));
      ASSERT_TRUE(w.ResultValid());
      const std::vector<std::string> before = vibtest::WindowState(w);
      const QImage picture = w.PictureShown();
      platform::ScriptedFileDialogs files;
      files.QueuePath(damaged);
      platform::ScriptedMessageBoxes boxes;
      w.RunCommand("file.open");
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      EXPECT_EQ(vibtest::WindowState(w), before);
      EXPECT_TRUE(w.PictureShown() == picture);
    }
    {
      SCOPED_TRACE("at the frame program's request");
      RespStartupInputs in = bare;
      textfile::WriteLines((work.Path() / "ZENK3DVIB.TMP").string(), {"VORMIND_VIBDATA_READ"});
      platform::ScriptedFileDialogs files;
      files.QueuePath(damaged);
      platform::ScriptedMessageBoxes boxes;
      QxResp12 w;
      EXPECT_FALSE(w.Form_Load(in)) << "no result opened: the program ends";
      vibtest::ExpectRefusedAt(boxes, damaged, c.Where);
      fs::remove(work.Path() / "ZENK3DVIB.TMP");
    }
  }
}

// The structure the frame program hands over, every number field damaged:
// the window shows it (and draws it), or refuses it at its line and shows
// what it showed.
TEST(RespDamagedResults, EveryNumberFieldOfAHandedOverStructureIsShownOrRefusedAtItsLine) {
  testsupport::TempFolder work("resp_damaged_exchange");
  RespStartupInputs in = resptest::SampleInputs(work);
  const std::string exchange = (work.Path() / "ZENK3DVIB.TMP").string();
  const std::vector<std::string> lines = textfile::ReadLines(exchange);
  platform::ScriptedMessageBoxes startBoxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(in));
  ASSERT_TRUE(w.HasStructure());
  for (const Damage& d : vibtest::NumberFieldDamages(lines, 1, static_cast<int>(lines.size()))) {
    SCOPED_TRACE(vibtest::Describe(d));
    textfile::WriteLines(exchange, vibtest::Damaged(lines, d), textfile::Durability::WorkFile);
    const std::vector<std::string> before = vibtest::WindowState(w);
    platform::ScriptedMessageBoxes boxes;
    if (w.ReadExchange(exchange)) {
      EXPECT_TRUE(boxes.Shown().empty());
      continue;
    }
    vibtest::ExpectRefusedAt(boxes, exchange, d, "構造データの読込", exchange);
    EXPECT_EQ(vibtest::WindowState(w), before);
  }
}

}  // namespace
}  // namespace vibration

