#include "common/engineering/column_buckling.h"

#include <cmath>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/engineering/buckling.h"
#include "platform/core/canvas.h"

namespace engineering {

namespace {

BucklingRow Row(double load, std::int16_t outsideFlag) {
  return {basic::Format(load, "#####0.0"), outsideFlag != 0 ? "外" : "内"};
}

}  // namespace

BucklingRows CalcBucklingRows(double endCoef, const BucklingInputs& in, std::int16_t matClass) {
  // A negative length or radius (a pasted minus sign) would give a negative
  // slenderness and range marks that claim the opposite of the truth.
  if (!(endCoef > 0) || !(in.bucklingRadius > 0) || !(in.bucklingLength > 0)) return {};
  const engineering::BucklingLoads loads =
      engineering::CalcBucklingLoads(endCoef, in.bucklingLength, in.bucklingArea, in.bucklingRadius, matClass);
  if (!std::isfinite(loads.Euler) || !std::isfinite(loads.Rankine) || !std::isfinite(loads.Tetmajer)) return {};
  BucklingRows rows;
  rows[kEulerRow] = Row(loads.Euler, loads.EulerFlag);
  rows[kRankineRow] = Row(loads.Rankine, loads.RankineFlag);
  rows[kTetmajerRow] = Row(loads.Tetmajer, loads.TetmajerFlag);
  return rows;
}

double BucklingLengthOfText(std::string_view text) { return basic::ValOrZero(text); }

namespace {

// One column of the drawing: a vertical member from top to bottom with the
// support symbols of its two ends. Ends: 'f' fixed, 'p' pinned, 'n' free.
void DrawColumn(platform::Canvas& c, double x, double top, double bottom, char topEnd, char bottomEnd) {
  c.SetDrawWidth(2);
  c.Line(x, top, x, bottom);
  c.SetDrawWidth(1);
  auto end = [&](double y, char kind, double outward) {
    if (kind == 'f') {
      c.Line(x - 240, y, x + 240, y);
      for (double hx = x - 240; hx < x + 240; hx += 80) c.Line(hx, y, hx + 80, y + outward * 80);
    } else if (kind == 'p') {
      c.Line(x, y, x - 120, y + outward * 180);
      c.Line(x, y, x + 120, y + outward * 180);
      c.Line(x - 200, y + outward * 180, x + 200, y + outward * 180);
    }
  };
  end(top, topEnd, -1);
  end(bottom, bottomEnd, 1);
}

}  // namespace

void DrawBucklingPicture(platform::Canvas& canvas) {
  canvas.Cls();
  // Numbers in option order, then the four conditions drawn below them.
  struct Quarter {
    double x, y;
    char topEnd, bottomEnd;
  };
  const Quarter quarters[] = {{550, 250, 'n', 'f'}, {1650, 250, 'p', 'p'}, {550, 2300, 'p', 'f'}, {1650, 2300, 'f', 'f'}};
  for (int k = 0; k < 4; ++k) {
    canvas.PSet(quarters[k].x, quarters[k].y);
    canvas.Print(std::to_string(k + 1));
  }
  DrawColumn(canvas, 900, 300, 1150, quarters[0].topEnd, quarters[0].bottomEnd);
  DrawColumn(canvas, 2000, 300, 1150, quarters[1].topEnd, quarters[1].bottomEnd);
  DrawColumn(canvas, 900, 1450, 2300, quarters[2].topEnd, quarters[2].bottomEnd);
  DrawColumn(canvas, 2000, 1450, 2300, quarters[3].topEnd, quarters[3].bottomEnd);
}

}  // namespace engineering
