#include "vibration/ui/calc/vib_calc_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"

namespace vibration {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kCalcControls[] = {
    {"Label1", ControlKind::Label, "", {240, 120, 4455, 240}, kCalcRunningLabel},
    {"ProBar1", ControlKind::ProgressBar, "", {240, 480, 4455, 375}},
    {"BtnStop", ControlKind::CommandButton, "", {4800, 480, 735, 375}, "中止"},
};

// How often the window looks at the run's progress.
constexpr int kPollMilliseconds = 30;

}  // namespace

// What the run's thread and the window share; it outlives a run the user
// stopped.
struct VibCalcWindow::Shared {
  std::atomic<int> Progress{0};
  std::atomic<bool> Stop{false};
  std::atomic<bool> Done{false};
  std::exception_ptr Error;
  std::thread Thread;
};

VibCalcWindow::VibCalcWindow(const char* objectName, const char* caption, QWidget* parent)
    : QDialog(parent), kit_(this) {
  setObjectName(objectName);
  setWindowTitle(QString::fromUtf8(caption));
  setWindowModality(Qt::ApplicationModal);
  // Above every other window; the run's end or the stop closes it, not the
  // close box.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) & ~Qt::WindowCloseButtonHint);
  platform::SetFixedTwipsSize(this, 5715, 1080);
  kit_.Build(kCalcControls);
  Label1 = kit_.Get<QLabel>("Label1");
  ProBar1 = kit_.Get<QProgressBar>("ProBar1");
  ProBar1->setRange(0, 100);
  BtnStop = kit_.Get<QPushButton>("BtnStop");
  BtnStop->setAutoDefault(true);
  platform::OnClick(this, BtnStop, [this] { BtnStop_Click(); });
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  Form_Load();
}

VibCalcWindow::~VibCalcWindow() {
  for (std::thread& t : abandoned_) {
    if (t.joinable()) t.join();
  }
}

void VibCalcWindow::Form_Load() { ProBar1->setValue(0); }

bool VibCalcWindow::Run(const QString& label, std::function<void(const VibCalcWatch& watch)> work, StoppedRun stopped) {
  Form_Load();
  Label1->setText(label);
  stopped_ = false;
  run_ = std::make_shared<Shared>();
  std::shared_ptr<Shared> shared = run_;
  const auto body = [shared, work = std::move(work)] {
    const VibCalcWatch watch{shared->Stop, [shared](int percent) { shared->Progress.store(percent); }};
    try {
      work(watch);
    } catch (...) {
      shared->Error = std::current_exception();
    }
    shared->Done.store(true);
  };
  try {
    shared->Thread = std::thread(body);
  } catch (const std::system_error&) {
    // The system starts no thread for the run (a limit of processes or of
    // memory): it runs here, to its end, with the window kept away, as it
    // could neither paint nor be stopped.
    run_.reset();
    body();
    if (shared->Error) std::rethrow_exception(shared->Error);
    ProBar1->setValue(100);
    return true;
  }
  poll_.start();
  exec();
  poll_.stop();
  run_.reset();
  if (stopped_ && stopped == StoppedRun::LetItEnd) {
    abandoned_.push_back(std::move(shared->Thread));
    return false;
  }
  shared->Thread.join();
  if (stopped_) return false;
  if (shared->Error) std::rethrow_exception(shared->Error);
  ProBar1->setValue(100);
  return true;
}

void VibCalcWindow::Poll() {
  if (!run_) return;
  ProBar1->setValue(std::clamp(run_->Progress.load(), 0, 100));
  if (run_->Done.load()) accept();
}

void VibCalcWindow::BtnStop_Click() {
  const platform::MsgAnswer answer = platform::MsgBox("計算を中止してもよろしいですか？", platform::MsgButtons::YesNo,
                                                      platform::MsgIcon::Warning, "計算中止処理");
  if (answer != platform::MsgAnswer::Yes || !run_) return;
  run_->Stop.store(true);
  stopped_ = true;
  reject();
}

}  // namespace vibration
