#include "vibration/node_mass/node_mass_form.h"

#include <gtest/gtest.h>

#include "common/basic/number_text.h"

namespace vibration {
namespace {

TEST(NodeMassForm, TheEditorWritesThroughAndConfirmReadsTheCellsBack) {
  NodeMassForm f({0, 1200, 0, 35.5});
  ASSERT_EQ(f.Count(), 3);
  EXPECT_EQ(f.EditNode(), 0);
  f.MoveMassEdit(true, 1);  // node 2
  EXPECT_EQ(f.EditNode(), 2);
  EXPECT_EQ(f.EditorText(), "0");
  f.EditorChanged("250.5");
  EXPECT_EQ(f.Mass(2), 250.5) << "the table follows every change of the box";
  // Enter moves down; on the last row it wraps to the first.
  EXPECT_EQ(f.RowAfterEnter(), 2);
  f.MoveMassEdit(true, 2);
  EXPECT_EQ(basic::Val(f.CellText(2)), 250.5) << "moving on commits the editor into its cell";
  EXPECT_EQ(f.EditNode(), 3);
  EXPECT_EQ(f.EditorText(), "35.5");
  EXPECT_EQ(f.RowAfterEnter(), 0);
  f.EditorChanged("40");
  // Confirming with the editor open keeps what was typed last.
  const std::vector<double> m = f.Confirm();
  EXPECT_EQ(m, (std::vector<double>{0, 1200, 250.5, 40}));
  EXPECT_EQ(f.EditNode(), 0);
}

TEST(NodeMassForm, NodeOnesMassForAllAndClearAll) {
  NodeMassForm f({0, 10, 20, 30});
  f.MoveMassEdit(true, 0);
  f.EditorChanged("15");
  // The button commits the editor first: node 1's typed value goes to all.
  f.ApplyNode1ToAll();
  EXPECT_EQ(f.Confirm(), (std::vector<double>{0, 15, 15, 15}));
  f.ClearAll();
  EXPECT_EQ(f.CellText(2), " 0");
  EXPECT_EQ(f.Confirm(), (std::vector<double>{0, 0, 0, 0}));

  NodeMassForm none({0});
  none.MoveMassEdit(true, 0);
  EXPECT_EQ(none.EditNode(), 0) << "no nodes, no editor";
  EXPECT_EQ(none.Confirm(), std::vector<double>{0});
}

}  // namespace
}  // namespace vibration
