#pragma once
// The response picture of the main window: Pic1 with its view strip beside
// the result tabs, redrawn whole at every change of what it shows (the
// structure, the display switches, the view, the output step and the
// member and node marked), the image settings, and the display switches of
// the View menu. The drawing itself is the logic of vibration/resp_drawing;
// the view, the switches' settings and the last geometry are the
// document's, and the part reaches the window only through its host.

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/avi/avi_writer.h"
#include "common/sections/section_library.h"
#include "platform/qt/form_kit.h"
#include "vibration/drawing/vib_image_settings.h"
#include "vibration/drawing/vib_section_outlines.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/resp_drawing/resp_animation.h"
#include "vibration/resp_document/resp_doc.h"
#include "vibration/resp_drawing/resp_picture.h"
#include "vibration/resp_files/resp_settings_file.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/ui/picture/vib_picture_strip.h"

class QPushButton;
class QLineEdit;

namespace vibration {

// The switches of the settings as the picture takes them, and the image
// settings dialog's values from and back into the settings.
RespPictureOptions PictureOptionsOf(const RespSettings& s);
picture::VibImageSettings ImageSettingsOf(const RespSettings& s);
void ApplyImageSettings(const picture::VibImageSettings& v, RespSettings& s);

// The display switches the View menu and the view buttons change.
enum class RespViewSwitch { NodeNumbers, ElemNumbers, MatNumbers, PointLoads, DistLoads, MomentLoads, MemberAxes };

// What the picture asks of the window.
class RespPictureHost {
 public:
  // The conditions as the page shows them (the load type, the digits).
  virtual RespConditions ShownConditions() const = 0;
  // Whether the result page is the one shown (the displaced shape is).
  virtual bool ResultTabShown() const = 0;
  // The window the picture's dialogs and messages stand over.
  virtual QWidget* Window() = 0;

 protected:
  ~RespPictureHost() = default;
};

class RespPicturePane : public QObject {
  Q_OBJECT

 public:
  // The animation's controls are the result page's, found on the form.
  RespPicturePane(platform::FormKit& kit, QWidget* parent, RespDoc& doc, RespPictureHost& host);
  ~RespPicturePane() override;

  // Draws the picture again from the window's state.
  void DspPicVib();
  const RespPictureGeometry& Geometry() const { return doc_.View.Drawn; }
  picture::VibPictureStrip& Strip() { return *strip_; }
  picture::VibView& View() { return doc_.View.Picture; }

  void BtnView_Click(int index);
  // A View menu switch turned over; the triad's corner; the sections' mode
  // (a shown mode reads the outlines again).
  void Toggle(RespViewSwitch which);
  void SetTriadCorner(int corner);
  void SetSectionDisplay(int mode);
  // The image settings dialog; the display-settings button first stops
  // the animation (or redraws) and gives the picture the focus.
  void MnuImgConfig_Click();
  void BtnDspSet_Click();
  // The section library is read again at the next drawing of outlines.
  void ReadOutlinesAgain() { doc_.View.Outlines.ToRead = true; }

  // The picture as shown (the bitmap and the HTML page take it).
  QImage Image() const;
  // The report's picture of what is shown, written to path at the
  // picture's size; false (and no file there) for fewer than two nodes.
  bool WriteReportPicture(const std::string& path) const;

  // The animation over the output steps: the play button starts it, or
  // stops it while it runs; it plays the history once. Every way out of
  // it comes through StopAnimation, which gives back the button, the
  // mouse and the picture.
  void BtnAnimation_Click();
  void StopAnimation();
  bool AnimationRunning() const { return running_; }
  // The next frame (the timer's step; a test calls it). The output step
  // of the frame shown last.
  void NextFrame();
  int FrameStep() const { return frameStep_; }
  // The film of the history: its settings, the frames and the AVI file.
  void BtnGenAVI_Click();
  avi::AviSettings& Film() { return film_; }

 private:
  FrameStyle StyleOfFrames() const;
  void ShowAnimationRunning(bool running);
  RespStepShape ShapeAt(int step) const;
  RespPictureInput InputAt(int step, const RespStepShape* shape) const;

  RespDoc& doc_;
  RespPictureHost& host_;
  platform::FormKit& kit_;
  std::unique_ptr<picture::VibPictureStrip> strip_;
  QPushButton *BtnAnimation_ = nullptr, *BtnGenAVI_ = nullptr;
  QLineEdit *TxtDelay_ = nullptr, *TxtDspStep_ = nullptr;
  QTimer timer_;
  bool running_ = false;
  std::vector<int> steps_;
  std::size_t frame_ = 0;
  int frameStep_ = -1;
  avi::AviSettings film_;
};

}  // namespace vibration
