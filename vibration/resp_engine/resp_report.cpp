#include "vibration/resp_engine/resp_report.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace vibration {

using basic::WriteField;

namespace {

const std::string kH55(55, '-');
const std::string kH46(46, '-');

// A record of one text, as the blocks of every step repeat it: made once.
std::string TextRecord(const std::string& text) { return RecordLine({WriteField::QuotedText(text)}); }

}  // namespace

std::string RecordLine(const std::vector<WriteField>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i].Form();
  }
  return line;
}

void PadTo(std::string& line, std::size_t column) {
  const std::size_t length = basic::Len(line);
  if (length < column) line.append(column - length, ' ');
}

void RespReport::Plain(std::string& line, double value) const {
  line += ",  ";
  basic::AppendStr(line, value);
}

void RespReport::Head(const RespReportHead& h) {
  auto text = [&](const std::string& s) { sink_.Line(RecordLine({WriteField::QuotedText(s)})); };
  auto value = [&](const char* label, double v) {
    sink_.Line(RecordLine({WriteField::QuotedText(label), WriteField::Number(v)}));
  };
  text(std::string("＜＜") + (h.EqType == 0 ? "ＭＫ型" : "ＭＣＫ型") + "3Dラーメン振動応答解析の結果＞＞");
  text(in_.Title);
  sink_.Line(RecordLine({WriteField::QuotedText("［入力ﾃﾞｰﾀﾌｧｲﾙ］"), WriteField::QuotedText(h.MatrixPath)}));
  text("＜パラメーター条件＞");
  value("計算打切り時間", h.EndTime);
  value("計算時間間隔", h.TimeStep);
  value("振動外力時間間隔の倍率", 1);
  value("出力時間間隔の倍率", h.OutputEvery);
  value("出力項目の区分（0:全部、1:変位のみ）", 0);
  text(kH55);
  text("＊＊＊ 計算結果 ＊＊＊");
  value("Ｍ行列要素の最大値", h.MaxM);
  if (h.EqType == 1) value("Ｃ行列要素の最大値", h.MaxC);
  value("Ｋ行列要素の最大値", h.MaxK);
}

void RespReport::ForceAndDisplacements(int step, double t, bool forceActs,
                                       const std::vector<std::array<double, 7>>& applied,
                                       const DisplacementOf& displacement) {
  static const std::string separator = TextRecord(kH55), forces = TextRecord("＜振動外力データ＞"),
                           forceCaption = TextRecord("時間、節点番号、各方向外力（X,Y,Z,θx,θy,θz）"),
                           none = TextRecord("  なし"), disp = TextRecord("＜変位データ＞"),
                           dispCaption = TextRecord("時間、節点番号、δX、δY、δZ、θx、θy、θz");
  sink_.Line(separator);
  std::string line = "\"＜時間メッシュ番号、時間＞\",";
  line += basic::CStr(static_cast<std::int32_t>(step));
  line += ',';
  basic::AppendPlainNumberText(line, t);
  sink_.Line(line);
  sink_.Line(forces);
  if (forceActs) {
    sink_.Line(forceCaption);
    for (std::size_t j = 1; j < in_.ForceNodes.size(); ++j) {
      line.clear();
      basic::AppendStr(line, t);
      Plain(line, in_.ForceNodes[j].Node);
      for (int k = 1; k <= 6; ++k) {
        const double v = applied[j][static_cast<std::size_t>(k)];
        Plain(line, v);
        if (std::abs(v) > std::abs(forceMax_[static_cast<std::size_t>(k)])) {
          forceMax_[static_cast<std::size_t>(k)] = v;
          forceMaxNode_[static_cast<std::size_t>(k)] = in_.ForceNodes[j].Node;
          forceMaxTime_[static_cast<std::size_t>(k)] = t;
        }
      }
      sink_.Line(line);
    }
  } else {
    sink_.Line(none);
  }
  sink_.Line(disp);
  sink_.Line(dispCaption);
  const int nodes = in_.NodeCount();
  for (int c = 1; c <= nodes; ++c) {
    std::array<double, 7> d{};
    for (int k = 1; k <= 6; ++k) d[static_cast<std::size_t>(k)] = displacement(c, k);
    d[0] = std::sqrt(d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
    line.clear();
      basic::AppendStr(line, t);
    Plain(line, c);
    for (int k = 1; k <= 6; ++k) Plain(line, d[static_cast<std::size_t>(k)]);
    sink_.Line(line);
    for (std::size_t i = 0; i <= 6; ++i) {
      if (std::abs(d[i]) > std::abs(dispMax_[i])) {
        dispMax_[i] = d[i];
        dispMaxNode_[i] = c;
        dispMaxTime_[i] = t;
      }
    }
  }
}

void RespReport::MemberForces(double t, const EndForcesOf& endForces) {
  static const std::string separator = TextRecord(kH46), title = TextRecord("＊＊ 軸力等の出力 ＊＊"),
                           caption = TextRecord("＜時間、節点番号，平均軸応力、軸力、剪断ＦyB、剪断ＦzB、捩りＭxB、曲げＭyB、曲げＭzB");
  sink_.Line(separator);
  sink_.Line(title);
  sink_.Line(caption);
  std::string line;
  for (int e = 1; e <= in_.ElemCount(); ++e) {
    Vector12 f{};
    double area = 0;
    endForces(e, f, area);
    // The axial force of the start end turned, so that tension is positive
    // at both ends.
    f[0] = -f[0];
    line = "\"［要素番号］\",";
    line += basic::CStr(static_cast<std::int32_t>(e));
    sink_.Line(line);
    for (int c = 0; c < 2; ++c) {
      const int node = c == 0 ? in_.Elems[static_cast<std::size_t>(e)].Node1 : in_.Elems[static_cast<std::size_t>(e)].Node2;
      const std::size_t g = static_cast<std::size_t>(c * 6);
      std::array<double, 7> b{};
      b[0] = f[g] / area;
      for (std::size_t i = 1; i <= 6; ++i) b[i] = f[g + i - 1];
      line.clear();
      basic::AppendStr(line, t);
      Plain(line, node);
      for (double v : b) Plain(line, v);
      sink_.Line(line);
      for (std::size_t i = 0; i <= 6; ++i) {
        if (!memberSeen_) {
          memMax_[i] = memMin_[i] = b[i];
          memMaxElem_[i] = memMinElem_[i] = 1;
          memMaxNode_[i] = memMinNode_[i] = node;
          memMaxTime_[i] = memMinTime_[i] = t;
        } else if (b[i] < memMin_[i]) {
          memMin_[i] = b[i];
          memMinElem_[i] = e;
          memMinNode_[i] = node;
          memMinTime_[i] = t;
        } else if (b[i] > memMax_[i]) {
          memMax_[i] = b[i];
          memMaxElem_[i] = e;
          memMaxNode_[i] = node;
          memMaxTime_[i] = t;
        }
      }
      memberSeen_ = true;
    }
  }
}

void RespReport::NodalForcesAndReactions(double t, const NodalForcesOf& nodalForces,
                                         const std::vector<std::array<double, 7>>& supportLoad) {
  nodalForces(forces_);
  std::vector<std::array<double, 7>> reactions(in_.Restraints.size());
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    const RestraintEntry& r = in_.Restraints[k];
    for (int l = 1; l <= 6; ++l) {
      if (r.Flag[static_cast<std::size_t>(l)] <= 0) continue;
      const std::size_t g = static_cast<std::size_t>((r.Node - 1) * 6 + l - 1);
      reactions[k][static_cast<std::size_t>(l)] = forces_[g] - supportLoad[k][static_cast<std::size_t>(l)];
      forces_[g] = supportLoad[k][static_cast<std::size_t>(l)];
    }
  }
  static const std::string caption = TextRecord("＜時間、節点番号，Ｆx、Ｆy、Ｆz、Ｍx、Ｍy、Ｍz"),
                           separator = TextRecord(kH46), loads = TextRecord("＊＊ 全節点の荷重出力 ＊＊"),
                           reactionsTitle = TextRecord("＊＊ 拘束節点の反力 ＊＊");
  sink_.Line(separator);
  sink_.Line(loads);
  sink_.Line(caption);
  std::string line;
  for (int i = 1; i <= in_.NodeCount(); ++i) {
    line.clear();
      basic::AppendStr(line, t);
    Plain(line, i);
    for (int k = 0; k < 6; ++k) Plain(line, forces_[static_cast<std::size_t>((i - 1) * 6 + k)]);
    sink_.Line(line);
  }
  sink_.Line(separator);
  sink_.Line(reactionsTitle);
  sink_.Line(caption);
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    line.clear();
      basic::AppendStr(line, t);
    Plain(line, in_.Restraints[k].Node);
    for (int l = 1; l <= 6; ++l) Plain(line, reactions[k][static_cast<std::size_t>(l)]);
    sink_.Line(line);
  }
}

void RespReport::Maxima() {
  auto text = [&](const std::string& s) { sink_.Line(RecordLine({WriteField::QuotedText(s)})); };
  text(kH55);
  text("＜振動外力と変位の最大値データ＞");
  text("注）絶対値の最大。");
  text("変数項目、  最大値、          節点番号、   時間");
  auto row = [&](const std::string& label, double value, int node, double time) {
    std::string line = label + ",  ";
    PadTo(line, 10);
    line += basic::Str(value) + ",  ";
    PadTo(line, 36);
    line += basic::Str(node) + ",  ";
    PadTo(line, 44);
    line += basic::Str(time);
    sink_.Line(line);
  };
  static const char* const kForceLabels[7] = {"", "Ｆvx", "Ｆvy", "Ｆvz", "Ｍvx", "Ｍvy", "Ｍvz"};
  for (std::size_t k = 1; k <= 6; ++k) {
    if (forceMax_[k] != 0) row(kForceLabels[k], forceMax_[k], forceMaxNode_[k], forceMaxTime_[k]);
  }
  static const char* const kDispLabels[7] = {"全δ", "δX", "δY", "δZ", "θx", "θy", "θz"};
  for (std::size_t k = 0; k <= 6; ++k) row(kDispLabels[k], dispMax_[k], dispMaxNode_[k], dispMaxTime_[k]);
  text(kH55);
  text("＜軸力等の最大・最小値データ＞");
  text("注）正負の最大、最小。");
  text("変数項目、    変数値、          要素番号、  節点番号、   時間");
  static const char* const kMemberLabels[7] = {"軸σ", "軸力", "剪断ＦyB", "剪断ＦzB", "捩りＭxB", "曲げＭyB", "曲げＭzB"};
  for (std::size_t i = 0; i <= 6; ++i) {
    for (int which = 0; which < 2; ++which) {
      const bool max = which == 0;
      std::string line = std::string(kMemberLabels[i]) + (max ? "max,  " : "min,  ");
      PadTo(line, 12);
      line += basic::Str(max ? memMax_[i] : memMin_[i]) + ",  ";
      PadTo(line, 36);
      line += basic::Str(max ? memMaxElem_[i] : memMinElem_[i]) + ",  ";
      PadTo(line, 44);
      line += basic::Str(max ? memMaxNode_[i] : memMinNode_[i]) + ",  ";
      PadTo(line, 56);
      line += basic::Str(max ? memMaxTime_[i] : memMinTime_[i]);
      sink_.Line(line);
    }
  }
}

}  // namespace vibration
