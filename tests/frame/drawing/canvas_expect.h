#pragma once
// Expectations on what a recording canvas kept: line segments and printed
// labels, their coordinates compared within a tolerance, their colour and
// pen width wherever a test gives them.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/canvas.h"

namespace frame::test {

// Picture coordinates of a drawing come out of a few multiplications:
// equal to well within this.
inline constexpr double kTol = 1e-9;
// Given as the tolerance: the same double up to rounding, as
// EXPECT_DOUBLE_EQ takes it (within 4 units in the last place).
inline constexpr double kSameDouble = 0;

// A line from (x1, y1) to (x2, y2); its colour and pen width are checked
// when given.
struct Seg {
  double x1, y1, x2, y2;
  std::optional<platform::VbColor> color = std::nullopt;
  std::optional<int> width = std::nullopt;
};

// What every line of a list shares; each part checked when given.
struct Pen {
  std::optional<platform::VbColor> color = std::nullopt;
  std::optional<int> width = std::nullopt;
};

// A text printed at (x, y); its colour is checked when given.
struct Label {
  double x, y;
  std::string text;
  std::optional<platform::VbColor> color = std::nullopt;
};

inline void ExpectCoord(const char* name, double actual, double expected, double tol) {
  if (tol == kSameDouble) {
    EXPECT_DOUBLE_EQ(actual, expected) << name;
  } else {
    EXPECT_NEAR(actual, expected, tol) << name;
  }
}

inline void ExpectLine(const platform::CanvasRecord& r, const Seg& s, double tol = kTol) {
  ExpectCoord("x1", r.x1, s.x1, tol);
  ExpectCoord("y1", r.y1, s.y1, tol);
  ExpectCoord("x2", r.x2, s.x2, tol);
  ExpectCoord("y2", r.y2, s.y2, tol);
  if (s.color) {
    EXPECT_EQ(r.color, *s.color);
  }
  if (s.width) {
    EXPECT_EQ(r.state.drawWidth, *s.width);
  }
}

inline void ExpectLines(const std::vector<platform::CanvasRecord>& lines, const std::vector<Seg>& expected,
                        const Pen& pen = {}, double tol = kTol) {
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ExpectLine(lines[i], expected[i], tol);
    if (pen.color) {
      EXPECT_EQ(lines[i].color, *pen.color);
    }
    if (pen.width) {
      EXPECT_EQ(lines[i].state.drawWidth, *pen.width);
    }
  }
}

// A print records the fore colour in force as its colour: both must match.
inline void ExpectLabel(const platform::CanvasRecord& r, const Label& l, double tol = kTol) {
  EXPECT_EQ(r.text, l.text);
  ExpectCoord("x", r.x1, l.x, tol);
  ExpectCoord("y", r.y1, l.y, tol);
  if (l.color) {
    EXPECT_EQ(r.state.foreColor, *l.color);
    EXPECT_EQ(r.color, *l.color);
  }
}

// color, when given, is what every label of the list is printed in.
inline void ExpectLabels(const std::vector<platform::CanvasRecord>& prints, const std::vector<Label>& expected,
                         std::optional<platform::VbColor> color = {}, double tol = kTol) {
  ASSERT_EQ(prints.size(), expected.size());
  for (std::size_t i = 0; i < prints.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i));
    ExpectLabel(prints[i], expected[i], tol);
    if (color) {
      EXPECT_EQ(prints[i].state.foreColor, *color);
      EXPECT_EQ(prints[i].color, *color);
    }
  }
}

}  // namespace frame::test
