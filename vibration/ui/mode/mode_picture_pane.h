#pragma once
// The mode picture Pic1 with the view strip beside it (show all, the
// display-cycle buttons, the image mouse modes), the endless swing of the
// chosen mode on a timer, and the film of it (AVI). The picture is drawn by
// the logic of vibration/mode_drawing; this part only owns the controls,
// the view and the timer.

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "common/report/report_picture_file.h"

#include "common/avi/avi_writer.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/mode_document/mode_doc.h"
#include "vibration/ui/picture/vib_picture_strip.h"

class QPushButton;

namespace vibration::mode {

class ModePicturePane : public QObject {
  Q_OBJECT

 public:
  ModePicturePane(platform::FormKit& kit, QWidget* parent, ModeDoc& doc);

  // The still picture from the document.
  void DspPicMode();
  // The shape choice of the document (none without results).
  ModeShapeChoice ShapeChoice(double factor) const;
  std::string Caption() const;
  // The report's picture of the scene shown, at the picture's size; none
  // for a structure of fewer than two nodes.
  std::optional<report::ReportPicture> ReportPicture() const;
  const ModePictureGeometry& Geometry() const { return geometry_; }

  // The picture Pic1 and its view strip: show all, the previous view, the
  // drag style, the mouse and the wheel.
  picture::VibPictureStrip& Strip() { return *strip_; }
  const picture::VibPictureStrip& Strip() const { return *strip_; }
  void BtnView_Click(int index);
  // Starts the swing, or stops it when it runs.
  void BtnAnimation_Click();
  void StopAnimation();
  bool AnimationRunning() const { return timer_.isActive(); }
  void BtnGenAVI_Click();

  // The frame factor shown last (1 for the still picture).
  double FrameFactor() const { return frameFactor_; }
  // Draws the next frame of the swing (the timer's step; a test calls it).
  void NextFrame();
  // The film's settings (the first use fills them).
  avi::AviSettings& Film() { return film_; }

  // The result page's animation button, shown pressed while the swing runs.
  QPushButton* AnimationButton = nullptr;
  std::function<int()> FrameDelay;  // the delay box's value in ms

 private:
  // The swing button as running or idle: pressed, and its tip.
  void ShowAnimationRunning(bool running);
  void DrawFrame(platform::Canvas& pic, double factor, const std::string& comment);
  ModeDoc& doc_;
  QWidget* parent_;
  std::unique_ptr<picture::VibPictureStrip> strip_;
  QTimer timer_;
  std::vector<double> cycle_;
  std::size_t frame_ = 0;
  double frameFactor_ = 1;
  ModePictureGeometry geometry_;
  avi::AviSettings film_;
};

}  // namespace vibration::mode
