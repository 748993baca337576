#pragma once
// The moving pictures of the results of the current load pattern: the still
// scene under the frames (white background, axis triad, support symbols and
// the undeformed members in light grey), one frame of the deformed shape or
// of a member force diagram at a phase k / K, the full-extent diagram
// picture, and the frames of an AVI film. Everything is drawn through
// Canvas; the order and timing of the frames on the screen are the suite's
// (common/animation/frame_steps.h), the windows live in frame/ui/animation.
//
// An animation takes what it needs from the last redraw of the model view
// once, at its start (AnimationSetup): the view, the drawing unit, the
// deformation scale, and the diagram normalisers computed from the result
// maxima then, so that a normaliser the model view never set (or set for
// another pattern) cannot spoil the scale. Every node is projected afresh,
// also the nodes a display group hides.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/animation/frame_steps.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/picture_view.h"
#include "frame/document/shown_view.h"
#include "platform/core/canvas.h"

namespace frame {

// The list entries of ComboAnimationType, by index.
enum class AnimationType : std::int16_t { Deformation = 0, MomentY = 1, MomentZ = 2, ShearY = 3, ShearZ = 4 };
inline constexpr int kAnimationTypes = 5;

// Frames of one on-screen pass (k runs 0..K), the suite's.
inline constexpr int kScreenPassFrames = animation::kScreenFrames;

// The message of a type whose largest value is 0 (the deformed shape's
// message is also the AVI export's).
const char* NoValueMessage(AnimationType type);
// The largest value of a type in the current pattern's result maxima.
double TypeMaximum(const ResultMaxima& maxima, AnimationType type);

// What an animation reads of the model view at its start.
struct AnimationSetup {
  ViewTerms Terms;
  ViewWindow Window;  // the model view's window
  FitRecord Fit;
  double DrawUnit = 0;     // ViewSymbolUnit of the last pass
  double DeformScale = 0;  // model length of the picture per unit of displacement
  double MomentNorm = 0, ShearNorm = 0;  // the larger of the two maxima of each family
  double MomentMag = 0, ShearMag = 0;    // the magnification settings
  // Projected position of every node 1..count.
  std::array<PicturePoint, kMaxNodes + 1> NodePic{};
};
AnimationSetup MakeAnimationSetup(const FrameModel& model, const FrameSettings& settings, const ShownView& shown);

// The scene into pic, in the given window (its coordinate system): cleared
// to white, the axis triad when the axis mark setting is the bottom right
// corner, the support symbol of every node and the members in light grey.
// With transientFrames, persistent drawing is off afterwards, so that a
// Refresh removes a frame and shows the scene again.
void DrawAnimationScene(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                        const ShownView& shown, const AnimationSetup& setup, const ViewWindow& window,
                        bool transientFrames);

// One frame at phase k / K over what pic shows. The deformed shape: every
// analysis element between its nodes displaced by DeformScale × the
// displacement × k / K, black, or light grey for an element switched off in
// the pattern's run. A diagram: for every member whose analysis cuts it
// into segments, the chord of each segment between its two end values,
// dashed while k ≤ 0.9 K, then the member's line in black. False when the
// pattern's results cannot be read (no frame drawn).
bool DrawAnimationFrame(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                        const AnimationSetup& setup, AnimationType type, int k, int K);

// The full-extent picture of the diagram of kind 0..3 (types 1..4): the scene,
// the title at the top left and the 51 frames of one pass over each other.
inline constexpr int kDiagramKinds = 4;
const char* DiagramTitle(int kind);
void DrawFullDiagramPicture(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const AnimationSetup& setup, int kind);

// ---- AVI frames --------------------------------------------------------

// The phase m of frame k of N: the deformed shape swings through one period
// (its frame number at the pass length N is 4·m), a diagram grows by one
// step a frame.
std::int32_t AviPhase(AnimationType type, std::int32_t k, std::int32_t frameCount);

// The window of a canvas of widthPx × heightPx: the model view's fit and
// the view's pan and zoom, widened along the canvas's longer side.
ViewWindow CanvasWindow(const FitRecord& fit, const ViewState& view, double widthPx, double heightPx);

// Frame k of N of an AVI film into a canvas set to the window: the comment
// at the top left, the triad, the support symbols at fixed pen widths and
// the plain drawing unit, then the shape. A deformation frame clears the
// canvas first; diagram frames pile up on the earlier ones.
bool DrawAviFrame(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                  const AnimationSetup& setup, const ViewWindow& window, AnimationType type, std::int32_t k,
                  std::int32_t frameCount, const std::string& comment);

}  // namespace frame
