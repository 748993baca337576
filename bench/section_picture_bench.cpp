// A full redraw of the section's shape picture at the table bounds: 5000
// lines, 5000 arcs and 5000 circles (the room of each table), the 30
// dimension lines, a snap lattice of 999 points shown as dots, into 1920 x
// 1080 pixels; and the grey preview a view drag shows. The aim is a screen
// frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/qt/qimage_canvas.h"
#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"

namespace {

using namespace section;

// The elements spread over a 2 m square, as a large built-up section at the
// bounds would be: lines in a comb, arcs and circles in rows.
std::unique_ptr<SectionDoc> BoundsDoc() {
  auto doc = std::make_unique<SectionDoc>();
  ShapeElemTable& s = doc->Shape;
  for (int i = 0; i < kMaxShapeElems; ++i) {
    const double x = (i % 100) * 20.0, y = (i / 100) * 40.0;
    s.AddLine(x, y, x + 15, y + 30);
  }
  for (int i = 0; i < kMaxShapeElems; ++i) {
    const double cx = (i % 100) * 20.0 + 10, cy = (i / 100) * 40.0 + 20;
    s.AddArc(ArcFromAngles(cx, cy, 6, (i * 37) % 360, (i * 37) % 360 + 135));
  }
  for (int i = 0; i < kMaxShapeElems; ++i) s.AddCircle((i % 100) * 20.0 + 5, (i / 100) * 40.0 + 5, 3);
  for (int i = 0; i < kMaxDims; ++i) {
    const double y = -20.0 - 10 * i;
    doc->Dims.Add(DimLine{0, 0, 1000.0 + i, 0, 0, y, 1000.0 + i, y, "L", DimValueText(1000.0 + i)});
  }
  ShapeExtent& e = s.Extent;
  e.XMin = 0;
  e.YMin = 0;
  e.XMax = 2000;
  e.YMax = 2000;
  e.CenX = 1000;
  e.CenY = 1000;
  e.Scale = 1000 * 1.2;
  for (int i = 0; i < 999; ++i) doc->SnapGrid.Add((i % 37) * 50.0, (i / 37) * 50.0);
  doc->Scan.KeijoArea = 1234567.0;
  return doc;
}

void RedrawShapeAtTableBounds(benchmark::State& state) {
  auto doc = BoundsDoc();
  platform::QImageCanvas pic(1920, 1080);
  pic.SetFont({"", 8});
  for (auto _ : state) {
    DrawShapePicture(pic, *doc, *doc, {true});
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
  state.counters["elements"] = doc->Shape.TotalCount();
  state.counters["snapPoints"] = doc->ShapePoints.Count();
}

void PreviewAtTableBounds(benchmark::State& state) {
  auto doc = BoundsDoc();
  platform::QImageCanvas pic(1920, 1080);
  for (auto _ : state) {
    DrawShapePreview(pic, *doc, doc->ViewState);
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
}

BENCHMARK(RedrawShapeAtTableBounds)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewAtTableBounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
