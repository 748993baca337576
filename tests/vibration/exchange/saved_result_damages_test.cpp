// Saved results of both vibration programs damaged by a seeded generator:
// a field's text, a field more or less, a label in another's place, a count
// or a row's number off by one, a line dropped, doubled or moved, two blocks
// swapped, an accuracy that contradicts its divisions, a file cut. A
// damaged file is refused, or it reads to the values of the file it was
// made of (the texts a user may write anything into apart: names, the
// title, the comment); and what the program would save of it opens again
// to the same values. A file accepted otherwise is a failure.
//
// VIB_DAMAGE_SEEDS=first:last and VIB_DAMAGE_COUNT=n sweep more seeds and
// damages by hand (the default keeps CI to seconds).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/vibration/saved_result_samples.h"
#include "tests/vibration/ui/vib_damaged_files.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/exchange/accuracy_levels.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/resp_files/resp_result_file.h"

namespace vibration {
namespace {

std::vector<std::string> SampleExchange() {
  return textfile::ReadLines(testsupport::ProgramDir() + "/Sample/ZENK3DVIB_sample.TMP");
}

VibStructTables SampleTables(const std::vector<std::string>& exchange) {
  textfile::LineSource in("ZENK3DVIB.TMP", exchange);
  VibStructTables t;
  EXPECT_EQ(ReadVibTmp(in, t, {3.141592653589793}), VibReadOutcome::Structure);
  return t;
}

// A mode result as the program saves it: of the sample at the lowest
// accuracy undamped, or at the next one with Rayleigh damping.
mode::ModeResultFile ModeFile(bool damped) {
  mode::ModeResultFile f =
      vibtest::SavedModeRun(SampleExchange(), damped ? 2 : 1, 4, damped ? 1 : 0, damped ? 0.004 : 0);
  f.AccuracyName = damped ? "低" : "最低";
  f.DampMass = damped ? "1" : "0";
  f.DampStiff = damped ? "0.004" : "0";
  f.CrDampMass = damped ? " 20" : "";
  f.CrDampStiff = damped ? " 0.2" : "";
  f.DampMassRate = "5";
  f.DampStiffRate = "2";
  return f;
}

// A response result as the program saves it: ten steps of the sample with
// masses added and Rayleigh damping.
RespResultFile RespFile() {
  RespResultFile f;
  RespConditions& c = f.Conditions;
  c = vibtest::RespSampleConditions("0.1", "10");
  c.LoadPatternName = "外力1";
  f.ExchangeLines = SampleExchange();
  const VibStructTables t = SampleTables(f.ExchangeLines);
  f.DataFileName = t.SourceDataName;
  for (int i = 1; i <= t.NodeCount; ++i) f.AddedMasses.push_back(t.NodeMass[i] + 0.25 * i);
  f.Title = t.StructTitle;
  f.Comment = t.StructComment;
  const RespCalcSettings settings = SettingsOf(c, {});
  const RespCalcInput in = PrepareRespCalc(t, settings, PlanRespCalc(t, settings)).Input;
  f.ModelNodeCount = in.NodeCount();
  f.ModelElemCount = in.ElemCount();
  resptest::MemorySink sink;
  EXPECT_EQ(resptest::RunToMemory(in, sink).Status, RespRunStatus::Completed);
  f.ReportLines = sink.lines;
  return f;
}

// The structure without what a user may write anything into, and without
// the places of its rows in the file.
VibStructTables WithoutFreeTexts(VibStructTables t) {
  t.SourceDataName.clear();
  t.StructTitle.clear();
  t.StructComment.clear();
  for (int a = 1; a <= t.MatCount; ++a) {
    VibMaterialRow& m = t.Mats[a];
    m.Name.clear();
    m.Grade.clear();
    m.SecName.clear();
    m.SecSize.clear();
    m.DxfName.clear();
  }
  for (int i = 1; i <= t.NodeCount; ++i) t.NodeFlag[i].clear();  // the attention flag's label
  // The self-weight factors are box texts: an empty one is 0.
  for (std::string& g : t.JijuFactor) g = g.empty() ? "0" : basic::CStr(basic::Val(g));
  t.NodeLine = {};
  t.ElemLine = {};
  t.MatLine = {};
  return t;
}

// A box's text as the number the program takes from it.
double BoxValue(const std::string& text) { return text.empty() ? 0 : basic::Val(text); }

// Where two opened results differ in what the program shows or computes
// with; empty when they do not.
std::string ModeDifference(const mode::OpenedModeResult& a, const mode::OpenedModeResult& b) {
  const mode::ModeResultFile &x = a.File, &y = b.File;
  // An accuracy the list does not hold is kept as the result's with its
  // divisions, as the program keeps one of an older file: a text of its own.
  const auto level = [](const std::string& name) {
    return std::find(kAccuracyLevels.begin(), kAccuracyLevels.end(), name) != kAccuracyLevels.end();
  };
  if ((level(x.AccuracyName) && x.AccuracyName != y.AccuracyName) || x.Divisions != y.Divisions) return "accuracy";
  const std::string* fx[] = {&x.DampMass, &x.DampStiff, &x.CrDampMass, &x.CrDampStiff, &x.DampMassRate, &x.DampStiffRate};
  const std::string* fy[] = {&y.DampMass, &y.DampStiff, &y.CrDampMass, &y.CrDampStiff, &y.DampMassRate, &y.DampStiffRate};
  for (int i = 0; i < 6; ++i) {
    if (BoxValue(*fx[i]) != BoxValue(*fy[i]) || fx[i]->empty() != fy[i]->empty()) return "damping box " + std::to_string(i);
  }
  if (x.CalcMethod != y.CalcMethod) return "method";
  if (x.AddedMasses != y.AddedMasses) return "masses";
  if (x.ModelNodeCount != y.ModelNodeCount || x.ModelElemCount != y.ModelElemCount) return "counts";
  if (!(WithoutFreeTexts(a.Structure) == WithoutFreeTexts(b.Structure))) return "structure";
  if (!(a.Modes == b.Modes)) return "modes";
  return {};
}

std::string RespDifference(const OpenedRespResult& a, const OpenedRespResult& b) {
  RespConditions x = a.File.Conditions, y = b.File.Conditions;
  for (RespConditions* c : {&x, &y}) {
    c->LoadPatternName.clear();
    c->AccePatternName.clear();
  }
  std::string* fx[] = {&x.DampMass, &x.DampStiff, &x.CalcTime[0], &x.CalcTime[1], &x.CalcTime[2], &x.StepCount};
  const std::string* fy[] = {&y.DampMass, &y.DampStiff, &y.CalcTime[0], &y.CalcTime[1], &y.CalcTime[2], &y.StepCount};
  for (int i = 0; i < 6; ++i) {
    if (BoxValue(*fx[i]) != BoxValue(*fy[i])) return "condition box " + std::to_string(i);
    *fx[i] = *fy[i];
  }
  if (!(x == y)) return "conditions";
  if (a.File.AddedMasses != b.File.AddedMasses) return "masses";
  if (a.File.ModelNodeCount != b.File.ModelNodeCount || a.File.ModelElemCount != b.File.ModelElemCount) return "counts";
  if (!(WithoutFreeTexts(a.Structure) == WithoutFreeTexts(b.Structure))) return "structure";
  if (!(a.Tables == b.Tables)) return "tables";
  return {};
}

// ---- the damages ----

using vibtest::FieldTexts;
const auto& FieldsOf = FieldTexts;

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
  return line;
}

bool IsQuoted(const std::string& field) { return field.size() >= 2 && field.front() == '"' && field.back() == '"'; }
std::string Inner(const std::string& field) { return IsQuoted(field) ? field.substr(1, field.size() - 2) : field; }
bool IsNumberField(const std::string& field) { return !IsQuoted(field) && basic::IsNumeric(field); }

struct Damaged {
  std::string What;
  std::vector<std::string> Lines;
  bool LastLineEnded = true;
};

// The labels of a file: the first field of its records, the odd fields of
// its head's and mass rows' labelled records, every field of its captions
// and the labels of a node's δ and θ lines; a label in another's place is
// a damage. (A value held as a text, a support's kind, a name, is not one:
// another one is another structure.)
std::vector<std::string> LabelsOf(const std::vector<std::string>& lines) {
  std::set<std::string> labels;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = FieldsOf(line);
    if (f.empty() || !IsQuoted(f[0])) continue;
    const bool caption = std::all_of(f.begin(), f.end(), IsQuoted);
    for (std::size_t i = 0; i < f.size(); i += caption ? 1 : 2) {
      if (IsQuoted(f[i]) && Inner(f[i]).size() > 1) labels.insert(Inner(f[i]));
    }
  }
  return {labels.begin(), labels.end()};
}

// The starts of blocks a reader takes one after the other: a vector block,
// a node of a mode, an element of a step, a step; two neighbours of one
// kind are swapped whole.
bool StartsBlock(const std::string& line, int kind) {
  static const char* const heads[] = {"\"＜固有ベクトル＞  No.\",", "\"［節点番号］\",", "\"［要素番号］\",",
                                      "\"＜時間メッシュ番号、時間＞\","};
  return line.rfind(heads[kind], 0) == 0;
}

// Counts and the numbers of rows, which the reader holds against what
// follows and the row's place: the fields an off-by-one damages.
bool IsCountOrIndex(const std::vector<std::string>& lines, std::size_t n, std::size_t field) {
  const std::vector<std::string> f = FieldsOf(lines[n]);
  if (field >= f.size() || !IsNumberField(f[field])) return false;
  const std::string first = Inner(f[0]);
  if (field == 1 && (first == "集中質量設定数" || first.rfind("固有値の小さい順の", 0) == 0 || first == "節点No" ||
                     first == "［節点番号］" || first == "［要素番号］" || first == "＜固有ベクトル＞  No.")) {
    return true;
  }
  if (n > 0 && lines[n - 1] == "\"全節点数\",\"全要素数\"") return true;
  // The node of a history row.
  if (field == 1 && f.size() >= 8 && IsNumberField(f[0])) return true;
  // The first field of a row of a numbered table: the eigenvalues, and the
  // structure's tables of a row per node, member or material.
  if (field != 0) return false;
  std::size_t i = n;
  while (i-- > 0 && IsNumberField(FieldsOf(lines[i])[0])) {
  }
  if (i >= n || i == 0) return false;
  // The table's caption, and the tag before it.
  if (Inner(FieldsOf(lines[i])[0]).rfind("No.、", 0) == 0) return true;
  const std::string tag = Inner(lines[i - 1]);
  for (const char* numbered : {"NODE_DATA", "ELEM_DATA", "MAT_DATA", "LOAD_FM_DATA", "LOAD_D_DATA", "MASS_FLAG_DATA"}) {
    if (tag == numbered) return true;
  }
  return false;
}

// What says where a line belongs: its texts, and its counts and row
// numbers (of a history row its time and node).
std::vector<std::string> PlaceOf(const std::vector<std::string>& lines, std::size_t n) {
  const std::vector<std::string> f = FieldsOf(lines[n]);
  std::vector<std::string> place;
  for (std::size_t k = 0; k < f.size(); ++k) {
    const bool history = f.size() >= 8 && k <= 1;
    place.push_back(!IsNumberField(f[k]) || history || IsCountOrIndex(lines, n, k) ? f[k] : std::string("#"));
  }
  return place;
}

class Damager {
 public:
  Damager(const std::vector<std::string>& lines, unsigned seed) : good_(lines), labels_(LabelsOf(lines)), rng_(seed) {}

  Damaged Next() {
    for (;;) {
      Damaged d{{}, good_, true};
      if (Apply(Pick(11), d) && !(d.Lines == good_ && d.LastLineEnded)) return d;
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::size_t Line() { return static_cast<std::size_t>(Pick(static_cast<int>(good_.size()))); }

  bool Apply(int kind, Damaged& d) {
    std::vector<std::string>& l = d.Lines;
    const std::size_t n = Line();
    std::vector<std::string> f = FieldsOf(l[n]);
    const std::size_t k = static_cast<std::size_t>(Pick(static_cast<int>(f.size())));
    const std::string where = "line " + std::to_string(n + 1);
    switch (kind) {
      case 0: {  // a field's text
        static const char* const texts[] = {"", "abc", "NaN", "inf", "1e-400", "-1E-400", "1E-320", "9.9x", "１", "1.2.3", "1e"};
        std::string text = texts[Pick(11)];
        if (IsNumberField(f[k]) && Pick(2) == 0) text = SameValue(f[k]);
        d.What = where + " field " + std::to_string(k + 1) + " = \"" + text + "\"";
        f[k] = IsQuoted(f[k]) ? "\"" + text + "\"" : text;
        break;
      }
      case 1:  // a field more
        d.What = where + " a field more after " + std::to_string(k + 1);
        f.insert(f.begin() + static_cast<std::ptrdiff_t>(k) + 1, Pick(2) == 0 ? f[k] : "5");
        break;
      case 2:  // a field less
        if (f.size() < 2) return false;
        d.What = where + " field " + std::to_string(k + 1) + " taken out";
        f.erase(f.begin() + static_cast<std::ptrdiff_t>(k));
        break;
      case 3: {  // a label in another's place
        const std::vector<std::string> own = LabelsOf({l[n]});
        if (!IsQuoted(f[k]) || std::find(own.begin(), own.end(), Inner(f[k])) == own.end()) return false;
        const std::string other = labels_[static_cast<std::size_t>(Pick(static_cast<int>(labels_.size())))];
        d.What = where + " field " + std::to_string(k + 1) + " label " + other;
        f[k] = "\"" + other + "\"";
        break;
      }
      case 4: {  // a count or a row's number off
        if (!IsCountOrIndex(l, n, k)) return false;
        const double v = basic::Val(f[k]);
        const double to = std::array<double, 3>{0, v - 1, v + 1}[static_cast<std::size_t>(Pick(3))];
        d.What = where + " field " + std::to_string(k + 1) + " count " + basic::CStr(to);
        f[k] = basic::CStr(to);
        break;
      }
      case 5:  // a line dropped
        d.What = where + " dropped";
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(n));
        return true;
      case 6:  // a line doubled
        d.What = where + " doubled";
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(n), l[n]);
        return true;
      case 7: {  // a line moved past the next one, or past one of its shape
        std::size_t m = n + 1;
        if (Pick(2) == 0) {
          while (m < l.size() && FieldsOf(l[m]).size() != f.size()) ++m;
        }
        // Two lines alike in all but their values (the ends of two members
        // at one node) swapped are other values in their places, no line
        // out of its place.
        if (m >= l.size() || PlaceOf(l, n) == PlaceOf(l, m)) return false;
        d.What = where + " swapped with line " + std::to_string(m + 1);
        std::swap(l[n], l[m]);
        return true;
      }
      case 8:
        return SwapBlocks(d);
      case 9: {  // an accuracy that contradicts its divisions
        if (Inner(f[0]) != "計算精度") return false;
        static const char* const levels[] = {"最低", "低", "標準", "高"};
        const std::string to = levels[Pick(4)];
        d.What = where + " accuracy " + to;
        f[1] = "\"" + to + "\"";
        break;
      }
      case 10: {  // the file cut before a line or inside it
        l.resize(n + 1);
        if (Pick(2) == 0 || l[n].empty()) {
          l.pop_back();
          d.What = "cut before " + where;
        } else {
          l[n].resize(static_cast<std::size_t>(Pick(static_cast<int>(l[n].size()))));
          d.LastLineEnded = false;
          d.What = "cut inside " + where + " after " + std::to_string(l[n].size()) + " bytes";
        }
        return true;
      }
      default:
        return false;
    }
    l[n] = Joined(f);
    return true;
  }

  // Another text of the same number: a zero more after its point, or an
  // exponent of 0.
  std::string SameValue(const std::string& text) {
    if (text.find_first_of("eE") == std::string::npos && Pick(2) == 0) {
      return text + (text.find('.') == std::string::npos ? ".0" : "0");
    }
    return text + (text.find_first_of("eE") == std::string::npos ? "E0" : "");
  }

  bool SwapBlocks(Damaged& d) {
    const int kind = Pick(4);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < good_.size(); ++i) {
      if (StartsBlock(good_[i], kind)) starts.push_back(i);
    }
    if (starts.size() < 3) return false;
    const std::size_t i = static_cast<std::size_t>(Pick(static_cast<int>(starts.size()) - 2));
    const std::size_t a = starts[i], b = starts[i + 1], e = starts[i + 2];
    std::vector<std::string>& l = d.Lines;
    std::rotate(l.begin() + static_cast<std::ptrdiff_t>(a), l.begin() + static_cast<std::ptrdiff_t>(b),
                l.begin() + static_cast<std::ptrdiff_t>(e));
    d.What = "blocks at lines " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " swapped";
    return true;
  }

  const std::vector<std::string>& good_;
  std::vector<std::string> labels_;
  std::mt19937 rng_;
};

// ---- the property ----

void SweepRange(int& first, int& last, int& count) {
  first = 1;
  last = 2;
  count = 120;
  if (const char* seeds = std::getenv("VIB_DAMAGE_SEEDS")) {
    const std::string s(seeds);
    const std::size_t colon = s.find(':');
    first = std::atoi(s.substr(0, colon).c_str());
    last = colon == std::string::npos ? first : std::atoi(s.substr(colon + 1).c_str());
  }
  if (const char* n = std::getenv("VIB_DAMAGE_COUNT")) count = std::atoi(n);
}

template <class Opened, class Open, class Difference, class Rewrite>
void CheckKind(const std::vector<std::string>& good, Open open, Difference difference, Rewrite rewrite) {
  textfile::LineSource base("good", good);
  const Opened undamaged = open(base);
  ASSERT_EQ(rewrite(undamaged), good) << "the undamaged file is what the program saves";
  if (const char* dump = std::getenv("VIB_DAMAGE_DUMP")) {
    textfile::WriteLines(std::string(dump) + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt", good);
  }
  int first = 0, last = 0, count = 0;
  SweepRange(first, last, count);
  int refused = 0, accepted = 0;
  for (int seed = first; seed <= last; ++seed) {
    Damager damager(good, static_cast<unsigned>(seed));
    for (int i = 0; i < count; ++i) {
      const Damaged d = damager.Next();
      SCOPED_TRACE("seed " + std::to_string(seed) + " damage " + std::to_string(i) + ": " + d.What);
      textfile::LineSource in("damaged", d.Lines, d.LastLineEnded);
      Opened opened;
      try {
        opened = open(in);
      } catch (const textfile::FileError&) {
        ++refused;
        continue;
      }
      ++accepted;
      const std::string differs = difference(opened, undamaged);
      EXPECT_EQ(differs, "") << "an accepted damage is read as another result";
      // What the program saves of it opens again, to the same values.
      textfile::LineSource again("rewritten", rewrite(opened));
      try {
        const Opened reopened = open(again);
        EXPECT_EQ(difference(reopened, opened), "") << "the saved file opens to other values";
      } catch (const textfile::FileError& e) {
        ADD_FAILURE() << "the file saved of an accepted one does not open: " << e.what();
      }
    }
  }
  EXPECT_GT(refused, 0);
  testing::Test::RecordProperty("refused", refused);
  testing::Test::RecordProperty("accepted", accepted);
}

TEST(SavedResultDamages, ModeResultsUndamped) {
  CheckKind<mode::OpenedModeResult>(
      mode::ModeResultFileLines(ModeFile(false)), [](textfile::LineSource& in) { return mode::OpenModeResult(in, false, mode::kRequestedOfTheReport); },
      ModeDifference, [](const mode::OpenedModeResult& r) { return mode::ModeResultFileLines(r.File); });
}

TEST(SavedResultDamages, ModeResultsDamped) {
  CheckKind<mode::OpenedModeResult>(
      mode::ModeResultFileLines(ModeFile(true)), [](textfile::LineSource& in) { return mode::OpenModeResult(in, false, mode::kRequestedOfTheReport); },
      ModeDifference, [](const mode::OpenedModeResult& r) { return mode::ModeResultFileLines(r.File); });
}

TEST(SavedResultDamages, ResponseResults) {
  CheckKind<OpenedRespResult>(
      RespResultFileLines(RespFile()), [](textfile::LineSource& in) { return OpenRespResult(in, RespResultTables{}); }, RespDifference,
      [](const OpenedRespResult& r) { return RespResultFileLines(r.File); });
}

// ---- the damages found before, each refused at its line ----

std::size_t LineOf(const std::vector<std::string>& lines, const std::string& start, int nth = 1) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(start, 0) == 0 && --nth == 0) return i;
  }
  ADD_FAILURE() << "no line " << start;
  return 0;
}

enum class Program { Mode, ModeDamped, Resp };

std::vector<std::string> LinesOf(Program p) {
  return p == Program::Resp ? RespResultFileLines(RespFile()) : mode::ModeResultFileLines(ModeFile(p == Program::ModeDamped));
}

void Open(Program p, textfile::LineSource& in) {
  if (p == Program::Resp) {
    (void)OpenRespResult(in, RespResultTables{});
  } else {
    (void)mode::OpenModeResult(in, false, mode::kRequestedOfTheReport);
  }
}

TEST(SavedResultDamages, EachKindFoundIsRefusedAtItsLine) {
  using Lines = std::vector<std::string>;
  // Field k of the line n after the first line that starts with start,
  // set to text; the line damaged.
  const auto setField = [](Lines& l, const std::string& start, std::size_t after, std::size_t k, const std::string& text) {
    const std::size_t n = LineOf(l, start) + after;
    std::vector<std::string> f = FieldsOf(l[n]);
    f[k] = text;
    l[n] = Joined(f);
    return n;
  };
  const auto memberFieldMore = [&](Lines& l) { return setField(l, "\"ELEM_DATA\"", 3, 3, FieldsOf(l[LineOf(l, "\"ELEM_DATA\"") + 3])[3] + ",5"); };
  const struct Case {
    const char* what;
    Program program;
    // Damages the lines; gives the line (from 0) the refusal names.
    std::function<std::size_t(Lines&)> damage;
  } cases[] = {
      {"a history row's node number written 2,5", Program::Resp,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"＜変位データ＞\"", 2) + 3;
         std::vector<std::string> f = FieldsOf(l[n]);
         f[1] += ",5";
         l[n] = Joined(f);
         return n;
       }},
      {"a member record with a field more", Program::Mode, memberFieldMore},
      {"a member record with a field more", Program::Resp, memberFieldMore},
      {"the count of the modes 0", Program::Mode,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"固有値の小さい順の数\"");
         l[n] = "\"固有値の小さい順の数\",0";
         return LineOf(l, "\"No.、") + 1;
       }},
      {"the count of the damped pairs 0", Program::ModeDamped,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"固有値の小さい順の対の数\"");
         l[n] = "\"固有値の小さい順の対の数\",0";
         return LineOf(l, "\"No.、") + 1;
       }},
      {"eigenvalue rows 1 and 2 swapped", Program::Mode,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"No.、") + 1;
         std::swap(l[n], l[n + 1]);
         return n;
       }},
      {"vector blocks 1 and 2 swapped", Program::Mode,
       [](Lines& l) {
         const std::size_t a = LineOf(l, "\"＜固有ベクトル＞  No.\",1"), b = LineOf(l, "\"＜固有ベクトル＞  No.\",2"),
                           e = LineOf(l, "\"＜固有ベクトル＞  No.\",3");
         std::rotate(l.begin() + static_cast<std::ptrdiff_t>(a), l.begin() + static_cast<std::ptrdiff_t>(b),
                     l.begin() + static_cast<std::ptrdiff_t>(e));
         return a;
       }},
      {"a node's δ and θ lines swapped", Program::Mode,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"［節点番号］\",2") + 1;
         std::swap(l[n], l[n + 1]);
         return n;
       }},
      {"member records 1 and 2 swapped", Program::Resp,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"ELEM_DATA\"") + 2;
         std::swap(l[n], l[n + 1]);
         return n;
       }},
      {"an accuracy that contradicts its divisions", Program::Mode,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"計算精度\"");
         l[n] = "\"計算精度\",\"高\",\"精度係数\",1";
         return n;
       }},
      {"an accuracy that contradicts its divisions", Program::Resp,
       [](Lines& l) {
         const std::size_t n = LineOf(l, "\"計算精度\"");
         l[n] = "\"計算精度\",\"高\",\"精度係数\",2";
         return n;
       }},
      {"a mode's component below the range of a double", Program::Mode,
       [&](Lines& l) { return setField(l, "\"［節点番号］\",2", 1, 1, "1e-400"); }},
      {"a coordinate below the range of a double", Program::Resp,
       [&](Lines& l) { return setField(l, "\"NODE_DATA\"", 3, 1, "1e-400"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines lines = LinesOf(c.program);
    const std::size_t line = c.damage(lines);
    textfile::LineSource in("damaged", lines);
    try {
      Open(c.program, in);
      ADD_FAILURE() << "opened";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), static_cast<int>(line) + 1) << e.what();
    }
  }
}

// A save whose file would not open again is not written: the file that was
// there stays, and the refusal names the line the file would be refused at.
TEST(SavedResultDamages, ASaveThatWouldNotOpenIsNotWritten) {
  testsupport::TempFolder dir("saved_result_damages");
  for (const Program p : {Program::Mode, Program::Resp}) {
    const std::string path = (dir.Path() / (p == Program::Mode ? "a.ZM12" : "a.ZR12")).string();
    textfile::WriteLines(path, {"before"});
    mode::ModeResultFile modeFile = ModeFile(false);
    RespResultFile respFile = RespFile();
    // The counts of the model say one node more than the structure makes.
    ++modeFile.ModelNodeCount;
    ++respFile.ModelNodeCount;
    const auto save = [&] {
      if (p == Program::Mode) {
        mode::SaveModeResultFile(path, modeFile);
      } else {
        SaveRespResultFile(path, respFile);
      }
    };
    const std::vector<std::string> lines = p == Program::Mode ? mode::ModeResultFileLines(modeFile) : RespResultFileLines(respFile);
    try {
      save();
      ADD_FAILURE() << "saved";
    } catch (const textfile::FileError& e) {
      const std::string counts = "\"全節点数\",\"全要素数\"";
      const std::size_t at = LineOf(lines, counts) + 2;
      EXPECT_EQ(e.File(), path);
      EXPECT_NE(e.Cause().find("（" + std::to_string(at) + "行目: 全節点数 "), std::string::npos) << e.what();
    }
    EXPECT_EQ(textfile::ReadLines(path), std::vector<std::string>{"before"});
    --modeFile.ModelNodeCount;
    --respFile.ModelNodeCount;
    save();
    EXPECT_EQ(textfile::ReadLines(path), p == Program::Mode ? mode::ModeResultFileLines(modeFile) : RespResultFileLines(respFile));
  }
}

}  // namespace
}  // namespace vibration
