#pragma once
// A vector canvas that keeps what the drawing writes: every record with the
// item whose layer was selected last, so that tests count and measure the
// records of one item.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "frame/export/vector_drawing.h"

namespace frame::test {

struct VectorRecord {
  enum Kind { Layer, Pen, Width, Line, Circle, Point, Text } kind = Line;
  int item = -1;  // layer selected last
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;  // line ends; centre and radius; point; text at and height
  std::string text;
};

// What a drawing wrote.
struct Drawn {
  std::vector<VectorRecord> records;

  std::vector<VectorRecord> Of(VectorRecord::Kind kind, VectorItem item) const {
    std::vector<VectorRecord> out;
    for (const VectorRecord& r : records) {
      if (r.kind == kind && r.item == static_cast<int>(item)) out.push_back(r);
    }
    return out;
  }
  std::size_t Count(VectorRecord::Kind kind, VectorItem item) const { return Of(kind, item).size(); }
  std::vector<int> Layers() const {
    std::vector<int> out;
    for (const VectorRecord& r : records) {
      if (r.kind == VectorRecord::Layer) out.push_back(r.item);
    }
    return out;
  }
};

class VectorRecorder : public cad::VectorCanvas {
 public:
  explicit VectorRecorder(const LaySetSettings& layers, const ViewWindow& window = {})
      : VectorCanvas(VectorLayers(layers), VectorWindowOf(window)) {}
  void SelectLayer(std::size_t layer) override {
    item_ = static_cast<int>(layer);
    Add(VectorRecord::Layer);
  }
  void PenColor(int n) override { Add(VectorRecord::Pen, n); }
  void PenWidth(int w) override { Add(VectorRecord::Width, w); }

  Drawn drawn;

 protected:
  // The same thresholds as the files' writers.
  void PutLine(double x1, double y1, double x2, double y2) override {
    if (std::hypot(x2 - x1, y2 - y1) < 0.0001) return;
    Add(VectorRecord::Line, x1, y1, x2, y2);
  }
  void PutCircle(double x, double y, double r) override {
    if (r < 0.0001) return;
    Add(VectorRecord::Circle, x, y, 0, 0, r);
  }
  void PutPoint(double x, double y) override { Add(VectorRecord::Point, x, y); }
  void PutText(double x, double y, double h, std::string_view text) override {
    Add(VectorRecord::Text, x, y, 0, 0, h, text);
  }

 private:
  void Add(VectorRecord::Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, double r = 0,
           std::string_view text = {}) {
    VectorRecord rec;
    rec.kind = kind;
    rec.item = item_;
    rec.x1 = x1;
    rec.y1 = y1;
    rec.x2 = x2;
    rec.y2 = y2;
    rec.r = r;
    rec.text = std::string(text);
    drawn.records.push_back(std::move(rec));
  }
  int item_ = -1;
};

}  // namespace frame::test
