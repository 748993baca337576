/*
 * Builds the texts of the two result grids from the stored histories. ForceGridRows works in two
 * passes: it first walks the elements member by member and writes unpadded numbers, then goes over
 * the finished rows to mark each column's largest magnitudes and pad the cells. The second pass
 * cannot be merged into the first, because marks and widths depend on the whole column. Value
 * column c of kColumnHistory lands in grid cell c + 3, after the element, node and material, so
 * that list and the captions must keep the same order.
 */
#include "vibration/resp_results/resp_force_grid.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration {

const std::array<const char*, kForceGridColumns> kForceGridCaptions = {
    "要素", "節点", "材料",
    "曲げﾓｰﾒﾝﾄＭyB(N･mm)", "曲げ応力σyB(N/mm2)", "曲げﾓｰﾒﾝﾄＭzB(N･mm)", "曲げ応力σzB(N/mm2)",
    "ねじりﾓｰﾒﾝﾄＭxB(N･mm)", "ねじり応力τxB(N/mm2)", "せん断力ＦyB(N)", "せん断応力τyB(N/mm2)",
    "せん断力ＦzB(N)", "せん断応力τzB(N/mm2)", "軸力ＦxB(N)", "軸応力σxB(N/mm2)"};

const std::array<const char*, kNodeGridColumns> kNodeGridCaptions = {"時間(sec)", "総変位(mm)", "Ｘ変位(mm)",
                                                                     "Ｙ変位(mm)", "Ｚ変位(mm)"};

namespace {

// The quantities of the twelve value columns, in grid order.
constexpr std::array<ElemHistory, 12> kColumnHistory = {
    ElemHistory::ForceMy, ElemHistory::StressMy, ElemHistory::ForceMz, ElemHistory::StressMz,
    ElemHistory::ForceMx, ElemHistory::StressMx, ElemHistory::ForceQy, ElemHistory::StressQy,
    ElemHistory::ForceQz, ElemHistory::StressQz, ElemHistory::ForceN,  ElemHistory::StressN};

// Widens the two running widths to fit text: "-12.5" asks for 3 before the point and 1 after,
// "100" for 3 and 0. A sign counts as a character.
void CountWidths(const std::string& text, int& intWidth, int& decWidth) {
  const std::size_t point = text.find('.');
  const int before = static_cast<int>(point == std::string::npos ? text.size() : point);
  const int after = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  intWidth = std::max(intWidth, before);
  decWidth = std::max(decWidth, after);
}

}  // namespace

// With widths 4 and 2, "12" becomes "  12.0" and "3.25" becomes "   3.25". An integer gains one
// decimal, not decWidth of them. Empty cells, the "-" filler and the truss label ending in "材" are
// kept from gaining ".0".
std::string AlignNumText(std::string text, int intWidth, int decWidth) {
  const std::size_t point = text.find('.');
  int before;
  if (point != std::string::npos) {
    before = static_cast<int>(point);
  } else {
    before = static_cast<int>(text.size());
    if (decWidth > 0 && before > 0 && text.back() != '*' && text.back() != '-' && !text.ends_with("材")) text += ".0";
  }
  // A text longer than the column would make the blank count negative, and the cast below would
  // turn that into a huge size; capped, it simply gets no blanks.
  before = std::min(before, intWidth);
  return std::string(static_cast<std::size_t>(intWidth - before), ' ') + text;
}

std::vector<ForceGridRow> ForceGridRows(const RespResultTables& r, const RespReaderModel& m,
                                        const VibStructTables& s, const ForceGridOptions& o) {
  std::vector<ForceGridRow> rows;
  // OutCount is itself a valid step, so the steps run from 0 to OutCount inclusive.
  if (r.Empty() || o.TimeIndex < 0 || o.TimeIndex > r.OutCount) return rows;
  const int t = o.TimeIndex;
  auto sig = [&](double v) { return format::FormatSig(v, static_cast<std::int16_t>(o.SigDigits)); };
  auto nodeText = [&](int node) {
    // Flags are looked up only for nodes 1 to NodeCount; a number outside that range is printed
    // bare.
    std::string flag = node >= 1 && node <= s.NodeCount ? s.NodeFlag[node] : std::string();
    return flag + std::to_string(node);
  };
  std::vector<bool> closing;  // rows whose numbers set the column widths
  // Keeps closing in step with rows. The returned reference holds only until the next call, since
  // growing the vector may move the rows.
  auto add = [&](int member, const std::string& node, int mat, bool closes) -> ForceGridRow& {
    rows.emplace_back();
    closing.push_back(closes);
    ForceGridRow& row = rows.back();
    row.Cells[0] = std::to_string(member);
    row.Cells[1] = node;
    row.Cells[2] = std::to_string(mat);
    return row;
  };
  int k = 1;
  // Neighbouring elements with the same non-zero member number form one run, k to last, shown as
  // one member. Elements 1 to 3 of member 7 give k = 1, last = 3, and the walk resumes at 4.
  while (k <= m.ElemCount) {
    const int member = m.Member[static_cast<std::size_t>(k)];
    int last = k;
    if (member != 0) {
      while (last + 1 <= m.ElemCount && m.Member[static_cast<std::size_t>(last + 1)] == member) ++last;
    }
    const int mat = m.Mat[static_cast<std::size_t>(k)];
    // Elements of no member, or with a material outside the valid range, get no rows; the whole
    // run is passed over.
    if (member == 0 || mat < 1 || mat > kMaxVibMaterials) {
      k = last + 1;
      continue;
    }
    // The material number is checked against MatCount before it indexes Mats.
    const bool truss = s.AllTrussFlag != 0 || (mat <= s.MatCount && s.Mats[mat].TrussKind != 0);
    if (truss) {
      ForceGridRow& first = add(member, nodeText(m.Node1[static_cast<std::size_t>(k)]), mat, false);
      // A truss shows only its axial force and stress, in cells 13 and 14, taken from the first
      // element's end 1.
      first.Cells[3] = "トラス部材";
      for (int c = 4; c <= 12; ++c) first.Cells[static_cast<std::size_t>(c)] = "-";
      first.Cells[13] = sig(r.E(ElemHistory::ForceN, t, k, 1));
      first.Cells[14] = sig(r.E(ElemHistory::StressN, t, k, 1));
      add(member, std::to_string(m.Node2[static_cast<std::size_t>(last)]), mat, true);
    } else {
      for (int e = k; e <= last; ++e) {
        // Without Detail only the run's first element gives a start row. With it every element
        // does, the inner nodes in brackets.
        if (e == k || o.Detail) {
          ForceGridRow& row =
              add(member, e == k ? nodeText(m.Node1[static_cast<std::size_t>(e)])
                                 : "[" + std::to_string(m.Node1[static_cast<std::size_t>(e)]) + "]",
                  mat, false);
          for (std::size_t c = 0; c < 12; ++c) {
            // Columns 4 and 5 are the torsional moment and its stress, which are printed on the
            // member's first row only.
            if (e != k && (c == 4 || c == 5)) continue;
            row.Cells[c + 3] = sig(r.E(kColumnHistory[c], t, e, 1));
          }
        }
      }
      ForceGridRow& end = add(member, nodeText(m.Node2[static_cast<std::size_t>(last)]), mat, true);
      for (std::size_t c = 0; c < 12; ++c) {
        if (c == 4 || c == 5 || (c >= 10 && o.Detail)) continue;
        const double v = r.E(kColumnHistory[c], t, last, 2);
        // At end 2 the bending and axial columns are printed with the opposite sign, the shears as
        // stored: a stored moment of 3.5 reads -3.5.
        end.Cells[c + 3] = sig(c < 4 || c >= 10 ? -v : v);
      }
    }
    k = last + 1;
  }

  std::array<int, 12> intWidth{}, decWidth{};
  std::array<double, 12> colMax{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t c = 0; c < 12; ++c) {
      const std::string& cell = rows[i].Cells[c + 3];
      // The maximum is taken from the shown texts, not the stored values, so cells that round to
      // the same text tie and are all marked.
      colMax[c] = std::max(colMax[c], std::abs(basic::Val(cell)));
      if (closing[i]) CountWidths(cell, intWidth[c], decWidth[c]);
    }
  }
  for (ForceGridRow& row : rows) {
    for (std::size_t c = 0; c < 12; ++c) {
      std::string& cell = row.Cells[c + 3];
      // Exact comparison works because both sides are read from the same kind of text. A column of
      // zeros or blanks has maximum 0 and gets no mark.
      row.IsMax[c + 3] = colMax[c] != 0 && std::abs(basic::Val(cell)) == colMax[c];
      cell = AlignNumText(cell, intWidth[c], decWidth[c]);
    }
  }
  return rows;
}

std::vector<std::array<std::string, kNodeGridColumns>> NodeGridRows(const RespResultTables& r, int node,
                                                                    int sigDigits) {
  std::vector<std::array<std::string, kNodeGridColumns>> rows;
  // A node outside 1 to NodeCount gives an empty grid rather than an index out of range.
  if (r.Empty() || node < 1 || node > r.NodeCount) return rows;
  auto sig = [&](double v) { return format::FormatSig(v, static_cast<std::int16_t>(sigDigits)); };
  for (int t = 0; t <= r.OutCount; ++t) {
    // The step's time in full: the time list's millisecond would repeat a
    // time for steps below one.
    rows.push_back({basic::CStr(r.TimeOf(t)), sig(r.N(NodeHistory::DispTotal, t, node)),
                    sig(r.N(NodeHistory::DispX, t, node)), sig(r.N(NodeHistory::DispY, t, node)),
                    sig(r.N(NodeHistory::DispZ, t, node))});
  }
  return rows;
}

}  // namespace vibration
