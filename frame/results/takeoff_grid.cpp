// The take-off grid: one line per material, per row of material and length,
// or per row with a subtotal after each material, in the page's units.

#include <array>
#include <exception>
#include <string>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/calc_settings_form.h"
#include "common/format/number_format.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/shown_view.h"
#include "frame/results/quantity_takeoff.h"

namespace frame {
namespace {

constexpr const char* kDitto = "〃";

struct Unit {
  const char* Heading;
  double Divisor;
};
constexpr std::array<Unit, 3> kLengthUnits{{{"長さ(m)", 1000}, {"長さ(cm)", 10}, {"長さ(mm)", 1}}};
constexpr std::array<Unit, 2> kMassUnits{{{"質量(kg)", 1000}, {"質量(t)", 1000000}}};

// A unit by its list index; an index outside the list writes an empty
// heading (never a stale unit over the numbers) and the fallback divisor.
template <std::size_t N>
Unit UnitOf(const std::array<Unit, N>& units, int index, double fallback) {
  if (index < 0 || index >= static_cast<int>(N)) return Unit{"", fallback};
  return units[static_cast<std::size_t>(index)];
}

// The digit count typed in the box: its value as a whole number, 0 (the
// formatter's own form) when it is empty, not a number or negative, and 15
// when it is more: a double holds no more digits, and the rounding step of
// a larger count leaves the double's range, which would leave the grid
// without its rows.
std::int16_t DigitsOf(const std::string& text) {
  if (!basic::IsNumeric(text)) return 0;
  const double v = format::ValOrLargest(text);
  if (!(v >= 0)) return 0;
  if (v > engineering::kMaxSigDigits) return engineering::kMaxSigDigits;
  return basic::CInt(v);
}

class TakeOffWriter {
 public:
  TakeOffWriter(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffChoices& choices)
      : model_(model),
        data_(shown.ResultPages.Shuukei),
        grid_(shown.Grids.GridShuukei),
        digits_(page.TxtSumYuko),
        length_(UnitOf(kLengthUnits, choices.LengthUnit, 1)),
        mass_(UnitOf(kMassUnits, choices.MassUnit, 1000)) {}

  void Headings() {
    grid_.SetRows(1);
    const std::array<const char*, 9> head{"材料番号", "材料名称", "記号",          "材質",         "断面名称",
                                          "サイズ",   length_.Heading, "数量", mass_.Heading};
    for (int c = 0; c < 9; ++c) grid_.SetTextMatrix(0, c, head[static_cast<std::size_t>(c)]);
  }

  void ByMaterial() {
    grid_.SetRows(data_.EntryCount() + 1);
    for (int i = 1; i <= data_.EntryCount(); ++i) {
      MaterialColumns(i, data_.Entries.at(static_cast<std::size_t>(i)).Material);
      EntryValues(i, data_.Entries.at(static_cast<std::size_t>(i)));
    }
  }

  void ByLength() {
    grid_.SetRows(data_.RowCount() + 1);
    for (int i = 1; i <= data_.RowCount(); ++i) RowLine(i, i);
  }

  void ByLengthWithSubtotals() {
    grid_.SetRows(data_.EntryCount() + data_.RowCount() + 1);
    int j = 0, b = 0;
    for (int k = 1; k <= data_.RowCount(); ++k) {
      if (k >= 2 && Row(k).Material != Row(k - 1).Material) SubtotalLine(++j, ++b);
      RowLine(++j, k);
    }
    SubtotalLine(++j, ++b);
  }

  // Adds the grand-total line below the lines written.
  void GrandTotal() {
    const int r = grid_.Rows();
    grid_.SetRows(r + 1);
    grid_.SetTextMatrix(r, 0, "総計");
    for (int c = 1; c <= 5; ++c) grid_.SetTextMatrix(r, c, "");
    EntryValues(r, data_.Entries.at(0));
  }

 private:
  const ShuukeiRow& Row(int k) const { return data_.Rows.at(static_cast<std::size_t>(k)); }

  std::string LengthText(double mm) { return format::FormatSigN(mm / length_.Divisor, digits_); }
  std::string MassText(double g) { return format::FormatSigN(g / mass_.Divisor, digits_); }

  // Material number, name, symbol and grade part (the grade split at its
  // first blank), section name and size.
  void MaterialColumns(int r, int material) {
    const MaterialRecord& mat = model_.Model.Materials.Rec[material];
    const std::size_t blank = mat.Grade.find(' ');
    const std::string symbol = blank == std::string::npos ? std::string() : mat.Grade.substr(0, blank);
    const std::string grade = blank == std::string::npos ? mat.Grade : basic::Trim(mat.Grade.substr(blank + 1));
    const std::array<std::string, 6> texts{std::to_string(material), mat.Name, symbol, grade, mat.SectionName,
                                           mat.Size};
    for (int c = 0; c < 6; ++c) grid_.SetTextMatrix(r, c, texts[static_cast<std::size_t>(c)]);
  }

  // Column 1 of a line that repeats the material of the line above.
  std::string NameDitto(int r) const { return grid_.TextMatrix(r - 1, 1).empty() ? "" : kDitto; }

  void EntryValues(int r, const ShuukeiEntry& x) {
    grid_.SetTextMatrix(r, 6, LengthText(x.TotalLength));
    grid_.SetTextMatrix(r, 7, "[" + std::to_string(x.Count) + "]");
    grid_.SetTextMatrix(r, 8, MassText(x.Mass));
  }

  // Take-off row k at grid row r, in dittos when the row above it in the
  // take-off has the same material.
  void RowLine(int r, int k) {
    const ShuukeiRow& row = Row(k);
    if (k == 1 || row.Material != Row(k - 1).Material) {
      MaterialColumns(r, row.Material);
    } else {
      grid_.SetTextMatrix(r, 1, NameDitto(r));
      for (const int c : {0, 2, 3, 4, 5}) grid_.SetTextMatrix(r, c, kDitto);
    }
    grid_.SetTextMatrix(r, 6, LengthText(row.Length));
    grid_.SetTextMatrix(r, 7, std::to_string(row.Count));
    grid_.SetTextMatrix(r, 8, MassText(row.Mass));
  }

  void SubtotalLine(int r, int b) {
    grid_.SetTextMatrix(r, 0, "小計");
    grid_.SetTextMatrix(r, 1, NameDitto(r));
    for (int c = 2; c <= 5; ++c) grid_.SetTextMatrix(r, c, "");
    EntryValues(r, data_.Entries.at(static_cast<std::size_t>(b)));
  }

  const FrameModel& model_;
  const ShuukeiData& data_;
  platform::FlexGridModel& grid_;
  std::int16_t& digits_;  // the formatter raises 1 and 2 to 3 here
  Unit length_, mass_;
};

void WriteTakeOff(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffChoices& choices) {
  page.ComboSumLen = static_cast<std::int16_t>(choices.LengthUnit);
  page.ComboSumJuryo = static_cast<std::int16_t>(choices.MassUnit);
  page.TxtSumYuko = DigitsOf(choices.Digits);

  TakeOffWriter w(model, page, shown, choices);
  w.Headings();
  switch (choices.Grouping) {
    case 0: w.ByMaterial(); break;
    case 1: w.ByLength(); break;
    case 2: w.ByLengthWithSubtotals(); break;
    default: return;  // no grouping chosen: the headings alone, no total under them
  }
  if (choices.GrandTotal) w.GrandTotal();
}

}  // namespace

void FillTakeOffGrid(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffChoices& choices) {
  if (shown.ResultPages.Shuukei.RowCount() == 0) return;
  try {
    WriteTakeOff(model, page, shown, choices);
  } catch (const std::exception&) {
    // The check keeps every total within what a text shows; should a text
    // fail all the same, the page keeps its headings and nothing of the
    // take-off, rather than half of it.
    shown.ResultPages.Shuukei = ShuukeiData{};
    shown.Grids.GridShuukei.SetRows(1);
  }
}

}  // namespace frame
