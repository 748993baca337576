#pragma once
// The start-up choosers: asked when the program starts without a data file
// (and, in the plane build, by the New command) whether to begin with new
// data or to open an existing data file. StartUp_3D serves the space build;
// StartUp_2D also lets the user choose the working plane of a new plane
// frame. Both only record the answer in the document and close; closing
// them with the close box leaves the answer at -1.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace frame {

struct FrameDoc;

// Answers of the choosers.
inline constexpr int kStartNew = 0;
inline constexpr int kStartOpen = 1;
inline constexpr int kStartClosed = -1;

class StartUp_3D : public QDialog {
  Q_OBJECT

 public:
  // Loading the window sets DialogResult to -1.
  explicit StartUp_3D(FrameDoc& doc, QWidget* parent = nullptr);

  void Form_Load();
  void BtnStart_Click(int Index);

  std::array<QPushButton*, 2> BtnStart{};

 private:
  FrameDoc& doc_;
};

class StartUp_2D : public QDialog {
  Q_OBJECT

 public:
  // Loading the window sets PlaneDialogResult to -1 and preselects the
  // plane from FramePlane ("XY", "YZ", else "XZ"), which writes it back.
  explicit StartUp_2D(FrameDoc& doc, QWidget* parent = nullptr);

  void Form_Load();
  void OptPlane_Click(int Index);
  void BtnStart_Click(int Index);

  std::array<QPushButton*, 2> BtnStart{};
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> OptPlane{};
  std::array<QLabel*, 3> ImgPlane{};

 private:
  FrameDoc& doc_;
};

// Shows the chooser modally (through platform::ExecModal) and returns its
// answer: DialogResult for the space build, PlaneDialogResult for the
// plane build.
int ShowStartUp_3D(FrameDoc& doc, QWidget* parent = nullptr);
int ShowStartUp_2D(FrameDoc& doc, QWidget* parent = nullptr);

}  // namespace frame
