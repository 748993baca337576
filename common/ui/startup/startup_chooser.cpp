#include "common/ui/startup/startup_chooser.h"

#include <QPushButton>

#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace startup {

namespace {

// The buttons stand 600 twips apart below a margin of 240, 4800 wide.
constexpr double kMargin = 240;
constexpr double kPitch = 600;
constexpr double kButtonWidth = 4800;
constexpr double kButtonHeight = 480;

}  // namespace

StartUpChooser::StartUpChooser(const StartUpButtons& buttons, QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName(QString::fromStdString(buttons.FormName));
  setWindowTitle("スタートアップ");
  const int count = static_cast<int>(buttons.Captions.size());
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const int place = at < buttons.Rows.size() ? buttons.Rows[at] : i;
    const platform::ControlRow row{"BtnStart", platform::ControlKind::CommandButton, "",
                                   {kMargin, kMargin + kPitch * place, kButtonWidth, kButtonHeight},
                                   buttons.Captions[at], i};
    auto* button = qobject_cast<QPushButton*>(kit_.Build(row));
    button->setEnabled(at >= buttons.Enabled.size() || buttons.Enabled[at]);
    platform::OnClick(this, button, [this, i] { BtnStart_Click(i); });
    BtnStart.push_back(button);
  }
  platform::SetFixedTwipsSize(this, kButtonWidth + 2 * kMargin, kMargin + kPitch * count + kMargin / 2);
  Form_Load();
}

void StartUpChooser::Form_Load() { Choice.reset(); }

void StartUpChooser::BtnStart_Click(int Index) {
  Choice = Index;
  accept();
}

std::optional<int> ShowStartUp(const StartUpButtons& buttons, QWidget* parent) {
  StartUpChooser chooser(buttons, parent);
  platform::ExecModal(chooser);
  return chooser.Choice;
}

}  // namespace startup
