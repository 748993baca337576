#pragma once
// The two help windows of the grid placement: the grid help FrmGridHelp
// (button "解説") and the singular-point types FrmGridHelp2 (the picture
// button beside the type options) with the sketches of types A and B. Each
// shows its texts and closes by its label "閉じる" (or its close box).

#include <QDialog>
#include <array>

#include "platform/qt/form_kit.h"

class QLabel;

namespace platform {
class PictureBox;
}

namespace section {

enum class GridHelpKind { Grid, SingularTypes };

class GridHelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GridHelpDialog(GridHelpKind kind, QWidget* parent = nullptr);

  void Label1_Click();

  QLabel* Label1 = nullptr;
  // The sketches of the singular-point types (A, B); none in the grid help.
  std::array<platform::PictureBox*, 2> PicSketch{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::FormKit kit_;
};

// Shows the help window modally, its top left corner 3000 twips right of
// and 2200 twips below the owner's.
void ShowGridHelp(GridHelpKind kind, QWidget* owner);

}  // namespace section
