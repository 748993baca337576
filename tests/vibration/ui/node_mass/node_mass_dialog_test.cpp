// The node mass dialog both vibration programs show before a calculation,
// driven as a user drives it: edited in its grid, confirmed or cancelled
// (each program's Calculate is driven with its own window).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/flex_grid.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"

namespace vibration {
namespace {

TEST(NodeMassDialogForm, EditedInTheGridAndConfirmedOrCancelled) {
  NodeMassDialog d({0, 100, 0, 7.25});
  EXPECT_EQ(d.windowTitle().toStdString(), "集中質量の設定");
  EXPECT_EQ(d.BtnALL->text().toStdString(), "節点１の質量を全てに適用");
  EXPECT_EQ(d.BtnCancel->text().toStdString(), "ｷｬﾝｾﾙ");
  platform::FlexGridModel& g = d.GridMass->Model();
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 0), "3");
  EXPECT_EQ(g.TextMatrix(0, 1), d.Form().CellText(1));
  EXPECT_FALSE(d.TxtMass->isVisibleTo(&d));

  g.SetCurrentCell(1, 1);
  d.GridMass_RowColChange();
  EXPECT_TRUE(d.TxtMass->isVisibleTo(&d));
  EXPECT_EQ(d.Form().EditNode(), 2);
  d.TxtMass->setText("55");
  d.TxtMass_Enter();  // on to node 3
  EXPECT_EQ(d.Form().EditNode(), 3);
  EXPECT_EQ(g.TextMatrix(1, 1), d.Form().CellText(2));
  d.TxtMass->setText("8");
  d.BtnOK->click();
  ASSERT_TRUE(d.Result());
  EXPECT_EQ(*d.Result(), (std::vector<double>{0, 100, 55, 8}));

  NodeMassDialog c({0, 100, 0});
  c.BtnClr->click();
  EXPECT_EQ(c.GridMass->Model().TextMatrix(0, 1), " 0");
  c.BtnCancel->click();
  EXPECT_FALSE(c.Result()) << "a cancelled dialog gives nothing back";
}

}  // namespace
}  // namespace vibration
