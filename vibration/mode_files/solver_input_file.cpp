/*
 * Flattens a finished ModeModel into the text records of the solver input file. SolverInputLines
 * writes the counts first and then the sections in a fixed order, all through one SeqWriter whose
 * lines it returns. The model's tables have an unused entry 0, so sizes less one are counts and
 * the loops over them start at 1, while restraints, loads and springs are plain lists numbered
 * from 1 on output. RecordedAngle supplies the one value that is computed from several parts of
 * the model.
 */
#include "vibration/mode_files/solver_input_file.h"

#include "common/basic/seq_file.h"

namespace vibration::mode {

using basic::WriteField;

namespace {

// The section angle as the file records it: 90° less the member's angle,
// but for a vertical member whose start node is the lower one 90° more;
// below −360° a turn is added once.
double RecordedAngle(const ModeModel& m, const ModelElem& el) {
  const ModelNode& a = m.Nodes[static_cast<std::size_t>(el.Node1)];
  const ModelNode& b = m.Nodes[static_cast<std::size_t>(el.Node2)];
  // Exact comparison is enough: BuildModeModel places cut nodes by adding a share of the end
  // difference, which is zero for equal X or Y, so segments of a vertical member stay exactly
  // vertical.
  const bool risingVertical = a.X == b.X && a.Y == b.Y && a.Z < b.Z;
  // An angle of 30 is recorded as 120 on a rising vertical member and as 60 on another. An angle
  // of 500 on the latter gives -410, which the next step turns into -50.
  double angle = risingVertical ? el.Angle + 90 : 90 - el.Angle;
  if (angle < -360) angle += 360;
  return angle;
}

}  // namespace

std::vector<std::string> SolverInputLines(const ModeModel& m) {
  basic::SeqWriter w;
  const auto count = [&w](const char* caption, int value) {
    w.Write({WriteField::Text(caption), WriteField::Integer(value)});
  };
  // Counts the rows after the structure's own too: five materials make nine entries in Mats and a
  // count of 8.
  const int matCount = static_cast<int>(m.Mats.size()) - 1;
  w.Write({WriteField::Text("VORMIND立体構造データ")});
  count("節点数", m.NodeCount());
  count("要素数", m.ElemCount());
  count("拘束節点数", static_cast<int>(m.Restraints.size()));
  count("材料データ数", matCount);
  count("荷重節点数", static_cast<int>(m.Loads.size()));
  // Member loads are already lumped into the node loads by BuildModeModel, so none is listed as
  // distributed.
  count("分布荷重個数", 0);
  count("バネ支持節点数", static_cast<int>(m.Springs.size()));
  count("自重の有無（0:なし、1:あり）", 0);
  count("１節点当りの変数の数", 6);
  count("材料データの成分数", 7);
  w.Write({WriteField::Text("要素データ (要素番号､材料番号､2節点番号、断面Y軸の角度)")});
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const ModelElem& el = m.Elems[static_cast<std::size_t>(e)];
    // A member without a material holds row 0, which is not written. It is given the last row
    // instead, which is the null row at nMat + 3.
    w.Write({WriteField::Integer(e), WriteField::Integer(el.Mat >= 1 ? el.Mat : matCount), WriteField::Integer(el.Node1),
             WriteField::Integer(el.Node2), WriteField::Number(RecordedAngle(m, el))});
  }
  w.Write({WriteField::Text("節点データ（節点番号、X、Y、Z）")});
  for (int n = 1; n <= m.NodeCount(); ++n) {
    const ModelNode& p = m.Nodes[static_cast<std::size_t>(n)];
    w.Write({WriteField::Integer(n), WriteField::Number(p.X), WriteField::Number(p.Y), WriteField::Number(p.Z)});
  }
  w.Write({WriteField::Text("拘束節点データ")});
  static const char* const kFlagLabels[6] = {"X拘束=", "Y拘束=", "Z拘束=", "θx拘束=", "θy拘束=", "θz拘束="};
  static const char* const kValueLabels[6] = {"δX=", "δY=", "δZ=", "θx=", "θy=", "θz="};
  for (std::size_t i = 0; i < m.Restraints.size(); ++i) {
    const ModelRestraint& r = m.Restraints[i];
    w.Write({WriteField::Text("拘束番号="), WriteField::Integer(static_cast<int>(i + 1)), WriteField::Text("節点番号="),
             WriteField::Integer(r.Node)});
    // Each restraint takes two further records of three components: d runs 0 to 2 for the
    // translations, then 3 to 5 for the rotations.
    for (int half = 0; half < 2; ++half) {
      std::vector<WriteField> f;
      for (int d = 3 * half; d < 3 * half + 3; ++d) {
        f.push_back(WriteField::Text(kFlagLabels[d]));
        f.push_back(WriteField::Integer(r.Fixed[static_cast<std::size_t>(d)] ? 1 : 0));
        f.push_back(WriteField::Text(kValueLabels[d]));
        f.push_back(WriteField::Number(r.Value[static_cast<std::size_t>(d)]));
      }
      w.Write(f);
    }
  }
  w.Write({WriteField::Text("材料データ (材料番号､E､ν、γ、A、ＩyB、ＩzB、K）")});
  for (int j = 1; j <= matCount; ++j) {
    const ModelMat& mat = m.Mats[static_cast<std::size_t>(j)];
    w.Write({WriteField::Integer(j), WriteField::Number(mat.E), WriteField::Number(mat.Nu),
             WriteField::Number(mat.WeightDensity), WriteField::Number(mat.A), WriteField::Number(mat.IyB),
             WriteField::Number(mat.IzB), WriteField::Number(mat.J)});
  }
  // With no loads the heading is left out as well; the count of 0 above already tells a reader so.
  // Springs follow the same rule.
  if (!m.Loads.empty()) {
    w.Write({WriteField::Text("荷重節点 (荷重番号､節点番号､Ｆx、Ｆy、Ｆz、Ｍx、Ｍy、Ｍz）")});
    for (std::size_t c = 0; c < m.Loads.size(); ++c) {
      std::vector<WriteField> f = {WriteField::Integer(static_cast<int>(c + 1)), WriteField::Integer(m.Loads[c].Node)};
      for (double v : m.Loads[c].F) f.push_back(WriteField::Number(v));
      w.Write(f);
    }
  }
  if (!m.Springs.empty()) {
    w.Write({WriteField::Text("バネ支持節点 (番号､節点番号､Ｋx、Ｆsx、Ｋy、Ｆsy、Ｋz、Ｆsz､Ｒkx、Ｒfsx、Ｒky、Ｒfsy、Ｒkz、Ｒfsz）")});
    for (std::size_t j = 0; j < m.Springs.size(); ++j) {
      std::vector<WriteField> f = {WriteField::Integer(static_cast<int>(j + 1)), WriteField::Integer(m.Springs[j].Node)};
      for (double k : m.Springs[j].K) {
        // Zero is kept apart because negating it would give a negative zero. Each constant is
        // followed by a 0 in the column paired with it, so a spring record has twelve numbers
        // after its two integers.
        f.push_back(WriteField::Number(k == 0 ? 0 : -k));
        f.push_back(WriteField::Number(0));
      }
      w.Write(f);
    }
  }
  return w.Lines();
}

}  // namespace vibration::mode
