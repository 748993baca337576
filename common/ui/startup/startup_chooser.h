#pragma once
// The start-up chooser "スタートアップ" that a program shows when it starts
// without a data file: one command button per way to begin, one below the
// other (BtnStart(0), BtnStart(1), ...). Each program names the form and
// gives the buttons' captions; a button it cannot offer now is disabled.
// A button only records its index and closes the window; the close box
// leaves it without an answer.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/form_kit.h"

class QPushButton;

namespace startup {

struct StartUpButtons {
  std::string FormName;               // the design's form: "StartUp_3D", "StartUp"
  std::vector<std::string> Captions;  // BtnStart(0), BtnStart(1), ...
  // The buttons offered; a missing entry counts as enabled.
  std::vector<bool> Enabled;
  // The row of each button from the top; a missing entry is its index.
  std::vector<int> Rows{};
};

class StartUpChooser : public QDialog {
  Q_OBJECT

 public:
  explicit StartUpChooser(const StartUpButtons& buttons, QWidget* parent = nullptr);

  void Form_Load();
  void BtnStart_Click(int Index);

  std::vector<QPushButton*> BtnStart;
  // Set by a button; none while the window is open or after the close box.
  std::optional<int> Choice;

 private:
  platform::FormKit kit_;
};

// Shows the chooser modally (through platform::ExecModal) and returns the
// index of the button pressed.
std::optional<int> ShowStartUp(const StartUpButtons& buttons, QWidget* parent = nullptr);

}  // namespace startup
