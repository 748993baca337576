/*
 * Shows how far a run has come and passes a stop request back to it. A run reports its step value
 * through Callback, which leads to ShowProgress; that moves both bars and processes pending
 * events, and a click handled there sets StopFlag. The constructor builds the layout of a
 * continuous run, and Form_Load, which it does not call, cuts it down when BatchMode is 0.
 */
#include "common/ui/progress/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/form_events.h"

namespace progress {
namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr double kClientWidth = 5715;
constexpr ControlRow kProgressControls[] = {
    {"Label2", ControlKind::Label, "", {240, 120, 2400, 240}, "計算進行状況"},
    {"ProBar1", ControlKind::ProgressBar, "", {240, 360, 4455, 375}},
    {"LblBatchClc", ControlKind::Label, "", {240, 840, 2400, 240}, "連続計算総進行状況"},
    {"ProBar2", ControlKind::ProgressBar, "", {240, 1080, 4455, 375}},
    {"BtnStop", ControlKind::CommandButton, "", {4800, 1080, 735, 375}, "中止"},
};

}  // namespace

frmProgress::frmProgress(ProgressRun run, const QString& title, QWidget* parent)
    : QDialog(parent), run_(run), kit_(this) {
  setObjectName("frmProgress");
  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);
  // The run ends the window; the close box does not.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
  platform::SetFixedTwipsSize(this, kClientWidth, 1665);

  kit_.Build(kProgressControls);
  Label2 = kit_.Get<QLabel>("Label2");
  ProBar1 = kit_.Get<QProgressBar>("ProBar1");
  LblBatchClc = kit_.Get<QLabel>("LblBatchClc");
  ProBar2 = kit_.Get<QProgressBar>("ProBar2");
  BtnStop = kit_.Get<QPushButton>("BtnStop");
  // The window's one button: Enter presses it.
  BtnStop->setAutoDefault(true);
  platform::OnClick(this, BtnStop, [this] { BtnStop_Click(); });
}

// An interactive run shows only the step bar and the stop button: the
// window's outer height, its frame included, becomes 1425.
void frmProgress::Form_Load() {
  if (run_.BatchMode != 0) return;
  LblBatchClc->hide();
  // The button moves from the overall bar's row at 1080 up to the step bar's row at 360; at its
  // old place it would end at 1455, below the shortened window.
  kit_.SetTwipsGeometry(BtnStop, {4800, 360, 735, 375});
  platform::SetFixedTwipsSize(this, kClientWidth, kInteractiveOuterHeight - platform::kDialogFrameHeight);
}

void frmProgress::BtnStop_Click() { run_.StopFlag = 1; }

void frmProgress::ShowProgress(int stepValue) {
  ProBar1->setValue(std::clamp(stepValue, 0, ProBar1->maximum()));
  // Each step counts 120 on the overall bar: a step bar at 50 in step 3 gives 50 + 2 * 120 = 290.
  // A BatchStep of 0 would give 50 - 120 = -70, which the clamp below holds at 0.
  const int overall = ProBar1->value() + (run_.BatchStep - 1) * 120;
  ProBar2->setValue(std::clamp(overall, 0, ProBar2->maximum()));
  // While the run holds the thread, the bars repaint and the stop button reacts through this call.
  QApplication::processEvents();
}

std::function<void(int stepValue)> frmProgress::Callback() {
  // The function keeps a bare this, so it must not be called after the window is gone.
  return [this](int stepValue) { ShowProgress(stepValue); };
}

}  // namespace progress
