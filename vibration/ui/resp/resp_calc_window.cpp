#include "vibration/ui/resp/resp_calc_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"

namespace vibration {
namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kCalcControls[] = {
    {"Label1", ControlKind::Label, "", {240, 120, 4455, 240}, "計算実行中です。しばらくお待ちください。"},
    {"ProBar1", ControlKind::ProgressBar, "", {240, 480, 4455, 375}},
    {"BtnStop", ControlKind::CommandButton, "", {4800, 480, 735, 375}, "中止"},
};

// How often the window looks at the calculation's progress.
constexpr int kPollMilliseconds = 30;

}  // namespace

RespCalcWindow::RespCalcWindow(QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("Zenk3D_Vib2Cal");
  setWindowTitle("３次元ラーメン振動応答解析エンジンＶ２");
  setWindowModality(Qt::ApplicationModal);
  // Above every other window; the calculation's end closes it, not the
  // close box.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) & ~Qt::WindowCloseButtonHint);
  platform::SetFixedTwipsSize(this, 5715, 1080);
  kit_.Build(kCalcControls);
  Label1 = kit_.Get<QLabel>("Label1");
  ProBar1 = kit_.Get<QProgressBar>("ProBar1");
  BtnStop = kit_.Get<QPushButton>("BtnStop");
  BtnStop->setAutoDefault(true);
  platform::OnClick(this, BtnStop, [this] { BtnStop_Click(); });
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  Form_Load();
}

RespCalcWindow::~RespCalcWindow() = default;

void RespCalcWindow::Form_Load() { ProBar1->setValue(0); }

RespRunResult RespCalcWindow::Run(RespCalcInput input, RespRunFiles files) {
  Form_Load();
  result_ = {};
  run_ = std::make_unique<RespBackgroundRun>(std::move(input), std::move(files));
  poll_.start();
  exec();
  return result_;
}

void RespCalcWindow::Poll() {
  if (!run_) return;
  ProBar1->setValue(std::clamp(run_->Progress(), 0, 100));
  if (!run_->Finished()) return;
  poll_.stop();
  result_ = run_->Wait();
  run_.reset();
  if (result_.Status == RespRunStatus::Completed) ProBar1->setValue(100);
  accept();
}

void RespCalcWindow::BtnStop_Click() {
  const platform::MsgAnswer answer = platform::MsgBox("計算を中止してもよろしいですか？", platform::MsgButtons::YesNo,
                                                      platform::MsgIcon::Warning, "計算中止処理");
  if (answer == platform::MsgAnswer::Yes && run_) run_->RequestStop();
}

}  // namespace vibration
