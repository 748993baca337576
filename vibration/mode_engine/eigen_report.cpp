#include "vibration/mode_engine/eigen_report.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "vibration/exchange/report_records.h"
#include "vibration/exchange/vib_numbers.h"
#include "common/solver/worker_pool.h"

namespace vibration::mode {
namespace {

using basic::WriteField;

const std::string kSeparator(55, '-');
constexpr char kMatrixFileCaption[] = "［入力データファイル］";

std::string MatrixFileRecord(const std::string& path) {
  basic::SeqWriter w;
  w.Write({WriteField::Text(kMatrixFileCaption), WriteField::Text(path)});
  return w.Lines().front();
}
constexpr char kVectorHead[] = "＜固有ベクトル＞  No.";
constexpr char kFrequencyCaption[] = "固有振動数";

// Appends a number and its comma to an aligned line and pads the line with
// blanks up to the column (1-based) where the next field starts; a field
// that already reaches it gets no blank.
template <typename Number>
void AppendAligned(std::string& line, Number value, std::size_t nextColumn) {
  basic::AppendStr(line, value);
  line += ',';
  if (line.size() < nextColumn - 1) line.append(nextColumn - 1 - line.size(), ' ');
}

// A node's line of three labelled numbers, as `Write #` puts the six
// fields ("δX=",x,"δY=",y,"δZ=",z), in one pass.
void LabelledTriple(std::string& line, const char* const labels[3], const double* values) {
  line.clear();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) line += ',';
    line += labels[i];
    basic::AppendPlainNumberText(line, values[i]);
  }
}

constexpr char kNodeHead[] = "［節点番号］";

// The head of a node's block as the writer puts it, without cutting the
// line into its fields.
bool IsNodeHead(std::string_view line) {
  constexpr std::string_view quoted = "\"［節点番号］\"";
  return line.starts_with(quoted) && (line.size() == quoted.size() || line[quoted.size()] == ',');
}

// A number of the eigenvalue table or of a verification line: one number,
// never left empty (an empty field would list the mode at 0 Hz).
double TableNumber(const textfile::LineSource& in, const textfile::RecordFields& f, int field) {
  return in.RequiredNum(f, field);
}

// The largest term of a matrix the engine assembled: a number above 0.
double LargestTerm(const textfile::LineSource& in, const textfile::RecordFields& f) {
  const double v = TableNumber(in, f, 2);
  if (!(v > 0)) in.Fail(f[1] + " " + basic::CStr(v) + " が正ではありません");
  return v;
}

// A natural frequency as the mode list shows it, with its period 1/f.
void CheckFrequency(const textfile::LineSource& in, const textfile::RecordFields& f, double freq, int field) {
  const std::size_t at = f[field].find_first_not_of(' ');
  const std::string what = std::to_string(field) + "番目の値 " + f[field].substr(at == std::string::npos ? 0 : at) + "（固有振動数）";
  if (freq < 0) in.Fail(what + "が負です");
  if (!IsShown(freq)) in.Fail(what + "は大きすぎて表示できません");
  if (freq > 0 && !IsShown(1 / freq)) in.Fail(what + "では固有周期が大きすぎて表示できません");
}

// A largest term of a matrix as the model the report belongs to has it;
// the report's own figure decides which modes are left out as of no energy.
void CheckLargestTerm(const textfile::LineSource& in, const textfile::RecordFields& f, double value,
                      const std::optional<double>& model, const std::string& note = {}) {
  if (model && !AgreeAsWritten(value, *model)) {
    in.Fail(f[1] + " " + basic::CStr(value) + " が構造データから組み立てた解析モデルの値 " + basic::CStr(*model) +
            " と合いません" + note);
  }
}

// The vector block of mode i (from 1) and, when damped, its partner's.
std::vector<std::string> VectorBlockLines(const EngineRun& run, int i) {
  basic::SeqWriter w;
  const bool damped = run.Damped();
  w.Write({WriteField::Text(kVectorHead), WriteField::Integer(damped ? 2 * i - 1 : i)});
  w.Write({WriteField::Text("検証誤差比、基準要素絶対値")});
  std::string check;
  AppendAligned(check, run.CheckRatio[static_cast<std::size_t>(i - 1)], 16);
  w.PrintLine(check + basic::Str(run.CheckReference[static_cast<std::size_t>(i - 1)]));
  static const char* const kDisp[3] = {"\"δX=\",", "\"δY=\",", "\"δZ=\","};
  static const char* const kRot[3] = {"\"θx=\",", "\"θy=\",", "\"θz=\","};
  std::string line;
  for (int c = 1; c <= run.NodeCount; ++c) {
    double v[7] = {};
    for (int h = 1; h <= 6; ++h) v[h] = run.Component(static_cast<std::size_t>(i - 1), c, h);
    line = "\"［節点番号］\",";
    line += basic::CStr(static_cast<std::int32_t>(c));
    w.PrintLine(line);
    LabelledTriple(line, kDisp, v + 1);
    w.PrintLine(line);
    LabelledTriple(line, kRot, v + 4);
    w.PrintLine(line);
  }
  w.Write({WriteField::Text(kSeparator)});
  if (damped) {
    w.Write({WriteField::Text(kVectorHead), WriteField::Integer(2 * i)});
    w.Write({WriteField::Text("  前記ベクトルと同じ")});
    w.Write({WriteField::Text(kSeparator)});
  }
  return std::move(w).TakeLines();
}

// Node lines of all modes from which the blocks are made on several
// threads (below, starting them would cost more than they save).
constexpr std::int64_t kNodeLinesForThreads = 20000;

// The reading: every line is taken as the writer above writes it, in its
// place, with its texts, its numbers and as many fields as it writes; a
// line of another report, a line moved or a count that does not fit what
// follows is refused at its line.

constexpr char kBlockCaption[] = "検証誤差比、基準要素絶対値";
constexpr char kPartnerText[] = "  前記ベクトルと同じ";
const std::string kIterativeMethod = "計算方法：シフト付き逆反復ランチョス法";
const std::string kDirectMethod = "計算方法：一般化対称固有値解法";

// The largest term of a matrix, checked against the model's; of M and K
// a number above 0 (C's is 0 when its coefficients are).
double ReadLargestTerm(textfile::LineSource& in, const std::string& label, const std::optional<double>& model,
                       bool positive, const std::string& note = {}) {
  const textfile::RecordFields f = in.NextRecord(2, Quoted(label));
  if (f[1] != label) in.Fail("1番目の値 " + f[1] + " は " + label + " のはずです");
  const double v = positive ? LargestTerm(in, f) : TableNumber(in, f, 2);
  CheckLargestTerm(in, f, v, model, note);
  return v;
}

// The head: the problem type, the title, the matrix file, the method, the
// count of the modes, the parameters and the largest terms of M, C and K,
// up to the caption of the eigenvalue table. The problem type of line 1,
// the count's label of line 5, the C line and the table's caption all say
// whether the report is of damped pairs: they must say the same.
void ReadHead(textfile::LineSource& in, const ReadModeOptions& options, ModeResults& r) {
  {
    const textfile::RecordFields f = in.NextRecord(1, "解析の種類");
    if (f[1] != "＜＜ＭＫ型固有値解析の結果＞＞" && f[1] != "＜＜ＭＣＫ型固有値解析の結果＞＞") {
      in.Fail("固有値解析の結果の行ではありません");
    }
    r.Damped = f[1] == "＜＜ＭＣＫ型固有値解析の結果＞＞";
  }
  ExpectQuotedText(in, "");
  ExpectQuotedText(in, kMatrixFileCaption);
  const textfile::RecordFields method = in.NextRecord(1, "計算方法");
  if (method[1] != kIterativeMethod && method[1] != kDirectMethod) in.Fail("計算方法 " + method[1] + " は計算方法の項目ではありません");
  const bool iterative = method[1] == kIterativeMethod;
  const std::string countLabel = std::string("固有値の小さい順の") + (r.Damped ? "対の数" : "数");
  r.ReportCount = in.Checked(LabelledNumber(in, countLabel), 0, kMaxModeResults, "固有値の数");
  ExpectText(in, "＜パラメーター条件＞ユーザー設定");
  ExpectLabelledValue(in, "バランス処理１回当りのループ回数", 10);
  ExpectLabelledValue(in, "初期のバランス処理の有無", 0);
  ExpectLabelledValue(in, "繰り返し計算の最大回数", iterative ? 2000 : 0);
  ExpectLabelledValue(in, "要素のゼロ消去の打切り誤差率", 1e-13);
  ExpectText(in, kSeparator);
  r.MassMax = ReadLargestTerm(in, "Ｍ行列要素の最大値", options.Model.MassMax, true);
  if (!(r.MassMax >= std::numeric_limits<double>::min())) {
    in.Fail("Ｍ行列要素の最大値 " + basic::CStr(r.MassMax) + " は 0 に近すぎます");
  }
  if (r.Damped) ReadLargestTerm(in, "Ｃ行列要素の最大値", options.Model.DampMax, false, options.Model.DampingNote);
  r.StiffMax = ReadLargestTerm(in, "Ｋ行列要素の最大値", options.Model.StiffMax, true);
  if (!std::isfinite(kZeroEnergyRatio * r.StiffMax / r.MassMax)) {
    in.Fail("Ｋ行列要素の最大値 " + basic::CStr(r.StiffMax) + " とＭ行列要素の最大値 " + basic::CStr(r.MassMax) +
            " の比が数値の範囲を超えています");
  }
  ExpectText(in, kSeparator);
  ExpectText(in, "＜固有値＞");
  const std::string gap(7, ' ');
  ExpectText(in, r.Damped ? "No.、      実数部、" + gap + "虚数部、" + gap + "大きさ、" + gap + kFrequencyCaption
                          : "No.、      固有値、" + gap + kFrequencyCaption);
}

// What the eigenvalue table and the ratio lines give per mode, [1..count].
struct ModeRows {
  explicit ModeRows(int count)
      : Lambda(static_cast<std::size_t>(count) + 1, 0), Freq(Lambda), Ratio(Lambda),
        KnowsLambda(Lambda.size(), true) {}
  std::vector<double> Lambda, Freq, Ratio;
  std::vector<bool> KnowsLambda;
};

// A row of the eigenvalue table: its fields, its number the row's.
textfile::RecordFields TableRow(textfile::LineSource& in, int row, int count, int fields, bool damped) {
  const textfile::RecordFields f = in.NextRecord();
  if (f.Count() == 1 && f[1] == kSeparator) {
    in.Fail("固有値の行が固有値の" + std::string(damped ? "対の数 " : "数 ") + std::to_string(count) + " より少なくあります");
  }
  in.CheckFields(f, fields, "固有値");
  const double number = TableNumber(in, f, 1);
  if (number != row) in.Fail("固有値の番号 " + basic::CStr(number) + " が順番どおりではありません（" + std::to_string(row) + " のはずです）");
  return f;
}

void ReadUndampedRow(textfile::LineSource& in, int k, int count, ModeRows& rows) {
  const auto uk = static_cast<std::size_t>(k);
  const textfile::RecordFields f = TableRow(in, k, count, 3, false);
  rows.Lambda[uk] = TableNumber(in, f, 2);
  rows.Freq[uk] = TableNumber(in, f, 3);
  CheckFrequency(in, f, rows.Freq[uk], 3);
  // The frequency is the eigenvalue's: either one damaged shows in the
  // other.
  if (!AgreeAsWritten(rows.Freq[uk], NaturalFrequency(rows.Lambda[uk]))) {
    in.Fail("固有値 " + basic::CStr(rows.Lambda[uk]) + " と固有振動数 " + basic::CStr(rows.Freq[uk]) + " が合いません（固有値からは " +
            basic::CStr(NaturalFrequency(rows.Lambda[uk])) + " Hz です）");
  }
}

// The two rows of a damped pair: the roots r + i s and r − i s with their
// modulus and frequency; the second row's figures are taken.
void ReadDampedPair(textfile::LineSource& in, int k, int count, ModeRows& rows) {
  const auto uk = static_cast<std::size_t>(k);
  const textfile::RecordFields first = TableRow(in, 2 * k - 1, count, 5, true);
  double v1[4];
  for (int i = 0; i < 4; ++i) v1[i] = TableNumber(in, first, i + 2);
  const textfile::RecordFields f = TableRow(in, 2 * k, count, 5, true);
  const double re = TableNumber(in, f, 2), im = TableNumber(in, f, 3);
  // An underdamped pair's modulus is √λ; an overdamped one does not
  // give λ back without the damping coefficients.
  rows.KnowsLambda[uk] = im != 0;
  rows.Lambda[uk] = re * re + im * im;
  if (!std::isfinite(rows.Lambda[uk])) in.Fail("固有値の実数部と虚数部が数値の範囲を超えています");
  rows.Freq[uk] = TableNumber(in, f, 5);
  CheckFrequency(in, f, rows.Freq[uk], 5);
  // The modulus and the frequency are the pair's.
  const double modulus = TableNumber(in, f, 4);
  if (!AgreeAsWritten(modulus, std::hypot(re, im)) || !AgreeAsWritten(rows.Freq[uk], std::abs(im) / (2 * std::numbers::pi))) {
    in.Fail("固有値の実数部 " + basic::CStr(re) + "、虚数部 " + basic::CStr(im) + "、大きさ " + basic::CStr(modulus) +
            " と固有振動数 " + basic::CStr(rows.Freq[uk]) + " が合いません");
  }
  // The pair's first row is the conjugate root of the same mode.
  if (v1[0] != re || v1[1] != -im || v1[2] != modulus || v1[3] != rows.Freq[uk]) {
    in.Fail("固有値の対の2行が共役な根ではありません（" + std::to_string(2 * k - 1) + " 番と " + std::to_string(2 * k) +
            " 番の行が合いません）");
  }
}

// The eigenvalue table: as many rows (pairs) as the count says, then the
// separator.
void ReadEigenRows(textfile::LineSource& in, bool damped, int count, ModeRows& rows) {
  for (int k = 1; k <= count; ++k) {
    if (damped) {
      ReadDampedPair(in, k, count, rows);
    } else {
      ReadUndampedRow(in, k, count, rows);
    }
  }
  const textfile::RecordFields f = in.NextRecord();
  if (f.Count() == 1 && f[1] == kSeparator) return;
  if (basic::IsNumeric(f[1])) {
    in.Fail("固有値の行が固有値の" + std::string(damped ? "対の数 " : "数 ") + std::to_string(count) + " より多くあります");
  }
  in.Fail("この行は " + Quoted(kSeparator) + " のはずです");
}

// The head of a vector block: its caption and the number the table gives
// its mode (a damped pair's rows 2k − 1 and 2k).
void ExpectVectorHead(textfile::LineSource& in, int number) {
  const textfile::RecordFields f = in.NextRecord(2, "固有ベクトルの見出し");
  if (f[1] != kVectorHead) in.Fail("1番目の値 " + f[1] + " は " + std::string(kVectorHead) + " のはずです");
  const double v = TableNumber(in, f, 2);
  if (v != number) in.Fail("固有ベクトルの番号 " + basic::CStr(v) + " が順番どおりではありません（" + std::to_string(number) + " のはずです）");
}

// A node's head, its number the node's: true when the line is a node's
// head at all.
bool IsNodeHeadOf(textfile::LineSource& in, const std::string& line, int node) {
  if (IsNodeHead(line) && line.size() > std::strlen("\"［節点番号］\",")) {
    double v = 0;
    if (basic::ParsePlainNumber(std::string_view(line).substr(std::strlen("\"［節点番号］\",")), v) && v == node) return true;
  }
  const textfile::RecordFields f = in.Split(line);
  if (f[1] != kNodeHead) return false;
  in.CheckFields(f, 2, "節点番号");
  const double v = TableNumber(in, f, 2);
  if (v != node) in.Fail("節点番号 " + basic::CStr(v) + " が順番どおりではありません（" + std::to_string(node) + " のはずです）");
  return true;
}

// The three labelled numbers of a node's δ or θ line ("δX=",x,"δY=",y,
// "δZ=",z) read in one pass; a line the writer did not write so is read
// field by field, and refused at its field.
bool LabelledTripleOf(std::string_view line, const char* const labels[3], double* values) {
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (line.empty() || line.front() != ',') return false;
      line.remove_prefix(1);
    }
    const std::string_view label = labels[k];
    if (!line.starts_with(label)) return false;
    line.remove_prefix(label.size());
    const std::size_t comma = line.find(',');
    if (!basic::ParsePlainNumber(line.substr(0, comma), values[k])) return false;
    line.remove_prefix(comma == std::string_view::npos ? line.size() : comma);
  }
  return line.empty();
}
void NumbersOfNodeLine(textfile::LineSource& in, const std::string& line, const char* const labels[3],
                       const char* const names[3], double* values) {
  if (!LabelledTripleOf(line, labels, values)) {
    const textfile::RecordFields f = in.Split(line, 6, "節点の振動モード");
    for (int k = 0; k < 3; ++k) {
      if (f[2 * k + 1] != names[k]) {
        in.Fail(std::to_string(2 * k + 1) + "番目の値 " + f[2 * k + 1] + " は " + names[k] + " のはずです");
      }
      values[k] = in.RequiredNum(f, 2 * k + 2);
    }
  }
  for (int k = 0; k < 3; ++k) CheckResultNumber(in, values[k], 2 * k + 2);
}

const char* const kDispLabels[3] = {"\"δX=\",", "\"δY=\",", "\"δZ=\","};
const char* const kRotLabels[3] = {"\"θx=\",", "\"θy=\",", "\"θz=\","};
const char* const kDispNames[3] = {"δX=", "δY=", "δZ="};
const char* const kRotNames[3] = {"θx=", "θy=", "θz="};

// A node's block: its head, its δ line and its θ line.
void ReadNodeShape(textfile::LineSource& in, int c, const std::function<void()>& misfit, NodeShape& s) {
  if (!IsNodeHeadOf(in, in.Next(), c)) misfit();
  double d[3], t[3];
  NumbersOfNodeLine(in, in.Next(), kDispLabels, kDispNames, d);
  s.DispX = 1000 * d[0];
  s.DispY = 1000 * d[1];
  s.DispZ = 1000 * d[2];
  s.DispAbs = std::sqrt(s.DispX * s.DispX + s.DispY * s.DispY + s.DispZ * s.DispZ);
  // Squares beyond the range: the length without them.
  if (!std::isfinite(s.DispAbs)) s.DispAbs = std::hypot(s.DispX, s.DispY, s.DispZ);
  // The translations are shown ×1000 and drawn by their length.
  if (!std::isfinite(s.DispAbs)) in.Fail("振動モードの変位が大きすぎて表示できません（×1000 で数値の範囲を超えます）");
  NumbersOfNodeLine(in, in.Next(), kRotLabels, kRotNames, t);
  s.RotX = t[0];
  s.RotY = t[1];
  s.RotZ = t[2];
}

// Mode k's vector block: its head, the verification line, the nodes of the
// model and the separator; of a damped pair the partner's three lines.
void ReadVectorBlock(textfile::LineSource& in, bool damped, int k, int nodeCount, const std::string& modelNote,
                     double& ratio, std::vector<NodeShape>& nodes) {
  ExpectVectorHead(in, damped ? 2 * k - 1 : k);
  ExpectText(in, kBlockCaption);
  {
    const textfile::RecordFields f = in.NextRecord(2, "検証誤差比");
    ratio = TableNumber(in, f, 1);
    CheckResultNumber(in, ratio, 1);
    const double reference = TableNumber(in, f, 2);
    CheckResultNumber(in, reference, 2);
    if (reference < 0) in.Fail("2番目の値 " + basic::CStr(reference) + "（基準要素絶対値）が負です");
  }
  const auto misfit = [&in, &modelNote] { in.Fail("振動モードの節点の行がありません（節点数が解析モデルと違います" + modelNote + "）"); };
  nodes.assign(static_cast<std::size_t>(nodeCount) + 1, {});
  for (int c = 1; c <= nodeCount; ++c) ReadNodeShape(in, c, misfit, nodes[static_cast<std::size_t>(c)]);
  // A node more than the model has: the report is of another model.
  const std::string& next = in.Next();
  if (IsNodeHead(next) || in.Split(next)[1] == kNodeHead) {
    in.Fail("振動モードの節点の行が解析モデルの節点数より多くあります（節点数が解析モデルと違います" + modelNote + "）");
  }
  in.Rewind(in.Position() - 1);
  ExpectText(in, kSeparator);
  if (damped) {
    ExpectVectorHead(in, 2 * k);
    ExpectText(in, kPartnerText);
    ExpectText(in, kSeparator);
  }
}

// After the last block the report's last line, which is empty.
void ExpectReportEnd(textfile::LineSource& in) {
  if (in.Eof()) in.Fail("報告の最後の空の行がありません（ファイルが途中で終わっています）");
  if (!in.Next().empty()) in.Fail("振動モードの後に行があります（固有値の数より多くの振動モードがあるか、別の報告の行です）");
  if (!in.Eof()) {
    in.Next();
    in.Fail("報告の最後の空の行の後に行があります");
  }
}

}  // namespace

double NaturalFrequency(double lambda) { return lambda > 0 ? std::sqrt(lambda) / (2 * std::numbers::pi) : 0; }

DampedPair DampedPairOf(double lambda, double alpha, double beta) {
  DampedPair p;
  const double c = lambda * beta + alpha;
  const double d = (c * c - 4 * lambda) * 0.25;
  p.Real = -0.5 * c;
  if (d >= 0) {
    p.Real += std::sqrt(d);
  } else {
    p.Imag = std::sqrt(-d);
  }
  p.Magnitude = p.Imag != 0 ? std::sqrt(p.Imag * p.Imag + p.Real * p.Real) : std::fabs(p.Real);
  p.Frequency = std::fabs(p.Imag) / (2 * std::numbers::pi);
  return p;
}

std::vector<std::string> EigenReportLines(const EngineRun& run, const ReportHead& head) {
  basic::SeqWriter w;
  const bool damped = run.Damped();
  const int m = static_cast<int>(run.Lambda.size());
  w.Write({WriteField::Text(std::string("＜＜") + (damped ? "ＭＣＫ型" : "ＭＫ型") + "固有値解析の結果＞＞")});
  w.Write({WriteField::Text(head.TitleLine)});
  w.PrintLine(MatrixFileRecord(head.MatrixFilePath));
  w.Write({WriteField::Text(std::string("計算方法：") +
                            (run.Iterative ? "シフト付き逆反復ランチョス法" : "一般化対称固有値解法"))});
  w.Write({WriteField::Text(std::string("固有値の小さい順の") + (damped ? "対の数" : "数")), WriteField::Integer(m)});
  w.Write({WriteField::Text("＜パラメーター条件＞ユーザー設定")});
  w.Write({WriteField::Text("バランス処理１回当りのループ回数"), WriteField::Integer(10)});
  w.Write({WriteField::Text("初期のバランス処理の有無"), WriteField::Integer(0)});
  w.Write({WriteField::Text("繰り返し計算の最大回数"), WriteField::Integer(run.Iterative ? 2000 : 0)});
  w.Write({WriteField::Text("要素のゼロ消去の打切り誤差率"), WriteField::Number(1e-13)});
  w.Write({WriteField::Text(kSeparator)});
  w.Write({WriteField::Text("Ｍ行列要素の最大値"), WriteField::Number(run.MassMax)});
  if (damped) w.Write({WriteField::Text("Ｃ行列要素の最大値"), WriteField::Number(run.DampMax)});
  w.Write({WriteField::Text("Ｋ行列要素の最大値"), WriteField::Number(run.StiffMax)});
  w.Write({WriteField::Text(kSeparator)});
  w.Write({WriteField::Text("＜固有値＞")});
  const std::string gap(7, ' ');
  w.Write({WriteField::Text(damped ? "No.、      実数部、" + gap + "虚数部、" + gap + "大きさ、" + gap + kFrequencyCaption
                                   : "No.、      固有値、" + gap + kFrequencyCaption)});
  for (int i = 1; i <= m; ++i) {
    const double lambda = run.Lambda[static_cast<std::size_t>(i - 1)];
    if (!damped) {
      std::string line;
      AppendAligned(line, static_cast<std::int32_t>(i), 11);
      AppendAligned(line, lambda, 26);
      w.PrintLine(line + basic::Str(NaturalFrequency(lambda)));
      continue;
    }
    const DampedPair p = DampedPairOf(lambda, run.MassCoef, run.StiffCoef);
    for (const double sign : {1.0, -1.0}) {
      const int row = sign > 0 ? 2 * i - 1 : 2 * i;
      std::string line;
      AppendAligned(line, static_cast<std::int32_t>(row), 11);
      AppendAligned(line, p.Real, 26);
      AppendAligned(line, sign * p.Imag, 41);
      AppendAligned(line, p.Magnitude, 56);
      w.PrintLine(line + basic::Str(p.Frequency));
    }
  }
  w.Write({WriteField::Text(kSeparator)});

  // The vector blocks of the modes, each made on its own (its texts depend
  // on its numbers alone) and several at once: a ring of 8 000 nodes has
  // half a million of their lines. They follow the head in mode order.
  std::vector<std::vector<std::string>> blocks(static_cast<std::size_t>(m));
  std::vector<std::exception_ptr> failures(blocks.size());
  const std::function<void(std::int64_t)> make = [&](std::int64_t k) {
    try {
      blocks[static_cast<std::size_t>(k)] = VectorBlockLines(run, static_cast<int>(k) + 1);
    } catch (...) {
      failures[static_cast<std::size_t>(k)] = std::current_exception();
    }
  };
  const int threads = std::min(m, solver::WorkerPool::HardwareThreads());
  if (threads > 1 && static_cast<std::int64_t>(run.NodeCount) * m >= kNodeLinesForThreads) {
    solver::WorkerPool(threads).Run(m, make);
  } else {
    for (int k = 0; k < m; ++k) make(k);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  std::vector<std::string> lines = std::move(w).TakeLines();
  std::size_t count = lines.size() + 1;
  for (const auto& block : blocks) count += block.size();
  lines.reserve(count);
  for (auto& block : blocks) std::move(block.begin(), block.end(), std::back_inserter(lines));
  lines.emplace_back();
  return lines;
}

void NameMatrixFile(std::vector<std::string>& reportLines, const std::string& matrixFilePath) {
  const std::string caption = std::string("\"") + kMatrixFileCaption + "\",";
  if (reportLines.size() >= 3 && reportLines[2].rfind(caption, 0) == 0) reportLines[2] = MatrixFileRecord(matrixFilePath);
}

ModeResults ReadEigenReport(textfile::LineSource& in, const ReadModeOptions& options) {
  // The report's own lines are cut at every comma: its texts hold none.
  in.SetRecordSplit(textfile::RecordSplit::EveryComma);
  ModeResults r;
  ReadHead(in, options, r);
  const int count = r.ReportCount;
  ModeRows rows(count);
  ReadEigenRows(in, r.Damped, count, rows);
  std::vector<std::vector<NodeShape>> shape(static_cast<std::size_t>(count) + 1);
  const std::string modelNote = options.ModelNote.empty() ? "" : "。" + options.ModelNote;
  for (int k = 1; k <= count; ++k) {
    ReadVectorBlock(in, r.Damped, k, options.NodeCount, modelNote, rows.Ratio[static_cast<std::size_t>(k)],
                    shape[static_cast<std::size_t>(k)]);
  }
  ExpectReportEnd(in);
  std::vector<double>& lambda = rows.Lambda;
  std::vector<double>& freq = rows.Freq;
  std::vector<double>& ratio = rows.Ratio;
  std::vector<bool>& knowsLambda = rows.KnowsLambda;

  std::vector<int> keep;
  const double zero = options.OmitSpurious && r.MassMax > 0 ? kZeroEnergyRatio * r.StiffMax / r.MassMax : -1;
  for (int k = 1; k <= count; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    if (options.OmitSpurious && knowsLambda[uk] && lambda[uk] <= zero) {
      r.Dropped.push_back({k, lambda[uk], freq[uk]});
      continue;
    }
    keep.push_back(k);
  }
  if (options.OmitSpurious) {
    std::stable_sort(keep.begin(), keep.end(), [&freq](int a, int b) { return freq[static_cast<std::size_t>(a)] < freq[static_cast<std::size_t>(b)]; });
  }
  const int requested =
      options.Requested == kRequestedOfTheReport ? (options.OmitSpurious ? (count + 1) / 2 : count) : options.Requested;
  if (requested > 0 && static_cast<int>(keep.size()) > requested) keep.resize(static_cast<std::size_t>(requested));
  r.Count = static_cast<int>(keep.size());
  r.Lambda.assign(1, 0);
  r.Freq.assign(1, 0);
  r.Period.assign(1, 0);
  r.CheckRatio.assign(1, 0);
  r.Shape.assign(1, {});
  for (int k : keep) {
    const auto uk = static_cast<std::size_t>(k);
    r.Lambda.push_back(lambda[uk]);
    r.Freq.push_back(freq[uk]);
    r.Period.push_back(freq[uk] != 0 ? 1 / freq[uk] : 0);
    r.CheckRatio.push_back(ratio[uk]);
    r.Shape.push_back(std::move(shape[uk]));
  }
  return r;
}

ModeResults ReadEigenReportLines(std::vector<std::string>& lines, const std::string& label,
                                 const ReadModeOptions& options) {
  textfile::LineSource in(label, std::move(lines));
  try {
    ModeResults r = ReadEigenReport(in, options);
    lines = std::move(in).TakeLines();
    return r;
  } catch (...) {
    lines = std::move(in).TakeLines();
    throw;
  }
}

}  // namespace vibration::mode
