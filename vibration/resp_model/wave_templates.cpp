#include "vibration/resp_model/wave_templates.h"

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "common/textfile/line_source.h"

namespace vibration {

using textfile::LineSource;
using textfile::RecordFields;

namespace {

// Lines 1 to 3.
WaveTemplate ReadFirstLines(LineSource& in) {
  WaveTemplate w;
  w.Name = in.NextRecord()[2];
  RecordFields r = in.NextRecord();
  w.Duration = in.Num(r, 2);
  // Written as a negated test so that a NaN is refused too.
  if (!(w.Duration > 0)) in.Fail("波形の時間が0以下です");
  r = in.NextRecord();
  w.Step = in.Num(r, 2);
  if (!(w.Step > 0)) in.Fail("波形の時間間隔が0以下です");
  // A duration of 10 with a step of 0.01 gives 1000 rows; the limit is tested before the
  // conversion because Rows is an int.
  const double rows = w.Duration / w.Step;
  if (!(rows < 2147483647)) in.Fail("波形のデータ数が多すぎます");
  w.Rows = basic::CLng(rows);
  return w;
}

// Lines 1 to 3, and the row count they give. The rows are counted against
// the lines the file holds before anything is sized by them.
WaveTemplate ReadHead(LineSource& in, int headLines) {
  WaveTemplate w = ReadFirstLines(in);
  const std::size_t at = in.Position();
  std::size_t left = 0;
  while (!in.Eof()) {
    in.Next();
    ++left;
  }
  in.Rewind(at);
  // Three head lines are already read. An acceleration file with headLines 5 and 1000 rows
  // therefore needs 1002 more lines.
  const std::size_t needed = static_cast<std::size_t>(headLines - 3) + static_cast<std::size_t>(w.Rows);
  if (left < needed) {
    in.Rewind(at + left);
    in.Fail("波形のデータ行が" + std::to_string(w.Rows) + "行ありません（" +
            std::to_string(left > static_cast<std::size_t>(headLines - 3) ? left - static_cast<std::size_t>(headLines - 3) : 0) +
            "行で終わっています）");
  }
  return w;
}

}  // namespace

WaveTemplate ReadTemplateHead(const std::string& path) {
  LineSource in = LineSource::Open(path);
  in.SetRecordSplit(textfile::RecordSplit::EveryComma);
  return ReadFirstLines(in);
}

WaveTemplate ReadLoadTemplate(const std::string& path) {
  LineSource in = LineSource::Open(path);
  in.SetRecordSplit(textfile::RecordSplit::EveryComma);
  WaveTemplate w = ReadHead(in, 4);
  in.Next();  // line 4
  // One element more than the rows, so that row j sits at index j and row 0 stays 0.
  w.Load.assign(static_cast<std::size_t>(w.Rows) + 1, 0);
  for (int j = 1; j <= w.Rows; ++j) w.Load[static_cast<std::size_t>(j)] = in.Num(in.NextRecord(), 2);
  return w;
}

WaveTemplate ReadAccelTemplate(const std::string& path, double nsAngleDeg) {
  LineSource in = LineSource::Open(path);
  in.SetRecordSplit(textfile::RecordSplit::EveryComma);
  WaveTemplate w = ReadHead(in, 5);
  // A unit code beyond the integer range is refused at its line.
  w.UnitCode = in.Long(in.NextRecord(), 2);
  // Only the factor is stored; the rows below are not multiplied by it.
  w.ToG = AccelUnitToG(w.UnitCode);
  in.Next();  // line 5
  const double c = geometry::CosDeg(nsAngleDeg), s = geometry::SinDeg(nsAngleDeg);
  w.Accel.assign(static_cast<std::size_t>(w.Rows) + 1, {});
  for (int j = 1; j <= w.Rows; ++j) {
    const RecordFields r = in.NextRecord();
    const double a = in.Num(r, 2), b = in.Num(r, 3);
    auto& row = w.Accel[static_cast<std::size_t>(j)];
    // At 90 degrees c is 0 and s is 1, so a = 3, b = 4 become X = 4, Y = -3.
    row[1] = c * a + s * b;
    row[2] = -a * s + c * b;
    row[3] = in.Num(r, 4);
  }
  return w;
}

double AccelUnitToG(int unitCode) {
  switch (unitCode) {
    case 1: return 1 / 980.665;
    case 2: return 1 / 9.80665;
    default: return 1;
  }
}

}  // namespace vibration
