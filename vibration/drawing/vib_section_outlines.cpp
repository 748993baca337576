/*
 * Keeps an outline drawing per material and draws it at the middle of the members made of that
 * material. RefreshOutlines fills the stored segments and the largest second moment, OutlineSizes
 * turns that maximum into a size per material, and DrawSectionOutlines uses both. They belong in
 * this order, since the later two read what the refresh left in VibOutlines. All the arrays are
 * indexed by material number, so index 0 stays without an outline.
 */
#include "vibration/drawing/vib_section_outlines.h"

#include <algorithm>
#include <stdexcept>

#include "common/drawing/member_axes.h"
#include "common/sections/section_outline_dxf.h"
#include "common/textfile/file_error.h"

namespace vibration::picture {

// The work is done only while ToRead is set, so other redraws touch no file. The loop covers the
// whole array, not just the materials in use, which drops outlines left over from a structure with
// more materials.
std::vector<std::string> RefreshOutlines(VibOutlines& outlines, const VibStructTables& s,
                                         const sections::SectionLibrary& library,
                                         const std::vector<std::string>& folders, int displayMode) {
  std::vector<std::string> failures;
  if (!outlines.ToRead) return failures;
  const int mats = std::min(s.MatCount, kMaxVibMaterials);
  for (int m = 1; m <= kMaxVibMaterials; ++m) {
    const auto k = static_cast<std::size_t>(m);
    outlines.File[k].clear();
    if (m > mats) {
      outlines.Segments[k].clear();
      continue;
    }
    const std::string& section = s.Mats[m].SecName;
    if (section.empty()) continue;
    // The search goes on after a match, so among entries of one name the last gives File.
    for (const sections::SectionListEntry& entry : library.Entries) {
      if (entry.Name != section) continue;
      outlines.File[k] = sections::SectionDxfNameFor(entry.File);
      if (!outlines.Segments[k].empty() && displayMode == 0) continue;
      outlines.Segments[k].clear();
      const std::string path = sections::FindSectionFile(outlines.File[k], "", folders);
      // A drawing found in no folder gives no message, unlike one that fails while being read.
      if (path.empty()) continue;
      try {
        outlines.Segments[k] = sections::ReadOutlineSegments(path);
      } catch (const textfile::FileError& e) {
        const std::string message = e.what();
        if (std::find(failures.begin(), failures.end(), message) == failures.end()) failures.push_back(message);
      }
    }
  }
  outlines.InertiaMax = 0;
  for (int e = 1; e <= s.ElemCount; ++e) {
    const int m = s.Elems[e].Mat;
    if (m < 1 || m > mats) continue;
    outlines.InertiaMax = std::max({outlines.InertiaMax, s.Mats[m].IyB, s.Mats[m].IzB});
  }
  outlines.ToRead = false;
  return failures;
}

std::array<drawing::OutlineSize, kMaxVibMaterials + 1> OutlineSizes(const VibOutlines& outlines,
                                                                   const VibStructTables& s, int displayMode,
                                                                   double unit, double sizeSetting) {
  // At unit 0.5 and size setting 5 the base is 2 · 0.5 · 5 / 5 = 1.
  const double base = 2 * unit * sizeSetting / 5;
  std::array<drawing::OutlineSize, kMaxVibMaterials + 1> sizes;
  sizes.fill({base, base});
  if (displayMode < drawing::kOutlineAutomaticScale || !(outlines.InertiaMax > 0)) return sizes;
  const int mats = std::min(s.MatCount, kMaxVibMaterials);
  for (int m = 1; m <= mats; ++m) {
    const VibMaterialRow& r = s.Mats[m];
    // A negative second moment has no size: that material keeps the base.
    try {
      sizes[static_cast<std::size_t>(m)] =
          drawing::ScaledOutlineSize(displayMode, {base, base}, r.IzB, r.IyB, outlines.InertiaMax);
    } catch (const std::domain_error&) {
    }
  }
  return sizes;
}

void DrawSectionOutlines(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                         const VibOutlines& outlines,
                         const std::array<drawing::OutlineSize, kMaxVibMaterials + 1>& sizes,
                         platform::VbColor colour) {
  pic.SetDrawWidth(1);
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (r.Node1 < 1 || r.Node1 > s.NodeCount || r.Node2 < 1 || r.Node2 > s.NodeCount) continue;
    // The bound is the size of the arrays, not MatCount. RefreshOutlines empties the segments
    // above MatCount, so such members drop out at the next test.
    if (r.Mat < 1 || r.Mat > kMaxVibMaterials) continue;
    const auto k = static_cast<std::size_t>(r.Mat);
    if (outlines.Segments[k].empty()) continue;
    const VibNodeRow &a = s.Nodes[r.Node1], &b = s.Nodes[r.Node2];
    const drawing::MemberAxes axes =
        drawing::MemberAxesOf({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, r.Angle, s.AngleReverseFlag == 1);
    const geometry::Vec3 mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
    drawing::DrawOutlineInPlane(pic, terms, outlines.Segments[k], mid, axes.ez, axes.ey, sizes[k], colour);
  }
}

}  // namespace vibration::picture
