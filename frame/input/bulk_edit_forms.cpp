/*
 * Prepares what the bulk-edit dialogs offer and, on OK, turns pending expressions in their boxes
 * into plain texts; it keeps no state between calls.
 */
#include "frame/input/bulk_edit_forms.h"

#include "frame/input/grid_layouts.h"
#include "frame/input/operator_entry.h"

namespace frame {

std::vector<std::string> BulkSupportItems() {
  std::vector<std::string> items = {kNoChange};
  for (const char* kind : SupportKinds()) items.emplace_back(kind);
  return items;
}

std::array<std::string, 3> NodeBulkBoxTexts(const std::array<std::string, 3>& common, std::string_view framePlane) {
  std::array<std::string, 3> texts = common;
  if (framePlane.empty()) return texts;
  constexpr std::string_view kAxes = "XYZ";
  for (std::size_t axis = 0; axis < texts.size(); ++axis) {
    // With "XZ" the Y text, texts[1], is emptied; ApplyNodeBulk skips an empty coordinate, so the
    // nodes keep their own Y.
    if (framePlane.find(kAxes[axis]) == std::string_view::npos) texts[axis].clear();
  }
  return texts;
}

std::vector<std::string> BulkFlagItems() {
  std::vector<std::string> items = {kNoChange, ""};
  for (char c = 'A'; c <= 'Z'; ++c) items.emplace_back(1, c);
  return items;
}

std::string MassBulkLabel(const std::string& massUnit) { return "節点質量" + massUnit; }

std::string LoadBulkCaption(BulkLoad kind) {
  switch (kind) {
    case BulkLoad::Point: return "集中荷重一括修正";
    case BulkLoad::Distributed: return "分布荷重一括修正";
    case BulkLoad::Moment: return "モーメント荷重一括修正";
  }
  return "荷重一括修正";
}

bool LoadBulkHasWizard(BulkLoad kind) { return kind != BulkLoad::Moment; }

std::vector<std::string> BulkAngleItems() { return {"0", "90", "180", "270"}; }

SettledBoxes SettlePendingBoxes(const std::vector<std::string>& texts) {
  SettledBoxes out;
  for (const std::string& text : texts) {
    const SettledText settled = SettleOperatorText(text, false);
    // Texts.size() is read before the push, so it is the index of the box at hand. Only the first
    // refusal is kept: if boxes 1 and 2 of 0 to 2 both beep, Refused is 1.
    if (settled.Beep && out.Refused < 0) out.Refused = static_cast<int>(out.Texts.size());
    out.Texts.push_back(settled.Text);
  }
  return out;
}

}  // namespace frame
