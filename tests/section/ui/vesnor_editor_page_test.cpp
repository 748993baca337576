// The shape page of the section window, headless: the captions and
// tooltips of the editor's options, the snap frame "ｽﾅｯﾌﾟ設定" and its
// warning for a pitch too small, the stretch refused without snap points,
// and an outline drawn segment by segment, which is open until it closes
// and says nothing about it meanwhile.

#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "section/ui/panels/editor_panel.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorEditorPageTest : public VesnorWindowTest {
 protected:
  std::string ControlCaption(std::string_view control) {
    if (auto* button = qobject_cast<QAbstractButton*>(W().Control(control))) return button->text().toStdString();
    return W().Get<QGroupBox>(control)->title().toStdString();
  }
  std::string Tip(std::string_view control) { return W().Control(control)->toolTip().toStdString(); }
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
  ASSERT_GT(D().SnapGrid.Count(), 0);
  // 0.05 mm over a box of 200 mm: some 16 million points.
  W().Editor().TxtSnapSet[2]->setText("0.05");
  EXPECT_EQ(D().Edit.SnapPitch, 0.05);
  EXPECT_EQ(D().SnapGrid.Count(), 0);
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
  EXPECT_EQ(D().Edit.ModKind, "");
  EXPECT_FALSE(W().Editor().OptElemMod[5]->isChecked());
  // A pitch that fits brings the points back without a word.
  boxes.Clear();
  W().Editor().TxtSnapSet[2]->setText("5");
  EXPECT_GT(D().SnapGrid.Count(), 0);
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
  EXPECT_EQ(D().Shape.LineCount, 1);
  // The next segment starts where the last one ended.
  EXPECT_FALSE(W().Editor().TxtElemGenZahyoX[0]->isEnabled());
  EXPECT_EQ(W().Editor().TxtElemGenZahyoX[0]->text().toStdString(), "100");
  segment("100", "50");
  segment("0", "50");
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].title << ": " << boxes.Shown()[0].text;
  segment("0", "0");
  ASSERT_EQ(D().Shape.LineCount, 4);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(D().ShapeErrState, 0);
}

}  // namespace
}  // namespace section
