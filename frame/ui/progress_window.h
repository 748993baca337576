#pragma once
// The progress window of an analysis run: the step bar, the overall bar of
// a continuous calculation and the stop button. It is application-modal
// while a run goes, so the model cannot be edited behind it; the stop
// button only sets runStopFlag, which the run reads at its next progress
// point.

#include <QDialog>

#include "frame/analysis/run_state.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace frame {

class frmProgress : public QDialog {
  Q_OBJECT

 public:
  // The window's outer height in an interactive run, its frame included.
  static constexpr double kInteractiveOuterHeight = 1425;

  explicit frmProgress(AnalysisRunState& run, QWidget* parent = nullptr);

  // Interactive runs show only the step bar and the stop button.
  void Form_Load();
  void BtnStop_Click();

  // One progress point: the step bar to stepValue, the overall bar to it
  // plus (batchStep - 1) x 120, then pending events run (the stop button).
  void ShowProgress(int stepValue);
  // The callback the driver calls at its progress points.
  ProgressPoint Callback();

  QLabel* Label2 = nullptr;
  QProgressBar* ProBar1 = nullptr;
  QLabel* LblBatchClc = nullptr;
  QProgressBar* ProBar2 = nullptr;
  QPushButton* BtnStop = nullptr;

 private:
  AnalysisRunState& run_;
  platform::FormKit kit_;
};

}  // namespace frame
