#pragma once
// The sample pictures of the built-up dialog (PicSamp): each template drawn
// with its default dimensions in blue, a bulb flat in green with the label
// of its size, and a dimension line for every dimension box with the
// box's letter (A ... F, T1 ... T4) beside it, so that the dialog can
// place each box next to the letter it stands for. The picture is laid out
// in its own pixels, 593 x 425, y downwards.

#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "section/buildup/buildup_templates.h"

namespace section {

inline constexpr double kSampleWidth = 593, kSampleHeight = 425;
// A dimension box as the sample leaves room for it, in pixels.
inline constexpr double kSampleBoxWidth = 64, kSampleBoxHeight = 20;

struct SampleRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool Overlaps(const SampleRect& o) const {
    return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
  }
};

// One dimension of a sample: its letter, the two ends it measures (mm, in
// the template's coordinates of its default dimensions), the letter's and
// the box's places in the picture.
struct SampleDimension {
  std::string letter;
  BuildUpPoint from, to;
  bool horizontal = true;
  SampleRect letterRect, boxRect;
};

struct BuildUpSample {
  std::vector<SampleDimension> dims;  // in the order of the template's boxes
  // The bulb flat's size label "球平形鋼サイズ" and the size list below it
  // (B1 and B2 only).
  SampleRect sizeLabel, sizeList;
};

// Draws the sample of a template on canvas, which it scales to the
// picture's pixels, and says where its letters and boxes stand.
BuildUpSample DrawBuildUpSample(platform::Canvas& canvas, BuildUpKind kind);

}  // namespace section
