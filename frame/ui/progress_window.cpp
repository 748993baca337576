/*
 * Builds the analysis progress window and feeds it from the run. The driver's callback leads to
 * ShowProgress, which moves both bars and then lets Qt deliver waiting clicks. A stop click goes
 * the other way, into the run state shared by reference, so that state must outlive the window.
 */
#include "frame/ui/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/core/twips.h"

namespace frame {
namespace {

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

QProgressBar* MakeBar(QWidget* parent, const char* name, double top) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  SetTwips(bar, 240, top, 4455, 375);
  return bar;
}

}  // namespace

frmProgress::frmProgress(AnalysisRunState& run, QWidget* parent) : QDialog(parent), run_(run) {
  setObjectName("frmProgress");
  setWindowTitle("３Ｄラーメン解析エンジン");
  setWindowModality(Qt::ApplicationModal);
  // The run ends the window; the close box does not.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
  setFixedSize(platform::TwipsToWholePixels(5715), platform::TwipsToWholePixels(1665));

  Label2 = new QLabel("計算進行状況", this);
  Label2->setObjectName("Label2");
  SetTwips(Label2, 240, 120, 2400, 240);
  ProBar1 = MakeBar(this, "ProBar1", 360);
  LblBatchClc = new QLabel("連続計算総進行状況", this);
  LblBatchClc->setObjectName("LblBatchClc");
  SetTwips(LblBatchClc, 240, 840, 2400, 240);
  ProBar2 = MakeBar(this, "ProBar2", 1080);
  BtnStop = new QPushButton("中止", this);
  BtnStop->setObjectName("BtnStop");
  SetTwips(BtnStop, 4800, 1080, 735, 375);
  connect(BtnStop, &QPushButton::clicked, this, [this] { BtnStop_Click(); });
}

// Not called by the constructor, which lays the window out for a continuous calculation. With
// batchMode 0 the stop button moves up from 1080 to 360, the step bar's row.
void frmProgress::Form_Load() {
  if (run_.batchMode != 0) return;
  LblBatchClc->hide();
  SetTwips(BtnStop, 4800, 360, 735, 375);
  setFixedSize(platform::TwipsToWholePixels(5715), platform::TwipsToWholePixels(1425));
}

void frmProgress::BtnStop_Click() { run_.runStopFlag = 1; }

void frmProgress::ShowProgress(int stepValue) {
  // QProgressBar ignores a value outside its range, so clamping makes an overshoot show as full
  // instead of leaving the bar where it was.
  ProBar1->setValue(std::clamp(stepValue, 0, ProBar1->maximum()));
  // Uses the clamped step value: 30 in batchStep 2 gives 30 + 120 = 150, before the limit of
  // ProBar2 applies.
  const int overall = ProBar1->value() + (run_.batchStep - 1) * 120;
  ProBar2->setValue(std::clamp(overall, 0, ProBar2->maximum()));
  QApplication::processEvents();
}

// The function captures this window, so it must not be called after the window is destroyed.
ProgressPoint frmProgress::Callback() {
  return [this](int stepValue) { ShowProgress(stepValue); };
}

}  // namespace frame
