// The grid's conditions on the mesh page: the grid laid when the page is
// entered, laid anew by the pitch accuracy, the division factor, the
// singular-point type and the reset, kept as edited by hand through the
// mesh, and the two help windows.

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QEventLoop>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "section/analysis/section_calculation.h"
#include "section/ui/dialogs/grid_help_dialog.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorGridTest : public VesnorWindowTest {
 protected:
  void EnterMeshPage() { W().Tab1->setCurrentIndex(1); }
};

TEST_F(VesnorGridTest, EnteringTheMeshPageLaysTheGridAndItsConditionsLayItAnew) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  ASSERT_FALSE(HasPlacedGrid(D().Mesh));
  EnterMeshPage();
  ASSERT_TRUE(HasPlacedGrid(D().Mesh));
  EXPECT_EQ(D().Mesh.ElemCnt, 0);
  EXPECT_TRUE(D().DataChanged);
  EXPECT_TRUE(c.BtnMesh->isEnabled());
  EXPECT_EQ(c.LblSeido->text().toStdString(), std::to_string(c.HScrSeido->value()));

  // A finer pitch: more lines, the accuracy kept in the data file's block.
  const int before = D().Mesh.GridNX;
  c.HScrSeido->setValue(c.HScrSeido->value() + 4);
  EXPECT_EQ(D().FileSettings.SeidoText, std::to_string(c.HScrSeido->value()));
  EXPECT_EQ(c.LblSeido->text().toStdString(), D().FileSettings.SeidoText);
  EXPECT_GT(D().Mesh.GridNX, before);
  c.HScrBunK->setValue(5);
  EXPECT_EQ(D().FileSettings.BunKText, "5");
  EXPECT_EQ(c.LblBunK->text().toStdString(), "5");
  EXPECT_TRUE(HasPlacedGrid(D().Mesh));
  c.OptGrType[1]->setChecked(true);
  EXPECT_EQ(D().CalcSettings.GrType, 1);
  EXPECT_TRUE(HasPlacedGrid(D().Mesh));
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;

  // A mesh, then a change of the conditions: the mesh and the results go.
  ASSERT_TRUE(c.BtnMesh_Click());
  ASSERT_GT(D().Mesh.ElemCnt, 0);
  c.HScrSeido->setValue(c.HScrSeido->value() - 1);
  EXPECT_EQ(D().Mesh.ElemCnt, 0);
  EXPECT_FALSE(D().Result.Valid);
}

TEST_F(VesnorGridTest, AGridOfMoreThan4500CellsIsLaidWithAWarning) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  EnterMeshPage();
  // The finest pitch: far more cells than the warning's bound; the grid is
  // laid all the same and the mesh offered.
  boxes.Clear();
  c.HScrSeido->setValue(20);
  ASSERT_GT(static_cast<double>(D().Mesh.GridNX) * D().Mesh.GridNY, 4500);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "グリッドピッチが細かいのでメッシュ作成時に節点数か要素数の規定値を越える可能性があります。");
  EXPECT_EQ(boxes.Shown()[0].title, "グリッド配置");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_TRUE(HasPlacedGrid(D().Mesh));
  EXPECT_TRUE(c.BtnMesh->isEnabled());
  // A coarser one below the bound says nothing.
  boxes.Clear();
  c.HScrSeido->setValue(8);
  ASSERT_LE(static_cast<double>(D().Mesh.GridNX) * D().Mesh.GridNY, 4500);
  EXPECT_TRUE(boxes.Shown().empty());
}

// Message boxes as a user meets them: each stays open for a while (its own
// event loop runs, so the timers of the window go on under it), then is
// answered. The count of boxes and of boxes stacked on one another.
class LingeringBoxes : public platform::MsgBoxBackend {
 public:
  LingeringBoxes() : previous_(platform::GetMsgBoxBackend()) { platform::SetMsgBoxBackend(this); }
  ~LingeringBoxes() override { platform::SetMsgBoxBackend(previous_); }
  platform::MsgAnswer Show(const platform::MsgShown& box) override {
    shown.push_back(box.text);
    deepest = std::max(deepest, ++open_);
    QEventLoop reading;
    QTimer::singleShot(700, &reading, &QEventLoop::quit);
    reading.exec();
    --open_;
    return platform::DefaultAnswer(box.buttons);
  }
  std::vector<std::string> shown;
  int deepest = 0;

 private:
  platform::MsgBoxBackend* previous_;
  int open_ = 0;
};

// A click of 50 ms on an arrow of the accuracy's scroll bar, with real
// mouse events: one step, and the warning of a fine grid at most once,
// after the button is let go; the auto-repeat of a held arrow never runs
// under the box.
TEST_F(VesnorGridTest, OneClickOnTheAccuracyArrowIsOneStepAndOneWarning) {
  Start(StageSample("sample_h.ZC12"));
  CalcPages& c = W().Calc();
  {
    platform::ScriptedMessageBoxes quiet;
    EnterMeshPage();
    c.HScrSeido->setValue(15);
  }
  QScrollBar* bar = c.HScrSeido;
  ASSERT_TRUE(bar->isVisible());
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = Qt::Horizontal;
  opt.state |= QStyle::State_Horizontal;
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  auto arrow = [&](QStyle::SubControl which) {
    opt.sliderPosition = opt.sliderValue = bar->value();
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, which, bar);
    EXPECT_EQ(bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, r.center(), bar), which);
    return r.center();
  };
  const struct {
    QStyle::SubControl arrow;
    int from, to;
    std::size_t warnings;
  } clicks[] = {
      {QStyle::SC_ScrollBarAddLine, 15, 16, 1},  // the first accuracy whose grid warns
      {QStyle::SC_ScrollBarAddLine, 16, 17, 1},
      {QStyle::SC_ScrollBarSubLine, 17, 16, 1},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE("from " + std::to_string(click.from));
    ASSERT_EQ(bar->value(), click.from);
    LingeringBoxes boxes;
    const QPoint at = arrow(click.arrow);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at, 50);
    QTest::qWait(1000);
    EXPECT_EQ(bar->value(), click.to);
    EXPECT_EQ(D().FileSettings.SeidoText, std::to_string(click.to));
    EXPECT_EQ(boxes.shown.size(), click.warnings);
    EXPECT_LE(boxes.deepest, 1);
    for (const std::string& text : boxes.shown) EXPECT_EQ(text.rfind("グリッドピッチが細かいので", 0), 0u) << text;
  }
}

TEST_F(VesnorGridTest, ALineMovedByHandStaysThroughTheMeshUntilTheReset) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  CalcPages& c = W().Calc();
  EnterMeshPage();
  ASSERT_TRUE(HasPlacedGrid(D().Mesh));
  const int32_t k = D().Mesh.GridNX / 2;
  const int32_t laid = D().Mesh.GridX[k];
  const int32_t moved = laid + (D().Mesh.GridX[k + 1] - laid) / 3;
  D().Mesh.GridX[k] = moved;  // as the grid edit leaves it
  ASSERT_TRUE(c.BtnMesh_Click());
  EXPECT_EQ(D().Mesh.GridX[k], moved);
  c.BtnGridRiset->click();
  EXPECT_EQ(D().Mesh.GridX[k], laid);
  EXPECT_EQ(D().Mesh.ElemCnt, 0);
  EXPECT_TRUE(c.BtnMesh->isEnabled());
}

TEST_F(VesnorGridTest, HelpWindowsShowTheirTextsAndCloseByTheirLabel) {
  Start(StageSample("sample_box.ZC12"));
  CalcPages& c = W().Calc();
  struct Seen {
    std::string name;
    std::vector<std::string> texts;
    int sketches = 0;
  };
  std::vector<Seen> seen;
  platform::ScriptedModalDialogs modal;
  const auto look = [&seen](QDialog& d) {
    Seen s{d.objectName().toStdString(), {}, 0};
    for (QLabel* l : d.findChildren<QLabel*>()) s.texts.push_back(l->text().toStdString());
    auto& help = static_cast<GridHelpDialog&>(d);
    for (auto* p : help.PicSketch) s.sketches += p != nullptr;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(help.Label1, &release);
    seen.push_back(s);
  };
  modal.Queue(look);
  modal.Queue(look);
  c.BtnGridHelp->click();
  c.BtnGtTypeHelp->click();
  ASSERT_EQ(seen.size(), 2u);
  ASSERT_EQ(modal.Shown().size(), 2u);
  for (const platform::ModalShown& s : modal.Shown()) EXPECT_EQ(s.result, QDialog::Rejected);  // closed by 閉じる
  const auto holds = [](const Seen& s, const std::string& text) {
    for (const std::string& t : s.texts)
      if (t == text) return true;
    return false;
  };
  EXPECT_EQ(seen[0].name, "FrmGridHelp");
  EXPECT_TRUE(holds(seen[0], "メッシュの１区画を要素と呼び、有限要素法では要素の大きさや形状が計算結果に影響します。"));
  EXPECT_TRUE(holds(seen[0], "閉じる"));
  EXPECT_EQ(seen[0].sketches, 0);
  EXPECT_EQ(seen[1].name, "FrmGridHelp2");
  EXPECT_TRUE(holds(seen[1], "タイプＡ：円弧端点重視"));
  EXPECT_TRUE(holds(seen[1], "主に円の四半円点を特異点としたい場合に選択します。"));
  EXPECT_EQ(seen[1].sketches, 2);
}

}  // namespace
}  // namespace section
