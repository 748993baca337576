/*
 * Defines the beam's tables once for the report, the CSV file, the tab-separated text and the web
 * page. A table is a list of columns, each with a heading and a function from a record number to a
 * cell, and a column can replace either for single formats. Callers choose the records with
 * helpers such as RecordsUpTo or LoadedNodes, and TableRows turns table and records into rows.
 * Result rows go through MarksOfRow first, which decides whether a row is shown and what marks it
 * carries. Many columns refer to the model and view they were built from, so both must outlive the
 * table.
 */
#include "beam/export/output_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

using tables::Cell;
using tables::Column;
using tables::Format;

constexpr Format kReport = Format::Report;
constexpr Format kCsv = Format::Csv;
constexpr Format kTab = Format::TabText;
constexpr Format kHtml = Format::Html;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

Cell Text(std::string text) { return Cell::Of(std::move(text)); }
Cell Int(int value) { return Cell::Integer(value); }
Cell Real(double value) { return Cell::Real(value); }
// The traditional signed form: a blank in the sign's place, no zero before
// the point of a fraction.
Cell Spaced(double value) { return Text(basic::Str(value)); }
Cell Spaced(int value) { return Text(basic::Str(static_cast<std::int32_t>(value))); }
Cell Trimmed(double value) { return Text(format::FormatAutoTrim(value)); }

// A label's caption as the value it shows: the text without the blanks
// around it, a number where it reads whole as one, its text kept as shown
// ("6.0" stays "6.0", as the report and the web page print it).
Cell LabelValue(const std::string& caption) {
  Cell c = Text(basic::Trim(caption));
  // A caption that does not read as a number stays a text cell, so a label with words in it is
  // passed on as it is.
  if (basic::IsNumeric(c.Text)) {
    c.Kind = tables::CellKind::Real;
    c.Number = basic::Val(c.Text);
  }
  return c;
}

// Looks up a grid text by record number, counted from 1: record 3 reads rows[2]. A record outside
// the grid gives an empty text; the static string keeps the returned reference valid in that case.
// The column is not checked and must be below N.
template <std::size_t N>
const std::string& At(const std::vector<std::array<std::string, N>>& rows, int record, std::size_t column) {
  static const std::string kNone;
  const auto r = static_cast<std::size_t>(record - 1);
  // For record 0 the index above has wrapped to a huge value; the first test rejects it before it
  // is used.
  return record >= 1 && r < rows.size() ? rows[r][column] : kNone;
}

// A labelled value: the caption, the value, the report's caption joined to
// the value ("=" or "= ").
Column<int> Labelled(std::string caption, Cell value, std::string reportCaption) {
  // The value moves into the function itself, so the cell is the same for whatever record is asked
  // and does not depend on the caller's variable.
  Column<int> c{std::move(caption), [value = std::move(value)](int) { return value; }};
  c.In(kReport, std::move(reportCaption));
  return c;
}

// The number column shared by the material tables. The tab-separated text takes the spaced form,
// the other formats a plain integer. Cut gives the number of characters on the first line of a
// two-line heading: "材料" above "No".
Column<int> MaterialNo() {
  Column<int> c{"材料No", [](int i) { return Int(i); }};
  c.CellIn(kTab, [](int i) { return Spaced(i); }).Cut(2);
  return c;
}

std::string Sig(const BeamOutputView& v, double x) { return format::FormatSigDigits(x, v.SigDigits, v.ExpSwitch); }

// The material's properties, with the strengths scaled to the basis the view selects. The basis is
// a local here, so its caption goes into the headings and its factor is captured by value, while
// the materials and the view are captured by reference.
std::vector<Column<int>> PropertyColumns(const BeamModel& m, const BeamOutputView& v) {
  const BeamMatTable& mats = m.Materials;
  const StrengthBasis basis = StrengthBasisOf(v);
  // The report's second heading line of the strengths starts at "応力度".
  std::size_t upper = basic::Len(basis.Caption);
  // InStr counts from 1, so p - 1 characters stay on the upper line. For a caption such as "許容応力度"
  // p is 3 and upper 2: "曲げ" adds its two characters for a cut at 4, "せん断" its three for a cut at
  // 5. A caption without the word stays whole on the upper line.
  if (const std::size_t p = basic::InStr(basis.Caption, "応力度"); p > 0) upper = p - 1;
  const std::string& u = v.Units.Modulus;
  // Takes a plain function pointer, which the capture-free lambdas below convert to; the pointer
  // is copied into the cell function, so nothing refers to the lambda afterwards.
  const auto sig = [&mats, &v](double (*of)(const BeamMaterial&)) {
    return [&mats, &v, of](int i) { return Text(Sig(v, of(mats.Rec[i]))); };
  };
  const double f = basis.Factor;
  std::vector<Column<int>> c{
      MaterialNo(),
      {"材料名称", [&mats](int i) { return Text(mats.Rec[i].Name); }},
      {"材質", [&mats](int i) { return Text(mats.Rec[i].Grade); }},
      Column<int>{"縦弾性係数" + u, sig([](const BeamMaterial& x) { return x.E; })}.Cut(5),
      Column<int>{"密度(g/cm3)", [&mats](int i) { return Real(mats.Rec[i].Density); }}.Cut(2),
      Column<int>{"付加質量(kg/m)", [&mats](int i) { return Real(mats.Rec[i].AddedMass); }}.Cut(4),
      Column<int>{"曲げ" + basis.Caption + u,
                  [&mats, &v, f](int i) { return Text(Sig(v, f * mats.Rec[i].BendingStrength)); }}
          .Cut(static_cast<int>(2 + upper)),
      Column<int>{"せん断" + basis.Caption + u,
                  [&mats, &v, f](int i) { return Text(Sig(v, f * mats.Rec[i].ShearStrength)); }}
          .Cut(static_cast<int>(3 + upper)),
  };
  return c;
}

// The section values, each multiplied by the view's factor for its unit. Caption and factor come
// from separate fields of the view and have to name the same unit, or the heading contradicts the
// numbers.
std::vector<Column<int>> SectionColumns(const BeamModel& m, const BeamOutputView& v) {
  const BeamMatTable& mats = m.Materials;
  const SectionCaptions& s = v.Sections;
  const auto sig = [&mats, &v](double (*of)(const BeamMaterial&), double factor) {
    // The factor is applied before the rounding to significant digits, so the digits shown are
    // those of the converted value.
    return [&mats, &v, of, factor](int i) { return Text(Sig(v, of(mats.Rec[i]) * factor)); };
  };
  return {
      MaterialNo(),
      {"断面名称", [&mats](int i) { return Text(mats.Rec[i].SectionName); }},
      {"サイズ", [&mats](int i) { return Text(mats.Rec[i].Size); }},
      {"向き", [&mats](int i) { return Text(mats.Rec[i].Orientation); }},
      Column<int>{"断面積A" + s.Area, sig([](const BeamMaterial& x) { return x.A; }, v.AreaFactor)}.Cut(3),
      Column<int>{"せん断有効断面積As" + s.Area, sig([](const BeamMaterial& x) { return x.As; }, v.AreaFactor)}.Cut(5),
      Column<int>{"断面２次ﾓｰﾒﾝﾄI" + s.SecondMoment, sig([](const BeamMaterial& x) { return x.I; }, v.SecondMomentFactor)}
          .In(kHtml, "断面２次ﾓｰﾒﾝﾄ" + s.SecondMoment)
          .Cut(9),
      Column<int>{"断面係数Z" + s.Modulus, sig([](const BeamMaterial& x) { return x.Z; }, v.ModulusFactor)}
          .In(kHtml, "断面係数" + s.Modulus)
          .Cut(4),
  };
}

}  // namespace

BeamTable TitleTable(const BeamOutputView& v) {
  return BeamTable({{"計算タイトル", [&v](int) { return Text(v.Title); }},
                    {"ファイル名，作成日付", [&v](int) { return Text(v.HeaderLine); }}});
}

BeamTable GeneralTable(const BeamModel& m, const BeamOutputView& v) {
  const int rows = m.Results.RowCount;
  Column<int> count = Labelled("総節点数", Spaced(rows), "総節点数=");
  // The spaced form is a text cell and a CSV file would quote it; an integer cell is written
  // unquoted.
  count.CellIn(kCsv, [rows](int) { return Int(rows); });
  return BeamTable({
      count,
      Labelled("総質量(kg)", Text(v.TotalMassLabel), "総質量(kg)= ").In(kHtml, "質量(kg)"),
      Labelled("材質グループ", Text(v.GroupName), "材質グループ="),
      Labelled("材質グループコメント", Text(v.GroupComment), "材質グループコメント="),
  });
}

// Mixes two sources under one record number: the grid's texts as the window shows them for the
// report and the web page, the model's stored values for most cells of the CSV file and the
// tab-separated text. Record i is nodes.Rec[i] but grid row i - 1, which At takes care of.
BeamTable NodeDataTable(const BeamModel& m, const BeamOutputView& v) {
  const BeamNodeTable& nodes = m.Nodes;
  const std::vector<std::array<std::string, 6>>& grid = v.NodeGrid;
  const IntWidthTable w = ReportNumberWidths(v);
  const auto shown = [&grid](std::size_t c) { return [&grid, c](int i) { return Text(At(grid, i, c)); }; };
  // The width table is a local, so the cell function keeps a copy of it; a reference would dangle
  // once the table is returned.
  const auto padded = [&grid, w](std::size_t c, int k) {
    return [&grid, w, c, k](int i) { return Text(PadNumStr(w[U(k)], At(grid, i, c))); };
  };
  // In the stored-value formats the spring constant appears for spring supports alone; for other
  // kinds the cell is empty, whatever number the record holds.
  const auto spring = [&nodes](int i) { return IsSpringKind(nodes.Rec[i].SupportKind); };
  const int last = nodes.Count;
  return BeamTable({
      Column<int>{"節点No", shown(0)}
          .CellIn(kTab, [&grid](int i) { return Text(basic::Trim(At(grid, i, 0))); })
          .CellIn(kCsv, [](int i) { return Int(i); }),
      Column<int>{"Ｘ座標" + v.Units.Length, shown(1)}
          .CellIn(kTab, [&nodes](int i) { return Spaced(nodes.Rec[i].X); })
          .CellIn(kCsv, [&nodes](int i) { return Real(nodes.Rec[i].X); })
          .CellIn(kReport, padded(1, kClassNodeX)),
      Column<int>{"支持の種類", shown(2)}.CellIn({kTab, kCsv},
                                               [&nodes](int i) { return Text(nodes.Rec[i].SupportKind); }),
      Column<int>{"ばね定数" + v.Units.PerLength, shown(3)}
          .CellIn(kTab, [&nodes, spring](int i) { return spring(i) ? Spaced(nodes.Rec[i].SpringK) : Text(""); })
          .CellIn(kCsv, [&nodes, spring](int i) { return spring(i) ? Real(nodes.Rec[i].SpringK) : Text(""); })
          .CellIn(kReport, padded(3, kClassNodeSpring)),
      Column<int>{"質量" + v.Mass, shown(4)}
          .CellIn(kTab, [&nodes](int i) { return Spaced(nodes.Rec[i].Mass); })
          .CellIn(kCsv, [&nodes](int i) { return Real(nodes.Rec[i].Mass); }),
      Column<int>{"注目フラグ", shown(5)}.CellIn({kTab, kCsv}, [&nodes](int i) { return Text(nodes.Rec[i].Flag); }),
      Column<int>{"材料番号",
                  [&v, last](int i) {
                    // A material belongs to the span on the node's right, so the last node has
                    // none: with 4 nodes, records 1 to 3 read ElemMaterial[0] to [2] and record 4
                    // is empty. A list shorter than that also gives an empty text. The CSV file
                    // and the web page treat the same two cases as missing.
                    const auto r = U(i - 1);
                    return Text(i < last && r < v.ElemMaterial.size() ? v.ElemMaterial[r] : "");
                  }}
          .CellIn(kTab, [&nodes, last](int i) { return i < last ? Spaced(static_cast<int>(nodes.Rec[i].MaterialNo)) : Text(""); })
          .CellIn(kCsv, [&nodes](int i) { return Int(nodes.Rec[i].MaterialNo); })
          .MissingIn({kCsv, kHtml}, [&v, last](int i) { return i >= last || U(i) > v.ElemMaterial.size(); }),
  });
}

BeamTable MaterialPropertyTable(const BeamModel& m, const BeamOutputView& v) { return BeamTable(PropertyColumns(m, v)); }

BeamTable MaterialSectionTable(const BeamModel& m, const BeamOutputView& v) { return BeamTable(SectionColumns(m, v)); }

BeamTable MaterialTable(const BeamModel& m, const BeamOutputView& v) {
  std::vector<Column<int>> columns = PropertyColumns(m, v);
  std::vector<Column<int>> section = SectionColumns(m, v);
  // Skips the section half's first column, which would repeat the material number: 8 and 8 columns
  // become 15.
  columns.insert(columns.end(), section.begin() + 1, section.end());
  return BeamTable(std::move(columns));
}

// The short form that the exports take when the template's OutMat is not 0. It has no numeric
// properties and so needs no view for units or digits.
BeamTable MaterialLineTable(const BeamModel& m) {
  const BeamMatTable& mats = m.Materials;
  return BeamTable({
      MaterialNo(),
      {"材料名称", [&mats](int i) { return Text(mats.Rec[i].Name); }},
      {"材質記号", [&mats](int i) { return Text(GradeSymbol(mats.Rec[i].Grade)); }},
      {"断面名称", [&mats](int i) { return Text(mats.Rec[i].SectionName); }},
      {"サイズ", [&mats](int i) { return Text(mats.Rec[i].Size); }},
      {"向き", [&mats](int i) { return Text(mats.Rec[i].Orientation); }},
  });
}

// The number and the name follow record p, but the comments, the acceleration and the safety class
// come from the view and ignore it. The row is therefore consistent for the view's own pattern,
// which is what callers pass; StoredPatternTable serves the others.
BeamTable PatternTable(const BeamModel& m, const BeamOutputView& v) {
  const BeamLoadPatternTable& patterns = m.Patterns;
  return BeamTable({
      {"荷重PNo", [](int p) { return Int(p); }},
      {"荷重パターン名称", [&patterns](int p) { return Text(patterns.Rec[p].Name); }},
      {"コメント１", [&v](int) { return Text(v.Comments[0]); }},
      {"コメント２", [&v](int) { return Text(v.Comments[1]); }},
      {"コメント３", [&v](int) { return Text(v.Comments[2]); }},
      {"重力加速度(G)", [&v](int) { return Text(v.GVText); }},
      {"安全率算出区分", [&v](int) { return Text(v.ShortTerm ? "短期" : "長期"); }},
  });
}

// Records are node numbers. The tab-separated text and the CSV file read the working loads of the
// model, the report and the web page the grid's texts, so a node beyond the grid still has values
// in the first two and empty cells in the others.
BeamTable PointLoadTable(const BeamModel& m, const BeamOutputView& v) {
  const BeamLoadSet& loads = m.LoadWork;
  const std::vector<std::array<std::string, 2>>& grid = v.LoadGrid;
  const IntWidthTable w = ReportNumberWidths(v);
  // Parameter c picks the grid column, k the width class and of the stored value; the three must
  // mean the same quantity, or the formats would show different things under one heading.
  const auto load = [&loads, &grid, w](std::string heading, std::size_t c, int k, double (*of)(const BeamLoadSet&, int)) {
    return Column<int>{std::move(heading), [&grid, c](int n) { return Text(At(grid, n, c)); }}
        .CellIn({kTab, kCsv}, [&loads, of](int n) { return Trimmed(of(loads, n)); })
        .CellIn(kReport, [&grid, w, c, k](int n) { return Text(PadNumStr(w[U(k)], At(grid, n, c))); });
  };
  return BeamTable({
      Column<int>{"節点No", [](int n) { return Int(n); }}.CellIn(kTab, [](int n) { return Spaced(n); }),
      load("集中荷重" + v.Units.Force, 0, kClassPointLoad, [](const BeamLoadSet& l, int n) { return l.P[n]; }),
      load("モーメント荷重" + v.Units.Moment, 1, kClassMoment, [](const BeamLoadSet& l, int n) { return l.M[n]; }),
  });
}

BeamTable DistributedLoadTable(const BeamModel& m, const BeamOutputView& v) {
  const BeamLoadSet& loads = m.LoadWork;
  const std::vector<std::array<std::string, 2>>& grid = v.TrapGrid;
  const IntWidthTable w = ReportNumberWidths(v);
  // The flag end chooses between the load's end value and its start value, and has to agree with
  // grid column c: 0 for the start, 1 for the end.
  const auto value = [&loads, &grid, w](std::string heading, std::size_t c, int k, bool end) {
    return Column<int>{std::move(heading), [&grid, c](int d) { return Text(At(grid, d, c)); }}
        .CellIn({kTab, kCsv},
                [&loads, end](int d) { return Trimmed(end ? loads.Trap[d].EndValue : loads.Trap[d].StartValue); })
        .CellIn(kReport, [&grid, w, c, k](int d) { return Text(PadNumStr(w[U(k)], At(grid, d, c))); });
  };
  return BeamTable({
      Column<int>{"設定No", [](int d) { return Int(d); }}.CellIn(kTab, [](int d) { return Spaced(d); }),
      {"始点節点", [&loads](int d) { return Int(loads.Trap[d].StartNode); }},
      {"終点節点", [&loads](int d) { return Int(loads.Trap[d].EndNode); }},
      value("始点側分布荷重" + v.Units.PerLength, 0, kClassTrapStart, false),
      value("終点側分布荷重" + v.Units.PerLength, 1, kClassTrapEnd, true),
  });
}

// Apart from the base point's coordinate the cells come from the move grid, in the numeric formats
// too. For a copy of the grid that coordinate is left out, so the nine headings stand over the
// grid's nine columns; the outputs have ten.
BeamTable MoveNodeDataTable(const BeamModel& m, const BeamOutputView& v, MoveTableUse use) {
  const MoveNodeTable& moves = m.MoveNodes;
  const std::vector<std::array<std::string, 9>>& grid = v.MoveGrid;
  const IntWidthTable w = ReportNumberWidths(v);
  const std::string& l = v.Units.Length;
  // A grid column; in the report padded to the widest of its class.
  const auto shown = [&grid, w](std::string heading, std::size_t c, int k = 0) {
    Column<int> col{std::move(heading), [&grid, c](int j) { return Text(At(grid, j, c)); }};
    // Class 0 stands for no padding, as for the numbers and kinds that pass no k.
    if (k > 0) col.CellIn(kReport, [&grid, w, c, k](int j) { return Text(PadNumStr(w[U(k)], At(grid, j, c))); });
    return col;
  };
  // Base points count from 1, so base 2 reads BaseXTexts[1]. A number outside 1 to kBasePoints
  // gives an empty text instead of an access outside the list.
  const auto baseX = [&moves, &v](int j) {
    const int base = moves.Rec[j].BaseNo;
    return base >= 1 && base <= kBasePoints ? v.BaseXTexts[U(base - 1)] : std::string();
  };
  std::vector<Column<int>> columns{shown("可動節点No", 0).Cut(2), shown("基準点", 1)};
  if (use == MoveTableUse::Outputs) {
    columns.push_back(Column<int>{"基準点Ｘ座標" + l, [baseX](int j) { return Text(baseX(j)); }}
                          .CellIn(kReport, [baseX, w](int j) { return Text(PadNumStr(w[kClassBaseX], baseX(j))); })
                          .Cut(6));
  }
  columns.push_back(shown("基準点からの距離" + l, 2, kClassMoveDistance).Cut(5));
  columns.push_back(shown("Ｘ座標" + l, 3, kClassMoveX).Cut(3));
  columns.push_back(shown("支持の種類", 4));
  columns.push_back(shown("ばね定数" + v.Units.PerLength, 5, kClassMoveSpring).Cut(4));
  columns.push_back(shown("集中荷重" + v.Units.Force, 6, kClassMovePointLoad).Cut(4));
  columns.push_back(shown("ﾓｰﾒﾝﾄ荷重" + v.Units.Moment, 7, kClassMoveMoment).Cut(7));
  Column<int> mass = shown("質量" + v.Mass, 8).Cut(2);
  if (use == MoveTableUse::Outputs) {
    mass.In(kTab, "質量").In(kReport, "質量(kg)");
  } else {
    // Replaces the heading for all formats, where the branch above changes it for two and leaves
    // the view's unit in the others.
    mass.Heading = "質量(kg)";
  }
  columns.push_back(std::move(mass));
  return BeamTable(std::move(columns));
}

// Row 1 gives the largest deflection and moment, another number the largest bending stress and the
// smallest safety factor, each followed by its position. The label texts are copied into the
// cells, so this table does not refer back to the view.
BeamTable MaximaTable(const BeamOutputView& v, int row) {
  const std::string at = "発生位置" + v.Units.Length;
  // The web page and the report show the label's caption as it stands.
  const auto item = [](std::string caption, const std::string& label) {
    return Labelled(caption, LabelValue(label), caption + "= ").CellIn({kHtml, kReport}, [label](int) { return Text(label); });
  };
  if (row == 1) {
    return BeamTable({
        item("最大たわみ" + v.Units.Deflection, v.YMax),
        item(at, v.YMaxPos),
        item("最大曲げﾓｰﾒﾝﾄ" + v.Units.Moment, v.MMax).In(kHtml, "最大曲げモーメント" + v.Units.Moment),
        item(at, v.MMaxPos),
    });
  }
  return BeamTable({
      item("最大曲げ応力" + v.Stress2, v.MOMax),
      item(at, v.MOMaxPos),
      item("最小曲げ応力安全率", v.MSafeMin),
      item(at, v.MSafeMinPos),
  });
}

// Here a record is the index into Cells itself, not one less as with the other grids. The columns
// that call Marks must be the ones listed in kMarkedColumns, since the exports use MarkedQuantity
// to find a marked column's text.
BeamTable ResultDataTable(const BeamOutputView& v, const BeamOutTemplate& tpl) {
  using C = ResultColumn;
  const std::vector<ResultGridRow>& cells = v.Results.Cells;
  const BeamUnitCaptions& u = v.Units;
  const auto grid = [&cells](std::string heading, C c) {
    Column<int> col{std::move(heading), [&cells, c](int r) {
                      return Text(r >= 0 && U(r) < cells.size() ? CellOf(cells[U(r)], c) : std::string());
                    }};
    // Keeps the grid column's number with the column, so that MarkedQuantity can recognise it
    // later whatever its place in this table.
    col.From(static_cast<int>(GridColumn(c)));
    return col;
  };
  // The safety factors: the report keeps their columns (at no width).
  const tables::Formats noSafety =
      tpl.NotOutPut[8] != 0 ? tables::Formats{kTab, kCsv, kHtml} : tables::Formats{};
  Column<int> bendingSafety = grid("σ安全率", C::BendingSafety);
  bendingSafety.LeftOutOf = noSafety;
  Column<int> shearSafety = grid("τ安全率", C::ShearSafety);
  shearSafety.LeftOutOf = noSafety;
  return BeamTable({
      grid("節点No", C::Node).Cut(2),
      grid("節点条件", C::Condition).Cut(2),
      grid("Ｘ座標" + u.Length, C::X).Cut(3),
      grid("たわみ" + u.Deflection, C::Deflection).Cut(3),
      grid("たわみ角" + u.Angle, C::Rotation).Cut(4),
      grid("支持点反力" + u.Force, C::Reaction).Cut(5).Marks(),
      grid("曲げﾓｰﾒﾝﾄＭ" + u.Moment, C::Moment).Cut(7),
      grid("曲げ応力σ" + u.Stress, C::BendingStress).Cut(4).Marks(),
      bendingSafety,
      grid("せん断力Fτ" + u.Force, C::ShearForce)
          .In(kHtml, "せん断力Ｆ" + u.Force)
          .In(kReport, "せん断力Ｆ" + u.Force)
          .Cut(4),
      grid("せん断応力τ" + u.Stress, C::ShearStress).Cut(5).Marks(),
      shearSafety,
  });
}

BeamTable RemarksTable(const BeamOutputView& v) {
  // The number of divisions follows the name in brackets: 20 divisions give the name and then
  // "(20)".
  const std::string accuracy = v.AccuracyName + "(" + basic::CStr(static_cast<std::int32_t>(v.Divisions)) + ")";
  return BeamTable({
      Labelled("計算精度", Text(accuracy), "計算精度="),
      Labelled("せん断応力算出条件", Text(v.ShearAreaOption ? "方向別せん断有効断面を使用" : "全断面を使用"),
               "せん断応力算出条件："),
  });
}

BeamTable CommentTable(const BeamOutputView& v) {
  return BeamTable({{"コメント", [&v](int) { return Text(v.Comment); }}});
}

BeamTable MaterialNameTable(const BeamModel& m) {
  const BeamMatTable& mats = m.Materials;
  return BeamTable({
      {"材料No", [](int i) { return Spaced(i); }},
      {"材料名称", [&mats](int i) { return Text(mats.Rec[i].Name); }},
  });
}

// Takes the whole row from the stored record p, so it holds for patterns other than the one in the
// view. The acceleration is the stored number, not the view's text, and a safety class of 0 reads
// as long term, another value as short term.
BeamTable StoredPatternTable(const BeamModel& m) {
  const BeamLoadPatternTable& patterns = m.Patterns;
  const auto comment = [&patterns](std::size_t k) {
    return [&patterns, k](int p) { return Text(patterns.Rec[p].Comments[k]); };
  };
  return BeamTable({
      {"荷重パターンNo", [](int p) { return Spaced(p); }},
      {"荷重パターン名称", [&patterns](int p) { return Text(patterns.Rec[p].Name); }},
      {"コメント１", comment(0)},
      {"コメント２", comment(1)},
      {"コメント３", comment(2)},
      {"ＧＶ", [&patterns](int p) { return Real(patterns.Rec[p].GV); }},
      {"安全率算出区分", [&patterns](int p) { return Text(patterns.Rec[p].SafetyClass == 0 ? "長期" : "短期"); }},
  });
}

BeamTable StoredDistributedLoadTable(const BeamModel& m, const BeamOutputView& v, int pattern) {
  // The reference points into the model, either at its working loads or at a stored record, so it
  // stays valid in the column functions after this returns.
  const BeamLoadSet& loads = LoadsOfPattern(m, pattern);
  return BeamTable({
      {"分布荷重設定No", [](int d) { return Int(d); }},
      {"始点節点No", [&loads](int d) { return Int(loads.Trap[d].StartNode); }},
      {"終点節点No", [&loads](int d) { return Int(loads.Trap[d].EndNode); }},
      {"始点荷重値" + v.Units.PerLength, [&loads](int d) { return Real(loads.Trap[d].StartValue); }},
      {"終点荷重値" + v.Units.PerLength, [&loads](int d) { return Real(loads.Trap[d].EndValue); }},
  });
}

// The current pattern is read from the working loads and the others from their records; reading
// the record for the current one would miss changes held in LoadWork alone. The number is not
// checked and must be a valid pattern.
const BeamLoadSet& LoadsOfPattern(const BeamModel& m, int pattern) {
  return pattern == m.Patterns.Current ? m.LoadWork : m.Patterns.Rec[pattern].Loads;
}

// The heading comes first even when there are no records, so an empty selection yields a table of
// headings. Rows follow in the order of the record numbers given, which index the model from 1 in
// most tables.
std::vector<tables::Row> TableRows(const BeamTable& table, const std::vector<int>& records, Format f, bool twoLines) {
  std::vector<tables::Row> rows;
  if (twoLines) {
    for (tables::Row& line : table.HeadingLines(f)) rows.push_back(std::move(line));
  } else {
    rows.push_back(table.Headings(f));
  }
  for (const int r : records) rows.push_back(table.Cells(r, f));
  return rows;
}

// Lists 1 to count, so 3 gives 1, 2, 3; zero or a negative count gives an empty list.
std::vector<int> RecordsUpTo(int count) {
  std::vector<int> n;
  for (int i = 1; i <= count; ++i) n.push_back(i);
  return n;
}

// Looks through all the material slots because used ones need not be adjacent: sections in 1 and 5
// give 1, 5, and the numbers remain those the nodes refer to.
std::vector<int> MaterialsWithSection(const BeamModel& m) {
  std::vector<int> used;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    if (!m.Materials.Rec[i].SectionName.empty()) used.push_back(i);
  }
  return used;
}

std::vector<int> LoadedNodes(const BeamModel& m) {
  std::vector<int> loaded;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    // A node counts as loaded when either value differs from exactly zero; a moment without a
    // force is enough.
    if (!(m.LoadWork.P[n] == 0 && m.LoadWork.M[n] == 0)) loaded.push_back(n);
  }
  return loaded;
}

// The table's cells come from the grid, so conditions beyond its rows would be blank lines: 5
// conditions with 3 grid rows give 1, 2, 3.
std::vector<int> MoveConditions(const BeamModel& m, const BeamOutputView& v) {
  return RecordsUpTo(std::min<int>(m.MoveNodes.Count, static_cast<int>(v.MoveGrid.size())));
}

// Collects the column headings of the report's tables without the view's units, by building the
// tables from a copy whose unit texts are blank. Index 0 of the result stays empty, as the tables
// count from 1. The temporary tables refer to the local copy, but the texts returned are their own
// strings.
std::array<std::vector<std::string>, kBeamReportTables + 1> ReportColumnHeadings(const BeamModel& m,
                                                                                  const BeamOutputView& view) {
  BeamOutputView v = view;
  v.Units = {};
  v.Mass.clear();
  v.Stress2.clear();
  v.Sections = {"", "", "", ""};
  const auto headings = [](const BeamTable& t, Format f) {
    std::vector<std::string> texts;
    for (const tables::Cell& c : t.Headings(f)) texts.push_back(c.Text);
    return texts;
  };
  std::array<std::vector<std::string>, kBeamReportTables + 1> h;
  // The labelled tables give their CSV captions here, because their report captions end in "=" or
  // a similar sign that belongs before a value.
  h[1] = headings(GeneralTable(m, v), kCsv);
  h[2] = headings(NodeDataTable(m, v), kReport);
  h[3] = headings(MaterialPropertyTable(m, v), kReport);
  h[4] = headings(MaterialSectionTable(m, v), kReport);
  h[5] = headings(MaterialLineTable(m), kReport);
  h[6] = headings(PatternTable(m, v), kReport);
  h[7] = headings(PointLoadTable(m, v), kReport);
  h[8] = headings(DistributedLoadTable(m, v), kReport);
  h[9] = headings(MoveNodeDataTable(m, v), kReport);
  h[10] = headings(MaximaTable(v, 1), kCsv);
  const std::vector<std::string> second = headings(MaximaTable(v, 2), kCsv);
  // The two rows of maxima share their columns, so differing captions are joined, as in
  // "最大たわみ・最大曲げ応力", while "発生位置" is the same in both rows and stays single.
  for (std::size_t k = 0; k < h[10].size() && k < second.size(); ++k) {
    if (second[k] != h[10][k]) h[10][k] += "・" + second[k];
  }
  // A default template is enough, since the report keeps the safety factor columns whatever the
  // flags say.
  h[11] = headings(ResultDataTable(v, BeamOutTemplate{}), kReport);
  h[12] = headings(RemarksTable(v), kCsv);
  return h;
}

// Finds the width for each class of numbers from all the rows of the grids, not just the records
// printed, so the padding does not change with the selection. The column numbers here must match
// those the tables pass to PadNumStr; a mismatch would pad one quantity to the width of another.
IntWidthTable ReportNumberWidths(const BeamOutputView& v) {
  IntWidthTable w{};
  const auto fit = [&w](int k, const std::string& text) { TrackIntWidth(w, text, k); };
  for (const auto& row : v.NodeGrid) fit(kClassNodeX, row[1]), fit(kClassNodeSpring, row[3]);
  for (const auto& row : v.LoadGrid) fit(kClassPointLoad, row[0]), fit(kClassMoment, row[1]);
  for (const auto& row : v.TrapGrid) fit(kClassTrapStart, row[0]), fit(kClassTrapEnd, row[1]);
  for (const std::string& x : v.BaseXTexts) fit(kClassBaseX, x);
  for (const auto& row : v.MoveGrid) {
    fit(kClassMoveDistance, row[2]), fit(kClassMoveX, row[3]), fit(kClassMoveSpring, row[5]);
    fit(kClassMovePointLoad, row[6]), fit(kClassMoveMoment, row[7]);
  }
  return w;
}

// In NotOutPut2 a 1 turns marking on, 2 for large values and 3 for the maximum, unlike NotOutPut
// where 0 means shown.
bool HasMarkColumns(const BeamOutTemplate& tpl) { return tpl.NotOutPut2[2] == 1 || tpl.NotOutPut2[3] == 1; }

// Turns a result grid column into its place in kMarkedColumns, which is also the index into
// ResultRowMarks::Marks. Other columns give -1, so a caller that uses the result as an index must
// ask for marked columns only.
int MarkedQuantity(int gridColumn) {
  for (std::size_t q = 0; q < kMarkedColumns.size(); ++q) {
    if (gridColumn == static_cast<int>(GridColumn(kMarkedColumns[q]))) return static_cast<int>(q);
  }
  return -1;
}

// Decides from the row's texts whether it is shown and which marks its three quantities get. Signs
// are dropped, so a large negative reaction counts like a positive one. The order of maxes must
// follow kMarkedColumns, as one index q runs through values, maxima and marks.
ResultRowMarks MarksOfRow(const ResultGridRow& row, const ResultMaxima& maxima, const BeamOutTemplate& tpl) {
  ResultRowMarks r;
  std::array<double, 3> values{};
  for (std::size_t q = 0; q < kMarkedColumns.size(); ++q) values[q] = std::abs(LeadingNumber(CellOf(row, kMarkedColumns[q])));
  const std::array<double, 3> maxes{maxima.Reaction, maxima.BendingStress, maxima.ShearStress};
  bool large = false;
  for (std::size_t q = 0; q < 3; ++q) {
    const double x = values[q], top = maxes[q];
    // Level 1 is a percentage of the maximum: with 80 and a maximum of 50 the limit is 40, so 41
    // counts as large and 40 does not. One such quantity keeps the whole row.
    if (x > tpl.OutPutLevel[1] * top / 100) large = true;
    // Comes after the test for large values, which needs no division, and before the ratio below,
    // which would divide by zero.
    if (top <= 0) continue;
    ResultMark& mark = r.Marks[q];
    if (tpl.NotOutPut2[2] == 1 && x > tpl.OutPutLevel[2] * top / 100) mark = {MarkKind::Large, tpl.MaxMark[1]};
    // Within a tenth of a percent counts as the maximum, which leaves room for the rounding of the
    // cell's text: for 50, 49.96 is marked and 49.9 is not. Standing second, it replaces a large
    // mark.
    if (tpl.NotOutPut2[3] == 1 && std::abs(x / top - 1) < 0.001) mark = {MarkKind::Maximum, tpl.MaxMark[2]};
  }
  // With flag 1 at 0 all rows are shown; otherwise a row needs a quantity above level 1.
  r.Shown = tpl.NotOutPut2[1] == 0 || large;
  return r;
}

// Row 0 of Cells is not a result row, so the last usable index is the size less one. The cast
// comes before the subtraction: empty Cells give -1, and the loops from 1 do not run.
int ResultRowCount(const BeamModel& m, const BeamOutputView& v) {
  return std::min<int>(m.Results.RowCount, static_cast<int>(v.Results.Cells.size()) - 1);
}

std::vector<tables::Row> ResultTableRows(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl,
                                         Format f) {
  const BeamTable table = ResultDataTable(v, tpl);
  const bool marks = HasMarkColumns(tpl);
  // The heading row gets the same marks flag that decides the form of the rows below, so both have
  // the same number of columns.
  std::vector<tables::Row> rows{table.Headings(f, marks)};
  for (int r = 1; r <= ResultRowCount(m, v); ++r) {
    const ResultRowMarks rm = MarksOfRow(v.Results.Cells[U(r)], v.Results.Maxima, tpl);
    if (!rm.Shown) continue;
    if (!marks) {
      rows.push_back(table.Cells(r, f));
      continue;
    }
    rows.push_back(tables::MarksInCells(table.MarkedCells(r, f, [&rm](const Column<int>& c, int) {
      const std::string& text = rm.Marks[U(MarkedQuantity(c.Source))].Text;
      // A mark is put in brackets, and a missing one stays empty rather than becoming "()".
      return text.empty() ? std::string() : "(" + text + ")";
    })));
  }
  return rows;
}

}  // namespace beam
