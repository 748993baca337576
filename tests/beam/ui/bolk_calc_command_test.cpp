// The Calculate command of the beam window on the sample: every load
// pattern calculated and shown in the result grid, the refusals and the
// failed solve with their messages, and the step command of the moving
// conditions.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "beam/analysis/run_memory.h"
#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/results/result_table.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/material_page.h"
#include "common/basic/number_text.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/ui/bolk_memory_limit.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/user_input.h"

namespace beam {
namespace {

class BolkCalcTest : public BolkWindowTest {
 protected:
  void ShowPattern(int p) {
    StoreLoadWork(doc_->Model);
    doc_->Model.Patterns.Current = static_cast<std::int16_t>(p);
    LoadLoadWork(doc_->Model);
  }
  const platform::FlexGridModel& Grid() { return window_->Results().GridModel(); }
  // The sum of the support reactions the grid shows.
  double ReactionSum() {
    double sum = 0;
    for (int r = 1; r < Grid().Rows(); ++r) sum += basic::Val(Grid().TextMatrix(r, 5));
    return sum;
  }
};

TEST_F(BolkCalcTest, EveryPatternOfTheSampleIsCalculatedAndShownInTheResultGrid) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedMessageBoxes boxes;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    SCOPED_TRACE(p);
    ShowPattern(p);
    window_->Bar().BtnClc->click();
    EXPECT_EQ(doc_->Session.RunState, 0);
    EXPECT_GT(doc_->Model.Patterns.Rec[p].ClcFlag, 0);
    EXPECT_TRUE(doc_->Session.ResultShown);
    EXPECT_EQ(window_->TabMain->currentIndex(), Bolk::kResultTab);
    EXPECT_TRUE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
    EXPECT_EQ(window_->Bar().BtnClc->text(), "計算実行(&G)");
    EXPECT_TRUE(window_->Bar().BtnClc->isEnabled());
    // The five nodes and the two moving loads inside the spans, each a row
    // after the headings, in X order; the cells are the table's.
    ASSERT_EQ(doc_->Model.Results.RowCount, 7);
    ASSERT_EQ(Grid().Rows(), 8);
    const ResultTable table = DspGridRes(doc_->Model, window_->ResultSettings());
    for (int r = 0; r < Grid().Rows(); ++r) {
      for (int c = 0; c < Grid().Cols(); ++c) {
        EXPECT_EQ(Grid().TextMatrix(r, c), table.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
            << r << "," << c;
      }
    }
    EXPECT_EQ(Grid().TextMatrix(0, 0), "節点");
    EXPECT_EQ(Grid().TextMatrix(1, 0), "1");
    EXPECT_EQ(Grid().TextMatrix(2, 0), "m1");
  }
  EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
  // Pattern 2 carries 50 kN at node 2 and no self weight (GV 0); the two
  // moving loads of 30 kN act in every pattern. The shown reactions hold
  // the whole of it, to the four digits they show.
  ShowPattern(2);
  window_->Bar().BtnClc->click();
  EXPECT_NEAR(ReactionSum(), 110, 0.5);
}

TEST_F(BolkCalcTest, AStepMovesTheBasePointsAndTheStartReturnsThem) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  ASSERT_TRUE(window_->Results().BtnStepClc[1]->isEnabled()) << "base point 1 has a step";
  EXPECT_DOUBLE_EQ(doc_->Model.MoveNodes.BaseX[1], 1.5);
  doc_->Session.DataChanged = false;
  window_->Results().BtnStepClc[1]->click();
  EXPECT_DOUBLE_EQ(doc_->Model.MoveNodes.BaseX[1], 3.0);
  EXPECT_GT(doc_->Model.Patterns.Rec[doc_->Model.Patterns.Current].ClcFlag, 0) << "calculated again";
  EXPECT_TRUE(doc_->Session.DataChanged);
  window_->Results().BtnStepClc[1]->click();
  EXPECT_DOUBLE_EQ(doc_->Model.MoveNodes.BaseX[1], 4.5);
  window_->Results().BtnStepClc[0]->click();
  EXPECT_DOUBLE_EQ(doc_->Model.MoveNodes.BaseX[1], 3.0);
  window_->Results().BtnStepClc[2]->click();
  EXPECT_DOUBLE_EQ(doc_->Model.MoveNodes.BaseX[1], 1.5) << "where the result page was entered";
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BolkCalcTest, AModelWithoutSupportsFailsWithItsMessageAndShowsNoResults) {
  ASSERT_TRUE(StartOnSample());
  for (int i = 1; i <= doc_->Model.Nodes.Count; ++i) doc_->Model.Nodes.Rec[i].SupportKind = kSupportFree;
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // Without any support the stiffness is singular, or (by round-off) the
  // displacements come out beyond their limits: either way the run fails.
  EXPECT_EQ(boxes.Shown()[0].title, "ＦＥＭ計算エラー");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(doc_->Session.RunState, 2);
  EXPECT_EQ(doc_->Model.Patterns.Rec[doc_->Model.Patterns.Current].ClcFlag, 0);
  EXPECT_FALSE(window_->TabMain->isTabEnabled(Bolk::kResultTab));
  EXPECT_NE(window_->TabMain->currentIndex(), Bolk::kResultTab);
  EXPECT_EQ(window_->Bar().BtnClc->text(), "計算実行(&G)");
  EXPECT_TRUE(window_->Bar().BtnClc->isEnabled());
}

TEST_F(BolkCalcTest, RefusalsShowTheirMessageAndTurnToTheirPage) {
  ASSERT_TRUE(StartOnSample());
  const struct {
    const char* what;
    std::function<void(BeamDoc&)> spoil;
    const char* text;
    int page;
  } cases[] = {
      {"no nodes", [](BeamDoc& d) { d.Model.Nodes.Count = 0; }, "節点データがありません.", -1},
      {"two nodes at one X", [](BeamDoc& d) { d.Model.Nodes.Rec[3].X = d.Model.Nodes.Rec[2].X; },
       "節点間(2-3)の距離が０かマイナスになっています.", 0},
      {"no area", [](BeamDoc& d) { d.Model.Materials.Rec[1].A = 0; }, "材料1の断面積が０になっています.", 1},
      {"no second moment", [](BeamDoc& d) { d.Model.Materials.Rec[1].I = 0; },
       "材料1の断面２次モーメントが０になっています.", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window_.reset();
    ASSERT_TRUE(StartOnSample());
    window_->ShowMainPage(3);
    c.spoil(*doc_);
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "データチェック");
    EXPECT_EQ(boxes.Shown()[0].text, c.text);
    EXPECT_EQ(doc_->Session.RunState, 2);
    EXPECT_EQ(window_->TabMain->currentIndex(), c.page < 0 ? 3 : c.page);
  }
}

// A modulus of 0 typed into the material panel is refused at Calculate
// naming its material, as one below 0 is, not blamed on the supports.
TEST_F(BolkCalcTest, AModulusOfZeroTypedIntoThePanelIsRefusedNamingTheMaterial) {
  ASSERT_TRUE(StartOnSample());
  window_->ShowMainPage(1);
  MaterialPage& materials = window_->Input().Materials();
  materials.ComboZaiScroll->setCurrentIndex(1);
  ASSERT_EQ(doc_->Model.Materials.Current, 2);
  testsupport::TypeOver(materials.TxtYang, "0");
  ASSERT_EQ(materials.TxtYang->text(), "0");
  window_->ShowMainPage(0);
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClc->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "データチェック");
  EXPECT_EQ(boxes.Shown()[0].text, "材料2の縦弾性係数が０になっています.");
  EXPECT_EQ(doc_->Session.RunState, 2);
  EXPECT_EQ(window_->TabMain->currentIndex(), 1);
}

}  // namespace
}  // namespace beam

namespace beam {
namespace {

// Calculate under a real limit on the program's memory (1 GB beyond what
// it holds): the sample continued to 65 nodes calculates at 4 divisions;
// at 32 767 its run would need more and is refused before it starts; at
// 8 192 it passes the check, but the memory runs short as the run starts
// and an allocation inside it fails. Each time words that say what helps,
// never a stop, the model and the results already made kept; the window
// goes on.
TEST_F(BolkCalcTest, ARunTheMemoryCannotHoldEndsInWordsAndLosesNothing) {
  constexpr std::uint64_t kRoom = 1024 * kMegabyte;
  ASSERT_TRUE(StartOnSample());
  ContinueSample(doc_->Model, 60);
  testsupport::AddressSpaceLimit limit(kRoom);
  const auto calculate = [this](int divisions) {
    doc_->Session.ClcSet.PrecisionFactor = static_cast<std::int16_t>(divisions);
    window_->Bar().BtnClc->click();
  };
  {
    platform::ScriptedMessageBoxes boxes;
    calculate(4);
    ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
  }
  ASSERT_GT(doc_->Model.Patterns.Rec[1].ClcFlag, 0);
  const BeamPatternResults first = doc_->Model.Results.Patterns[1];
  ShowPattern(2);
  const BeamNodeTable nodes = doc_->Model.Nodes;
  const BeamLoadPattern pattern = doc_->Model.Patterns.Rec[2];
  const auto expectNothingLost = [&] {
    EXPECT_EQ(doc_->Session.RunState, static_cast<std::int16_t>(CalcRunState::Failed));
    EXPECT_EQ(doc_->Model.Patterns.Rec[2].ClcFlag, 0);
    EXPECT_EQ(doc_->Model.Nodes, nodes);
    EXPECT_EQ(doc_->Model.Patterns.Rec[2].Loads, pattern.Loads);
    EXPECT_GT(doc_->Model.Patterns.Rec[1].ClcFlag, 0) << "pattern 1 keeps its results";
    EXPECT_EQ(doc_->Model.Results.Patterns[1], first);
    EXPECT_EQ(window_->Bar().BtnClc->text(), "計算実行(&G)");
    EXPECT_TRUE(window_->Bar().BtnClc->isEnabled());
  };
  const auto expectWhatHelps = [](const platform::MsgShown& box) {
    EXPECT_EQ(box.icon, platform::MsgIcon::Error);
    EXPECT_NE(box.text.find("計算精度の分割数を小さくするか、ほかのプログラムを終了してメモリを空けてから"),
              std::string::npos)
        << box.text;
  };

  ASSERT_GT(RunMemoryNeed(doc_->Model, window_->Calc().Fem(), 32767), kRoom);
  {
    platform::ScriptedMessageBoxes boxes;
    limit.SetRoom(kRoom);
    calculate(32767);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].title, "計算精度チェック");
    const platform::MsgShown& refusal = boxes.Shown()[1];
    expectWhatHelps(refusal);
    EXPECT_NE(refusal.text.find("のメモリが必要ですが"), std::string::npos) << refusal.text;
    // What the limit leaves (the process's size moves a little as it
    // runs), not what the machine has.
    const long offered = OfferedMegabytes(refusal.text);
    EXPECT_GT(offered, 0) << refusal.text;
    EXPECT_LE(offered, static_cast<long>(kRoom / kMegabyte) + 64) << refusal.text;
    expectNothingLost();
  }

  ASSERT_LT(RunMemoryNeed(doc_->Model, window_->Calc().Fem(), 8192), kRoom / 2);
  {
    // The run starts as Calculate shows it going.
    QPushButton* button = window_->Bar().BtnClc;
    MemoryShortAtRunStart boxes(limit, 8 * kMegabyte, kRoom, [button](QObject* watched, QEvent* event) {
      return watched == button && event->type() == QEvent::EnabledChange && !button->isEnabled();
    });
    calculate(8192);
    EXPECT_TRUE(boxes.Happened());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].title, "計算精度チェック");
    const platform::MsgShown& failure = boxes.Shown()[1];
    expectWhatHelps(failure);
    EXPECT_NE(failure.text.find("計算に必要なメモリまたはスレッドをシステムから確保できなかった"), std::string::npos) << failure.text;
    expectNothingLost();
  }

  // With the memory back the same pattern calculates, beside the first's
  // results.
  platform::ScriptedMessageBoxes boxes;
  calculate(4);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_GT(doc_->Model.Patterns.Rec[2].ClcFlag, 0);
  EXPECT_GT(doc_->Model.Patterns.Rec[1].ClcFlag, 0);
  EXPECT_EQ(doc_->Model.Results.Patterns[1], first);
}

}  // namespace
}  // namespace beam
