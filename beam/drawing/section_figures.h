#pragma once
// The section figures of the beam picture: for every material the outline
// of its section from the DXF drawing the section library keeps beside the
// shape (read by the suite's outline reader, in pairs of group code and
// value, at most 200 segments), sized into a box by the display mode and
// the second moments of area, and drawn at the middle of each span over the
// beam. A drawing that cannot be read or has no extent gives its material
// no figure; nothing a figure file holds stops the picture.

#include <array>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/drawing/picture_frame.h"
#include "common/sections/section_library.h"
#include "platform/core/canvas.h"

namespace beam {

// The most segments one figure holds.
inline constexpr int kMaxFigureSegments = 200;

struct SectionFigure {
  std::string DxfName;  // empty when the material's section has no drawing
  std::vector<sections::OutlineSegment> Segments;  // normalised into -1..+1
  double FigA = 0, FigB = 0;  // the half sizes of the figure's box at the last redraw
};

struct SectionFigureTable {
  std::array<SectionFigure, kMaxMaterials + 1> Material{};  // 1..200
  // The largest second moment Ix or Iy of the spans' materials, from the
  // last reading.
  double SectionIMax = 0;
};

// Where the figures come from: the section library's shapes and the
// section folders (the one in use first).
struct FigureSource {
  const sections::SectionLibrary* Library = nullptr;
  std::string CurrentFolder;
  std::vector<std::string> Folders;
};

// Reads every material's figure again: a material whose section name is a
// shape of the library gets the figure of each entry of that name in turn,
// the last one read standing. Returns what could not be read (one text per
// drawing, for a log); those materials keep no figure from it.
std::vector<std::string> ReloadSectionFigures(const BeamModel& model, const FigureSource& source,
                                              SectionFigureTable& table);

// The half sizes of every material's box for the display mode (OptVesDsp,
// as drawing::kOutlineHidden, kOutlineAutomaticScale, kOutlineNoScale), the size
// setting and the zoom: 4·size·zoom along the section's strong axis and a
// ninth of that across it, the automatic scale shrinking each by (its
// moment over the largest)^0.4, no scale flattening the weaker side by
// (the smaller moment over the larger)^0.4.
void SizeSectionFigures(const BeamModel& model, int mode, double size, double zoom, SectionFigureTable& table);

// The figures at the middle of every span of length above 0, in colour.
void DrawSectionFigures(platform::Canvas& pic, const BeamModel& model, const SectionFigureTable& table,
                        const PictureFrame& frame, platform::VbColor colour);

}  // namespace beam
