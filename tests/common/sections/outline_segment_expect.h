#pragma once
// The check of an outline segment read, shared by the outline reader's tests.

#include <gtest/gtest.h>

#include "common/sections/section_outline_dxf.h"

namespace sections {

inline void ExpectOutlineSegment(const OutlineSegment& s, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(s.X1, x1, 1e-12);
  EXPECT_NEAR(s.Y1, y1, 1e-12);
  EXPECT_NEAR(s.X2, x2, 1e-12);
  EXPECT_NEAR(s.Y2, y2, 1e-12);
}

}  // namespace sections
