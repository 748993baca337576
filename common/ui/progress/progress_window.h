#pragma once
// The progress window of a long run: the step bar, the overall bar of a
// continuous run of several steps and the stop button. It is
// application-modal while a run goes, so the model cannot be edited behind
// it; the stop button only sets the run's stop flag, which the run reads at
// its next progress point.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/qt/form_kit.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace progress {

// What the window reads of the run and the one thing it changes: fields of
// the caller's run state, which outlives the window.
struct ProgressRun {
  std::int16_t& StopFlag;         // set to 1 by the stop button
  const std::int16_t& BatchMode;  // not 0 during a continuous run
  const std::int16_t& BatchStep;  // the step of a continuous run, from 1
};

class frmProgress : public QDialog {
  Q_OBJECT

 public:
  // The window's outer height in an interactive run, its frame included.
  static constexpr double kInteractiveOuterHeight = 1425;

  // title: the caption, which names the program's engine.
  frmProgress(ProgressRun run, const QString& title, QWidget* parent = nullptr);

  // Interactive runs show only the step bar and the stop button.
  void Form_Load();
  void BtnStop_Click();

  // One progress point: the step bar to stepValue, the overall bar to it
  // plus (BatchStep - 1) x 120, then pending events run (the stop button).
  void ShowProgress(int stepValue);
  // The callback the run calls at its progress points.
  std::function<void(int stepValue)> Callback();

  QLabel* Label2 = nullptr;
  QProgressBar* ProBar1 = nullptr;
  QLabel* LblBatchClc = nullptr;
  QProgressBar* ProBar2 = nullptr;
  QPushButton* BtnStop = nullptr;

 private:
  ProgressRun run_;
  platform::FormKit kit_;
};

}  // namespace progress
