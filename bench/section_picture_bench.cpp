// A full redraw of the section's shape picture at the table bounds: 5000
// lines, 5000 arcs and 5000 circles (the room of each table), the 30
// dimension lines, a snap lattice of 999 points shown as dots, into 1920 x
// 1080 pixels; and the grey preview a view drag shows. The aim is a screen
// frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "bench/bench_application.h"
#include "platform/qt/qimage_canvas.h"
#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"

namespace {

using namespace section;

// An outline at the bounds as a drawing would have it: one closed loop of
// 5000 lines and 5000 arcs taking turns round a circle of 1 m radius (each
// element's ends shared with its neighbours'), and 5000 round holes in rows
// inside it.
std::unique_ptr<SectionDoc> BoundsDoc() {
  auto doc = std::make_unique<SectionDoc>();
  ShapeElemTable& s = doc->Model.Shape;
  constexpr double kRadius = 1000;
  constexpr int kPoints = 2 * kMaxShapeElems;
  const auto at = [](int k, double& x, double& y) {
    const double a = 2 * 3.14159265358979 * (k % kPoints) / kPoints;
    x = kRadius * std::cos(a);
    y = kRadius * std::sin(a);
  };
  for (int j = 0; j < kMaxShapeElems; ++j) {
    double x0, y0, x1, y1, x2, y2;
    at(2 * j, x0, y0);
    at(2 * j + 1, x1, y1);
    at(2 * j + 2, x2, y2);
    s.AddLine(x0, y0, x1, y1);
    s.AddArc(CompleteArc(x1, y1, 0, 0, x2, y2));
  }
  for (int i = 0; i < kMaxShapeElems; ++i) s.AddCircle(-700 + (i % 71) * 20.0, -700 + (i / 71) * 20.0, 4);
  for (int i = 0; i < kMaxDims; ++i) {
    const double y = -20.0 - 10 * i;
    doc->Model.Dims.Add(DimLine{-kRadius, -kRadius, kRadius - i, -kRadius, -kRadius, y - kRadius, kRadius - i, y - kRadius, "L",
                          DimValueText(2 * kRadius - i)});
  }
  ShapeExtent& e = s.Extent;
  e.XMin = e.YMin = -kRadius;
  e.XMax = e.YMax = kRadius;
  e.CenX = e.CenY = 0;
  e.Scale = kRadius * 1.2;
  for (int i = 0; i < 999; ++i) doc->View.SnapGrid.Add(-900 + (i % 37) * 50.0, -900 + (i / 37) * 50.0);
  doc->Model.Scan.KeijoArea = 1234567.0;
  return doc;
}

void RedrawShapeAtTableBounds(benchmark::State& state) {
  auto doc = BoundsDoc();
  platform::QImageCanvas pic(1920, 1080);
  pic.SetFont({"", 8});
  for (auto _ : state) {
    DrawShapePicture(pic, doc->Model, doc->View, {true});
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
  state.counters["elements"] = doc->Model.Shape.TotalCount();
  state.counters["snapPoints"] = doc->View.ShapePoints.Count();
}

void PreviewAtTableBounds(benchmark::State& state) {
  auto doc = BoundsDoc();
  platform::QImageCanvas pic(1920, 1080);
  for (auto _ : state) {
    DrawShapePreview(pic, doc->Model, doc->View.ViewState);
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
}

BENCHMARK(RedrawShapeAtTableBounds)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewAtTableBounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }
