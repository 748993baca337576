#include "common/sections/section_outline_dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/geometry/plane_geometry.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"

namespace sections {
namespace {

namespace fs = std::filesystem;

constexpr int kCircleSegments = 24;
constexpr double kChordDegrees = 15;

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The file of that name in folder: the exact name, else a name that differs
// only in letter case; empty when there is none.
std::string FileInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {};
  const fs::path exact = fs::path(folder) / name;
  if (IsRegularFile(exact)) return exact.string();
  const std::string wanted = basic::UCase(name);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (basic::UCase(it->path().filename().string()) == wanted && IsRegularFile(it->path())) {
      return it->path().string();
    }
  }
  return {};
}

// The segments of one read, in file coordinates, and the rules that decide
// how many more an entity may add.
class SegmentStore {
 public:
  explicit SegmentStore(int max) : max_(max) { segs_.reserve(static_cast<std::size_t>(max)); }
  int Count() const { return static_cast<int>(segs_.size()); }
  // The most segments one drawing gives.
  int Max() const { return max_; }
  void Add(double x1, double y1, double x2, double y2) {
    if (Count() >= max_) throw std::logic_error("outline segment table is full");
    segs_.push_back({x1, y1, x2, y2});
  }
  std::vector<OutlineSegment>& Segments() { return segs_; }

 private:
  int max_;
  std::vector<OutlineSegment> segs_;
};

void ArcPoint(double cx, double cy, double r, double deg, double& x, double& y) {
  x = cx + r * geometry::CosDeg(deg);
  y = cy + r * geometry::SinDeg(deg);
}

void AddArcChords(SegmentStore& s, double cx, double cy, double r, double start, double step, int chords) {
  for (int k = 1; k <= chords; ++k) {
    double x1, y1, x2, y2;
    ArcPoint(cx, cy, r, start + (k - 1) * step, x1, y1);
    ArcPoint(cx, cy, r, start + k * step, x2, y2);
    s.Add(x1, y1, x2, y2);
  }
}

// One group of the drawing: its code, its value line and where that stands.
struct Group {
  int Code = 0;
  std::string Value;
  int Line = 0;
};

// The groups of a drawing, each a code line and the value line after it.
class DxfGroups {
 public:
  explicit DxfGroups(textfile::LineSource& in) : in_(in) {}

  // The next group; false at the end of the file. A code that is no whole
  // number is refused, and so is a code line without its value line once
  // the entity section has begun (before it, the file simply ends without
  // one).
  bool Next(Group& g, bool inSection = true) {
    if (in_.Eof()) return false;
    const std::string code = basic::Trim(in_.Next());
    const double c = CodeValue(code);
    if (c != std::floor(c) || c < 0 || c > 1071) in_.Fail("グループコード " + code + " を読めません");
    if (in_.Eof()) {
      if (!inSection) return false;
      throw textfile::FileError(in_.Label(), in_.LineNo() + 1, "図形の途中でファイルが終わっています");
    }
    g.Code = static_cast<int>(c);
    g.Value = basic::Trim(in_.Next());
    g.Line = in_.LineNo();
    return true;
  }

  // The value of a group as a number; anything else is refused at its line.
  double Number(const Group& g) const {
    if (basic::IsNumeric(g.Value)) {
      try {
        const double v = basic::Val(g.Value);
        if (std::isfinite(v)) return v;
      } catch (const basic::RuntimeError&) {
        // beyond a double's range: refused below
      }
    }
    throw textfile::FileError(in_.Label(), g.Line, "数値を読めません (" + g.Value + ")");
  }
  // A code line's number; a text that is no number, or a number beyond a
  // double's range, is refused at its line.
  double CodeValue(const std::string& code) const {
    if (basic::IsNumeric(code)) {
      try {
        return basic::Val(code);
      } catch (const basic::RuntimeError&) {
        // beyond a double's range: refused below
      }
    }
    in_.Fail("グループコード " + code + " を読めません");
  }
  std::int16_t Flags(const Group& g) const {
    const double v = Number(g);
    if (v != std::floor(v) || v < -32768 || v > 32767) {
      throw textfile::FileError(in_.Label(), g.Line, "数値を読めません (" + g.Value + ")");
    }
    return static_cast<std::int16_t>(v);
  }

 private:
  textfile::LineSource& in_;
};

// The groups of one entity after its "0" group, with their values by code:
// the last group of a code stands (coordinates default to 0, as drawings
// leave them out).
class EntityGroups {
 public:
  EntityGroups(const DxfGroups& reader, std::vector<Group> groups) : reader_(reader), groups_(std::move(groups)) {}
  double Value(int code) const {
    double v = 0;
    for (const Group& g : groups_) {
      if (g.Code == code) v = reader_.Number(g);
    }
    return v;
  }
  std::int16_t Flags() const {
    std::int16_t f = 0;
    for (const Group& g : groups_) {
      if (g.Code == 70) f = reader_.Flags(g);
    }
    return f;
  }
  // The vertices of a lightweight polyline: each "10" begins one, the "20"
  // after it is its Y.
  std::vector<std::array<double, 2>> Vertices() const {
    std::vector<std::array<double, 2>> v;
    for (const Group& g : groups_) {
      if (g.Code == 10) v.push_back({reader_.Number(g), 0});
      if (g.Code == 20 && !v.empty()) v.back()[1] = reader_.Number(g);
    }
    return v;
  }

 private:
  const DxfGroups& reader_;
  std::vector<Group> groups_;
};

// A polyline's vertices joined in order, closed when its flags are exactly
// the closed flag; a polyline met with the table full gives nothing.
void AddPolyline(SegmentStore& s, const std::vector<std::array<double, 2>>& v, std::int16_t flags) {
  if (v.size() < 2) return;
  for (std::size_t i = 1; i < v.size() && s.Count() < s.Max(); ++i) s.Add(v[i - 1][0], v[i - 1][1], v[i][0], v[i][1]);
  if (flags == 1 && s.Count() < s.Max()) s.Add(v.back()[0], v.back()[1], v.front()[0], v.front()[1]);
}

void AddArc(SegmentStore& s, const EntityGroups& e) {
  const double cx = e.Value(10), cy = e.Value(20), r = e.Value(40);
  const double start = e.Value(50);
  double end = e.Value(51);
  if (end < start) end += 360;
  const double chordCount = std::floor((end - start) / kChordDegrees + 0.5);
  // An arc that does not fit whole is left out whole.
  if (!(chordCount < s.Max())) return;
  const int m = chordCount == 0 ? 1 : static_cast<int>(chordCount);
  if (s.Count() < s.Max() - m) AddArcChords(s, cx, cy, r, start, (end - start) / m, m);
}

// The entities of the ENTITIES section, read as groups; the section ends
// at its ENDSEC (or EOF) group, and a file that ends before it is refused.
void ReadEntities(textfile::LineSource& in, SegmentStore& s) {
  DxfGroups groups(in);
  Group g;
  for (;;) {
    if (!groups.Next(g, false)) throw textfile::FileError(in.Label(), in.LineNo(), "\"ENTITIES\" が見つかりません");
    if (g.Code == 2 && g.Value == "ENTITIES") break;
  }
  // The polyline whose VERTEX entities are being read.
  bool inPolyline = false, polylineTaken = false;
  std::int16_t polylineFlags = 0;
  std::vector<std::array<double, 2>> vertices;
  const auto endPolyline = [&] {
    if (inPolyline && polylineTaken) AddPolyline(s, vertices, polylineFlags);
    inPolyline = false;
    vertices.clear();
  };
  bool have = groups.Next(g);
  for (;;) {
    if (!have) throw textfile::FileError(in.Label(), in.LineNo() + 1, "図形の途中でファイルが終わっています");
    if (g.Code != 0) {
      have = groups.Next(g);
      continue;
    }
    const std::string kind = g.Value;
    if (kind == "ENDSEC" || kind == "EOF") break;
    std::vector<Group> body;
    while ((have = groups.Next(g)) && g.Code != 0) body.push_back(g);
    const EntityGroups e(groups, std::move(body));
    if (kind == "VERTEX" && inPolyline) {
      vertices.push_back({e.Value(10), e.Value(20)});
      continue;
    }
    endPolyline();
    const bool room = s.Count() < s.Max();
    if (kind == "LINE") {
      if (room) s.Add(e.Value(10), e.Value(20), e.Value(11), e.Value(21));
    } else if (kind == "LWPOLYLINE") {
      if (room) AddPolyline(s, e.Vertices(), e.Flags());
    } else if (kind == "POLYLINE") {
      inPolyline = true;
      polylineTaken = room;
      polylineFlags = e.Flags();
    } else if (kind == "CIRCLE") {
      const double cx = e.Value(10), cy = e.Value(20), r = e.Value(40);
      if (s.Count() < s.Max() - kCircleSegments) AddArcChords(s, cx, cy, r, 0, kChordDegrees, kCircleSegments);
    } else if (kind == "ARC") {
      AddArc(s, e);
    }
  }
  endPolyline();
}

// Maps the bounding box of all end points onto -1..+1 on each axis; an
// outline without width or height is refused at line.
void Normalise(std::vector<OutlineSegment>& segs, const std::string& path, int line) {
  double minX = segs[0].X1, maxX = minX, minY = segs[0].Y1, maxY = minY;
  for (const OutlineSegment& g : segs) {
    minX = std::min({minX, g.X1, g.X2});
    maxX = std::max({maxX, g.X1, g.X2});
    minY = std::min({minY, g.Y1, g.Y2});
    maxY = std::max({maxY, g.Y1, g.Y2});
  }
  const double cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
  const double hx = maxX - cx, hy = maxY - cy;
  if (hx == 0 || hy == 0 || !std::isfinite(hx) || !std::isfinite(hy)) {
    throw textfile::FileError(path, line, "断面形状の幅または高さが0です");
  }
  for (OutlineSegment& g : segs) {
    g = {(g.X1 - cx) / hx, (g.Y1 - cy) / hy, (g.X2 - cx) / hx, (g.Y2 - cy) / hy};
  }
}

}  // namespace

std::string FindSectionFile(const std::string& dxfName, const std::string& currentFolder,
                            const std::vector<std::string>& folders) {
  if (dxfName.empty()) return {};
  std::string path = FileInFolder(currentFolder, dxfName);
  for (std::size_t i = 0; path.empty() && i < folders.size(); ++i) path = FileInFolder(folders[i], dxfName);
  return path;
}

std::vector<OutlineSegment> ReadOutlineSegments(const std::string& path, int maxSegments) {
  if (maxSegments < 1 || maxSegments > kMaxOutlineSegments) {
    throw std::invalid_argument("outline segment limit " + std::to_string(maxSegments));
  }
  SegmentStore store(maxSegments);
  textfile::LineSource in = textfile::LineSource::Open(path);
  ReadEntities(in, store);
  std::vector<OutlineSegment>& segs = store.Segments();
  if (!segs.empty()) Normalise(segs, path, in.LineNo());
  return std::move(segs);
}

std::string SectionDxfNameFor(const std::string& libraryFile) {
  const std::size_t len = basic::Len(libraryFile);
  return basic::Left(libraryFile, len < 3 ? 0 : len - 3) + "dxf";
}

}  // namespace sections
