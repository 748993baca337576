// The results page of the section window, headless: the rows of the
// frames "断面性能" and "ねじり関係" with their headings and unit labels in
// the length unit chosen, the smallest radius row's disabled look without a
// principal result, and the frames each method offers: the torsion frame,
// the finite-element display tab and the modulus's stress only for the
// finite elements, the outline's own display frame for the line integral.

#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "section/ui/commands/file_commands.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/result_page.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {
namespace {

class VesnorResultPageTest : public VesnorWindowTest {
 protected:
  ResultPage& R() { return W().Results(); }
  std::string Text(const QLabel* label) const { return label->text().toStdString(); }
  // Which of the method's frames the page offers (hidden, not merely on a
  // page not shown).
  void ExpectFrames(bool finiteElements, const char* what) {
    EXPECT_EQ(R().FrmNejiriOut->isHidden(), !finiteElements) << what;
    EXPECT_EQ(R().TabDsp->isHidden(), !finiteElements) << what;
    EXPECT_EQ(R().LblZxTau->isHidden(), !finiteElements) << what;
    EXPECT_EQ(R().Frm2DImg->isHidden(), finiteElements) << what;
  }
};

TEST_F(VesnorResultPageTest, RowsHeadingsAndUnitsOfTheLineIntegral) {
  StartCalculated();
  ExpectFrames(false, "line integral");
  EXPECT_EQ(Text(R().FrmSeino->findChild<QLabel*>("LblMidasi(2)")), "断面積 Ａ");
  EXPECT_EQ(R().FrmSeino->title().toStdString(), "断面性能");
  EXPECT_EQ(R().FrmNejiriOut->title().toStdString(), "ねじり関係");
  EXPECT_EQ(Text(R().LblMidasi[18]), "最小断面２次半径 ivB");
  EXPECT_EQ(Text(R().LblDanTanS), "(mm2)");
  EXPECT_EQ(Text(R().LblDanTanI[0]), "(mm4)");
  EXPECT_EQ(Text(R().LblDanTanZ[4]), "(mm3)");
  EXPECT_EQ(Text(R().LblDanTanL[1]), "(mm)");
  bool note = false;
  for (const QLabel* l : R().FrmSeino->findChildren<QLabel*>())
    note = note || Text(l) == "(せん断有効断面積の単位は断面積と同じ)";
  EXPECT_TRUE(note);
  // The values in the settings' digits, the centroid from the lower left
  // corner; the line integral leaves the torsion rows empty.
  const SectionResult& r = D().Model.Result;
  EXPECT_EQ(ResultLabel(2), format::FormatSigDigits(r.Area, D().Model.CalcSettings.YukoKeta, 0));
  EXPECT_EQ(ResultLabel(0), format::FormatSigDigits(r.ZusinGenX, D().Model.CalcSettings.YukoKeta, 0));
  for (int i : {13, 14, 15}) EXPECT_EQ(ResultLabel(i), "") << i;
  // A symmetric box: no second moduli.
  EXPECT_TRUE(R().LblResult[9]->isHidden());
  EXPECT_TRUE(R().LblMidasi[10]->isHidden());
  // Without a principal result the smallest radius row repeats the smaller
  // radius in the disabled look.
  ASSERT_GT(r.ivB, 0);
  EXPECT_TRUE(R().LblResult[18]->isEnabled());
  D().Model.Result.ivB = 0;
  R().DspClcResult();
  EXPECT_EQ(ResultLabel(18), ResultLabel(r.iyB >= r.izB ? 6 : 5));
  EXPECT_FALSE(R().LblResult[18]->isEnabled());
  EXPECT_FALSE(R().LblMidasi[18]->isEnabled());

  // In cm the unit labels and the values follow.
  D().Model.FileSettings.DanTanni = 1;
  R().DspClcResult();
  EXPECT_EQ(Text(R().LblDanTanS), "(cm2)");
  EXPECT_EQ(Text(R().LblDanTanZ[0]), "(cm3)");
  // Every second-moment unit label, the two without a row of their own
  // (in the frame, out of sight) too.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Text(R().LblDanTanI[static_cast<std::size_t>(i)]), "(cm4)") << i;
    EXPECT_EQ(R().LblDanTanI[static_cast<std::size_t>(i)]->parentWidget(), R().FrmSeino) << i;
  }
  EXPECT_TRUE(R().LblDanTanI[3]->isHidden());
  EXPECT_DOUBLE_EQ(basic::Val(ResultLabel(2)), basic::Val(format::FormatSigDigits(r.Area / 100, D().Model.CalcSettings.YukoKeta, 0)));
}

TEST_F(VesnorResultPageTest, TheFiniteElementsShowTheTorsionFrameAndThePrincipalRow) {
  Start(StageSample("sample_angle.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(0);
  if (W().Calc().TxtYoung->text().isEmpty()) W().Calc().TxtYoung->setText("79000");
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ExpectFrames(true, "finite elements");
  const SectionResult& r = D().Model.Result;
  EXPECT_EQ(ResultLabel(13), format::FormatSigDigits(r.TauMax, 6, 0));
  EXPECT_EQ(ResultLabel(14), format::FormatSigDigits(r.NejiriKaku, 6, 0));
  EXPECT_EQ(ResultLabel(15), format::FormatSigDigits(r.NejiriR, 6, 0));
  EXPECT_EQ(Text(R().LblTanTau), "(N/mm^2)");
  EXPECT_EQ(Text(R().LblZxTau).rfind("(τ=", 0), 0u);
  // An angle has principal axes apart from its drawing axes.
  ASSERT_GT(r.ivB, 0);
  EXPECT_TRUE(R().LblResult[18]->isEnabled());
  EXPECT_LT(basic::Val(ResultLabel(18)), std::min(basic::Val(ResultLabel(5)), basic::Val(ResultLabel(6))));
  EXPECT_FALSE(R().LblResult[9]->isHidden());

  // The line integral afterwards hides what it does not calculate.
  W().Tab1->setCurrentIndex(0);
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ExpectFrames(false, "line integral after the elements");
  EXPECT_EQ(ResultLabel(13), "");
}

TEST_F(VesnorResultPageTest, TheOutlineBoxesAreTwinsOfTheFirstOnes) {
  StartCalculated();
  ASSERT_TRUE(R().ChkZusin->isChecked());
  R().ChkZusin2->setChecked(false);
  EXPECT_FALSE(R().ChkZusin->isChecked());
  EXPECT_FALSE(D().Model.FileSettings.DspZusin);
  R().ChkGenten->setChecked(false);
  EXPECT_FALSE(R().ChkGenten2->isChecked());
  EXPECT_EQ(ResultLabel(0), format::FormatSigDigits(D().Model.Result.ZusinX, D().Model.CalcSettings.YukoKeta, 0));
}

TEST_F(VesnorResultPageTest, AnOutlineOnlyTheLineIntegralTakesOffersItsFrames) {
  Start(StageSample("sample_box.ZC12"));
  ExpectFrames(true, "a closed outline");
  // The box with one side of its outer outline missing.
  std::vector<std::string> lines = textfile::ReadLines(Data("sample_box.ZC12").string());
  lines.erase(std::find(lines.begin(), lines.end(), "\"L\",200,0,200,200"));
  textfile::WriteLines(Data("open.ZC12").string(), lines);
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(W().Files().OpenDataFile((Root() / "data").string(), "open.ZC12", true));
  ExpectFrames(false, "an open outline");
  ASSERT_TRUE(W().Files().OpenDataFile((Root() / "data").string(), "sample_box.ZC12", true));
  ExpectFrames(true, "closed again");
}

}  // namespace
}  // namespace section
