/*
 * Checks the rotational spring constant Kb of a column base: its calculation from seven input
 * texts, the file that keeps those texts, and the sheet text that reports them. The inputs stay
 * strings throughout, so the cases also fix how odd text is read as a number. The file tests share
 * a fixture that writes and reads raw bytes beside the functions under test, which lets them
 * compare line ends and untouched content exactly. The default inputs serve both as the base of
 * the calculation cases and as the expected result when the file can't be used.
 */
#include "frame/analysis/column_base_spring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

KbInputTexts With(std::initializer_list<std::pair<int, const char*>> changes) {
  KbInputTexts texts = KbDefaultInputTexts();
  for (const auto& [i, text] : changes) texts[i] = text;
  return texts;
}

// The enumerators index KbInputTexts, so their order must match the order of its texts, which is
// also the line order of the file.
enum Box { E, nt, bA, dt, dc, R, Lb };

TEST(ColumnBaseSpring, KbFromTheInputs) {
  struct Case {
    const char* what;
    // Boxes not named in With keep their defaults. The second case leaves E at 206000: 50^2 * 1 *
    // 206000 * 1 / 1 / 1000 / 1e6 = 0.515, which rounding would show as 1, so its label "0"
    // requires cutting off the fraction.
    KbInputTexts inputs;
    std::optional<double> kb;
    const char* label;
  };
  // (dc + dt)^2 * nt * E * bA / R / Lb / 10^6
  const Case cases[] = {
      {"defaults: 305^2 * 3 * 206000 * 452 / 2 / 500 / 1e6", KbDefaultInputTexts(), 25985.2314, "25985"},
      {"below 1 the label shows 0 but the value stays whole",
       With({{nt, "1"}, {bA, "1"}, {dt, "50"}, {dc, "0"}, {R, "1"}, {Lb, "1000"}}), 0.515, "0"},
      {"a text with trailing letters counts its leading number", With({{dt, "180mm"}}), 25985.2314, "25985"},
      {"R = 0", With({{R, "0"}}), std::nullopt, ""},
      {"Lb empty", With({{Lb, ""}}), std::nullopt, ""},
      {"E = 0 gives Kb = 0", With({{E, "0"}}), std::nullopt, ""},
      {"no bolts", With({{nt, "0"}}), std::nullopt, ""},
      {"dc + dt = 0", With({{dt, "0"}, {dc, "0"}}), std::nullopt, ""},
      {"a number beyond a Double", With({{dc, "1e999"}}), std::nullopt, ""},
      {"Kb beyond a Double", With({{E, "1e300"}, {bA, "1e300"}}), std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> kb = CalcKb(c.inputs);
    ASSERT_EQ(kb.has_value(), c.kb.has_value());
    if (!kb) continue;
    // The tolerance is relative, about 2.6e-9 for the default Kb.
    EXPECT_NEAR(*kb, *c.kb, *c.kb * 1e-13);
    EXPECT_EQ(KbLabelText(*kb), c.label);
  }
}

class TyuuKyakuDefTest : public ::testing::Test {
 protected:
  TyuuKyakuDefTest() : work_("tyuukyaku_def") {}
  std::string Dir() const { return work_.Path().string(); }
  fs::path File() const { return work_.Path() / "TyuuKyaku.def"; }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next read. Binary mode keeps "\r\n" unchanged on every platform.
  void Put(const std::string& bytes) { std::ofstream(File(), std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testsupport::TempFolder work_;
};

TEST_F(TyuuKyakuDefTest, RoundTripInShortestNumberTexts) {
  EXPECT_EQ(ReadTyuuKyakuDef(Dir()), KbDefaultInputTexts());  // no file yet

  const KbInputTexts typed{"205000", "4", "353.", ".5", "abc", "2", "12x"};
  WriteTyuuKyakuDef(Dir(), typed);
  EXPECT_EQ(Bytes(), "205000\r\n4\r\n353.\r\n.5\r\nabc\r\n2\r\n12x\r\n");
  // Writing keeps the typed text as it is; reading turns it into a number text, so "353." comes
  // back as "353" and "abc" as "0".
  EXPECT_EQ(ReadTyuuKyakuDef(Dir()), (KbInputTexts{"205000", "4", "353", "0.5", "0", "2", "12"}));

  // Lines after the seventh are not read.
  Put("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  EXPECT_EQ(ReadTyuuKyakuDef(Dir()), (KbInputTexts{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(TyuuKyakuDefTest, DamagedFileGivesTheDefaultsAndStaysAsItIs) {
  const std::string damaged[] = {
      "",                                          // empty
      "206000\r\n3\r\n452\r\n180\r\n125\r\n",      // five lines
      "206000\r\n3\r\n1e999\r\n180\r\n125\r\n2\r\n500\r\n",  // a number beyond a Double
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    Put(bytes);
    EXPECT_EQ(ReadTyuuKyakuDef(Dir()), KbDefaultInputTexts());
    EXPECT_EQ(Bytes(), bytes);
  }
  // The file has to go first, as a directory can't be created over it.
  fs::remove(File());
  fs::create_directory(File());  // a folder of that name
  EXPECT_EQ(ReadTyuuKyakuDef(Dir()), KbDefaultInputTexts());
}

TEST(ColumnBaseSpring, SheetTextCarriesInputsAndWholeKb) {
  const KbInputTexts inputs = KbDefaultInputTexts();
  const double kb = *CalcKb(inputs);
  // The sheet gives Kb in N･mm/rad, 10^6 times the calculated value: 25985.2314 becomes
  // 25985231400.
  EXPECT_EQ(KbSheetText("frame1.ZS12", "事務所棟", "2026/12/17 9:05:07", inputs, kb),
            "露出型柱脚の回転バネ定数の計算\r\n"
            "ファイル名\tframe1.ZS12\r\n"
            "出力コメント\t事務所棟\r\n"
            "出力日時\t2026/12/17 9:05:07\r\n\r\n"
            "入力データ\r\n"
            "E (N/mm2)\t206000\r\nnt\t3\r\nbA (mm2)\t452\r\ndt (mm)\t180\r\ndc (mm)\t125\r\nR\t2\r\nLb (mm)\t500\r\n"
            "\r\n"
            "回転バネ定数\r\n"
            "Kb(N･mm/rad)\t25985231400");
  // The prompt text passed as the comment must come out as an empty comment field.
  const std::string placeholder = KbSheetText("", "ここに出力コメントを入力して下さい", "", inputs, kb);
  EXPECT_NE(placeholder.find("出力コメント\t\r\n"), std::string::npos);
}

}  // namespace
}  // namespace frame
