#pragma once
// The one redraw of the model picture. The main window calls it after every
// change that the picture shows, passing its picture's Canvas and the values
// of its controls (DrawInputs), and then applies the result: the command
// state and view-menu check marks to its controls, the page switch, and the
// message, which it shows as it is.
//
// Before the pass the window rebuilds its load-pattern scroll list (also
// when the pass is guarded) and, when PassGuarded is false, brings the view
// menu and the axial sign multipliers into line with the options.

#include <array>
#include <cstdint>
#include <optional>

#include "frame/drawing/draw_context.h"
#include "platform/core/message_box.h"

namespace frame {

// The scale message, shown when a layer fails.
inline constexpr const char* kScaleErrorMessage =
    "イメージのスケール設定に異常がありました。座標の桁数が多い場合は単位を変更してください．";

enum class PassStatus {
  Drawn,          // every layer drawn, with the result overlay while results are shown
  Guarded,        // a file read, a grid refill, a busy handler or no length unit: nothing done
  NoPictureArea,  // the picture has no area: commands set, nothing drawn
  NothingToFit,   // no node or region box to fit, or all at one point: picture cleared
  ScaleError,     // a layer failed: what was drawn stays, the rest is left out
  Stopped,        // a layer ended the pass with its own message
};

// Enabled state of the commands that follow the results and the page shown.
struct CommandState {
  bool ResultsPageEnabled = false;  // TabMain page 1 "計算結果"
  bool ShowDataPage = false;        // page 1 was shown without results: the window shows page 0
  bool AnimationEnabled = false;    // BtnAnimation, ComboAnimationType
  // BtnOutPut(0..8): 印刷, PDF, BMP, CSV, HTML, DXF, CAD, COPY, EXL.
  std::array<bool, 9> OutPutEnabled{};
  bool CadMenuEnabled = false;            // MnuCadOut, as BtnOutPut(6)
  bool OutputMenusEnabled = false;        // MnuFileOut, MnuPrintOut, MnuExcelOut
  bool ResultViewButtonsEnabled = false;  // BtnView(10..19)
  bool JuusinRunEnabled = false;          // MnuJuusinCmd(0)
  bool JuusinToggleEnabled = false;       // MnuJuusinCmd(1)
  // MnuDynaCmd(0), (2), BtnDynaCmd(0), (2); empty: left as they are.
  std::optional<bool> VibrationRunEnabled;
  bool PreviewEnabled = false;  // BtnPreView, as BtnOutPut(1)
  int PreviewIcon = 7;          // icon of PicIcon that BtnPreView shows: 6 enabled, 7 disabled
  bool operator==(const CommandState&) const = default;
};

// Check marks of the view menu.
struct ViewMenuChecks {
  int AxisG = 0;   // MnuViewAxisG(i) checked for i = AxisG
  int VesDsp = 0;  // MnuViewVesDsp(i) checked for i = VesDsp
  bool AxisB = false;
  std::array<bool, 4> Senzu{};  // MnuViewSenzu(0..3): My, Mz, Sy, Sz diagrams
  bool operator==(const ViewMenuChecks&) const = default;
};

struct PassResult {
  PassStatus Status = PassStatus::Guarded;
  std::optional<CommandState> Commands;  // empty when guarded
  std::optional<platform::MsgShown> Message;  // to show; empty when nothing is to be shown
  std::int16_t TabPrePage = -1;               // input page to turn to after the message, -1 none
};

// The pass does nothing while a file is read, the grids are refilled, a
// handler is busy or the model has no length unit.
bool PassGuarded(const FrameModel& model, const DrawInputs& in);

// Base font size in points of a ComboFontSize setting (-6..5); empty for any
// other setting, which leaves the picture's font size as it is.
std::optional<double> BaseFontSize(int setting);

CommandState ComputeCommandState(const FrameModel& model, const FrameSession& session, const DrawInputs& in);
ViewMenuChecks ComputeViewMenuChecks(const ImgSetSettings& img);

// Redraws the model picture from scratch, into shown.Picture.
PassResult RunModelViewPass(platform::Canvas& pic, FrameModel& model, FrameSession& session, ShownView& shown,
                            const DrawInputs& in);

// Draws the picture of a report: the model picture of the same view as the
// last screen pass drew it, with the image settings img, without the
// editing aids (PictureTarget::Report) and without changing anything of the
// document. Returns how far it got, as the screen pass does; what a layer
// throws passes to the caller.
PassStatus RunReportPicturePass(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                                const ShownView& shown, const ImgSetSettings& img, const DrawInputs& in);

}  // namespace frame
