#pragma once
// The wave templates of the response program's template folder: load
// templates (LoadPattern*.csv: a force wave) and acceleration templates
// (AccePattern*.csv: a recorded ground motion in three components). Lines
// 1 to 3 give the name, the duration and the time step in field 2; the wave
// has round(duration / step) rows after the head.
//
// A template is read whole or refused with textfile::FileError at its line:
// a missing or unreadable file, a duration or step not above 0, fewer rows
// than the head says, a field that is not a number. A record is never
// silently cut short.

#include <array>
#include <string>
#include <vector>

namespace vibration {

struct WaveTemplate {
  std::string Name;
  double Duration = 0;
  double Step = 0;
  int Rows = 0;  // N: the wave has rows 1..N; row 0 is 0
  // Acceleration templates: the unit code of line 4 (1 gal, 2 m/s², other
  // values G) and its factor to G.
  int UnitCode = 0;
  double ToG = 1;
  std::vector<double> Load;                   // load template, rows 0..N
  std::vector<std::array<double, 4>> Accel;   // acceleration template, rows 0..N, 1..3 = X, Y, Z in the file's unit
};

// Load template: lines 1 to 4 head, rows from line 5, field 2 the value.
WaveTemplate ReadLoadTemplate(const std::string& path);

// Acceleration template: lines 1 to 4 head (line 4 the unit code), line 5
// skipped, rows from line 6: fields 2 and 3 the horizontal components
// (field 2 along the NS direction), field 4 the vertical one. The
// horizontal pair is turned into X and Y by the NS direction's angle in
// degrees: X = c·a + s·b, Y = −s·a + c·b.
WaveTemplate ReadAccelTemplate(const std::string& path, double nsAngleDeg);

// Lines 1 to 3 alone (name, duration, step and the row count they give),
// for the lists and the information of the conditions page; refused as the
// readers refuse them.
WaveTemplate ReadTemplateHead(const std::string& path);

// The factor from a template's unit to G: 1/9.80665 for m/s², 1/980.665
// for gal (standard gravity in cm/s²), 1 for values already in G.
double AccelUnitToG(int unitCode);

}  // namespace vibration
