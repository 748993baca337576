#pragma once
// The moving pictures of the current load pattern's results: the still
// background (the beam axis and the support symbols), the frames of the
// swinging deflection or of the growing moment and shear diagrams over it,
// and the frames of the film (AVI) drawn on a canvas of their own.
// Everything is drawn through Canvas; the order and timing of the frames on
// the screen are the suite's (common/animation/frame_steps.h), the timer
// and the windows live in beam/ui/picture.
//
// A result value R of a kind is drawn at the ordinate R / Rmax · S · k / K
// of frame k of K (K = 50 on the screen, the frame count in a film), where
// Rmax is the kind's largest value and S its size setting: frame K is the
// still picture's diagram at full size.

#include <cstdint>
#include <optional>
#include <string>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_model.h"
#include "beam/drawing/picture_frame.h"
#include "beam/drawing/result_diagrams.h"
#include "common/avi/avi_writer.h"
#include "platform/core/canvas.h"

namespace beam {

// The entries of ComboAnimationType.
enum class AnimationKind : std::int16_t { Deflection = 0, Moment = 1, Shear = 2 };
inline constexpr int kAnimationKinds = 3;
// The kind of a list index; none for an index that names no kind.
std::optional<AnimationKind> AnimationKindOf(int index);

// "変位がありません." and its siblings, for a kind whose largest value is 0.
const char* NoValueMessage(AnimationKind kind);

// What the frames are scaled by: the largest deflection over the analysis
// nodes, the largest moment and shear force at the beam's calculation rows
// (either side of each), as the result table finds them, but in the units
// of the results the frames draw, so that a full frame is the kind's size
// whatever units the table shows. A largest value below 1e-8 is 0.
struct AnimationMaxima {
  double Deflection = 0, Moment = 0, Shear = 0;
};
AnimationMaxima AnimationMaximaOf(const AnalysisView& a);
double KindMaximum(AnimationKind kind, const AnimationMaxima& maxima);
// The size setting of a kind: txtDMax, TxtMMax or TxtFMax.
double KindSize(AnimationKind kind, const BeamImgSettings& img);

// The background of the animation in its window: white, the beam axis in
// black at width 2, the fixed supports of the nodes, then their pinned
// supports and springs, in black, then the moving conditions' supports in
// their colour.
void DrawAnimationBackground(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img,
                             const PictureFrame& window);
// The axis again (black, width 2, first node to last) and the supports
// again over a finished diagram.
void DrawAnimationAxis(platform::Canvas& pic, const BeamModel& model, const PictureFrame& window);
void DrawAnimationSupports(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img,
                           const PictureFrame& window);

// The lines of frame k of K of a kind, in its colour at width 1: the
// deflection red, the moment magenta (never turned over), the shear
// (0, 200, 200), blue in the last frame. A kind whose largest value is not
// above 0 draws nothing.
void DrawAnimationFrame(platform::Canvas& pic, const AnalysisView& a, AnimationKind kind, double maximum, double size,
                        int k, int frames, const PictureFrame& window, bool last);

// ---- The film ----------------------------------------------------------

// The settings a film starts from the first time: the frame folder
// "BmpForAvi" of the work folder, which the film is written into as
// "BolkTest1.avi" from the frames "BolkAvi_NNNN.bmp", 100 frames in 5
// seconds; and whenever a size is 0, 400 × 100 pixels or 12 × 3 cm.
void ApplyAviDefaults(avi::AviSettings& s, const std::string& workDir);

// Frame k of N of a film on a canvas set to the animation's window: a
// deflection frame begins on a white canvas, the diagrams pile their frames
// up; the comment at the top left, the diagram of this frame, the axis and
// the supports over it, the deflected line last. The deflection is scaled
// by its size setting over the largest deflection, whatever the still
// picture last showed.
void DrawAviFrame(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img, const AnalysisView& a,
                  AnimationKind kind, const AnimationMaxima& maxima, const PictureFrame& window, int k, int frames,
                  const std::string& comment);

}  // namespace beam
