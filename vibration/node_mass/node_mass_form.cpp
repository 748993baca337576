/*
 * Holds each mass twice, as a number and as its grid text, with one editor working on both. Typing
 * changes only the number; moving or hiding the editor rewrites number and text together. The bulk
 * actions and the confirmation hide the editor before they touch the table.
 */
#include "vibration/node_mass/node_mass_form.h"

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

#include <algorithm>

namespace vibration {

std::vector<double> NodeMassesOf(const VibStructTables& s) {
  std::vector<double> masses(static_cast<std::size_t>(std::max(0, s.NodeCount)) + 1, 0.0);
  for (int i = 1; i <= s.NodeCount; ++i) masses[static_cast<std::size_t>(i)] = s.NodeMass[i];
  return masses;
}

NodeMassForm::NodeMassForm(std::vector<double> masses) : masses_(std::move(masses)) {
  // Entry 0 must exist, or Count() would be -1.
  if (masses_.empty()) masses_.push_back(0);
  cells_.resize(masses_.size());
  for (int i = 1; i <= Count(); ++i) cells_[static_cast<std::size_t>(i)] = format::FormatAutoTrim(Mass(i));
}

void NodeMassForm::SetMass(int node, double mass) {
  masses_[static_cast<std::size_t>(node)] = mass;
  cells_[static_cast<std::size_t>(node)] = format::FormatAutoTrim(mass);
}

std::string NodeMassForm::EditorText() const { return editor_; }

void NodeMassForm::EditorChanged(const std::string& text) {
  editor_ = text;
  // A pasted number no double holds reads as 0, as a text that is no
  // number does; the cell shows what was taken once the editor moves on.
  if (editNode_ > 0) masses_[static_cast<std::size_t>(editNode_)] = basic::ValOrZero(text);
}

void NodeMassForm::MoveMassEdit(bool show, int gridRow) {
  if (Count() == 0) return;
  if (editNode_ > 0) SetMass(editNode_, basic::ValOrZero(editor_));
  if (!show) {
    editNode_ = 0;
    return;
  }
  editNode_ = gridRow + 1;
  editor_ = basic::CStr(Mass(editNode_));
}

// Node n sits on row n - 1, so n is already the next row: of 5 nodes, node 3 gives row 3 and node
// 5 gives 0.
int NodeMassForm::RowAfterEnter() const { return editNode_ < Count() ? editNode_ : 0; }

void NodeMassForm::ApplyNode1ToAll() {
  // With the editor left open, its old text would later be committed over node masses set here.
  MoveMassEdit(false, 0);
  if (Count() == 0) return;
  const double first = Mass(1);
  for (int i = 1; i <= Count(); ++i) SetMass(i, first);
}

void NodeMassForm::ClearAll() {
  MoveMassEdit(false, 0);
  for (int i = 1; i <= Count(); ++i) {
    masses_[static_cast<std::size_t>(i)] = 0;
    cells_[static_cast<std::size_t>(i)] = " 0";
  }
}

std::vector<double> NodeMassForm::Confirm() {
  MoveMassEdit(false, 0);
  // Digits the cell's text leaves out are lost from the returned mass too.
  for (int i = 1; i <= Count(); ++i) masses_[static_cast<std::size_t>(i)] = basic::ValOrZero(CellText(i));
  return masses_;
}

}  // namespace vibration
