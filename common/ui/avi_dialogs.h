#pragma once
// The two windows of an AVI build that every program with an animation
// shares: the settings dialog (GenAVI_Set) and the progress window
// (GenAVI_Prog), whose stop button asks and then records a stop request
// that the build polls.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/avi/avi_writer.h"
#include "platform/core/canvas.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {

class NumberBoxKeys;

// The largest side of a frame, in pixels.
inline constexpr int kMaxAviFrameSide = 4000;
// Twips of a centimetre and of a pixel.
inline constexpr double kTwipsPerCm = 567;

// A frame side in pixels for a side in centimetres.
int CmToPixels(double cm);
// The frame size of the settings in pixels (pixel or centimetre mode).
struct FramePixels {
  int Width = 0, Height = 0;
};
FramePixels FrameSizeInPixels(const avi::AviSettings& s);
// The bounds of the width and height boxes in the unit of mode (0
// centimetres, 1 pixels): from 0, which OK refuses in its own words, to
// kMaxAviFrameSide pixels, or the centimetres to a tenth that stay within it.
std::pair<double, double> FrameSideBounds(int mode);

class AviSettingsDialog : public QDialog {  // the design's form GenAviSet
 public:
  AviSettingsDialog(const avi::AviSettings& settings, QWidget* parent = nullptr);

  // The settings as confirmed; empty until the user confirms.
  const std::optional<avi::AviSettings>& Confirmed() const { return confirmed_; }

  void OptBmpMode_Click(int Index);
  void BtnFileSele_Click();
  void BtnOK_Click();

  QLineEdit* TxtAviFile = nullptr;
  QLineEdit* TxtComment = nullptr;
  QLineEdit* TxtBmpHeader = nullptr;
  QLineEdit* TxtW = nullptr;
  QLineEdit* TxtH = nullptr;
  QLineEdit* TxtFrameCnt = nullptr;
  QLineEdit* TxtPlayTime = nullptr;
  QLabel* LblPlayed = nullptr;
  std::array<QRadioButton*, 2> OptBmpMode{};

 private:
  void SizeChanged();
  void ShowPlayed();
  bool Refuse(const char* title, const char* text);

  platform::FormKit kit_;
  NumberBoxKeys* digitKeys_ = nullptr;  // the counts, the sizes in pixels
  NumberBoxKeys* pointKeys_ = nullptr;  // the sizes in centimetres
  avi::AviSettings settings_;
  std::optional<avi::AviSettings> confirmed_;
  std::int16_t unit_ = 0;
  double widthPx_ = 0, heightPx_ = 0;
  double widthCm_ = 0, heightCm_ = 0;
};

// The dialog shown modally; empty when it was cancelled.
std::optional<avi::AviSettings> ShowGenAviSet(const avi::AviSettings& settings, QWidget* parent);

// The progress window, shown without blocking while the build runs; the
// writer moves its bar and replaces its text.
class AviProgressWindow : public QDialog, public avi::WriteProgress {  // the design's form GenAviProg
 public:
  AviProgressWindow(avi::AviSettings& settings, QWidget* parent = nullptr);

  void ShowStatus(const std::string& text) override;
  void ShowProgress(double percent) override;
  void Yield() override;

  // Asks whether to stop; Yes records the stop request.
  void BtnStop_Click();

  QLabel* LblStatus = nullptr;
  QProgressBar* ProBar1 = nullptr;
  QPushButton* BtnStop = nullptr;

 private:
  platform::FormKit kit_;
  avi::AviSettings& settings_;
};

// The progress window of a build that renders its frames first: shown with
// the rendering's status at 0, closed on every way out of the build.
struct AviBuildProgress {
  AviBuildProgress(avi::AviSettings& settings, QWidget* parent);
  ~AviBuildProgress();
  AviBuildProgress(const AviBuildProgress&) = delete;
  AviBuildProgress& operator=(const AviBuildProgress&) = delete;
  AviProgressWindow window;
};
inline constexpr const char* kAviRenderStatus = "ＡＶＩ作成用ＢＭＰファイル出力中です。";

// How long a finished film plays and at what rate, as its closing message
// says it: "（再生時間 5.00秒、毎秒20.00コマ）".
std::string AviPlayedText(const avi::AviSettings& s);

// A film's frames drawn, saved as prefix_NNNN.bmp and packed, with the
// settings the dialog confirmed: the old frames of the prefix removed, a
// canvas of the film's size in the font given, prepared once by setup (its
// scale and colours), frame k of n drawn by draw, the progress window over
// parent with a stop between frames, then the one closing message: stopped,
// failed with the writer's code, or written with the offer to open it. An
// exception of setup or draw ends the build with its message.
// The films of every program print their texts in the design's font.
inline const platform::CanvasFont kAviFrameFont{"ＭＳ Ｐゴシック", 9};
using AviCanvasStep = std::function<void(platform::Canvas&)>;
using AviFrameStep = std::function<void(platform::Canvas&, std::int32_t k, std::int32_t n)>;
void RenderAviFilm(avi::AviSettings& s, QWidget* parent, const platform::CanvasFont& font, const AviCanvasStep& setup,
                   const AviFrameStep& draw);

}  // namespace ui
