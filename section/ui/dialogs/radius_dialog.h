#pragma once
// The radius dialog of the radius change "変更する半径を入力" (the design's
// form FrmArcRIn): the largest radius in its caption, the current radius
// selected in its box; OK refuses a radius beyond the limit and keeps the
// dialog open, Cancel and the close box change nothing.

#include <QDialog>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"
#include "section/editor/edit_steps.h"

class QLineEdit;
class QPushButton;

namespace section {

inline constexpr char kRadiusTooLarge[] = "変更できる最大半径を越えています．";

class ArcRadiusDialog : public QDialog {
  Q_OBJECT

 public:
  // ask.Inclusive: the limit itself is allowed (an arc's or a fillet's);
  // otherwise only radii below it (a circle's).
  explicit ArcRadiusDialog(const RadiusAsk& ask, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // The radius typed, set by OK; none after Cancel or the close box.
  std::optional<double> Result;

  QLineEdit* TxtArcR = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  RadiusAsk ask_;
  platform::FormKit kit_;
};

// The caption for an ask: "変更する半径(≦limit)を入力" or with "＜".
std::string RadiusDialogCaption(const RadiusAsk& ask);

// Shows the dialog modally: the radius, or none for Cancel.
std::optional<double> AskRadius(const RadiusAsk& ask, QWidget* parent = nullptr);

}  // namespace section
