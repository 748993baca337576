// The frame's sample through the suite, each program's window headless in
// one process as a user drives it: calculated in the frame program, handed
// over through the exchange file the frame's vibration command writes, its
// modes and critical damping found in the mode program, whose damping
// record on the clipboard is pasted into the response program, which runs
// it under a ground-motion template. Each step's numbers are checked
// against the step before.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_engine/damping.h"
#include "vibration/resp_results/resp_damping_paste.h"
#include "vibration/ui/mode/mode_window.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace frame {
namespace {

class FrameToVibration : public StartedWindowTest {
 protected:
  // A ground-motion record of the template folder: a sine of 0.1 G across
  // (NS) in gal, 0.5 s in steps of 0.01 s, starting from rest.
  void WriteGroundMotion(const fs::path& folder) const {
    fs::create_directories(folder);
    std::vector<std::string> lines = {"名称,正弦波0.1G", "継続時間,0.5", "時間刻み,0.01", "単位,1",
                                      "時間,NS,EW,UD"};
    for (int i = 1; i <= 50; ++i) {
      const double t = 0.01 * i;
      lines.push_back(basic::Str(t) + "," + basic::Str(98.0665 * std::sin(2 * M_PI * 2 * t)) + ",0,0");
    }
    textfile::WriteLines((folder / "AccePattern_sine.csv").string(), lines);
  }
};

TEST_F(FrameToVibration, TheSampleIsCalculatedHandedOverDampedAndShaken) {
  // The frame program: the sample calculated.
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success)
      << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  const ModelTables& model = doc_->Model.Model;
  const int pattern = model.Patterns.Current;

  // The frame's vibration command writes the exchange file the mode and
  // the response programs read.
  const std::string exchange = WriteVibTmpFile(doc_->Model, doc_->Session, window_->windowTitle().toStdString(), 1);
  vibration::VibStructTables handed;
  {
    textfile::LineSource in(exchange, textfile::ReadLines(exchange));
    ASSERT_EQ(vibration::ReadVibTmp(in, handed, {}), vibration::VibReadOutcome::Structure);
  }
  ASSERT_EQ(handed.NodeCount, model.Nodes.Count);
  // The structure handed over is the frame's: every node where the frame
  // has it.
  for (int i = 1; i <= handed.NodeCount; ++i) {
    EXPECT_EQ(handed.Nodes[i].X, model.Nodes.Rec[i].X) << i;
    EXPECT_EQ(handed.Nodes[i].Y, model.Nodes.Rec[i].Y) << i;
    EXPECT_EQ(handed.Nodes[i].Z, model.Nodes.Rec[i].Z) << i;
  }

  // The mode program started as the frame starts it, without a file: the
  // frame's structure from the work folder.
  vibration::mode::ModeDoc modeDoc;
  vibration::mode::QxMode12 mode(modeDoc);
  vibration::mode::ModeStartupInputs modeIn;
  modeIn.Env.AppDir = testsupport::ProgramDir();
  modeIn.Env.ProcessId = 4545;
  modeIn.Env.FallbackBase = (root_ / "home").string() + "/";
  ASSERT_TRUE(mode.Form_Load(modeIn));
  ASSERT_TRUE(modeDoc.Model.HasStructure);
  mode.Cmds().RunInline = true;
  mode.RunCommand("calc.run");
  ASSERT_TRUE(modeDoc.Session.Flags.Present);
  EXPECT_EQ(modeDoc.Model.Structure.NodeCount, handed.NodeCount);
  ASSERT_GE(modeDoc.Model.Modes.Count, 1);
  const double f1 = modeDoc.Model.Modes.Freq[1];
  EXPECT_GT(f1, 0);

  // Critical damping, 2 % by stiffness, copied to the clipboard.
  mode.RunCommand("damp.critical");
  ASSERT_TRUE(modeDoc.Model.Critical && modeDoc.Model.Critical->Damping.Found);
  const vibration::mode::CriticalDamping& cr = modeDoc.Model.Critical->Damping;
  // The critical run's first circular frequency is the first mode's.
  EXPECT_NEAR(cr.Omega1, 2 * M_PI * f1, 1e-9 * cr.Omega1);
  auto* massRate = mode.findChild<QLineEdit*>("TxtDampMassRate");
  auto* stiffRate = mode.findChild<QLineEdit*>("TxtDampStiffRate");
  ASSERT_TRUE(massRate && stiffRate);
  massRate->setText("0");
  stiffRate->setText("2");
  mode.findChild<QPushButton*>("BtnDampRate")->click();
  const std::string modeMassCoef = mode.findChild<QLineEdit*>("TxtDampMass")->text().toStdString();
  const std::string modeStiffCoef = mode.findChild<QLineEdit*>("TxtDampStiff")->text().toStdString();
  // 2 % of critical by stiffness: h = β ω1 / 2.
  EXPECT_NEAR(basic::Val(modeStiffCoef) * cr.Omega1 / 2, 0.02, 0.02 * 1e-3);
  mode.findChild<QPushButton*>("BtnDampCopy")->click();

  // The response program on the same exchange file, its template folder
  // holding a ground-motion record.
  const fs::path app = root_ / "resp_app", templates = root_ / "resp_templates";
  fs::create_directories(app);
  WriteGroundMotion(templates);
  textfile::WriteLines((app / "TemplatePath.dat").string(),
                       {"テンプレートフォルダパス設定ファイル", "ZENK12", "0", "テンプレートフォルダ", "試験用",
                        templates.string()});
  vibration::RespStartupInputs respIn;
  respIn.Env.Paths.WorkDir = fs::path(exchange).parent_path().string();
  respIn.Env.Paths.AppDir = app.string();
  respIn.Env.Process.ProcessPrefix = "ZR12SUITE_";
  vibration::QxResp12 resp;
  ASSERT_TRUE(resp.Form_Load(respIn));
  ASSERT_TRUE(resp.HasStructure());
  resp.BtnDampPaste_Click();
  vibration::RespConditionsPage& c = resp.Conditions();
  // What the mode program put on the clipboard, as its boxes showed it.
  EXPECT_EQ(basic::Val(c.TxtDampMass->text().toStdString()), basic::Val(modeMassCoef));
  EXPECT_EQ(basic::Val(c.TxtDampStiff->text().toStdString()), basic::Val(modeStiffCoef));

  // The frame's loads held statically, the ground-motion template under it.
  c.OptLoadType[0]->setChecked(true);
  c.TabPattern->setCurrentIndex(2);
  ASSERT_EQ(c.ComboAccePattern->count(), 1);
  c.ComboAccePattern->setCurrentIndex(0);
  c.TxtClcStep->setText("50");
  ASSERT_TRUE(resp.BtnClc_Click()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  const vibration::RespResultTables& r = resp.Shown().Tables;
  ASSERT_GE(r.OutCount, 1);
  ASSERT_GE(r.InputNodeCount, model.Nodes.Count);
  // At the start the ground is at rest: every input node stands where the
  // frame's static result puts it under the same loads (mm). The vertical
  // displacements and the sway of the floor (the mean across of its two
  // nodes) agree to round-off; the beam's own change of length differs by
  // about 0.014 mm between the two programs' calculations, so each node's
  // displacement across agrees within 1 %.
  double largest = 0, frameSway = 0, respSway = 0;
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    const NodeResult& s = doc_->Model.Results.NodeAt(pattern, doc_->Model.Analysis.anRenumNew[static_cast<std::size_t>(n)]);
    const double frameMm[] = {s.Dx, s.Dy, s.Dz};
    for (int k = 0; k < 3; ++k) {
      const double response = r.Node[static_cast<std::size_t>(k)][r.NodeAt(0, n)];
      largest = std::max(largest, std::abs(frameMm[k]));
      const double tol = k == 0 ? 1e-2 * std::abs(frameMm[k]) : 1e-6 + 1e-6 * std::abs(frameMm[k]);
      EXPECT_NEAR(response, frameMm[k], tol) << "node " << n << " direction " << k;
    }
    if (model.Nodes.Rec[n].Z > 0) {
      frameSway += s.Dx;
      respSway += r.Node[0][r.NodeAt(0, n)];
    }
  }
  EXPECT_GT(largest, 0.1);
  EXPECT_NEAR(respSway, frameSway, 1e-6 * std::abs(frameSway));
  // The motion moves the structure from there, across.
  double moved = 0;
  for (int t = 1; t <= r.OutCount; ++t)
    for (int n = 1; n <= model.Nodes.Count; ++n)
      moved = std::max(moved, std::abs(r.Node[0][r.NodeAt(t, n)] - r.Node[0][r.NodeAt(0, n)]));
  EXPECT_GT(moved, 0.01);
}

}  // namespace
}  // namespace frame
