#pragma once
// The node mass dialog's state without its window: the masses in kg of the
// nodes 1..count, the grid's texts of them and the one in-grid editor that
// writes through to the table as the user types. The dialog returns the
// masses read back from its grid on "確定" and nothing on "ｷｬﾝｾﾙ", so that a
// cancelled edit never reaches the structure. Both vibration programs show
// the dialog before a calculation with the structure's own masses.

#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"

namespace vibration {

// The masses the structure was handed over with, kg by node: 1..count,
// entry 0 unused.
std::vector<double> NodeMassesOf(const VibStructTables& s);

class NodeMassForm {
 public:
  // masses: 1..count, entry 0 unused.
  explicit NodeMassForm(std::vector<double> masses);

  int Count() const { return static_cast<int>(masses_.size()) - 1; }
  double Mass(int node) const { return masses_[static_cast<std::size_t>(node)]; }
  // The grid's mass cell of a node.
  const std::string& CellText(int node) const { return cells_[static_cast<std::size_t>(node)]; }

  // The node the editor holds, 0 while it is hidden.
  int EditNode() const { return editNode_; }
  // The editor's text when it is shown on a node: the mass's general
  // decimal text.
  std::string EditorText() const;
  // The editor's text changed: the mass follows at once.
  void EditorChanged(const std::string& text);
  // Commits the editor into the table and its cell; then shows it on the
  // grid row (0-based) or hides it.
  void MoveMassEdit(bool show, int gridRow);
  // The grid row Enter moves the editor to: the row below the edited one,
  // the first after the last.
  int RowAfterEnter() const;

  // "節点１の質量を全てに適用" and "全削除".
  void ApplyNode1ToAll();
  void ClearAll();
  // "確定": the editor committed, every mass read back from its cell.
  std::vector<double> Confirm();

 private:
  void SetMass(int node, double mass);

  std::vector<double> masses_;
  std::vector<std::string> cells_;
  int editNode_ = 0;
  std::string editor_;
};

}  // namespace vibration
