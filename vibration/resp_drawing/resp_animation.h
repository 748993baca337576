#pragma once
// The response's animation and film without a window: the pace of the
// animation, its background (drawn once, kept) and its frames (drawn over
// the background and wiped), and the frames of the AVI film, each drawn
// whole into a picture of the film's size. Both reuse the fit, the node
// positions and the unit of the last drawing of the picture and do not fit
// the view again; the film only widens the window for its own aspect.
//
// Every member's segments move in the frames, the members of the highest
// material row included; only the joints' links are left out. The film
// shows the output steps 0 … n, the last one included.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/resp_drawing/resp_picture.h"

namespace vibration {

// The delay of a frame in milliseconds and the step between shown output
// steps, from their boxes' texts: each rounded (halves to even), at least
// 1; the step cut to N / 10 (rounded) so that about ten frames at least
// are shown, and never below 1.
struct AnimationPace {
  int DelayMs = 1;
  int Step = 1;
  bool operator==(const AnimationPace&) const = default;
};
AnimationPace AnimationPaceOf(const std::string& delayText, const std::string& stepText, int calcSteps);
inline constexpr int kMaxAnimationDelayMs = 10000;

// The output steps an animation shows: 0, s, 2s, … up to n.
std::vector<int> AnimationSteps(int lastStep, int step);

// What a frame takes from the member colouring: members without material
// light grey, others black, or their materials' colours with colouring 2.
struct FrameStyle {
  int TriadCorner = 1;  // only the bottom right corner gives a triad in the frames
  int MemberColouring = 0;
  bool KeepSupportsBelow = false;
  double DeformFactor = 5;
};

// The background of the animation in the window of the last drawing: the
// triad (corner 1 only, 0.8·L above the bottom edge, L a tenth of the
// width rounded), the support symbols at the size of the setting 5 (unit
// and pens 3 and 2, the reversed rotation label at 0.4·F), the members in
// light grey.
void DrawAnimationBackground(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g,
                             const FrameStyle& style);

// A frame over the background: the time label at the top left, then every
// member's segments displaced at the step, 1 wide.
void DrawAnimationFrame(platform::Canvas& pic, const RespPictureGeometry& g, const RespStepShape& shape,
                        const FrameStyle& style, const std::string& timeLabel, const VibStructTables& s);

// The film's window on a picture of the film's size: the last drawing's
// fit, pan and zoom widened for the film's aspect.
drawing::ViewWindow FilmWindow(const RespPictureGeometry& g, const drawing::PanZoom& pan, double aspect);

// One film frame drawn whole: cleared, the time label and the comment under
// it, the background, then the displaced members.
void DrawFilmFrame(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g,
                   const drawing::PanZoom& pan, const RespStepShape& shape, const FrameStyle& style,
                   const std::string& timeLabel, const std::string& comment);

// The film's frame count for output steps 0 … lastStep, at most
// kMaxFilmFrames.
std::int32_t FilmFrameCount(int lastStep);
inline constexpr std::int32_t kMaxFilmFrames = 9999;

}  // namespace vibration
