/*
 * Draws the model picture into an off-screen canvas and writes it as the picture file of the work
 * folder. SavePreViewImg picks the input-only or the standard variant by the main tab; the
 * variants differ only in the draw inputs and image settings they pass to WritePicture. That
 * function deals with an empty report first, then lets MakeReportPicture draw, and writes last.
 * Drawing failures leave MakeReportPicture as a FileError that carries the picture's path.
 */
#include "frame/report/report_picture_writer.h"

#include <optional>
#include <stdexcept>

#include "common/report/report_picture_canvas.h"
#include "common/textfile/file_error.h"
#include "frame/analysis/run_state.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/report/report_files.h"
#include "platform/core/twips.h"

namespace frame {
namespace {

// Values of TabPre that switch on a kind of number; on any other input page all three kinds stay
// off.
constexpr int kNodePage = 0, kElemPage = 4, kMatPage = 5;

constexpr const char* kNotDrawn = "モデル図を描けないため、報告書の図を作成できません";
constexpr const char* kNoArea = "モデル図の表示領域がないため、報告書の図を作成できません";
constexpr const char* kNothingToFit = "節点がすべて同じ位置にあるため、報告書の図を作成できません";

std::int16_t Switch(bool on) { return on ? std::int16_t{1} : std::int16_t{0}; }

ReportFileOutcome WritePicture(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                               const DrawInputs& in, const ImgSetSettings& img) {
  // Tested before any drawing, so a model with nothing to report ends in an outcome and not in a
  // drawing error.
  if (NothingToReport(model)) {
    RemoveReportFiles(session.Paths.WorkDir);
    return ReportFileOutcome::NothingToReport;
  }
  // The picture is an argument and therefore complete before the write begins; when drawing
  // throws, WriteReportPicture is not called.
  report::WriteReportPicture(ReportPicturePath(session.Paths.WorkDir),
                             MakeReportPicture(model, session, shown, in, img));
  return ReportFileOutcome::Written;
}

}  // namespace

ImgSetSettings InputReportSettings(const ImgSetSettings& img, int tabPre) {
  ImgSetSettings s = img;
  s.ChkPloadName = 0;
  s.ChkAcce = 0;
  s.ChkLoad = s.ChkDistLoad = s.ChkLoadM = 0;
  s.ChkMassLoad = s.ChkMassValDsp = 0;
  s.ChkAxisB = 0;
  // These three overwrite the user's switches. With tabPre 4 the node numbers are 0, the element
  // numbers 1 and the material numbers 0.
  s.ChkNodeNo = Switch(tabPre == kNodePage);
  s.ChkElemNo = Switch(tabPre == kElemPage);
  s.ChkZaiNo = Switch(tabPre == kMatPage);
  return s;
}

report::ReportPicture MakeReportPicture(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                        const DrawInputs& in, const ImgSetSettings& img) {
  const std::string path = ReportPicturePath(session.Paths.WorkDir);
  // Comes before the canvas is built, so a zero or negative size is reported as a missing display
  // area and not as the scale message.
  if (!(in.PicWidthTwips > 0 && in.PicHeightTwips > 0)) throw textfile::FileError(path, 0, kNoArea);
  // The screen picture's size in pixels: the layers' pens and dots are in
  // pixels of it.
  std::optional<report::ReportPictureCanvas> canvas;
  // The canvas is optional so that it can be built inside the try block and still be read after
  // it.
  PassStatus status = PassStatus::Guarded;
  try {
    canvas.emplace(platform::TwipsToWholePixels(in.PicWidthTwips), platform::TwipsToWholePixels(in.PicHeightTwips));
    status = RunReportPicturePass(*canvas, model, session, shown, img, in);
  } catch (const std::exception&) {
    // Whatever standard exception the canvas or a layer throws, the caller sees this one message;
    // the text of the original exception is dropped.
    throw textfile::FileError(path, 0, kScaleErrorMessage);
  }
  switch (status) {
    case PassStatus::Drawn:
      // Drawing used whole pixels, but the finished picture is given its size in twips.
      return canvas->Picture(in.PicWidthTwips, in.PicHeightTwips);
    case PassStatus::NoPictureArea:
      throw textfile::FileError(path, 0, kNoArea);
    case PassStatus::NothingToFit:
      throw textfile::FileError(path, 0, kNothingToFit);
    // Takes each remaining status, Guarded included, so a picture is returned for Drawn alone.
    default:
      throw textfile::FileError(path, 0, kNotDrawn);
  }
}

ReportFileOutcome SavePreViewImg(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 const DrawInputs& in) {
  return in.Pages.TabMain < 1 ? SavePreViewImg_Base(model, session, shown, in)
                              : SavePreViewImg_Std(model, session, shown, in);
}

ReportFileOutcome SavePreViewImg_Std(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                     const DrawInputs& in) {
  return WritePicture(model, session, shown, in, session.Settings.ImgSet);
}

ReportFileOutcome SavePreViewImg_Base(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                      const DrawInputs& in) {
  // Works on a copy, because the caller's window values must stay as they are.
  DrawInputs input = in;
  // The input alone: no results, and no shape of a run that failed.
  input.ResultsShownFlg = 0;
  input.RunState = RunStateCode::Success;
  return WritePicture(model, session, shown, input, InputReportSettings(session.Settings.ImgSet, in.Pages.TabPre));
}

}  // namespace frame
