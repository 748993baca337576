#include "frame/picking/hover.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

struct TargetCase {
  ShownPages Pages;
  int TabLoad;
  ResultLinks Links;
  HoverTarget Expected;
};

ResultLinks Links(bool node, bool joint, bool force, bool force3) {
  ResultLinks l;
  l.Node = node;
  l.JointForce = joint;
  l.Force = force;
  l.Force3 = force3;
  return l;
}

// What the plain hover looks for on each page: input pages by their kind,
// result pages only while their link to the picture is on.
TEST(PlainHoverTarget, PagesAndResultLinksDecide) {
  using T = HoverTarget;
  const ResultLinks none, all = Links(true, true, true, true);
  const TargetCase cases[] = {
      {{0, 0, 0, 0}, 0, none, T::Nodes},     {{0, 1, 0, 0}, 0, none, T::Nodes},
      {{0, 2, 0, 0}, 0, none, T::Nodes},     {{0, 3, 0, 0}, 0, none, T::Nodes},
      {{0, 4, 0, 0}, 0, none, T::Elements},  {{0, 5, 0, 0}, 0, all, T::None},
      {{0, 6, 0, 0}, 0, none, T::Nodes},     {{0, 6, 0, 0}, 1, none, T::Elements},
      {{0, 6, 0, 0}, 2, none, T::Nodes},     {{0, 6, 0, 0}, 3, all, T::None},
      {{0, 7, 0, 0}, 0, none, T::Nodes},
      // The node results page: either of its two links.
      {{1, 0, 0, 0}, 0, none, T::None},      {{1, 0, 0, 0}, 0, Links(true, false, false, false), T::Nodes},
      {{1, 0, 0, 0}, 0, Links(false, true, false, false), T::Nodes},
      {{1, 0, 0, 0}, 0, Links(false, false, true, true), T::None},
      {{1, 0, 1, 0}, 0, none, T::None},      {{1, 0, 1, 0}, 0, Links(false, false, true, false), T::ForceElements},
      {{1, 0, 1, 0}, 0, Links(true, true, false, true), T::None},
      {{1, 0, 2, 0}, 0, none, T::Elements},  {{1, 0, 2, 1}, 0, none, T::Nodes},
      {{1, 0, 3, 0}, 0, none, T::None},      {{1, 0, 3, 0}, 0, Links(false, false, false, true), T::MaterialElements},
      // The take-off page picks nothing; the input page's load tab does not
      // count on the results side.
      {{2, 0, 0, 0}, 0, all, T::None},       {{1, 4, 2, 0}, 1, none, T::Elements},
  };
  for (const TargetCase& c : cases) {
    EXPECT_EQ(PlainHoverTarget(c.Pages, c.TabLoad, c.Links), c.Expected)
        << c.Pages.TabMain << "/" << c.Pages.TabPre << "/" << c.Pages.TabPost << "/" << c.Pages.TabShosai << " load "
        << c.TabLoad;
  }
}

}  // namespace
}  // namespace frame
