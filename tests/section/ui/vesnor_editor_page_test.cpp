// The shape page of the section window, headless: the captions and
// tooltips of the editor's options, the snap frame "ｽﾅｯﾌﾟ設定" and its
// warning for a pitch too small, the stretch refused without snap points,
// and an outline drawn segment by segment, which is open until it closes
// and says nothing about it meanwhile; Enter through the coordinate boxes
// and the focus after each create; the snap display's choice; a dimension
// option showing the dimensions.

#include <string>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/basic/number_text.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/panels/result_page.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/user_input.h"

namespace section {
namespace {

class VesnorEditorPageTest : public VesnorWindowTest {
 protected:
  std::string ControlCaption(std::string_view control) {
    if (auto* button = qobject_cast<QAbstractButton*>(W().Control(control))) return button->text().toStdString();
    return W().Get<QGroupBox>(control)->title().toStdString();
  }
  std::string Tip(std::string_view control) { return W().Control(control)->toolTip().toStdString(); }
  // Enter in the box that has the focus.
  void Enter() { testsupport::PressKey(W().focusWidget(), Qt::Key_Return, "\r"); }
  QWidget* Focus() { return W().focusWidget(); }
};

TEST_F(VesnorEditorPageTest, OptionsCarryTheirCaptionsAndTooltips) {
  Start();
  struct Row {
    const char* control;
    const char* caption;
    const char* tip;
  };
  const Row rows[] = {
      {"OptElemGen(0)", "矩形", "対角を指示して矩形を作成します"},
      {"OptElemGen(1)", "連続線", "始点と終点を指示して線分を作成、続けて終点を指示して連続線を作成します"},
      {"OptElemGen(2)", "円", "中心と半径を指示して円を作成します"},
      {"OptElemGen(3)", "個別削除", "指示した図形を削除します"},
      {"OptElemMod(3)", "径変更", "指示した円弧の半径を変更、エッジを指示してフィレットも可能です"},
      {"OptElemMod(5)", "ｽﾄﾚｯﾁ", "図形を対角で指示し基点・移動点を指示してストレッチします"},
      {"OptElemMod(7)", "トリム", "指示した図形を他の図形との交点でトリムします"},
      {"OptDim(2)", "長さ寸法", "水平・垂直寸法を記入します。"},
      {"OptDim(3)", "平行寸法", "平行寸法を記入します。"},
      {"OptDim(4)", "角度寸法", "角度寸法を記入します。"},
      {"OptDim(5)", "個別削除", "指示した寸法を削除します"},
      {"OptSnapDsp(0)", "点表示", "スナップ位置に点を表示します"},
      {"OptSnapDsp(1)", "非表示", "スナップ位置の点を非表示にします"},
      {"BtnElemGen", "作成", "座標入力で図形を作成します"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ControlCaption(r.control), r.caption) << r.control;
    EXPECT_EQ(Tip(r.control), r.tip) << r.control;
  }
  EXPECT_EQ(ControlCaption("FrmSnapSet"), "ｽﾅｯﾌﾟ設定");
  EXPECT_EQ(ControlCaption("frmElemGenZahyo"), "座標入力（スナップ基点が原点）");
  std::vector<std::string> snapLabels;
  for (const QLabel* l : W().Control("FrmSnapSet")->findChildren<QLabel*>()) snapLabels.push_back(l->text().toStdString());
  EXPECT_EQ(snapLabels, (std::vector<std::string>{"基点Ｘ", "基点Ｙ", "ﾋﾟｯﾁ"}));
}

TEST_F(VesnorEditorPageTest, APitchTooSmallForTheShapeIsSaidAndLeavesNoSnapPoints) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_GT(D().View.SnapGrid.Count(), 0);
  // 0.05 mm over a box of 200 mm: some 16 million points.
  W().Editor().TxtSnapSet[2]->setText("0.05");
  EXPECT_EQ(D().View.Edit.SnapPitch, 0.05);
  EXPECT_EQ(D().View.SnapGrid.Count(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "スナップピッチが過小でスナップ座標を設定できません．");
  EXPECT_EQ(boxes.Shown()[0].title, "スナップ座標計算");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  // Without snap points the stretch is refused under its own title.
  boxes.Clear();
  W().Editor().TabElem->setCurrentIndex(1);
  boxes.Clear();
  Choose("OptElemMod(5)");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "スナップが未設定です．ストレッチ作業にはスナップの設定が必須です．");
  EXPECT_EQ(boxes.Shown()[0].title, "図形編集：スナップ");
  EXPECT_EQ(D().View.Edit.ModKind, "");
  EXPECT_FALSE(W().Editor().OptElemMod[5]->isChecked());
  // A pitch that fits brings the points back without a word.
  boxes.Clear();
  W().Editor().TxtSnapSet[2]->setText("5");
  EXPECT_GT(D().View.SnapGrid.Count(), 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(VesnorEditorPageTest, APolylineTypedSegmentBySegmentSaysNothingUntilItCloses) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  Choose("OptElemGen(1)");
  const auto segment = [this](const char* x1, const char* y1) {
    Type("TxtElemGenZahyoX(1)", x1);
    Type("TxtElemGenZahyoY(1)", y1);
    ASSERT_TRUE(W().RunCommand("edit.generate"));
  };
  Type("TxtElemGenZahyoX(0)", "0");
  Type("TxtElemGenZahyoY(0)", "0");
  segment("100", "0");
  EXPECT_EQ(D().Model.Shape.LineCount, 1);
  // The next segment starts where the last one ended.
  EXPECT_FALSE(W().Editor().TxtElemGenZahyoX[0]->isEnabled());
  EXPECT_EQ(W().Editor().TxtElemGenZahyoX[0]->text().toStdString(), "100");
  segment("100", "50");
  segment("0", "50");
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].title << ": " << boxes.Shown()[0].text;
  segment("0", "0");
  ASSERT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(D().Session.ShapeErrState, 0);
}

TEST_F(VesnorEditorPageTest, EnterWalksTheCoordinateBoxesAndTheLastOneCreates) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  EditorPanel& e = W().Editor();
  // A rectangle: the option puts the keyboard into the first box.
  Choose("OptElemGen(0)");
  ASSERT_EQ(Focus(), e.TxtElemGenZahyoX[0]);
  e.TxtElemGenZahyoX[0]->setText("0");
  Enter();
  ASSERT_EQ(Focus(), e.TxtElemGenZahyoY[0]);
  e.TxtElemGenZahyoY[0]->setText("0");
  Enter();
  ASSERT_EQ(Focus(), e.TxtElemGenZahyoX[1]);
  e.TxtElemGenZahyoX[1]->setText("80");
  Enter();
  ASSERT_EQ(Focus(), e.TxtElemGenZahyoY[1]);
  e.TxtElemGenZahyoY[1]->setText("40");
  EXPECT_EQ(D().Model.Shape.LineCount, 0);  // nothing before the last box
  Enter();
  EXPECT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_EQ(Focus(), e.TxtElemGenZahyoX[0]);  // a new first corner next

  // A circle: its radius box is the last one shown.
  Choose("OptElemGen(2)");
  ASSERT_TRUE(e.TxtElemGenZahyoY[1]->isHidden());
  e.TxtElemGenZahyoX[0]->setText("40");
  e.TxtElemGenZahyoY[0]->setText("20");
  e.TxtElemGenZahyoX[1]->setText("10");
  e.TxtElemGenZahyoX[1]->setFocus();
  Enter();
  ASSERT_EQ(D().Model.Shape.CircleCount, 1);
  EXPECT_DOUBLE_EQ(D().Model.Shape.Circles[1].r, 10);
  EXPECT_EQ(Focus(), e.TxtElemGenZahyoX[0]);

  // A polyline goes on from the end of its last segment.
  Choose("OptElemGen(1)");
  e.TxtElemGenZahyoX[0]->setText("0");
  e.TxtElemGenZahyoY[0]->setText("50");
  e.TxtElemGenZahyoX[1]->setText("80");
  e.TxtElemGenZahyoY[1]->setText("50");
  e.TxtElemGenZahyoY[1]->setFocus();
  Enter();
  EXPECT_EQ(D().Model.Shape.LineCount, 5);
  EXPECT_EQ(Focus(), e.TxtElemGenZahyoX[1]);
  EXPECT_FALSE(e.TxtElemGenZahyoX[0]->isEnabled());
}

TEST_F(VesnorEditorPageTest, TheSnapDisplayChoiceIsKeptAndTheTrackingFollowsIt) {
  Start(StageSample("sample_box.ZC12"));
  EditorPanel& e = W().Editor();
  ASSERT_TRUE(e.OptSnapDsp[0]->isChecked());
  ASSERT_EQ(D().Session.Settings.OptSnapDsp, 0);
  Choose("OptElemGen(0)");
  // A lattice point beside an outline point, nearer to the pointer.
  const double tol = D().View.ViewState.PickTol;
  ASSERT_GT(tol, 0);
  const double cx = D().View.ShapePoints.X[0], cy = D().View.ShapePoints.Y[0];
  Type("TxtSnapSet(2)", "50");
  Type("TxtSnapSet(1)", basic::CStr(cy));
  Type("TxtSnapSet(0)", basic::CStr(cx + tol / 2));
  const double px = cx + 0.3 * tol;
  W().Picture().Pic1_MouseMove(0, px, cy);
  EXPECT_NEAR(D().View.Edit.SnapX, cx + tol / 2, 1e-9);
  // Hidden snap points: the pointer takes the outline's own point.
  Choose("OptSnapDsp(1)");
  EXPECT_EQ(D().Session.Settings.OptSnapDsp, 1);
  W().Picture().Pic1_MouseMove(0, px, cy);
  EXPECT_DOUBLE_EQ(D().View.Edit.SnapX, cx);
  EXPECT_DOUBLE_EQ(D().View.Edit.SnapY, cy);
  Choose("OptSnapDsp(0)");
  EXPECT_EQ(D().Session.Settings.OptSnapDsp, 0);
}

TEST_F(VesnorEditorPageTest, ADimensionOptionShowsTheDimensionsAndTheirMenuMark) {
  Start(StageSample("sample_box.ZC12"));
  QCheckBox* box = W().Results().ChkDim;
  auto* entry = W().findChild<QAction*>("view_menu.dimensions");
  ASSERT_NE(entry, nullptr);
  ASSERT_FALSE(box->isChecked());
  ASSERT_FALSE(entry->isChecked());
  Choose("OptDim(2)");
  EXPECT_EQ(D().View.Edit.DimMode, 3);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(entry->isChecked());
  EXPECT_TRUE(D().View.ViewState.DspDim);
}

}  // namespace
}  // namespace section
