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

#include "common/textfile/text_file.h"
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
  ASSERT_FALSE(HasPlacedGrid(D().Model.Mesh));
  EnterMeshPage();
  ASSERT_TRUE(HasPlacedGrid(D().Model.Mesh));
  EXPECT_EQ(D().Model.Mesh.ElemCnt, 0);
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_TRUE(c.BtnMesh->isEnabled());
  EXPECT_EQ(c.LblSeido->text().toStdString(), std::to_string(c.HScrSeido->value()));

  // A finer pitch: more lines, the accuracy kept in the data file's block.
  const int before = D().Model.Mesh.GridNX;
  c.HScrSeido->setValue(c.HScrSeido->value() + 4);
  EXPECT_EQ(D().Model.FileSettings.SeidoText, std::to_string(c.HScrSeido->value()));
  EXPECT_EQ(c.LblSeido->text().toStdString(), D().Model.FileSettings.SeidoText);
  EXPECT_GT(D().Model.Mesh.GridNX, before);
  c.HScrBunK->setValue(5);
  EXPECT_EQ(D().Model.FileSettings.BunKText, "5");
  EXPECT_EQ(c.LblBunK->text().toStdString(), "5");
  EXPECT_TRUE(HasPlacedGrid(D().Model.Mesh));
  c.OptGrType[1]->setChecked(true);
  EXPECT_EQ(D().Model.CalcSettings.GrType, 1);
  EXPECT_TRUE(HasPlacedGrid(D().Model.Mesh));
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;

  // A mesh, then a change of the conditions: the mesh and the results go.
  ASSERT_TRUE(c.BtnMesh_Click());
  ASSERT_GT(D().Model.Mesh.ElemCnt, 0);
  c.HScrSeido->setValue(c.HScrSeido->value() - 1);
  EXPECT_EQ(D().Model.Mesh.ElemCnt, 0);
  EXPECT_FALSE(D().Model.Result.Valid);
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
  ASSERT_GT(static_cast<double>(D().Model.Mesh.GridNX) * D().Model.Mesh.GridNY, 4500);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "グリッドピッチが細かいのでメッシュ作成時に節点数か要素数の規定値を越える可能性があります。");
  EXPECT_EQ(boxes.Shown()[0].title, "グリッド配置");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_TRUE(HasPlacedGrid(D().Model.Mesh));
  EXPECT_TRUE(c.BtnMesh->isEnabled());
  // A coarser one below the bound says nothing.
  boxes.Clear();
  c.HScrSeido->setValue(8);
  ASSERT_LE(static_cast<double>(D().Model.Mesh.GridNX) * D().Model.Mesh.GridNY, 4500);
  EXPECT_TRUE(boxes.Shown().empty());
}

// A data file edited by hand may hold any number for the accuracy and the
// division factor: the grid is laid with it cut to a whole number within
// its scroll bar's range, and the calculation takes the same.
TEST_F(VesnorGridTest, AnAccuracyOrDivisionFactorOfAnySizeInTheFileIsTakenWithinItsScrollBar) {
  struct Case {
    const char* Accuracy;
    const char* Factor;
    int AccuracyShown, FactorShown;
  } cases[] = {
      {"1E+300", "-1E+300", 20, 1}, {"-1E+300", "1E+300", 1, 5}, {"NaN", "NaN", 1, 1}, {"7.9", "2.5", 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Accuracy);
    const std::string path = StageSample("sample_box.ZC12");
    std::vector<std::string> lines = textfile::ReadLines(path);
    // The two lines after the dimension block's end and the unit system.
    ASSERT_GT(lines.size(), 28u);
    ASSERT_EQ(lines[24], "\"DIM_DATA_END\"");
    lines[26] = c.Accuracy;
    lines[27] = c.Factor;
    textfile::WriteLines(path, lines);
    Start(path);
    platform::ScriptedMessageBoxes boxes;
    ASSERT_EQ(D().Model.FileSettings.SeidoText, c.Accuracy);
    EnterMeshPage();
    CalcPages& p = W().Calc();
    EXPECT_EQ(p.HScrSeido->value(), c.AccuracyShown);
    EXPECT_EQ(p.LblSeido->text().toStdString(), std::to_string(c.AccuracyShown));
    EXPECT_EQ(p.HScrBunK->value(), c.FactorShown);
    EXPECT_EQ(p.LblBunK->text().toStdString(), std::to_string(c.FactorShown));
    EXPECT_TRUE(HasPlacedGrid(D().Model.Mesh));
    // The line integral's shear strips are laid at the same accuracy.
    p.TabClc->setCurrentIndex(1);
    ASSERT_TRUE(W().RunCommand("calc.run"));
    EXPECT_TRUE(D().Model.Result.Valid);
  }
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
    EXPECT_EQ(D().Model.FileSettings.SeidoText, std::to_string(click.to));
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
  ASSERT_TRUE(HasPlacedGrid(D().Model.Mesh));
  const int32_t k = D().Model.Mesh.GridNX / 2;
  const int32_t laid = D().Model.Mesh.GridX[k];
  const int32_t moved = laid + (D().Model.Mesh.GridX[k + 1] - laid) / 3;
  D().Model.Mesh.GridX[k] = moved;  // as the grid edit leaves it
  ASSERT_TRUE(c.BtnMesh_Click());
  EXPECT_EQ(D().Model.Mesh.GridX[k], moved);
  c.BtnGridRiset->click();
  EXPECT_EQ(D().Model.Mesh.GridX[k], laid);
  EXPECT_EQ(D().Model.Mesh.ElemCnt, 0);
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
