// The input pages of the beam window headless: the row editors over every
// grid, the commands of the pages through their buttons, the paste from
// the clipboard, the pattern header and navigation, the material boxes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "beam/document/beam_model_ops.h"
#include "beam/input/clip_texts.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkInputPagesTest : public BolkWindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartOnSample()); }
  InputPages& Input() { return window_->Input(); }
  void Click(const char* name) {
    auto* b = qobject_cast<QPushButton*>(window_->Control(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }
  // Opens the editor of a grid on row as a click on the cell does.
  static void OpenOn(platform::FlexGridModel& grid, grid_edit::GridRowEditor& editor, int row, int col) {
    grid.SetCurrentCell(row, col);
    editor.Set(-1);
    ASSERT_TRUE(editor.IsOpen());
  }
};

TEST_F(BolkInputPagesTest, EveryGridOpensItsEditorOnItsRowAndLeavingItChangesNothing) {
  const BeamModel before = *doc_;
  struct Grid {
    int Page;
    platform::FlexGridModel& Model;
    grid_edit::GridRowEditor& Editor;
    QWidget* First;
  } grids[] = {
      {0, Input().Nodes().GridModel, Input().Nodes().Editor(), Input().Nodes().TxtPos},
      {1, Input().Materials().ElemModel, Input().Materials().Editor(), Input().Materials().ComboZaiNo},
      {2, Input().Loads().LoadModel, Input().Loads().PointEditor(), Input().Loads().TxtLoadF},
      {2, Input().Loads().TrapModel, Input().Loads().TrapEditor(), Input().Loads().ComboTDStNo},
      {3, Input().Moves().GridModel, Input().Moves().Editor(), Input().Moves().ComboMvBaseNo},
  };
  for (Grid& g : grids) {
    SCOPED_TRACE(g.Model.Name());
    window_->TabMain->setCurrentIndex(g.Page);
    ASSERT_GT(g.Model.Rows(), 0);
    // The grids have no heading row: the first row edits the first record.
    OpenOn(g.Model, g.Editor, 0, 1);
    EXPECT_EQ(g.Editor.Editor().EditKey(), 1);
    OpenOn(g.Model, g.Editor, g.Model.Rows() - 1, 1);
    EXPECT_FALSE(g.First->isHidden());
    EXPECT_EQ(g.Editor.Editor().EditKey(), g.Model.Rows());
    g.Editor.Set(0);
    EXPECT_FALSE(g.Editor.IsOpen());
    EXPECT_TRUE(g.First->isHidden());
  }
  EXPECT_EQ(static_cast<const BeamModel&>(*doc_), before);
  EXPECT_FALSE(doc_->DataChanged);
}

}  // namespace
}  // namespace beam
