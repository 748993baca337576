// The scripted run of the section window: a rectangle by typed corners, a
// circular hole by the mouse, a fillet in one corner through the radius
// dialog, a length dimension by three picks; saved, read back into a new
// window, and the same outline and dimension found.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "section/ui/commands/file_commands.h"
#include "section/ui/dialogs/radius_dialog.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorScriptedRun : public VesnorWindowTest {};

TEST_F(VesnorScriptedRun, ScriptedRunDrawsSavesAndReadsBackTheSameShape) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  Choose("OptElemGen(0)");
  Type("TxtElemGenZahyoX(0)", "0");
  Type("TxtElemGenZahyoY(0)", "0");
  Type("TxtElemGenZahyoX(1)", "120");
  Type("TxtElemGenZahyoY(1)", "80");
  W().RunCommand("edit.generate");
  ASSERT_EQ(D().Model.Shape.LineCount, 4);

  Choose("OptElemGen(2)");
  const double pitch = D().View.Edit.SnapPitch;
  ASSERT_GT(pitch, 0);
  ClickAt(60, 40);
  ClickAt(60 + 4 * pitch, 40);
  ASSERT_EQ(D().Model.Shape.CircleCount, 1);

  // The fillet: the radius change picks the corner at (120, 0), the dialog
  // is answered with 10.
  W().Editor().TabElem->setCurrentIndex(1);
  Choose("OptElemMod(3)");
  ASSERT_EQ(D().View.Edit.ModKind, "ModR");
  modal.Queue([](QDialog& d) {
    auto& dialog = static_cast<ArcRadiusDialog&>(d);
    dialog.TxtArcR->setText("10");
    dialog.BtnOK->click();
  });
  ClickAt(119.5, 0.5);
  ASSERT_EQ(modal.PendingActions(), 0u) << "the radius dialog did not come up";
  ASSERT_EQ(D().Model.Shape.ArcCount, 1);
  EXPECT_NEAR(D().Model.Shape.Arcs[1].r, 10, 1e-9);
  EXPECT_NEAR(D().Model.Shape.Arcs[1].cx, 110, 1e-9);
  EXPECT_NEAR(D().Model.Shape.Arcs[1].cy, 10, 1e-9);
  EXPECT_EQ(D().Model.Shape.LineCount, 4);

  // A length dimension from the lower left corner to the upper left one,
  // placed left of the section.
  Choose("OptDim(2)");
  ASSERT_EQ(D().View.Edit.DimMode, 3);  // a length dimension
  ClickAt(0, 0);
  ClickAt(0, 80);
  ClickAt(-10, 40);
  ASSERT_EQ(D().Model.Dims.DimCount, 1);
  EXPECT_EQ(D().Model.Dims.Rows[1].text, "80");

  const ShapeElemTable shape = D().Model.Shape;
  const DimTable dims = D().Model.Dims;
  ASSERT_TRUE(W().Files().SaveDataFile(Data("").parent_path().string(), "run.ZC12"));
  EXPECT_FALSE(D().Session.DataChanged);

  Start(Data("run.ZC12").string());
  EXPECT_EQ(D().Model.Shape.LineCount, shape.LineCount);
  EXPECT_EQ(D().Model.Shape.ArcCount, shape.ArcCount);
  EXPECT_EQ(D().Model.Shape.CircleCount, shape.CircleCount);
  for (int i = 1; i <= shape.LineCount; ++i) EXPECT_EQ(D().Model.Shape.Lines[i], shape.Lines[i]) << i;
  for (int i = 1; i <= shape.ArcCount; ++i) {
    EXPECT_NEAR(D().Model.Shape.Arcs[i].cx, shape.Arcs[i].cx, 1e-9);
    EXPECT_NEAR(D().Model.Shape.Arcs[i].cy, shape.Arcs[i].cy, 1e-9);
    EXPECT_NEAR(D().Model.Shape.Arcs[i].r, shape.Arcs[i].r, 1e-9);
    EXPECT_NEAR(D().Model.Shape.Arcs[i].ang1, shape.Arcs[i].ang1, 1e-9);
    EXPECT_NEAR(D().Model.Shape.Arcs[i].ang2, shape.Arcs[i].ang2, 1e-9);
  }
  EXPECT_EQ(D().Model.Shape.Circles[1].cx, shape.Circles[1].cx);
  EXPECT_EQ(D().Model.Shape.Circles[1].r, shape.Circles[1].r);
  EXPECT_EQ(D().Model.Dims, dims);
  EXPECT_EQ(D().Session.ShapeErrState, 0);  // a closed outline with its hole
}

}  // namespace
}  // namespace section
