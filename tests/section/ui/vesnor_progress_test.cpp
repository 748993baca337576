// The progress windows of the section window's long runs: the mesher's,
// whose stop button asks before it stops, and the torsion engine's, which
// has none; each opens while its run goes and is gone after the command on
// every way out (a calculation, a mesh refused at its limit, a stop).

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <map>
#include <string>

#include "common/ui/progress/progress_window.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

// What the progress windows showed while a command ran, seen at each of
// their progress points (the windows let pending events run there).
struct SeenWindow {
  std::string text;
  bool stopShown = false;
  int highest = -1;
};

class ProgressWatch {
 public:
  explicit ProgressWatch(QWidget* window) : window_(window) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  std::map<std::string, SeenWindow> Seen;  // by caption
  // Clicks the stop button of the next mesher's window seen.
  bool PressStop = false;

 private:
  void Look() {
    for (progress::frmProgress* p : window_->findChildren<progress::frmProgress*>()) {
      if (!p->isVisible()) continue;
      SeenWindow& s = Seen[p->windowTitle().toStdString()];
      s.text = p->Label2->text().toStdString();
      s.stopShown = !p->BtnStop->isHidden();
      s.highest = std::max(s.highest, p->ProBar1->value());
      if (PressStop && s.stopShown) {
        PressStop = false;
        p->BtnStop->click();
      }
    }
  }
  QWidget* window_;
  QTimer timer_;
};

class VesnorProgressTest : public VesnorWindowTest {
 protected:
  bool NoProgressWindowLeft() { return W().findChildren<progress::frmProgress*>().empty(); }
};

TEST_F(VesnorProgressTest, CalculationShowsTheMesherAndTheEngineAndClosesThem) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(0);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // make the mesh first
  ProgressWatch watch(&W());
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ASSERT_TRUE(D().Model.Result.Valid);
  EXPECT_GT(D().Model.Mesh.ElemCnt, 0);
  ASSERT_EQ(watch.Seen.count("自動メッシュ作成"), 1u);
  ASSERT_EQ(watch.Seen.count("捩り解析エンジン"), 1u);
  const SeenWindow& mesh = watch.Seen["自動メッシュ作成"];
  EXPECT_EQ(mesh.text, "メッシュ作成中です。しばらくお待ちください。");
  EXPECT_TRUE(mesh.stopShown);
  EXPECT_EQ(mesh.highest, 100);
  const SeenWindow& engine = watch.Seen["捩り解析エンジン"];
  EXPECT_EQ(engine.text, "計算実行中です。しばらくお待ちください。");
  EXPECT_FALSE(engine.stopShown);
  EXPECT_EQ(engine.highest, 100);
  EXPECT_TRUE(NoProgressWindowLeft());
  EXPECT_FALSE(QApplication::overrideCursor());
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled());

  // The line integral runs without a window.
  watch.Seen.clear();
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_TRUE(watch.Seen.empty());
}

TEST_F(VesnorProgressTest, MeshRefusedAtItsLimitClosesItsWindow) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  // A solid square on the finest grid: more cells than elements allowed.
  D().Model.Shape.AddLine(0, 0, 100, 0);
  D().Model.Shape.AddLine(100, 0, 100, 100);
  D().Model.Shape.AddLine(100, 100, 0, 100);
  D().Model.Shape.AddLine(0, 100, 0, 0);
  W().Steps().OutlinePass(D().Model);
  D().Model.FileSettings.SeidoText = "20";
  ProgressWatch watch(&W());
  EXPECT_FALSE(W().Calc().BtnMesh_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "要素数チェック");
  // What helps is named: the highest accuracy with which it meshes.
  EXPECT_EQ(boxes.Shown()[0].text, "要素数が規定値を超えました．グリッドピッチ精度を8に下げてやり直してください．");
  EXPECT_EQ(watch.Seen.count("自動メッシュ作成"), 1u);
  EXPECT_TRUE(NoProgressWindowLeft());
  EXPECT_EQ(D().Model.Mesh.ElemCnt, 0);
  EXPECT_EQ(D().Model.Mesh.MeshErr, 2);
  // The mesh button stays off until the grid is laid again.
  EXPECT_FALSE(W().Calc().BtnMesh->isEnabled());
  W().Calc().HScrSeido->setValue(5);
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled());
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(VesnorProgressTest, StopAsksFirstAndEndsTheMeshOnlyOnYes) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  ProgressWatch watch(&W());

  // No: meshing goes on to its end.
  watch.PressStop = true;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  EXPECT_TRUE(W().Calc().BtnMesh_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "メッシュ作成中止処理");
  EXPECT_EQ(boxes.Shown()[0].text, "メッシュ作成を中止してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_GT(D().Model.Mesh.ElemCnt, 0);
  EXPECT_TRUE(NoProgressWindowLeft());

  // Yes: no mesh, no further message, the window gone.
  boxes.Clear();
  watch.PressStop = true;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  EXPECT_FALSE(W().Calc().BtnMesh_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "メッシュ作成を中止してもよろしいですか？");
  EXPECT_EQ(D().Model.Mesh.ElemCnt, 0);
  EXPECT_TRUE(NoProgressWindowLeft());
  EXPECT_TRUE(W().Calc().BtnMesh->isEnabled());
}

}  // namespace
}  // namespace section
