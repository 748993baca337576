// The captions and tool tips the window's own controls carry: the picture
// modes beside the picture and on the node, joint and member pages, the
// view buttons, the drawing region's boxes, the grade lists and the
// switches of the material page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <string>

#include "frame/input/material_grades.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

struct ControlText {
  const char* name;
  const char* caption;  // nullptr: the control shows a picture or a value
  const char* tip;      // nullptr: no tool tip of its own
};

constexpr ControlText kControlTexts[] = {
    {"OptImgMode(0)", "移動", "イメージを移動します"},
    {"OptImgMode(1)", "拡縮", "イメージを拡縮します"},
    {"OptImgMode(2)", "回転", "イメージを移動します"},
    {"OptNodeImg(0)", "解除", "イメージ上で処理を解除します"},
    {"OptNodeImg(1)", "追加", "イメージ上で節点を追加します"},
    {"OptNodeImg(2)", "移動", "イメージ上で節点を移動します"},
    {"OptNodeImg(10)", "解除", "イメージ上で処理を解除します"},
    {"OptNodeImg(11)", "イメージ上で追加", "イメージ上で節点を追加します"},
    {"OptElemImg(0)", "解除", "イメージで処理を解除します"},
    {"OptElemImg(1)", " 節点挿入", "イメージ上で指示した要素に節点を追加します"},
    {"OptElemImg(2)", "追加", "イメージ上で始終点の節点を指示して要素を追加します"},
    {"OptElemImg(3)", "削除", "イメージ上で要素を指示して削除します"},
    {"OptElemImg(4)", " 交差節点", "交差している２要素の交点に節点を追加します"},
    {"OptElemImg(5)", " 格子削除", "イメージ上で格子壁を指示して削除します"},
    {"OptElemImg(6)", "節点挿入2", "イメージ上で指示した要素の指定した位置に節点を追加します"},
    {"BtnZMCmd(0)", nullptr, "前画面"},
    {"BtnZMCmd(1)", "ﾘｱﾙﾀｲﾑ", "移動・拡縮モードを変更します"},
    {"BtnZMCmd(2)", "全表示", "イメージをデフォルトの表示に戻します"},
    {"ComboZaisituPath", nullptr, "材質フォルダをリスト表示して選択します"},
    {"ComboZaiScroll", nullptr, "材料番号と材料名称をリスト表示して選択します"},
    {"ChkTrussAll", "全てﾄﾗｽ部材", "全ての部材をトラス部材とします"},
    {"ChkZaiRAFlg", "回転角反転", nullptr},
};

// The captions beside the drawing region's boxes and the grade lists.
constexpr const char* kLabels[] = {"基点Ｘ", "基点Ｙ", "基点Ｚ", "Ｗ(X)", "Ｄ(Y)", "Ｈ(Z)", "ｽﾅｯﾌﾟﾋﾟｯﾁ",
                                   "材質フルパス名称", "材質グループ名称", "材質"};

class ControlTexts : public StartedWindowTest {};

TEST_F(ControlTexts, TheModeViewRegionAndMaterialControlsCarryTheirOwnTexts) {
  ASSERT_TRUE(StartWithNewModel());
  for (const ControlText& c : kControlTexts) {
    SCOPED_TRACE(c.name);
    QWidget* control = window_->FindControl(c.name);
    ASSERT_NE(control, nullptr);
    if (c.caption != nullptr) {
      auto* button = qobject_cast<QAbstractButton*>(control);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text().toStdString(), c.caption);
    }
    EXPECT_EQ(control->toolTip().toStdString(), c.tip != nullptr ? c.tip : "");
  }
  for (const char* text : kLabels) {
    bool found = false;
    for (const QLabel* label : window_->findChildren<QLabel*>()) found = found || label->text() == text;
    EXPECT_TRUE(found) << text;
  }
  // The group list's tool tip is the chosen group's remark; without a group
  // it names what the list holds.
  QWidget* groups = window_->FindControl("ComboMatGroup");
  ASSERT_NE(groups, nullptr);
  const GradeGroup* group = CurrentGradeGroup(doc_->Grades);
  EXPECT_EQ(groups->toolTip().toStdString(), group != nullptr ? group->Comment : "材質グループをリスト表示して選択します");
}

}  // namespace
}  // namespace frame
