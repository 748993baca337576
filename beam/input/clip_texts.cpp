/*
 * Turns a clipboard table into changes of the beam model in two steps. PlanBeamPaste fills a copy
 * of the model and returns either that copy or a refusal; ApplyBeamPaste then moves only the parts
 * the layout covers into the live model. A paste function returns a text when the table is of the
 * wrong kind, while faults in single cells collect in the PasteSheet, so a nullopt alone does not
 * mean success. Sheet rows count from 1, and row 1 holds the headings.
 */
#include "beam/input/clip_texts.h"

#include <algorithm>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/input/grid_rows.h"
#include "beam/input/trap_loads.h"
#include "common/clip_paste/clip_rows.h"
#include "common/clip_paste/paste_sheet.h"
#include "common/text/field_text.h"

namespace beam {

namespace {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kLongTerm[] = "長期";

std::string I(int value) { return std::to_string(value); }

platform::MsgShown Warning(const std::string& text) {
  return MakeMsg(MsgIcon::Warning, MsgButtons::Ok, clip::kPasteTitle, text);
}

// The plan's model stays at its default, and ApplyBeamPaste ignores a plan with a refusal.
BeamPastePlan Refused(const std::string& text) {
  BeamPastePlan plan;
  plan.Refusal = Warning(text);
  return plan;
}

bool Contains(const std::string& cell, std::string_view word) { return cell.find(word) != std::string::npos; }

// The data rows of a table: rows 2 onward up to the first that the layout's
// row test ends the table at.
int TableRows(const clip::PasteSheet& s, ClipLayout layout) {
  // Holds the last row accepted, starting at the heading. If rows 2 to 5 are filled and row 6 ends
  // the table, the result is 4; anything below row 6 is ignored. A table that ends at row 2 gives
  // 0.
  int rows = 1;
  for (int r = 2; r <= s.Rows(); ++r) {
    const auto empty = [&](int col) { return clip::IsBlankCell(s.Cell(r, col)); };
    bool ends = false;
    switch (layout) {
      case ClipLayout::Nodes:
      case ClipLayout::MoveNodes: ends = empty(1) || empty(2) || empty(3); break;
      case ClipLayout::MaterialNames:
      // Pattern blocks mix rows of different shapes, so only the first column is tested.
      case ClipLayout::Patterns: ends = empty(1); break;
    }
    if (ends) break;
    rows = r;
  }
  return rows - 1;
}

// A support kind the lists offer (the older spelling of the spring too).
std::string SupportKind(clip::PasteSheet& s, int row, int col) {
  const std::string& cell = s.Cell(row, col);
  const auto& kinds = SupportKindItems();
  if (std::find(kinds.begin(), kinds.end(), cell) != kinds.end() || cell == kSupportSpringOld) return cell;
  s.Fail(row, col, "の支持の種類" + clip::QuotedCell(cell) + "は支持の種類の一覧にありません.");
  // The fault is noted and reading can go on; this value is only a filler, since a failed sheet is
  // refused as a whole.
  return kSupportFree;
}

void RequireCount(clip::PasteSheet& s, int count, int bound, const std::string& what) {
  if (count > bound) {
    // Data row 1 is sheet row 2, so the first row too many is bound + 2: with a bound of 90, row
    // 92.
    s.Fail(bound + 2, 0, "の" + what + "は上限の" + I(bound) + "件を超えています(" + what + "は" + I(bound) +
                            "件までです).");
  }
}

// The loads of the nodes of every pattern above count go; the trapezoidal
// loads keep their node numbers and take the nodes' X, and those that name
// a node beyond count go.
void KeepLoadsOnNodeNumbers(BeamModel& m) {
  // The work loads are stored before the patterns are edited and loaded again at the end, so that
  // both agree afterwards.
  StoreLoadWork(m);
  const int n = m.Nodes.Count;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadSet& loads = m.Patterns.Rec[p].Loads;
    for (int i = n + 1; i <= kMaxNodes; ++i) loads.P[i] = loads.M[i] = 0;
    for (int k = 1; k <= loads.TrapCount; ++k) {
      BeamTrapLoad& t = loads.Trap[k];
      // A node number outside 1..n gets an X far from any node, so that RebuildTrapLoads drops the
      // load.
      const auto at = [&](std::int16_t node) { return node >= 1 && node <= n ? m.Nodes.Rec[node].X : -1e300; };
      t.StartX = at(t.StartNode);
      t.EndX = at(t.EndNode);
    }
    RebuildTrapLoads(loads, m.Nodes);
  }
  LoadLoadWork(m);
}

std::optional<std::string> PasteNodes(clip::PasteSheet& s, int rows, BeamModel& m) {
  if (!Contains(s.Cell(1, 3), "支持の種類")) return "クリップボードのデータは節点・支持条件データではありません.";
  // Nodes and moving nodes share the limit: with 10 moving nodes, 10 fewer rows fit.
  RequireCount(s, rows, kMaxNodes - m.MoveNodes.Count, "節点");
  // Leaves before the loop, which would otherwise index records beyond the limit; the caller finds
  // the fault in the sheet.
  if (s.Failed()) return std::nullopt;
  for (int l = 1; l <= rows; ++l) {
    const int r = l + 1;
    s.Position(r, l, "節点");
    BeamNode& node = m.Nodes.Rec[l];
    node.X = s.Number(r, 2);
    node.SupportKind = SupportKind(s, r, 3);
    node.SpringK = s.NonNegative(r, 4);
    node.Mass = s.NonNegative(r, 5);
    node.Flag = s.Text(r, 6, true);
    const int material = s.Whole(r, 7, 0, kMaxMaterials, "材料番号");
    // Material number 0 is accepted and stored as 1.
    node.MaterialNo = static_cast<std::int16_t>(material == 0 ? 1 : material);
  }
  // The new count must be set first, because KeepLoadsOnNodeNumbers takes it as the number of
  // nodes whose loads stay.
  m.Nodes.Count = static_cast<std::int16_t>(rows);
  KeepLoadsOnNodeNumbers(m);
  return std::nullopt;
}

std::optional<std::string> PasteMoveNodes(clip::PasteSheet& s, int rows, BeamModel& m) {
  if (!Contains(s.Cell(1, 2), "基準点")) return "クリップボードのデータは可動節点条件データではありません.";
  RequireCount(s, rows, kMaxMoveNodes - m.Nodes.Count, "可動節点条件");
  if (s.Failed()) return std::nullopt;
  for (int j = 1; j <= rows; ++j) {
    const int r = j + 1;
    s.Position(r, j, "可動節点条件");
    MoveNode& c = m.MoveNodes.Rec[j];
    c.BaseNo = static_cast<std::int16_t>(s.Whole(r, 2, 1, kBasePoints, "基準点"));
    c.Distance = s.Number(r, 3);
    // Column 4 of the table is not read.
    c.SupportKind = SupportKind(s, r, 5);
    c.SpringK = s.NonNegative(r, 6);
    c.P = s.Number(r, 7);
    c.M = s.Number(r, 8);
    c.Mass = s.NonNegative(r, 9);
  }
  // Records behind the new count are reset, so no earlier condition stays there.
  for (int j = rows + 1; j <= kMaxMoveNodes; ++j) m.MoveNodes.Rec[j] = MoveNode{};
  m.MoveNodes.Count = static_cast<std::int16_t>(rows);
  return std::nullopt;
}

std::optional<std::string> PasteMaterialNames(clip::PasteSheet& s, int rows, BeamModel& m) {
  if (!Contains(s.Cell(1, 2), "材料名称")) return "クリップボードのデータは材料名称データではありません.";
  RequireCount(s, rows, kMaxMaterials, "材料");
  if (s.Failed()) return std::nullopt;
  // Runs over all materials, not just the pasted ones: with 3 rows, the names from material 4 on
  // are cleared. The other properties are not touched.
  for (int l = 1; l <= kMaxMaterials; ++l) {
    const int r = l + 1;
    if (l > rows) {
      m.Materials.Rec[l].Name.clear();
      continue;
    }
    s.Position(r, l, "材料");
    std::string name = s.Text(r, 2, false);
    if (text::HasFieldSeparator(name)) {
      s.Fail(r, 2, "の材料名称" + clip::QuotedCell(name) + "に使えない文字(カンマまたはタブ)があります.");
    }
    m.Materials.Rec[l].Name = std::move(name);
  }
  return std::nullopt;
}

constexpr char kPatternMismatch[] =
    "クリップボードのデータは荷重パターンデータではないか\r\n節点数が異なっている可能性があり読み込みできません.";

// Reads one block per pattern, and every pattern must be present. With n = 3 and r = 2: heading in
// row 1, pattern data in 2, load heading in 3, node loads in 4 to 6, distributed load heading in 7
// and its loads from 8 until the next pattern heading.
std::optional<std::string> PastePatterns(clip::PasteSheet& s, int rows, BeamModel& m) {
  if (!Contains(s.Cell(1, 2), "荷重パターン名称")) return "クリップボードのデータは荷重パターンデータではありません.";
  const int last = rows + 1;  // the last row of the table
  const int n = m.Nodes.Count;
  int r = 2;  // the data row of the block
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (r > last || !Contains(s.Cell(r - 1, 1), "荷重パターンNo")) return kPatternMismatch;
    BeamLoadPattern& pattern = m.Patterns.Rec[p];
    s.Agrees(r, 1, p, "荷重パターン番号");
    pattern.Name = s.Text(r, 2, false);
    if (text::HasFieldSeparator(pattern.Name)) {
      s.Fail(r, 2, "の荷重パターン名称" + clip::QuotedCell(pattern.Name) + "に使えない文字(カンマまたはタブ)があります.");
    }
    for (int k = 0; k < 3; ++k) pattern.Comments[static_cast<std::size_t>(k)] = s.Text(r, 3 + k, false);
    pattern.GV = s.Number(r, 6);
    // Text without the long-term word, a blank cell included, gives class 1.
    pattern.SafetyClass = Contains(s.Cell(r, 7), kLongTerm) ? 0 : 1;
    if (!Contains(s.Cell(r + 1, 2), "集中荷重")) return kPatternMismatch;
    BeamLoadSet& loads = pattern.Loads;
    // Cleared over the full array, so loads of node numbers above n do not survive.
    for (int i = 1; i <= kMaxNodes; ++i) loads.P[i] = loads.M[i] = 0;
    for (int i = 1; i <= n; ++i) {
      const int row = r + 1 + i;
      // Meeting the distributed load heading this early means the table has fewer nodes than the
      // model.
      if (row > last || Contains(s.Cell(row, 1), "分布荷重")) return kPatternMismatch;
      s.Position(row, i, "節点");
      loads.P[i] = s.Number(row, 2);
      loads.M[i] = s.Number(row, 3);
    }
    int row = r + 2 + n;
    if (row > last || !Contains(s.Cell(row, 1), "分布荷重")) return kPatternMismatch;
    int count = 0;
    for (++row; row <= last && !Contains(s.Cell(row, 1), "荷重パターンNo"); ++row) {
      // Tested before count is raised, so the index never passes kMaxTrapezoids.
      if (count == kMaxTrapezoids) {
        s.Fail(row, 0, "の分布荷重は荷重パターン" + I(p) + "の分布荷重数の上限" + I(kMaxTrapezoids) + "を超えています.");
        return std::nullopt;
      }
      BeamTrapLoad& t = loads.Trap[++count];
      s.Position(row, count, "分布荷重");
      t.StartNode = static_cast<std::int16_t>(s.Whole(row, 2, 1, n, "始点節点No"));
      t.EndNode = static_cast<std::int16_t>(s.Whole(row, 3, 1, n, "終点節点No"));
      // Compared only while nothing has failed, so that a node number already refused does not
      // lead to this message.
      if (t.StartNode == t.EndNode && !s.Failed()) s.Fail(row, 3, "の分布荷重の始点と終点が同じ節点です.");
      t.StartValue = s.Number(row, 4);
      t.EndValue = s.Number(row, 5);
      t.StartX = m.Nodes.Rec[t.StartNode].X;
      t.EndX = m.Nodes.Rec[t.EndNode].X;
    }
    for (int k = count + 1; k <= kMaxTrapezoids; ++k) loads.Trap[k] = BeamTrapLoad{};
    loads.TrapCount = static_cast<std::int16_t>(count);
    // Leaves before the rebuild, which would work on values that were refused.
    if (s.Failed()) return std::nullopt;
    RebuildTrapLoads(loads, m.Nodes);
    // row stands on the next pattern heading or just past the table. With two distributed loads in
    // rows 8 and 9, row is 10 and the next data row 11.
    r = row + 1;
  }
  // After the last pattern, r - 1 is the first row not read; if it still lies in the table, there
  // is a block too many.
  if (r - 1 <= last) {
    s.Fail(r - 1, 0, "からのデータは荷重パターン数の上限" + I(kMaxLoadPatterns) + "を超えています.");
    return std::nullopt;
  }
  LoadLoadWork(m);
  return std::nullopt;
}

}  // namespace

BeamPastePlan PlanBeamPaste(const BeamModel& model, ClipLayout layout, const std::optional<std::string>& text) {
  if (!text) return Refused(clip::kNoClipText);
  if (layout == ClipLayout::MoveNodes && model.Nodes.Count == 0) return Refused(clip::kNodesFirst);
  std::vector<clip::ClipRow> rows = clip::SplitClipRows(*text);
  if (clip::FirstWideRow(rows)) return Refused(clip::kWideClipTable);
  clip::PasteSheet sheet(std::move(rows));
  const int dataRows = TableRows(sheet, layout);
  if (dataRows < 1) return Refused(clip::kNoClipRows);

  BeamPastePlan plan;
  plan.Model = model;
  // The copy's patterns must hold the current work loads before a paste function changes them.
  StoreLoadWork(plan.Model);
  std::optional<std::string> wrongTable;
  switch (layout) {
    case ClipLayout::Nodes: wrongTable = PasteNodes(sheet, dataRows, plan.Model); break;
    case ClipLayout::MoveNodes: wrongTable = PasteMoveNodes(sheet, dataRows, plan.Model); break;
    case ClipLayout::MaterialNames: wrongTable = PasteMaterialNames(sheet, dataRows, plan.Model); break;
    case ClipLayout::Patterns: wrongTable = PastePatterns(sheet, dataRows, plan.Model); break;
  }
  // A table of the wrong kind is reported ahead of any cell fault.
  if (wrongTable) return Refused(*wrongTable);
  if (sheet.Failed()) return Refused(sheet.Fault());
  switch (layout) {
    case ClipLayout::Nodes:
      plan.Done = MakeMsg(MsgIcon::Information, MsgButtons::Ok, clip::kPasteDoneTitle,
                          "節点・支持条件／節点荷重条件／材料番号データをクリップボードから貼り付けました．");
      break;
    case ClipLayout::MoveNodes:
      plan.Done = MakeMsg(MsgIcon::Information, MsgButtons::Ok, clip::kPasteDoneTitle,
                          "可動節点条件データをクリップボードから貼り付けました．");
      break;
    case ClipLayout::MaterialNames:
      plan.Done = MakeMsg(MsgIcon::Information, MsgButtons::Ok, clip::kPasteDoneTitle,
                          "材料名称データをクリップボードから貼り付けました．");
      break;
    // Done stays unset for patterns.
    case ClipLayout::Patterns: break;
  }
  return plan;
}

void ApplyBeamPaste(BeamModel& model, ClipLayout layout, BeamPastePlan&& plan) {
  if (plan.Refusal) return;
  BeamModel& pasted = plan.Model;
  switch (layout) {
    case ClipLayout::Nodes:
      model.Nodes = std::move(pasted.Nodes);
      // Patterns and work loads go along because the node paste adapted them to the new nodes.
      model.Patterns = std::move(pasted.Patterns);
      model.LoadWork = std::move(pasted.LoadWork);
      break;
    case ClipLayout::MoveNodes: model.MoveNodes = std::move(pasted.MoveNodes); break;
    case ClipLayout::MaterialNames:
      // Only the names are moved, and the return skips the clearing below, so calculated flags
      // stay as they are.
      for (int j = 1; j <= kMaxMaterials; ++j) model.Materials.Rec[j].Name = std::move(pasted.Materials.Rec[j].Name);
      return;
    case ClipLayout::Patterns:
      model.Patterns = std::move(pasted.Patterns);
      model.LoadWork = std::move(pasted.LoadWork);
      break;
  }
  // Pattern 0 stands for every pattern.
  ClearClcFlag(model, 0);
}

}  // namespace beam
