#pragma once
// The window of one engine run of the mode program: the run goes on a
// thread of its own while the window shows how far it is; the stop button
// asks first and, once the user confirms, asks the run to stop and closes
// at once (the run's result is then dropped when it comes). The window
// closes by itself when the run ends. It stays above the other windows
// while it is shown.

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/qt/form_kit.h"
#include "vibration/mode_engine/mode_engine.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vibration::mode {

class ModeCalcWindow : public QDialog {  // the design's form Zenk3D_Vib1Cal
  Q_OBJECT

 public:
  explicit ModeCalcWindow(QWidget* parent = nullptr);
  ~ModeCalcWindow() override;

  // Shows the window modally while work runs on its own thread with the
  // watch it is given; label is the line above the bar. True when the run
  // ended, false when the user stopped it. An exception of the run is
  // thrown again here.
  bool Run(const QString& label, std::function<void(const EngineWatch& watch)> work);

  void Form_Load();
  void BtnStop_Click();

  QLabel* Label1 = nullptr;
  QProgressBar* ProBar1 = nullptr;
  QPushButton* BtnStop = nullptr;

 private:
  struct Shared;
  void Poll();

  platform::FormKit kit_;
  QTimer poll_;
  std::shared_ptr<Shared> run_;
  bool stopped_ = false;
  // Runs stopped by the user, waited for when the window goes.
  std::vector<std::thread> abandoned_;
};

inline constexpr char kCalcLabel[] = "計算実行中です。しばらくお待ちください。";
inline constexpr char kCriticalLabel[] = "臨界減衰係数算出中！！！";

}  // namespace vibration::mode
