// The captions and tool tips the window's own controls carry: the picture
// modes beside the picture and on the node, joint and member pages, the
// view buttons, the drawing region's boxes, the grade lists and the
// switches of the material page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <string>

#include "frame/input/material_grades.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/material_page.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/wrapping_controls.h"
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
  const GradeGroup* group = CurrentGradeGroup(doc_->Model.Grades);
  EXPECT_EQ(groups->toolTip().toStdString(), group != nullptr ? group->Comment : "材質グループをリスト表示して選択します");
}

// The room a push button gives its caption beside its picture.
int CaptionRoom(const QPushButton* button) {
  QStyleOptionButton o;
  o.initFrom(button);
  o.text = button->text();
  o.icon = button->icon();
  o.iconSize = button->iconSize();
  const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button).width();
  constexpr int kIconSpacing = 4;  // between picture and caption
  return button->icon().isNull() ? room : room - button->iconSize().width() - kIconSpacing;
}

// The sample model on the material page, in the forms' font: the command
// bar's captions, the material grid's row captions (two lines where they
// are long) and the material list's entry show whole.
TEST_F(ControlTexts, TheCommandBarAndTheMaterialPageShowTheirCaptionsWhole) {
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  window_->setFont(platform::DesignDefaultFont());
  window_->Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
  for (const char* name : {"BtnNew", "BtnRead", "BtnSave", "BtnDXFIN", "BtnElemAdd", "BtnUndoRedo(0)",
                           "BtnUndoRedo(1)", "BtnClc", "BtnPrintConfig", "BtnPreView", "BtnOutPut(0)", "BtnOutPut(1)",
                           "BtnOutPut(2)", "BtnOutPut(3)", "BtnOutPut(4)", "BtnOutPut(5)", "BtnOutPut(6)",
                           "BtnOutPut(7)", "BtnOutPut(8)", "BtnDynaMain"}) {
    const auto* button = qobject_cast<const QPushButton*>(window_->FindControl(name));
    ASSERT_NE(button, nullptr) << name;
    const QString caption = QString(button->text()).remove('&');
    EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), CaptionRoom(button)) << name;
  }

  const platform::FlexGrid* grid = window_->Input().Material().GridZairyo;
  for (int r = 0; r <= 11; ++r) {
    EXPECT_TRUE(grid->TextFits(r, 0)) << grid->Model().TextMatrix(r, 0);
  }
  EXPECT_EQ(grid->Model().TextMatrix(4, 0), "断面２次ﾓｰﾒﾝﾄIyB(mm4)");

  const QComboBox* list = window_->Input().Material().ComboZaiScroll;
  ASSERT_EQ(list->currentText().toStdString(), "  1 " + doc_->Model.Model.Materials.Rec[1].Name);
  QStyleOptionComboBox o;
  o.initFrom(list);
  o.currentText = list->currentText();
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list);
  EXPECT_LE(list->fontMetrics().horizontalAdvance(list->currentText()), field.width()) << "the entry shows whole";
}

}  // namespace
}  // namespace frame
