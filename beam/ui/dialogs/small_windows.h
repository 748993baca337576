#pragma once
// Two small windows of the beam program: the work-assist settings
// "作業補助設定" of the picture (the design's form SizeSet: its grid and
// snap), which start-up offers, and the explanation of the condition
// letters of the result table "節点条件記号解説" (HelpNodeConfig), which
// closes by its close box.

#include <QDialog>
#include <array>
#include <optional>

#include "beam/document/beam_last_run_settings.h"
#include "platform/qt/form_kit.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace beam {

class WorkAssistDialog : public QDialog {  // the design's form SizeSet
  Q_OBJECT

 public:
  explicit WorkAssistDialog(const BeamSizeSettings& current, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<BeamSizeSettings> Result;

  std::array<QRadioButton*, 3> OptGrid{};
  QLineEdit* TxtGridPitch = nullptr;
  std::array<QRadioButton*, 2> OptSnap{};
  QLineEdit* TxtSnapPitch = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  BeamSizeSettings values_;
  platform::FormKit kit_;
};

std::optional<BeamSizeSettings> ShowSizeSet(const BeamSizeSettings& current, QWidget* parent = nullptr);

class ConditionLettersWindow : public QDialog {  // the design's form HelpNodeConfig
  Q_OBJECT

 public:
  explicit ConditionLettersWindow(QWidget* parent = nullptr);

 private:
  platform::FormKit kit_;
};

void ShowHelpNodeConfig(QWidget* parent = nullptr);

}  // namespace beam
