#pragma once
// The results page of the section window (page 2 of Tab1): the frame
// "断面性能" with the section properties in labelled rows, each with its
// heading (LblMidasi), its value (LblResult) and its unit label; the frame
// "ねじり関係" (FrmNejiriOut) with the largest shear stress, the twist and
// the radius of the torsion report; the stress of the torsional modulus
// beside ZxB' (LblZxTau); the display switches of the finite-element
// picture on the tab "表示設定" (TabDsp) and, for the line integral, those of
// the outline alone in the frame "表示設定" (Frm2DImg).
//
// While there are no results every value label is empty: a value is never
// shown for a section or inputs it was not calculated from.

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

struct SectionDoc;

// What the results page asks of the window.
class ResultPageHost {
 public:
  // The picture drawn anew for the page shown (a display switch changed).
  virtual void ReDraw() = 0;

 protected:
  ~ResultPageHost() = default;
};

class ResultPage {
 public:
  static constexpr int kRows = 19;

  ResultPage(QWidget* page, platform::FormKit& kit, SectionDoc& doc, ResultPageHost& host);

  std::array<QLabel*, kRows> LblMidasi{};
  std::array<QLabel*, kRows> LblResult{};
  std::array<QLabel*, 2> LblDanTanL{};
  QLabel* LblDanTanS = nullptr;
  std::array<QLabel*, 2> LblDanTanR{};
  // Beside IyB, IzB and IxB'; 3 and 4 stand with them beside IyB and IzB,
  // hidden, and take the same unit.
  std::array<QLabel*, 5> LblDanTanI{};
  std::array<QLabel*, 5> LblDanTanZ{};  // beside ZyB, ZzB, ZyB', ZzB' and ZxB'
  QLabel* LblTanTau = nullptr;
  QLabel* LblZxTau = nullptr;
  // The warning that goes with the torsion values where the mesh leaves
  // them unresolved, beside IxB' (its whole text also as the tip).
  QLabel* LblTorsionNote = nullptr;
  QGroupBox* FrmSeino = nullptr;
  QGroupBox* FrmNejiriOut = nullptr;
  QTabWidget* TabDsp = nullptr;
  QGroupBox* Frm2DImg = nullptr;

  QCheckBox* ChkZusin = nullptr;
  QCheckBox* ChkGenten = nullptr;
  QCheckBox* ChkMaxStress = nullptr;
  QCheckBox* ChkFillColor = nullptr;
  QCheckBox* ChkRevColor = nullptr;
  QCheckBox* ChkDim = nullptr;
  QLineEdit* TxtBai = nullptr;
  QCheckBox* ChkZusin2 = nullptr;
  QCheckBox* ChkGenten2 = nullptr;

  // The rows of the last calculation, or every value empty while there are
  // none; the unit labels follow the length unit while there are results.
  void DspClcResult();
  // The frames of the method: the torsion frame, the display tab and the
  // modulus's stress for the finite elements, the outline's own display
  // frame for the line integral.
  void ShowMethodFrames(bool finiteElements);
  // The model's switches into the boxes, without running their handlers.
  void ShowModel();

 private:
  void BuildRows(QWidget* page);
  void BuildDisplaySwitches(QWidget* page);
  // A display switch (its box's name) changed: stored and the picture
  // redrawn.
  void Switch_Click(const std::string& name);
  void ShowUnits();

  platform::FormKit& kit_;
  SectionDoc& doc_;
  ResultPageHost& host_;
  bool filling_ = false;
};

}  // namespace section
