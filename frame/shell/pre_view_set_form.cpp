#include "frame/shell/pre_view_set_form.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/basic/number_text.h"
#include "frame/document/report_sections.h"

namespace frame {
namespace {


// The controls in the order the editor fills them, page by page: a switch
// ticked on the way runs its rule at that moment, so a level switch filled
// after the page switch that disabled its boxes enables them again.
enum class FillKind { Switch, Heading, OutMat, LevelSwitch, Level, Mark, ColourRow, Widths };
struct FillStep {
  FillKind Kind;
  int Index;
};
using F = FillKind;
constexpr FillStep kFillOrder[] = {
    // 基本データ, 節点・支持, 構造要素
    {F::Switch, 0}, {F::Heading, 0}, {F::Widths, 1},
    {F::Switch, 1}, {F::Heading, 1}, {F::Widths, 2}, {F::Widths, 3}, {F::Widths, 4}, {F::Widths, 5},
    {F::Switch, 2}, {F::Heading, 2}, {F::Widths, 6},
    // 材料条件
    {F::Switch, 3}, {F::Heading, 3}, {F::OutMat, 0}, {F::Widths, 7}, {F::Switch, 4}, {F::Widths, 8},
    {F::Widths, 9}, {F::Switch, 5}, {F::Widths, 10}, {F::Widths, 11},
    // 荷重条件, 最大値
    {F::Switch, 6}, {F::Heading, 4}, {F::Widths, 12}, {F::Widths, 13}, {F::Widths, 14},
    {F::Switch, 7}, {F::Heading, 5}, {F::Widths, 15},
    // 変位・反力
    {F::Switch, 8}, {F::Switch, 9}, {F::Heading, 6}, {F::LevelSwitch, 0}, {F::Level, 0}, {F::LevelSwitch, 1},
    {F::Level, 1}, {F::Mark, 0}, {F::LevelSwitch, 2}, {F::Mark, 1}, {F::ColourRow, 0}, {F::ColourRow, 1},
    {F::Widths, 16}, {F::Switch, 10}, {F::Heading, 7}, {F::LevelSwitch, 3}, {F::Level, 2}, {F::LevelSwitch, 4},
    {F::Level, 3}, {F::Mark, 2}, {F::Widths, 17},
    // 最大値 (second table)
    {F::Switch, 11}, {F::Heading, 8}, {F::Widths, 18},
    // 応力関係
    {F::Switch, 12}, {F::Switch, 13}, {F::LevelSwitch, 5}, {F::Level, 4}, {F::LevelSwitch, 6}, {F::Level, 5},
    {F::Mark, 3}, {F::Switch, 14}, {F::Heading, 9}, {F::Widths, 19}, {F::Switch, 15}, {F::Heading, 10},
    {F::Widths, 20}, {F::Switch, 16}, {F::Heading, 11}, {F::Widths, 21}, {F::Switch, 17}, {F::Heading, 12},
    {F::Switch, 18}, {F::Widths, 22},
    // 合成応力
    {F::Switch, 19}, {F::Switch, 20}, {F::Switch, 21}, {F::Heading, 13}, {F::Widths, 23}, {F::Switch, 22},
    {F::Heading, 14}, {F::Widths, 24}, {F::Switch, 23}, {F::Heading, 15}, {F::Widths, 25},
    // 備考
    {F::Switch, 24}, {F::Heading, 16}, {F::Switch, 25}, {F::Widths, 26}, {F::Switch, 26},
    // 個別要素詳細
    {F::Switch, 27}, {F::Heading, 17}, {F::Widths, 28}, {F::Switch, 28}, {F::Heading, 18}, {F::Widths, 29},
    {F::Switch, 29}, {F::Heading, 19}, {F::Widths, 30},
    {F::Switch, 30}, {F::Heading, 20}, {F::Widths, 31}, {F::Switch, 31}, {F::Heading, 21}, {F::Widths, 32},
    {F::Switch, 32}, {F::Heading, 22}, {F::Widths, 33},
    {F::Switch, 33}, {F::Heading, 23}, {F::Widths, 34}, {F::Switch, 34}, {F::Heading, 24}, {F::Widths, 35},
    {F::Switch, 35}, {F::Heading, 25}, {F::Widths, 36},
    {F::Switch, 36}, {F::Heading, 26}, {F::Switch, 37}, {F::Widths, 37}, {F::Switch, 38},
    // 材料集計, 伝達力
    {F::Heading, 27}, {F::Widths, 39}, {F::Switch, 39},
    {F::Switch, 41}, {F::Heading, 41}, {F::Widths, 41},
};

// The switches the equivalent-stress option holds ticked.
constexpr int kCompStressSwitches[] = {21, 22, 33, 34};

// The safety-factor columns of the stress tables 19 to 25.
std::span<const int> SafetyColumnsOf(int table) {
  static const std::vector<int> kNone;
  static const std::array<std::vector<int>, 26> kSafety{{
      {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
      {5, 8}, {5}, {5, 8}, {5, 8}, {5, 8}, {5}, {4, 6, 8},
  }};
  if (table < 0 || table >= static_cast<int>(kSafety.size())) return kNone;
  return kSafety[static_cast<std::size_t>(table)];
}

// The level and mark boxes a level switch enables.
struct LevelBoxes {
  int Level = -1, Mark = -1;
};
constexpr std::array<LevelBoxes, kPreViewLevelSwitches> kLevelBoxes{{
    {0, -1}, {1, 0}, {-1, 1}, {2, -1}, {3, 2}, {4, -1}, {5, 3},
}};

}  // namespace

bool HasWidthBoxes(int table) {
  return table >= 1 && table <= kPreViewTables && table != 27 && table != 38 && table != 40;
}

int WidthBoxCount(int table) {
  return HasWidthBoxes(table) ? kReportSections[static_cast<std::size_t>(table)].Columns : 0;
}

bool HasSwitch(int k) { return k >= 0 && k <= 41 && k != 40; }
bool HasHeading(int k) { return (k >= 0 && k <= 27) || k == 41; }
std::size_t FlagField(int k) { return static_cast<std::size_t>(k == 41 ? 41 : k + 1); }
std::size_t HeadingField(int k) { return static_cast<std::size_t>(k == 41 ? 41 : k + 1); }

OutTemplateEditorValues DesignedControls() {
  OutTemplateEditorValues c;
  for (std::size_t i = 1; i <= kPreViewLevels; ++i) c.OutLevel[i] = "999";
  for (std::size_t i = 1; i <= kPreViewMarks; ++i) c.MaxMark[i] = "999";
  for (std::size_t i = 2; i <= 4; ++i) c.OutPutCol1[i] = c.OutPutCol2[i] = "255";
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 1; j <= WidthBoxCount(n); ++j) c.ColW[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = "000";
  }
  return c;
}

PreViewSetForm::PreViewSetForm(const OutTemplateEditorValues& shown, const PreViewSetOptions& options)
    : controls_(DesignedControls()), options_(options) {
  // As designed: every check box usable, the level and mark boxes not,
  // every column on.
  for (int k = 0; k < kPreViewSwitches; ++k) {
    look_.FlgEnabled[static_cast<std::size_t>(k)] = HasSwitch(k);
    look_.KomokuEnabled[static_cast<std::size_t>(k)] = HasHeading(k);
  }
  look_.Flg2Enabled.fill(true);
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 0; j < WidthBoxCount(n); ++j) look_.ColumnOn[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = true;
  }
  loading_ = true;
  Show(shown);
  look_.OkVisible = !options_.FromSettingsMenu;
  look_.SaveEnabled = !options_.SaveLock;
  loading_ = false;
  RefreshColumns();
}

bool PreViewSetForm::Forced(int k) const {
  return options_.CompStress && std::find(std::begin(kCompStressSwitches), std::end(kCompStressSwitches), k) !=
                                    std::end(kCompStressSwitches);
}

OutTemplateEditorValues PreViewSetForm::Stored() const {
  OutTemplateEditorValues stored = controls_;
  for (int k : kCompStressSwitches) {
    if (Forced(k)) stored.NotOutFlg[FlagField(k)] = heldValues_[static_cast<std::size_t>(k)];
  }
  return stored;
}

void PreViewSetForm::Show(const OutTemplateEditorValues& shown) {
  controls_.Title = shown.Title;
  controls_.Comment = shown.Comment;
  for (const FillStep& step : kFillOrder) {
    const int k = step.Index;
    const auto i = static_cast<std::size_t>(k);
    switch (step.Kind) {
      case FillKind::Switch: {
        // A switch the option holds stays ticked whatever is read; the
        // template's value stays behind it.
        const bool ticked = shown.NotOutFlg[FlagField(k)] == 1;
        if (Forced(k)) {
          heldValues_[i] = shown.NotOutFlg[FlagField(k)];
        } else if (Switch(k) != ticked) {
          SetSwitch(k, ticked);
        }
        break;
      }
      case FillKind::Heading: {
        const bool ticked = shown.NotOutKomoku[HeadingField(k)] == 1;
        if (Heading(k) != ticked) SetHeading(k, ticked);
        controls_.Komoku[HeadingField(k)] = shown.Komoku[HeadingField(k)];
        break;
      }
      case FillKind::OutMat: controls_.OutMat = shown.OutMat != 0 ? 1 : 0; break;
      case FillKind::LevelSwitch: {
        const bool ticked = shown.NotOutFlg2[i + 1] == 1;
        if (LevelSwitch(k) != ticked) SetLevelSwitch(k, ticked);
        break;
      }
      case FillKind::Level: EditLevel(k, shown.OutLevel[i + 1]); break;
      case FillKind::Mark: controls_.MaxMark[i + 1] = shown.MaxMark[i + 1]; break;
      case FillKind::ColourRow: {
        const bool first = k == 0;
        (first ? controls_.OutPutCol1On : controls_.OutPutCol2On) =
            (first ? shown.OutPutCol1On : shown.OutPutCol2On) == 1 ? 1 : 0;
        for (int c = 0; c < 3; ++c) {
          EditColour(k, c, (first ? shown.OutPutCol1 : shown.OutPutCol2)[static_cast<std::size_t>(c + 2)]);
        }
        break;
      }
      case FillKind::Widths:
        for (int j = 0; j < WidthBoxCount(k); ++j) EditWidth(k, j, shown.ColW[i][static_cast<std::size_t>(j + 1)]);
        break;
    }
  }
  ForceCompStress();
}

// With the equivalent stresses out of use, their switches on both
// combined-stress pages are ticked and cannot be cleared.
void PreViewSetForm::ForceCompStress() {
  if (!options_.CompStress) return;
  for (int k : kCompStressSwitches) {
    if (!Switch(k)) SetSwitch(k, true);
    look_.FlgEnabled[static_cast<std::size_t>(k)] = false;
  }
}

bool PreViewSetForm::ClickNotOutFlg(int k, bool ticked) {
  if (!HasSwitch(k) || !look_.FlgEnabled[static_cast<std::size_t>(k)]) return false;
  if (Switch(k) != ticked) SetSwitch(k, ticked);
  return true;
}

bool PreViewSetForm::ClickNotOutFlg2(int k, bool ticked) {
  if (k < 0 || k >= kPreViewLevelSwitches || !look_.Flg2Enabled[static_cast<std::size_t>(k)]) return false;
  if (LevelSwitch(k) != ticked) SetLevelSwitch(k, ticked);
  return true;
}

bool PreViewSetForm::ClickNotOutKomoku(int k, bool ticked) {
  if (!HasHeading(k)) return false;
  if (Heading(k) != ticked) SetHeading(k, ticked);
  return true;
}

void PreViewSetForm::ClickOutPutCol(int row, bool ticked) {
  (row == 0 ? controls_.OutPutCol1On : controls_.OutPutCol2On) = ticked ? 1 : 0;
}

void PreViewSetForm::SetSwitch(int k, bool ticked) {
  controls_.NotOutFlg[FlagField(k)] = ticked ? 1 : 0;
  SwitchRule(k, ticked);
  RefreshColumns();
}

void PreViewSetForm::SetLevelSwitch(int k, bool ticked) {
  controls_.NotOutFlg2[static_cast<std::size_t>(k + 1)] = ticked ? 1 : 0;
  const LevelBoxes& boxes = kLevelBoxes[static_cast<std::size_t>(k)];
  if (boxes.Level >= 0) look_.LevelEnabled[static_cast<std::size_t>(boxes.Level)] = ticked;
  if (boxes.Mark >= 0) look_.MarkEnabled[static_cast<std::size_t>(boxes.Mark)] = ticked;
}

void PreViewSetForm::SetHeading(int k, bool ticked) {
  controls_.NotOutKomoku[HeadingField(k)] = ticked ? 1 : 0;
  look_.KomokuEnabled[static_cast<std::size_t>(k)] = !ticked;
}

void PreViewSetForm::EditWidth(int table, int column, std::string_view text) {
  if (column < 0 || column >= WidthBoxCount(table)) return;
  controls_.ColW[static_cast<std::size_t>(table)][static_cast<std::size_t>(column + 1)] =
      report::WidthBoxText(text);
  RefreshColumns();
}

void PreViewSetForm::EditLevel(int k, std::string_view text) {
  controls_.OutLevel.at(static_cast<std::size_t>(k + 1)) = report::LevelBoxText(text);
}

void PreViewSetForm::EditColour(int row, int component, std::string_view text) {
  (row == 0 ? controls_.OutPutCol1 : controls_.OutPutCol2).at(static_cast<std::size_t>(component + 2)) =
      report::BackgroundBoxText(text);
}

void PreViewSetForm::EditKomoku(int k, std::string_view text) {
  if (HasHeading(k)) controls_.Komoku[HeadingField(k)] = std::string(text);
}
void PreViewSetForm::EditMark(int k, std::string_view text) {
  controls_.MaxMark.at(static_cast<std::size_t>(k + 1)) = std::string(text);
}
void PreViewSetForm::EditComment(int k, std::string_view text) {
  controls_.Comment.at(static_cast<std::size_t>(k)) = std::string(text);
}

platform::VbColor PreViewSetForm::Swatch(int row) const {
  return report::SwatchColour(Colour(row, 0), Colour(row, 1), Colour(row, 2));
}

std::string PreViewSetForm::UnfitText() const {
  for (int k = 0; k < kPreViewSwitches; ++k) {
    if (HasHeading(k) && !report::FitsTemplateCell(HeadingText(k))) return "項目名";
  }
  for (int k = 0; k < kPreViewMarks; ++k) {
    if (!report::FitsTemplateCell(Mark(k))) return "マーク";
  }
  return {};
}

bool CommitPreViewSet(const OutTemplateEditorValues& shown, OutTemplate& record) {
  const OutTemplate before = record;
  // A switch keeps its field while the box shows what the field gave it.
  const auto tick = [](std::int16_t& field, std::int16_t box, bool anyNonZero = false) {
    const bool was = anyNonZero ? field != 0 : field == 1;
    if ((box == 1) != was) field = box == 1 ? 1 : 0;
  };
  const auto number = [](std::int16_t& field, const std::string& box, int hi) {
    if (box == std::to_string(field)) return;
    field = static_cast<std::int16_t>(std::clamp<int>(OutTemplateCellNumber(box), 0, hi));
  };

  record.Title = shown.Title;
  for (int k = 0; k < kPreViewSwitches; ++k) {
    if (HasSwitch(k)) tick(record.NotOutFlg[FlagField(k)], shown.NotOutFlg[FlagField(k)]);
    if (HasHeading(k)) {
      tick(record.NotOutKomoku[HeadingField(k)], shown.NotOutKomoku[HeadingField(k)]);
      record.Komoku[HeadingField(k)] = shown.Komoku[HeadingField(k)];
    }
  }
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 1; j <= WidthBoxCount(n); ++j) {
      const auto s = static_cast<std::size_t>(n), d = static_cast<std::size_t>(j);
      number(record.ColW[s][d], shown.ColW[s][d], kMaxColumnWidth);
    }
  }
  for (std::size_t i = 1; i <= kPreViewLevelSwitches; ++i) tick(record.NotOutFlg2[i], shown.NotOutFlg2[i]);
  for (std::size_t i = 1; i <= kPreViewLevels; ++i) number(record.OutLevel[i], shown.OutLevel[i], kMaxOutLevel);
  for (std::size_t i = 1; i <= kPreViewMarks; ++i) record.MaxMark[i] = shown.MaxMark[i];
  tick(record.OutMat, shown.OutMat, true);
  tick(record.OutPutCol1[1], shown.OutPutCol1On);
  tick(record.OutPutCol2[1], shown.OutPutCol2On);
  for (std::size_t i = 2; i <= 4; ++i) {
    number(record.OutPutCol1[i], shown.OutPutCol1[i], kMaxColourComponent);
    number(record.OutPutCol2[i], shown.OutPutCol2[i], kMaxColourComponent);
  }
  return !(record == before);
}

void PreViewSetForm::Table(int n, bool on) {
  for (int j = 0; j < WidthBoxCount(n); ++j) look_.ColumnOn[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = on;
}

void PreViewSetForm::Columns(int n, std::initializer_list<int> columns, bool on) {
  for (int j : columns) look_.ColumnOn[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = on;
}

void PreViewSetForm::SafetyColumns(int first, int last, bool on) {
  for (int n = first; n <= last; ++n) {
    for (int j : SafetyColumnsOf(n)) look_.ColumnOn[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = on;
  }
}

// The enabling rule of switch k: a set rule switches its tables or columns
// off and disables the switches and boxes that depend on it; a clear rule
// switches on again what no other set switch still holds off.
void PreViewSetForm::SwitchRule(int k, bool set) {
  const auto v = [&](int i) { return Switch(i); };
  const auto enable = [&](std::initializer_list<int> switches, bool on) {
    for (int i : switches) look_.FlgEnabled[static_cast<std::size_t>(i)] = on;
  };
  const auto enable2 = [&](std::initializer_list<int> switches, bool on) {
    for (int i : switches) look_.Flg2Enabled[static_cast<std::size_t>(i)] = on;
  };
  const auto levels = [&](std::initializer_list<int> boxes, bool on) {
    for (int i : boxes) look_.LevelEnabled[static_cast<std::size_t>(i)] = on;
  };
  const auto marks = [&](std::initializer_list<int> boxes, bool on) {
    for (int i : boxes) look_.MarkEnabled[static_cast<std::size_t>(i)] = on;
  };
  // Switches that stand for whole tables and nothing else.
  const auto tables = [&](std::initializer_list<int> ns) {
    for (int n : ns) Table(n, !set);
  };

  switch (k) {
    case 0: tables({1}); return;
    case 1: tables({2, 3, 4, 5}); return;
    case 2: tables({6}); return;
    case 3:
      if (set) {
        for (int n = 7; n <= 11; ++n) Table(n, false);
      } else {
        Table(7, true);
        if (!v(4)) Table(8, true);
        Table(9, true);
        if (!v(5)) Table(10, true);
        Table(11, true);
      }
      enable({4, 5}, !set);
      return;
    case 4: tables({8}); return;
    case 5: tables({10}); return;
    case 6: tables({12, 13, 14}); return;
    case 7: tables({15}); return;
    case 11: tables({18}); return;
    case 8:
      if (set) {
        Table(16, false);
        Table(17, false);
      } else {
        if (!v(9)) Table(16, true);
        if (!v(10)) Table(17, true);
      }
      enable({9, 10}, !set);
      enable2({0, 1, 3, 4}, !set);
      levels({0, 1, 2, 3}, !set);
      marks({0, 2}, !set);
      return;
    case 9:
      Table(16, !set);
      enable2({0, 1}, !set);
      levels({0, 1}, !set);
      marks({0}, !set);
      return;
    case 10:
      Table(17, !set);
      enable2({3, 4}, !set);
      levels({2, 3}, !set);
      marks({2}, !set);
      return;
    case 41: tables({41}); return;
    case 12:
      if (set) {
        for (int n = 19; n <= 22; ++n) Table(n, false);
        enable({13, 14, 15, 16, 17, 18}, false);
      } else {
        if (!v(14)) Table(19, true);
        if (!v(15)) Table(20, true);
        if (!v(16)) Table(21, true);
        if (!v(17)) {
          Table(22, true);
          enable({18}, true);
        }
        enable({13, 14, 15, 16, 17}, true);
        if (v(13)) SafetyColumns(19, 22, false);
        if (v(18)) Columns(22, {6, 7, 8}, false);
      }
      enable2({5, 6}, !set);
      levels({4, 5}, !set);
      marks({3}, !set);
      return;
    case 13:
      if (set) {
        SafetyColumns(19, 22, false);
      } else {
        for (int n = 19; n <= 22; ++n) {
          if (!v(n - 5)) SafetyColumns(n, n, true);
        }
        if (v(18)) Columns(22, {6, 7, 8}, false);
      }
      return;
    case 14:
    case 15:
    case 16: {
      const int n = k + 5;
      Table(n, !set);
      if (!set && v(13)) SafetyColumns(n, n, false);
      return;
    }
    case 17:
      Table(22, !set);
      enable({18}, !set);
      if (!set && v(13)) SafetyColumns(22, 22, false);
      if (!set && v(18)) Columns(22, {6, 7, 8}, false);
      return;
    case 18:
      Columns(22, {6, 7, 8}, !set);
      if (!set && v(13)) SafetyColumns(22, 22, false);
      return;
    case 19:
      if (set) {
        for (int n = 23; n <= 25; ++n) Table(n, false);
      } else {
        for (int n = 23; n <= 25; ++n) {
          if (!v(n - 2)) Table(n, true);
        }
        if (v(20)) SafetyColumns(23, 25, false);
      }
      return;
    case 20:
      if (set) {
        SafetyColumns(23, 25, false);
      } else {
        for (int n = 23; n <= 25; ++n) {
          if (!v(n - 2)) SafetyColumns(n, n, true);
        }
      }
      return;
    case 21:
    case 22:
    case 23: {
      const int n = k + 2;
      Table(n, !set);
      if (!set && v(20)) SafetyColumns(n, n, false);
      return;
    }
    case 24:
      if (set) {
        Table(26, false);
      } else if (!v(25)) {
        Table(26, true);
      }
      enable({25, 26}, !set);
      return;
    case 25: tables({26}); return;
    case 27:
      if (set) {
        Table(28, false);
        Table(29, false);
      } else {
        Table(28, true);
        if (!v(28)) Table(29, true);
      }
      enable({28}, !set);
      return;
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: tables({k + 1}); return;
    case 36:
      if (set) {
        Table(37, false);
      } else if (!v(37)) {
        Table(37, true);
      }
      enable({37, 38}, !set);
      return;
    case 37: tables({37}); return;
    default: return;  // 26, 38, 39: comment switches without columns
  }
}

// The sample layout: each shown column's position is the sum of the widths
// to its left. In the stress tables a hidden column's width is not added;
// elsewhere every column counts. A table whose first label is hidden keeps
// its captions.
void PreViewSetForm::RefreshColumns() {
  if (loading_) return;
  for (int n = 1; n <= kPreViewTables; ++n) {
    if (!HasWidthBoxes(n)) continue;
    const auto t = static_cast<std::size_t>(n);
    const auto count = static_cast<std::size_t>(WidthBoxCount(n));
    const bool hiddenSkipped = n >= 19 && n <= 25;
    report::ColumnPositions(std::span<const std::string>(controls_.ColW[t]).subspan(1, count),
                            std::span<const bool>(look_.ColumnOn[t]).first(count), hiddenSkipped,
                            std::span<std::string>(look_.Position[t]).first(count));
  }
}

}  // namespace frame
