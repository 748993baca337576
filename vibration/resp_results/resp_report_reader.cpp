#include "vibration/resp_results/resp_report_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/basic/number_text.h"
#include "vibration/exchange/report_records.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/resp_model/resp_report_layout.h"

namespace vibration {

namespace {

using resp_report::kDispMarker;
constexpr const char* kElemMarker = resp_report::kElemHead;
const std::string kShortRule(resp_report::kShortRule, '-');
const std::string kLongRule(resp_report::kLongRule, '-');

// A line of as many fields as its kind: its commas counted without
// cutting it (the rows of a long history are read in one pass).
bool HasFields(std::string_view line, int fields) {
  return std::count(line.begin(), line.end(), ',') == fields - 1;
}

// The head's first lines, up to the end time: the problem type (true: of
// a damped run), the title, the matrix file and the parameters' caption.
bool ReadReportType(textfile::LineSource& in) {
  const textfile::RecordFields f = in.NextRecord(1, "解析の種類");
  if (f[1] != resp_report::kUndampedType && f[1] != resp_report::kDampedType) in.Fail("振動応答解析の結果の行ではありません");
  ExpectQuotedText(in, "");
  ExpectQuotedText(in, resp_report::kMatrixFileCaption);
  ExpectText(in, resp_report::kParameters);
  return f[1] == resp_report::kDampedType;
}

// A largest term of a matrix of the head: a number above 0.
void ExpectLargestTerm(textfile::LineSource& in, const char* label) {
  const double v = LabelledNumber(in, label);
  CheckResultNumber(in, v, 2);
  if (!(v > 0)) in.Fail(std::string(label) + " " + basic::CStr(v) + " が正ではありません");
}

// The head's lines after the time step: the fixed parameters, the output
// interval the reader takes, and the largest terms (of C only in a damped
// run's report).
void ReadHeadRest(textfile::LineSource& in, bool damped, int outputEvery) {
  ExpectLabelledValue(in, resp_report::kForceEvery, 1);
  ExpectLabelledValue(in, resp_report::kOutputEvery, outputEvery);
  ExpectLabelledValue(in, resp_report::kOutputKind, 0);
  ExpectText(in, kLongRule);
  ExpectText(in, resp_report::kResults);
  ExpectLargestTerm(in, resp_report::kMassMax);
  if (damped) ExpectLargestTerm(in, resp_report::kDampMax);
  ExpectLargestTerm(in, resp_report::kStiffMax);
}

int NearestEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Replaces the record of an absolute kind when |v| is strictly larger.
void TakeAbs(RespMaxRecord& r, double v, int elem, int node, int step) {
  if (std::abs(v) > r.AbsValue) {
    r.AbsValue = std::abs(v);
    r.Value = v;
    r.Elem = elem;
    r.Node = node;
    r.Step = step;
  }
}

// Evens out the shears of step t along every member cut into segments: each
// segment's two end values by the straight line through the middles of it
// and its neighbour (the last segment's neighbour is the one before it).
void SmoothShears(RespResultTables& r, const RespReaderModel& m, int t, std::vector<double>& s, std::vector<double>& e) {
  for (ElemHistory q : {ElemHistory::ForceQy, ElemHistory::ForceQz}) {
    int k = 1;
    while (k <= m.ElemCount) {
      int last = k;
      const int member = m.Member[static_cast<std::size_t>(k)];
      if (member != 0) {
        while (last + 1 <= m.ElemCount && m.Member[static_cast<std::size_t>(last + 1)] == member) ++last;
      }
      if (last > k) {
        for (int el = k; el <= last; ++el) {
          double d, mid;
          if (el < last) {
            mid = r.E(q, t, el, 1);
            d = r.E(q, t, el + 1, 1) - mid;
          } else {
            mid = r.E(q, t, el, 2);
            d = mid - r.E(q, t, el - 1, 2);
          }
          s[static_cast<std::size_t>(el)] = mid - d / 2;
          e[static_cast<std::size_t>(el)] = mid + d / 2;
        }
        for (int el = k; el <= last; ++el) {
          r.E(q, t, el, 1) = s[static_cast<std::size_t>(el)];
          r.E(q, t, el, 2) = e[static_cast<std::size_t>(el)];
        }
      }
      k = last + 1;
    }
  }
}

// The time the report gives its output step 1: the time of the first rows
// of its second step block, when it holds one and its first two rows agree
// on it (a damaged row is refused at its line when the block is read). The
// source is left where it stood.
std::optional<double> TimeOfSecondBlock(textfile::LineSource& in) {
  const std::size_t at = in.Position();
  std::optional<double> time;
  if (in.SearchContaining(kDispMarker) && in.SearchContaining(kDispMarker) && in.LineCount() - static_cast<int>(in.Position()) >= 3) {
    in.Skip(1);
    double first = 0, second = 0;
    const bool read = basic::ParsePlainNumber(in.Split(in.Next())[1], first) &&
                      basic::ParsePlainNumber(in.Split(in.Next())[1], second);
    if (read && first == second) time = first;
  }
  in.Rewind(at);
  return time;
}

}  // namespace

RespReaderModel ReaderModelOf(const RespCalcInput& input, const VibStructTables& tables) {
  RespReaderModel m;
  m.NodeCount = input.NodeCount();
  m.ElemCount = input.ElemCount();
  m.InputNodeCount = tables.NodeCount;
  for (int k = 1; k <= m.ElemCount; ++k) {
    const RespElem& el = input.Elems[static_cast<std::size_t>(k)];
    m.Node1.push_back(el.Node1);
    m.Node2.push_back(el.Node2);
    m.Member.push_back(el.Member);
    int mat = 0;
    if (el.Member >= 1 && el.Member <= tables.ElemCount) {
      mat = tables.Elems[el.Member].Mat;
      if (mat < 1 || mat > tables.MatCount) mat = 0;
    }
    m.Mat.push_back(mat);
  }
  for (int a = 1; a <= tables.MatCount; ++a) {
    const VibMaterialRow& row = tables.Mats[a];
    m.A.push_back(row.A);
    m.Zx.push_back(row.ZxB);
    m.Zy.push_back(row.ZyB);
    m.Zz.push_back(row.ZzB);
  }
  return m;
}

void ReadRespReport(textfile::LineSource& in, const RespReaderModel& m, RespResultTables& out, const std::string& modelNote) {
  RespResultTables r;
  const std::string note = modelNote.empty() ? "" : "。" + modelNote;
  // A line where the model has a node or element row and the report none,
  // or the other way round: the report was computed for another model.
  const auto misfit = [&in, &note](const char* what) {
    in.Fail(std::string(what) + "の数が解析モデルと違います" + note + "。");
  };
  const auto isRow = [&in](const std::string& line) {
    const textfile::RecordFields f = in.Split(line);
    return f.Count() > 1 && basic::IsNumeric(f[1]);
  };
  r.OutputEvery = out.OutputEvery < 1 ? 1 : out.OutputEvery;
  r.InputNodeCount = m.InputNodeCount;
  // Where and when the extremes occur carries over from the last reading
  // for a kind that stays at 0 (a structure at rest).
  for (int i = 0; i < kMaxKinds; ++i) {
    const RespMaxRecord& old = out.Max[static_cast<std::size_t>(i)];
    r.Max[static_cast<std::size_t>(i)] = RespMaxRecord{0, 0, old.Elem, old.Node, old.Step, 0};
  }

  const bool damped = ReadReportType(in);
  r.TotalTime = LabelledNumber(in, resp_report::kEndTime);
  const int totalLine = in.LineNo();
  if (!(r.TotalTime >= 0)) in.Fail("計算打切り時間が負です。");
  // The times of the steps are shown.
  if (!IsShown(r.TotalTime)) in.Fail("計算打切り時間 " + basic::CStr(r.TotalTime) + " は大きすぎて表示できません。");
  r.TimeStep = LabelledNumber(in, resp_report::kTimeStep);
  if (!(r.TimeStep > 0)) in.Fail("計算時間間隔が正ではありません。");
  // The two parameters say how many steps the report holds; the steps it
  // holds say which of them is wrong when they disagree: the time of its
  // second step block is the output interval.
  const std::optional<double> secondTime = TimeOfSecondBlock(in);
  if (secondTime && std::abs(*secondTime - r.OutputEvery * r.TimeStep) >
                        1e-9 * std::max(std::abs(*secondTime), r.OutputEvery * r.TimeStep)) {
    in.Fail("計算時間間隔 " + basic::CStr(r.TimeStep) + " が結果の出力ステップ 1 の時間 " + basic::CStr(*secondTime) +
            " と合いません。");
  }
  const double steps = std::nearbyint(r.TotalTime / r.TimeStep);
  const double outs = std::nearbyint(steps / r.OutputEvery);
  const double values = (outs + 1) * (4.0 * (m.NodeCount + 1) + 36.0 * (m.ElemCount + 1));
  if (!(values <= kMaxResultValues)) {
    in.FailAt(totalLine, "計算打切り時間 " + basic::CStr(r.TotalTime) + " と計算時間間隔 " + basic::CStr(r.TimeStep) +
                             "（" + std::to_string(in.LineNo()) + "行目）では出力ステップ数が多すぎて結果を保持できません。");
  }
  const auto stepsHeld = [&](const std::string& what) {
    in.FailAt(totalLine, "計算打切り時間 " + basic::CStr(r.TotalTime) + " と計算時間間隔 " + basic::CStr(r.TimeStep) +
                             " では出力ステップは " + basic::CStr(outs) + " までですが、" + what);
  };
  r.StepCount = static_cast<int>(steps);
  r.Size(NearestEven(outs), m.NodeCount, m.ElemCount);
  // An extreme carried over lies within this run's steps.
  for (RespMaxRecord& rec : r.Max) rec.Step = std::clamp(rec.Step, 0, r.StepCount);
  ReadHeadRest(in, damped, r.OutputEvery);

  std::vector<double> scratchS(static_cast<std::size_t>(m.ElemCount) + 1), scratchE(scratchS.size());
  // The lines of the step's element ends, for what is made of them after
  // the whole step was read (the evened shears, the stresses).
  std::vector<std::array<int, 3>> endLine(scratchS.size());
  const double timeTolerance = 1e-9 * std::max(r.TotalTime, r.TimeStep);
  auto Near = [timeTolerance](double a, double b) { return std::abs(a - b) <= timeTolerance; };
  auto checkTime = [&](const textfile::RecordFields& f, int t) {
    if (std::abs(in.RequiredNum(f, 1) - r.TimeOf(t)) > timeTolerance) {
      in.Fail("時間が出力ステップ " + std::to_string(t) + " の時間 " + basic::CStr(r.TimeOf(t)) + " ではありません。");
    }
  };
  auto checkIndex = [&](const textfile::RecordFields& f, int field, int expected, const char* what) {
    if (in.RequiredNum(f, field) != expected) {
      in.Fail(std::string(what) + "が順番どおりではありません（" + std::to_string(expected) + " のはずです）。");
    }
  };

  for (int t = 0; t <= r.OutCount; ++t) {
    if (!in.SearchContaining(kDispMarker)) {
      stepsHeld("結果は出力ステップ " + std::to_string(t - 1) + " で終わっています（出力ステップ " + std::to_string(t) +
                " 以降がありません）。");
    }
    const int step = t * r.OutputEvery;
    ExpectText(in, resp_report::kDispCaption);
    RespMaxRecord& maxDisp = r.Max[kMaxDisp];
    for (int n = 1; n <= m.NodeCount; ++n) {
      double v[resp_report::kNodeRowFields];
      const std::string& line = in.Next();
      if (line.empty() || line[0] == '"') misfit("節点");
      // The line read in one pass; one the writer did not write so is read
      // field by field, which names what is wrong.
      if (!HasFields(line, resp_report::kNodeRowFields) || !basic::PlainNumberFields(line, {1, 2, 3, 4, 5, 6, 7, 8}, v) ||
          !Near(v[0], r.TimeOf(t)) || v[1] != n) {
        const textfile::RecordFields f = in.Split(line, resp_report::kNodeRowFields, "節点の変位");
        checkTime(f, t);
        checkIndex(f, 2, n, "節点番号");
        for (int k = 0; k < resp_report::kNodeRowFields; ++k) v[k] = in.RequiredNum(f, k + 1);
      }
      for (int k = 2; k < resp_report::kNodeRowFields; ++k) CheckResultNumber(in, v[k], k + 1);
      const double x = 1000 * v[2], y = 1000 * v[3], z = 1000 * v[4];
      r.N(NodeHistory::DispX, t, n) = x;
      r.N(NodeHistory::DispY, t, n) = y;
      r.N(NodeHistory::DispZ, t, n) = z;
      double total = std::sqrt(x * x + y * y + z * z);
      // Squares beyond the range: the length without them.
      if (!std::isfinite(total)) total = std::hypot(x, y, z);
      // The grids and the picture show the displacements in mm.
      if (!IsShown(total)) {
        in.Fail("節点 " + std::to_string(n) + " の変位 (" + basic::CStr(v[2]) + ", " + basic::CStr(v[3]) + ", " +
                basic::CStr(v[4]) + ") m が大きすぎて表示できません（mm の値）。");
      }
      r.N(NodeHistory::DispTotal, t, n) = total;
      if (total > maxDisp.Value) {
        maxDisp.Value = total;
        maxDisp.Node = n;
        maxDisp.Step = step;
      }
    }
    if (isRow(in.Next())) misfit("節点");
    in.Rewind(in.Position() - 1);
    ExpectText(in, kShortRule);
    ExpectText(in, resp_report::kForceTitle);
    ExpectText(in, resp_report::kForceCaption);
    for (int k = 1; k <= m.ElemCount; ++k) {
      const std::string& head = in.Next();
      const std::size_t comma = head.find(',');
      if (head.find(kElemMarker) == std::string::npos) {
        if (k > 1 && head.rfind("\"---", 0) == 0) misfit("要素");
        in.Fail("要素番号の行がありません。");
      }
      double number = 0;
      if (comma == std::string::npos || !HasFields(head, 2) ||
          !basic::PlainNumberFields(std::string_view(head).substr(comma + 1), {1}, &number) || number != k) {
        const textfile::RecordFields f = in.Split(head, 2, "要素番号");
        if (f[1] != kElemMarker) in.Fail("要素番号の行がありません。");
        checkIndex(f, 2, k, "要素番号");
      }
      for (int end = 1; end <= 2; ++end) {
        const int node = end == 1 ? m.Node1[static_cast<std::size_t>(k)] : m.Node2[static_cast<std::size_t>(k)];
        double v[9];
        const std::string& line = in.Next();
        if (!HasFields(line, resp_report::kEndRowFields) || !basic::PlainNumberFields(line, {1, 2, 3, 4, 5, 6, 7, 8, 9}, v) ||
            !Near(v[0], r.TimeOf(t)) || v[1] != node) {
          const textfile::RecordFields f = in.Split(line, resp_report::kEndRowFields, "要素端の力");
          checkTime(f, t);
          checkIndex(f, 2, node, "要素端の節点番号");
          for (int i = 0; i < 9; ++i) v[i] = in.RequiredNum(f, i + 1);
        }
        for (int i = 2; i < 9; ++i) CheckResultNumber(in, v[i], i + 1);
        endLine[static_cast<std::size_t>(k)][static_cast<std::size_t>(end)] = in.LineNo();
        // The forces are shown as they stand, the moments in N·mm.
        if (!IsShown(v[3]) || !IsShown(v[4]) || !IsShown(v[5])) {
          in.Fail("要素 " + std::to_string(k) + " の力 (" + basic::CStr(v[3]) + ", " + basic::CStr(v[4]) + ", " +
                  basic::CStr(v[5]) + ") が大きすぎて表示できません。");
        }
        if (!IsShown(1000 * v[6]) || !IsShown(1000 * v[7]) || !IsShown(1000 * v[8])) {
          in.Fail("要素 " + std::to_string(k) + " のモーメント (" + basic::CStr(v[6]) + ", " + basic::CStr(v[7]) + ", " +
                  basic::CStr(v[8]) + ") N·m が大きすぎて表示できません（N·mm の値）。");
        }
        const double sign = end == 1 ? -1 : 1;
        r.E(ElemHistory::ForceN, t, k, end) = sign * v[3];
        r.E(ElemHistory::ForceQy, t, k, end) = -sign * v[4];
        r.E(ElemHistory::ForceQz, t, k, end) = -sign * v[5];
        r.E(ElemHistory::ForceMx, t, k, end) = 1000 * v[6];
        r.E(ElemHistory::ForceMy, t, k, end) = 1000 * v[7];
        r.E(ElemHistory::ForceMz, t, k, end) = 1000 * v[8];
      }
    }
    if (in.Next().find(kElemMarker) != std::string::npos) misfit("要素");
    in.Rewind(in.Position() - 1);
    ExpectText(in, kShortRule);
    SmoothShears(r, m, t, scratchS, scratchE);
    for (int k = 1; k <= m.ElemCount; ++k) {
      for (int end = 1; end <= 2; ++end) {
        if (!IsShown(r.E(ElemHistory::ForceQy, t, k, end)) || !IsShown(r.E(ElemHistory::ForceQz, t, k, end))) {
          in.FailAt(endLine[static_cast<std::size_t>(k)][static_cast<std::size_t>(end)],
                    "要素 " + std::to_string(k) + " のせん断力が大きすぎて部材に沿ってならすと表示できません。");
        }
      }
    }

    for (int k = 1; k <= m.ElemCount; ++k) {
      for (int end = 1; end <= 2; ++end) {
        const int node = end == 1 ? m.Node1[static_cast<std::size_t>(k)] : m.Node2[static_cast<std::size_t>(k)];
        if (end == 1) {
          const double n = r.E(ElemHistory::ForceN, t, k, 1);
          RespMaxRecord& comp = r.Max[kMaxCompressionN];
          RespMaxRecord& tens = r.Max[kMaxTensionN];
          if (n > comp.Value) comp = RespMaxRecord{n, 0, k, node, step, 0};
          if (n < tens.Value) tens = RespMaxRecord{n, 0, k, node, step, 0};
        }
        TakeAbs(r.Max[kMaxQy], r.E(ElemHistory::ForceQy, t, k, end), k, node, step);
        TakeAbs(r.Max[kMaxQz], r.E(ElemHistory::ForceQz, t, k, end), k, node, step);
        TakeAbs(r.Max[kMaxMx], r.E(ElemHistory::ForceMx, t, k, end), k, node, step);
        TakeAbs(r.Max[kMaxMy], r.E(ElemHistory::ForceMy, t, k, end), k, node, step);
        TakeAbs(r.Max[kMaxMz], r.E(ElemHistory::ForceMz, t, k, end), k, node, step);
      }
    }

    for (int k = 1; k <= m.ElemCount; ++k) {
      const int a = m.Mat[static_cast<std::size_t>(k)];
      if (a < 1 || a > kMaxVibMaterials) continue;
      const auto ai = static_cast<std::size_t>(a);
      // A section value of 0 gives no stress rather than a division by it.
      auto over = [](double force, double section) { return section != 0 ? force / section : 0.0; };
      for (int end = 1; end <= 2; ++end) {
        const int node = end == 1 ? m.Node1[static_cast<std::size_t>(k)] : m.Node2[static_cast<std::size_t>(k)];
        const double sMx = r.E(ElemHistory::StressMx, t, k, end) = over(r.E(ElemHistory::ForceMx, t, k, end), m.Zx[ai]);
        const double sMy = r.E(ElemHistory::StressMy, t, k, end) = over(r.E(ElemHistory::ForceMy, t, k, end), m.Zy[ai]);
        const double sMz = r.E(ElemHistory::StressMz, t, k, end) = over(r.E(ElemHistory::ForceMz, t, k, end), m.Zz[ai]);
        const double sQy = r.E(ElemHistory::StressQy, t, k, end) = over(r.E(ElemHistory::ForceQy, t, k, end), m.A[ai]);
        const double sQz = r.E(ElemHistory::StressQz, t, k, end) = over(r.E(ElemHistory::ForceQz, t, k, end), m.A[ai]);
        const double sN = r.E(ElemHistory::StressN, t, k, end) = over(r.E(ElemHistory::ForceN, t, k, end), m.A[ai]);
        if (!IsShown(sMx) || !IsShown(sMy) || !IsShown(sMz) || !IsShown(sQy) || !IsShown(sQz) || !IsShown(sN)) {
          in.FailAt(endLine[static_cast<std::size_t>(k)][static_cast<std::size_t>(end)],
                    "要素 " + std::to_string(k) + " の応力が大きすぎて表示できません（材料 " + std::to_string(a) +
                        " の断面積・断面係数を確認してください）。");
        }
        TakeAbs(r.Max[kMaxStressMy], sMy, k, node, step);
        TakeAbs(r.Max[kMaxStressMz], sMz, k, node, step);
        TakeAbs(r.Max[kMaxStressMx], sMx, k, node, step);
        TakeAbs(r.Max[kMaxStressQy], sQy, k, node, step);
        TakeAbs(r.Max[kMaxStressQz], sQz, k, node, step);
        if (end == 1) {
          RespMaxRecord& comp = r.Max[kMaxCompressionStress];
          RespMaxRecord& tens = r.Max[kMaxTensionStress];
          if (sN > comp.Value) comp = RespMaxRecord{sN, 0, k, node, step, 0};
          if (sN < tens.Value) tens = RespMaxRecord{sN, 0, k, node, step, 0};
        }
      }
    }
  }

  // A step after the last one the parameters give would be left unread.
  if (in.SearchContaining(kDispMarker)) stepsHeld("結果にはその後の出力ステップもあります。");

  for (RespMaxRecord& rec : r.Max) rec.Time = rec.Step * r.TimeStep;
  r.Max[kMaxDisp].Elem = 0;

  const int inputNodes = std::min(m.InputNodeCount, m.NodeCount);
  r.NodeMaxDisp.assign(static_cast<std::size_t>(inputNodes) + 1, 0.0);
  r.NodeMaxDispTime.assign(static_cast<std::size_t>(inputNodes) + 1, 0.0);
  for (int n = 1; n <= inputNodes; ++n) {
    double& largest = r.NodeMaxDisp[static_cast<std::size_t>(n)];
    for (int t = 0; t <= r.OutCount; ++t) {
      const double v = r.N(NodeHistory::DispTotal, t, n);
      if (v > largest) {
        largest = v;
        r.NodeMaxDispTime[static_cast<std::size_t>(n)] = r.TimeOf(t);
      }
    }
    if (largest > r.NodeMaxDisp[0]) {
      r.NodeMaxDisp[0] = largest;
      r.MaxDispNode = n;
    }
  }
  out = std::move(r);
}

}  // namespace vibration
