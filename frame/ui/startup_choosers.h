#pragma once
// The start-up choosers: asked when the program starts without a data file
// (and, in the plane build, by the New command) whether to begin with new
// data or to open an existing data file. The space build shows the suite's
// chooser (common/ui/startup) as its form StartUp_3D; StartUp_2D also lets
// the user choose the working plane of a new plane frame. Both only record
// the answer and close; closing them with the close box leaves them
// without one.

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace frame {

// The answer of a chooser: the index of the button pressed.
enum class StartChoice : std::int16_t { New = 0, Open = 1 };

// The answer of the plane chooser.
struct PlaneChoice {
  std::optional<StartChoice> Start;  // PlaneDialogResult; none when closed without a choice
  std::string Plane;                 // FramePlane: the plane selected last, whichever way the window closed
};

class StartUp_2D : public QDialog {
  Q_OBJECT

 public:
  // Loading the window preselects the plane from framePlane ("XY", "YZ",
  // else "XZ"), which becomes the chosen plane.
  explicit StartUp_2D(const std::string& framePlane, QWidget* parent = nullptr);

  void Form_Load();
  void OptPlane_Click(int Index);
  void BtnStart_Click(int Index);

  std::array<QPushButton*, 2> BtnStart{};
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> OptPlane{};
  std::array<QLabel*, 3> ImgPlane{};
  PlaneChoice Choice;

 private:
  platform::FormKit kit_;
};

// Shows a chooser modally (through platform::ExecModal) and returns its
// answer.
std::optional<StartChoice> ShowStartUp_3D(QWidget* parent = nullptr);
PlaneChoice ShowStartUp_2D(const std::string& framePlane, QWidget* parent = nullptr);

}  // namespace frame
