#pragma once
// Page 1 of TabMain, "計算結果": the phase of the shape, the list of modes
// with their frequencies and periods (a mode chosen shows its shape), the
// modes the spurious-mode filter left out, and the animation with its film.

#include <QObject>
#include <array>

#include "platform/qt/form_kit.h"
#include "vibration/mode_document/mode_doc.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vibration::mode {

inline constexpr int kListedModes = 10;

// What the page asks of the window: the swing stopped, the picture drawn
// again with the mode and phase chosen, and the focus given to it (so that
// the wheel and keys reach the picture at once).
class ResultPageHost {
 public:
  virtual void StopAnimation() = 0;
  virtual void DspPicMode() = 0;
  virtual void FocusPicture() = 0;

 protected:
  ~ResultPageHost() = default;
};

class ResultPage : public QObject {
  Q_OBJECT

 public:
  ResultPage(ResultPageHost& host, platform::FormKit& kit, QWidget* page, ModeDoc& doc);

  // The list from the document's modes (empty rows disabled).
  void Show();
  void OptMode_Click(int index);
  void OptDisp_Click(int index);
  // The frequency text of a mode as the list shows it.
  std::string FrequencyText(int mode) const;

  std::array<QRadioButton*, 2> OptDisp{};
  std::array<QRadioButton*, kListedModes + 1> OptMode{};  // [1..10]
  std::array<QLabel*, kListedModes + 1> LblFreq{};
  std::array<QLabel*, kListedModes + 1> LblCycle{};
  QLabel* LblOmitted = nullptr;
  QPushButton* BtnAnimation = nullptr;
  QPushButton* BtnGenAVI = nullptr;
  QLineEdit* TxtDelay = nullptr;

 private:
  ResultPageHost& host_;
  ModeDoc& doc_;
};

}  // namespace vibration::mode
