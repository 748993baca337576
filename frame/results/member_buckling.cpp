#include "frame/results/member_buckling.h"

#include "common/engineering/buckling.h"
#include "frame/results/result_text.h"

namespace frame {

std::optional<MemberBuckling> CalcMemberBuckling(const MaterialRecord& material, double memberLength,
                                                 double lengthFactor, double forceFactor, double compression,
                                                 int sigDigits) {
  const double length = memberLength / lengthFactor;  // mm
  if (!(material.Ie > 0) || !(length > 0)) return std::nullopt;
  const engineering::BucklingLoads loads = engineering::CalcBucklingLoads(1.0, length, material.A, material.Ie, 0);
  // Up to the elastic limit of the slenderness (107 for mild steel, where
  // the Euler formula is flagged out of its range) the Rankine load holds;
  // above it the column buckles elastically and the Euler load holds.
  MemberBuckling b;
  b.Load = (loads.EulerFlag == 1 ? loads.Rankine : loads.Euler) * forceFactor;
  b.LoadText = ResultText(b.Load, sigDigits);
  b.SafetyText = compression > 0 ? SafetyText(b.Load / compression, sigDigits) : std::string(kNoSafetyText);
  return b;
}

}  // namespace frame
