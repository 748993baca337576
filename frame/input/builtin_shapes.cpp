/*
 * Fills the section dialog's ten property boxes from a built-in shape and two dimensions, and
 * gives the unit kind of each box.
 */
#include "frame/input/builtin_shapes.h"

namespace frame {

int SectionPropUnitKind(int prop) {
  switch (prop) {
    case kPropA:
    case kPropAy:
    case kPropAz: return 0;
    case kPropIyB:
    case kPropIzB:
    case kPropIxB: return 1;
    case kPropZyB:
    case kPropZzB:
    case kPropZxB: return 2;
    default: return 3;  // ie
  }
}

std::optional<SectionProps> BuiltInShapeProps(BuiltInShape shape, double first, double second) {
  const std::optional<sections::BuiltInSection> s = sections::BuiltInSectionOf(shape, first, second);
  if (!s) return std::nullopt;
  SectionProps p{};
  p[kPropA] = s->A;
  // The section's x axis is y here, and its y axis is z; Zx and Zy below follow suit.
  p[kPropIyB] = s->Ix;
  p[kPropIzB] = s->Iy;
  p[kPropIe] = s->Ie;
  p[kPropZyB] = s->Zx;
  p[kPropZzB] = s->Zy;
  p[kPropIxB] = s->J;
  p[kPropZxB] = s->Zt;
  p[kPropAy] = p[kPropAz] = p[kPropA];
  return p;
}

}  // namespace frame
