#pragma once
// The window that runs one response calculation: the calculation goes on a
// thread of its own while the window shows its progress and stays
// responsive; its stop button, once the user confirms, only asks the
// calculation to stop, and the window closes when the calculation has
// ended. It stays above the other windows while it is shown.

#include <QDialog>
#include <QTimer>
#include <memory>

#include "platform/qt/form_kit.h"
#include "vibration/resp_engine/resp_background_run.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vibration {

class RespCalcWindow : public QDialog {  // the design's form Zenk3D_Vib2Cal
  Q_OBJECT

 public:
  explicit RespCalcWindow(QWidget* parent = nullptr);
  ~RespCalcWindow() override;

  // Shows the window modally while the calculation runs; returns how it
  // ended.
  RespRunResult Run(RespCalcInput input, RespRunFiles files);

  void Form_Load();
  void BtnStop_Click();

  QLabel* Label1 = nullptr;
  QProgressBar* ProBar1 = nullptr;
  QPushButton* BtnStop = nullptr;

 private:
  void Poll();

  platform::FormKit kit_;
  QTimer poll_;
  std::unique_ptr<RespBackgroundRun> run_;
  RespRunResult result_;
};

}  // namespace vibration
