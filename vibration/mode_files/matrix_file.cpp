/*
 * Writes the size, materials, row numbering and mass diagonal of an eigenvalue problem as text
 * lines. It needs no modes, only the rows, masses and damping coefficients of the run.
 */
#include "vibration/mode_files/matrix_file.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"

namespace vibration::mode {

using basic::WriteField;

std::vector<std::string> MatrixFileLines(const ModeModel& model, const EngineRun& run, const std::string& titleLine) {
  basic::SeqWriter w;
  // Damping here is always proportional, so kind 2 of the label below is never written.
  const int kind = run.Damped() ? 1 : 0;
  const int n = run.MatrixOrder();
  // Mats[0] is not a material: a size of 4 means materials 1 to 3.
  const int matCount = static_cast<int>(model.Mats.size()) - 1;
  w.Write({WriteField::Text("［Rezadi3V構造ﾌｧｲﾙ］"), WriteField::Text("")});
  w.Write({WriteField::Text(titleLine)});
  w.Write({WriteField::Text("節点数"), WriteField::Integer(model.NodeCount())});
  w.Write({WriteField::Text("固有値問題の種類(0:MK型、1:比例減衰のMCK型、2:比例減衰でないMCK型)"), WriteField::Integer(kind)});
  w.Write({WriteField::Text("行列の次数"), WriteField::Integer(n)});
  w.Write({WriteField::Text("材料データ数"), WriteField::Integer(matCount)});
  const std::string gap = ",  ";
  w.Write({WriteField::Text("＜材料の密度＞材料番号、密度")});
  for (int d = 1; d <= matCount; ++d) {
    w.PrintLine(basic::Str(d) + gap + basic::Str(model.Mats[static_cast<std::size_t>(d)].Density));
  }
  w.Write({WriteField::Text("＜行列の変数番号対応＞変数番号、節点番号、変位方向")});
  for (int r = 1; r <= n; ++r) {
    const DofRow& row = run.Rows[static_cast<std::size_t>(r - 1)];
    w.PrintLine(basic::Str(r) + gap + basic::Str(row.Node) + gap + basic::Str(row.Dir));
  }
  w.Write({WriteField::Text("＜Ｍ行列（質量マトリックス）＞行番号、対角要素")});
  // Stops at the shorter of the two, so a run without RowMass gives the heading alone.
  for (int r = 1; r <= n && r <= static_cast<int>(run.RowMass.size()); ++r) {
    w.PrintLine(basic::Str(r) + gap + basic::Str(run.RowMass[static_cast<std::size_t>(r - 1)]));
  }
  // The coefficients follow only for kind 1; an undamped file ends with the mass diagonal.
  if (kind == 1) {
    w.Write({WriteField::Text("質量比例の減衰係数"), WriteField::Number(run.MassCoef)});
    w.Write({WriteField::Text("剛性比例の減衰係数"), WriteField::Number(run.StiffCoef)});
  }
  return w.Lines();
}

}  // namespace vibration::mode
