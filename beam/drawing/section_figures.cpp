/*
 * Shows each span's cross-section as a small outline at the middle of the span. The work runs in
 * three stages over one shared table: ReloadSectionFigures reads the outlines and finds the
 * largest second moment, SizeSectionFigures turns the moments into two sizes per material, and
 * DrawSectionFigures scales the outlines by them. Reloading resets the sizes along with the
 * outlines, so sizing has to follow it before drawing.
 */
#include "beam/drawing/section_figures.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "common/drawing/section_outline.h"
#include "common/sections/section_outline_dxf.h"

namespace beam {
namespace {

constexpr char kAlongX[] = "Ｘ";

// Only the full-width letter matches; any other text, an empty one included, means the other
// orientation.
bool AlongX(const BeamMaterial& m) { return m.Orientation == kAlongX; }

}  // namespace

std::vector<std::string> ReloadSectionFigures(const BeamModel& model, const FigureSource& source,
                                              SectionFigureTable& table) {
  std::vector<std::string> failures;
  for (int m = 1; m <= kMaxMaterials; ++m) {
    SectionFigure& figure = table.Material[static_cast<std::size_t>(m)];
    figure = SectionFigure{};
    const std::string& section = model.Materials.Rec[m].SectionName;
    if (section.empty() || source.Library == nullptr) continue;
    // The search goes on after a match, so among entries of the same name a later one replaces the
    // outline if its file yields segments.
    for (const sections::SectionListEntry& entry : source.Library->Entries) {
      if (entry.Name != section) continue;
      figure.DxfName = sections::SectionDxfNameFor(entry.File);
      const std::string path = sections::FindSectionFile(figure.DxfName, source.CurrentFolder, source.Folders);
      if (path.empty()) continue;
      try {
        std::vector<sections::OutlineSegment> segments = sections::ReadOutlineSegments(path, kMaxFigureSegments);
        if (!segments.empty()) figure.Segments = std::move(segments);
      } catch (const std::exception& e) {
        // The material is drawn without this figure.
        failures.push_back(e.what());
      }
    }
  }
  // Only materials that a span uses count towards the maximum. The last node starts no span, so
  // its material is left out.
  table.SectionIMax = 0;
  const BeamNodeTable& nodes = model.Nodes;
  for (int i = 1; i < nodes.Count; ++i) {
    const int m = nodes.Rec[i].MaterialNo;
    if (m < 1 || m > kMaxMaterials) continue;
    const BeamMaterial& mat = model.Materials.Rec[m];
    table.SectionIMax = std::max({table.SectionIMax, mat.Ix, mat.Iy});
  }
  return failures;
}

void SizeSectionFigures(const BeamModel& model, int mode, double size, double zoom, SectionFigureTable& table) {
  // Modes below the automatic one leave FigA and FigB as they stand in the table.
  if (mode < drawing::kOutlineAutomaticScale) return;
  if (!(table.SectionIMax > 0)) {
    // No span has a second moment to size by.
    for (SectionFigure& f : table.Material) f.FigA = f.FigB = 0;
    return;
  }
  // With size 5 and zoom 1 the strong side is 20 and the weak one a ninth of it, about 2.2. The
  // zoom is already contained here, so sizes must be worked out again when it changes.
  const double strong = size * 20 / 5 * zoom;
  const double weak = size * 20 / 5 / 9 * zoom;
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const BeamMaterial& mat = model.Materials.Rec[m];
    SectionFigure& figure = table.Material[static_cast<std::size_t>(m)];
    // FigA stands for the moment about Y, FigB for the one about X.
    const drawing::OutlineSize base = AlongX(mat) ? drawing::OutlineSize{strong, weak} : drawing::OutlineSize{weak, strong};
    // The catch sits inside the loop so that one material without a valid size does not stop the
    // others from being sized.
    try {
      const drawing::OutlineSize s = drawing::ScaledOutlineSize(mode, base, mat.Iy, mat.Ix, table.SectionIMax);
      figure.FigA = s.A;
      figure.FigB = s.B;
    } catch (const std::domain_error&) {
      // A negative second moment has no size: no figure.
      figure.FigA = figure.FigB = 0;
    }
  }
}

void DrawSectionFigures(platform::Canvas& pic, const BeamModel& model, const SectionFigureTable& table,
                        const PictureFrame& frame, platform::VbColor colour) {
  const BeamNodeTable& nodes = model.Nodes;
  // The pen width is not put back afterwards.
  pic.SetDrawWidth(1);
  for (int i = 1; i < nodes.Count; ++i) {
    const double x1 = nodes.Rec[i].X, x2 = nodes.Rec[i + 1].X;
    // Spans of no length, or running backwards, get no figure.
    if (!(x2 - x1 > 0)) continue;
    const int m = nodes.Rec[i].MaterialNo;
    if (m < 1 || m > kMaxMaterials) continue;
    const SectionFigure& f = table.Material[static_cast<std::size_t>(m)];
    const bool alongX = AlongX(model.Materials.Rec[m]);
    const double mid = x1 + (x2 - x1) / 2;
    // Lengths along the beam are converted by PicUnit / 10, heights are picture units already. For
    // a beam 10 long PicUnit is 0.1, so a FigB of 20 makes one outline unit 0.2 long. No zoom
    // appears because the sizes carry it.
    const double across = f.FigB * frame.PicUnit / 10, up = f.FigA;
    for (const sections::OutlineSegment& g : f.Segments) {
      if (alongX) {
        pic.Line(mid + g.X1 * f.FigA * frame.PicUnit / 10, frame.BeamY + g.Y1 * f.FigB,
                 mid + g.X2 * f.FigA * frame.PicUnit / 10, frame.BeamY + g.Y2 * f.FigB, colour);
      } else {
        // The drawing's y runs along the beam, mirrored, its x upwards.
        pic.Line(mid - g.Y1 * across, frame.BeamY + g.X1 * up, mid - g.Y2 * across, frame.BeamY + g.X2 * up, colour);
      }
    }
  }
}

}  // namespace beam
