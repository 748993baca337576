/*
 * Describes the material tables as lists of columns, each pairing a heading with a function that
 * makes the cell text from a material number. Small builders make the common kinds of column, and
 * the table functions choose, order and caption them. Nothing is formatted while a table is built:
 * cells are computed when a writer asks for them, from the model and report build that the columns
 * refer to. Both must therefore outlive the table.
 */
#include "frame/report/material_data_tables.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace frame {

namespace {

using tables::Column;
using tables::Format;

tables::Cell Text(std::string text) { return tables::Cell::Of(std::move(text)); }

// The record is the material number itself, and the other columns use it directly as the index
// into Rec, so a writer must pass only numbers that Rec holds.
Column<int> NumberColumn() {
  return {"材料No", [](int m) { return tables::Cell::Integer(m); }};
}

// A column of a material's text.
Column<int> TextColumn(const MatTable& mats, std::string heading, std::string MaterialRecord::*field) {
  // The table of materials is captured by reference and the member pointer by value: an edit to a
  // material made before the cells are written shows in them.
  return {std::move(heading), [&mats, field](int m) { return Text(mats.Rec[m].*field); }};
}

// A column of a material's value in the significant-digit form, times a factor.
Column<int> ValueColumn(const ReportBuild& b, std::string heading, double MaterialRecord::*field, double factor) {
  // The factor is applied before Fsd, so the significant digits are those of the converted value,
  // not of the stored one.
  return {std::move(heading),
          [&b, field, factor](int m) { return Text(b.Fsd(factor * (b.model.Model.Materials.Rec[m].*field))); }};
}

// A column of a material's value in the input tables' display form.
Column<int> FatColumn(const MatTable& mats, std::string heading, double MaterialRecord::*field) {
  return {std::move(heading), [&mats, field](int m) { return Text(ReportBuild::Fat(mats.Rec[m].*field)); }};
}

// The strength factor is read from the build when a cell is written, but the caption is joined to
// the heading when the table is built. Changing the build in between would put values under the
// wrong caption.
Column<int> StrengthColumn(const ReportBuild& b, std::string heading, std::size_t k) {
  return {std::move(heading),
          [&b, k](int m) { return Text(b.Fsd(b.strengthFactor * b.model.Model.Materials.Rec[m].Strength[k])); }};
}

// The order must follow the index of MaterialRecord::Strength, because one k picks both the
// heading here and the value there; k = 2, for example, heads Strength[2] with "曲げ".
constexpr std::array<const char*, 5> kStrengthKinds{"引張り", "圧縮", "曲げ", "せん断", "ねじり"};

}  // namespace

// The strengths flag adds six columns in the middle, the added mass and five strengths, so a line
// has 25 columns with them and 19 without. Columns from the section name on shift by six, which
// matters to a consumer that reads by position.
tables::Table<int> MaterialListTable(const ReportBuild& b, bool strengths) {
  const MatTable& mats = b.model.Model.Materials;
  const UnitLabels& u = b.units;
  const std::string& e = u.Modulus;
  const std::array<double, 4>& f = b.session.Settings.SectionUnitScale;  // area, second moment, modulus, ie
  std::vector<Column<int>> c{NumberColumn(),
                             TextColumn(mats, "材料名称", &MaterialRecord::Name),
                             TextColumn(mats, "材質", &MaterialRecord::Grade),
                             ValueColumn(b, "縦弾性係数" + e, &MaterialRecord::E, 1),
                             FatColumn(mats, "ポアソン比", &MaterialRecord::Poisson),
                             FatColumn(mats, "密度(g/cm3)", &MaterialRecord::Density)};
  if (strengths) {
    c.push_back(FatColumn(mats, "付加質量(kg/m)", &MaterialRecord::AddedMass));
    for (std::size_t k = 0; k < kStrengthKinds.size(); ++k) {
      c.push_back(StrengthColumn(b, kStrengthKinds[k] + b.strengthCaption + e, k));
    }
  }
  c.push_back(TextColumn(mats, "断面名称", &MaterialRecord::SectionName));
  c.push_back(TextColumn(mats, "サイズ", &MaterialRecord::Size));
  // Each factor must go with the unit label of the same quantity: f[0] with areas, f[1] with
  // second moments, f[2] with moduli, f[3] with ie. A mismatched pair would print a converted
  // number under another unit.
  c.push_back(ValueColumn(b, "断面積" + u.Area, &MaterialRecord::A, f[0]));
  c.push_back(ValueColumn(b, "Ay" + u.Area, &MaterialRecord::Ay, f[0]));
  c.push_back(ValueColumn(b, "Az" + u.Area, &MaterialRecord::Az, f[0]));
  c.push_back(ValueColumn(b, "IyB" + u.SecondMoment, &MaterialRecord::IyB, f[1]));
  c.push_back(ValueColumn(b, "IzB" + u.SecondMoment, &MaterialRecord::IzB, f[1]));
  c.push_back(ValueColumn(b, "IxB'" + u.SecondMoment, &MaterialRecord::IxB, f[1]));
  c.push_back(ValueColumn(b, "ZyB" + u.SectionModulus, &MaterialRecord::ZyB, f[2]));
  c.push_back(ValueColumn(b, "ZzB" + u.SectionModulus, &MaterialRecord::ZzB, f[2]));
  c.push_back(ValueColumn(b, "ZxB'" + u.SectionModulus, &MaterialRecord::ZxB, f[2]));
  c.push_back(ValueColumn(b, "ｉｅ" + u.Ie, &MaterialRecord::Ie, f[3]));
  c.push_back({"トラス部材の設定", [&mats](int m) { return Text(TrussKindText(mats.Rec[m].TrussKind, "無し")); }});
  return tables::Table<int>(std::move(c));
}

tables::Table<int> OneLineMaterialTable(const MatTable& mats) {
  return tables::Table<int>({
      NumberColumn(),
      TextColumn(mats, "材料名称", &MaterialRecord::Name),
      {"材質記号", [&mats](int m) { return Text(GradeSymbol(mats.Rec[m].Grade)); }},
      TextColumn(mats, "断面名称", &MaterialRecord::SectionName),
      TextColumn(mats, "サイズ", &MaterialRecord::Size),
      {"トラス部材の設定", [&mats](int m) { return Text(TrussKindText(mats.Rec[m].TrussKind, "　 無し")); }},
  });
}

tables::Table<int> MaterialPropertyTable(const ReportBuild& b, bool materialWiseReport) {
  const MatTable& mats = b.model.Model.Materials;
  // Held apart from the list so that its report heading can be changed before it is copied in; the
  // other formats keep the plain heading.
  Column<int> density = FatColumn(mats, "密度(g/cm3)", &MaterialRecord::Density);
  if (materialWiseReport) density.In(Format::Report, "密度(g / cm3)");
  std::vector<Column<int>> c{NumberColumn(),
                             TextColumn(mats, "材料名称", &MaterialRecord::Name),
                             TextColumn(mats, "材質", &MaterialRecord::Grade),
                             ValueColumn(b, "縦弾性係数" + b.units.Modulus, &MaterialRecord::E, 1),
                             FatColumn(mats, "ポアソン比", &MaterialRecord::Poisson),
                             density,
                             FatColumn(mats, "付加質量(kg/m)", &MaterialRecord::AddedMass)};
  // Two columns share the added mass, each left out where the other is written, so a format gets
  // it once: the report as a number, CSV, tab text and HTML as text. The call to back() relies on
  // the added mass being the last column of the list above.
  if (!materialWiseReport) {
    // The full report data file writes the added mass as a number.
    c.back().LeftOutOf = {Format::Report};
    c.push_back({"付加質量(kg/m)", [&mats](int m) { return tables::Cell::Real(mats.Rec[m].AddedMass); },
                 {Format::Csv, Format::TabText, Format::Html}});
  }
  return tables::Table<int>(std::move(c));
}

tables::Table<int> MaterialStrengthTable(const ReportBuild& b) {
  std::vector<Column<int>> c{NumberColumn()};
  for (std::size_t k = 0; k < kStrengthKinds.size(); ++k) {
    // The kind and caption form the first heading line and the unit the second, whereas the
    // one-line list joins all three in a single heading.
    c.push_back(StrengthColumn(b, kStrengthKinds[k] + b.strengthCaption, k).Over(b.units.Modulus));
  }
  return tables::Table<int>(std::move(c));
}

tables::Table<int> MaterialSectionTable(const ReportBuild& b) {
  const MatTable& mats = b.model.Model.Materials;
  const std::string& a = b.units.Area;
  // Copied when the table is built, as are the unit labels in the headings, so numbers and units
  // stay in step if the setting changes later.
  const double f = b.session.Settings.SectionUnitScale[0];
  return tables::Table<int>({
      NumberColumn(),
      TextColumn(mats, "断面名称", &MaterialRecord::SectionName),
      TextColumn(mats, "サイズ", &MaterialRecord::Size),
      ValueColumn(b, "断面積A" + a, &MaterialRecord::A, f),
      ValueColumn(b, "せん断有効断面積Ay" + a, &MaterialRecord::Ay, f),
      ValueColumn(b, "せん断有効断面積Az" + a, &MaterialRecord::Az, f),
  });
}

tables::Table<int> MaterialMomentTable(const ReportBuild& b) {
  const MatTable& mats = b.model.Model.Materials;
  const UnitLabels& u = b.units;
  const std::array<double, 4>& f = b.session.Settings.SectionUnitScale;
  // Takes the first heading line, then the second, which carries the symbol and unit.
  const auto value = [&b](const char* heading, const std::string& under, double MaterialRecord::*field, double k) {
    return ValueColumn(b, heading, field, k).Over(under);
  };
  Column<int> polar = value("有効断面２次極", "ﾓｰﾒﾝﾄIxB'" + u.SecondMoment, &MaterialRecord::IxB, f[1]);
  // HTML breaks the heading before the symbol, "IxB'" and its unit alone below, while the other
  // formats break it before "ﾓｰﾒﾝﾄ". Both lines have to be replaced together, or a word would
  // appear twice or be lost.
  polar.In(Format::Html, "有効断面２次極ﾓｰﾒﾝﾄ").Over(Format::Html, "IxB'" + u.SecondMoment);
  Column<int> radius = value("最小断面２次", "半径ｉｅ" + u.Ie, &MaterialRecord::Ie, f[3]);
  radius.In(Format::Html, "最小断面２次半径").Over(Format::Html, "ｉｅ" + u.Ie);
  // The format list names where a column is left out, so this one is written everywhere listed
  // below except HTML, and the next one only there.
  Column<int> truss{"トラス部材", [&mats](int m) { return Text(TrussKindText(mats.Rec[m].TrussKind, "　 無し")); },
                    {Format::Html}};
  truss.Over("　の設定");
  Column<int> trussHtml{"トラス部材の設定", [&mats](int m) { return Text(TrussKindText(mats.Rec[m].TrussKind, "無し")); },
                        {Format::Report, Format::Csv, Format::TabText}};
  // The whole heading stands in the first line here, so the second is a blank.
  trussHtml.Over(" ");
  // Both truss columns are in the list, but a format writes just one of them, giving nine columns
  // in each.
  return tables::Table<int>({
      NumberColumn(),
      value("断面２次ﾓｰﾒﾝﾄ", "IyB" + u.SecondMoment, &MaterialRecord::IyB, f[1]),
      value("断面２次ﾓｰﾒﾝﾄ", "IzB" + u.SecondMoment, &MaterialRecord::IzB, f[1]),
      polar,
      value("断面係数", "ZyB" + u.SectionModulus, &MaterialRecord::ZyB, f[2]),
      value("断面係数", "ZzB" + u.SectionModulus, &MaterialRecord::ZzB, f[2]),
      value("有効極断面係数", "ZxB'" + u.SectionModulus, &MaterialRecord::ZxB, f[2]),
      radius,
      truss,
      trussHtml,
  });
}

}  // namespace frame
