#pragma once
// The window of one calculation of either vibration program (the designs'
// Zenk3D_Vib1Cal and Zenk3D_Vib2Cal, one window with the program's
// caption): a line above the bar, the bar of the run's progress (0 to 100)
// and the stop button. The run goes on a thread of its own while the
// window stays responsive and stays above the other windows. The stop
// button asks "計算を中止してもよろしいですか？" first; on Yes it asks the run
// to stop and the window closes at once. The window closes by itself when
// the run ends.

#include <QDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/qt/form_kit.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vibration {

inline constexpr char kCalcRunningLabel[] = "計算実行中です。しばらくお待ちください。";

// A run's side of the window: the stop it is asked for, read at its
// progress points, and its progress to show.
struct VibCalcWatch {
  const std::atomic<bool>& Stop;
  std::function<void(int percent)> Progress;
};

// What a stopped run does after the window has closed: the caller waits
// for its end (it writes the work folder's files as it goes), or it ends on
// its own and its result is dropped.
enum class StoppedRun { WaitForItsEnd, LetItEnd };

class VibCalcWindow : public QDialog {
  Q_OBJECT

 public:
  // objectName: the design's form name; caption: the program's engine.
  VibCalcWindow(const char* objectName, const char* caption, QWidget* parent = nullptr);
  ~VibCalcWindow() override;

  // Shows the window modally while work runs on its own thread; label is
  // the line above the bar. True when the run ended by itself (the bar then
  // shows 100), false when the user stopped it. An exception of a run that
  // ended is thrown again here. Where the system starts no thread for the
  // run, it runs on the calling thread without the window and ends so.
  bool Run(const QString& label, std::function<void(const VibCalcWatch& watch)> work, StoppedRun stopped);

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
  // Stopped runs left to end on their own, waited for when the window goes.
  std::vector<std::thread> abandoned_;
};

}  // namespace vibration
