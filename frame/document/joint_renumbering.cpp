/*
 * Carries the joint table through a node renumbering in one forward pass that packs it in place:
 * surviving records slide down over dropped ones, the freed tail is reset and the count is written
 * last.
 */
#include "frame/document/joint_renumbering.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace frame {
namespace {

int JointCount(const SetugouTable& joints) {
  if (joints.Count < 0 || joints.Count > kMaxJoints) {
    throw std::out_of_range("joint count " + std::to_string(joints.Count) + " outside 0.." +
                            std::to_string(kMaxJoints));
  }
  return joints.Count;
}

}  // namespace

void RenumberJointNodes(SetugouTable& joints, const std::vector<int>& newNo) {
  const int count = JointCount(joints);
  const auto renumbered = [&](int node) {
    return node >= 1 && static_cast<std::size_t>(node) < newNo.size() ? newNo[static_cast<std::size_t>(node)] : 0;
  };
  int kept = 0;
  for (int k = 1; k <= count; ++k) {
    JointRecord joint = joints.Rec[k];
    const int a = renumbered(joint.Node1);
    const int b = renumbered(joint.Node2);
    // With newNo {0, 1, 0, 2} a joint on nodes 1 and 3 becomes 1 and 2, while one on 2 and 3 is
    // dropped.
    if (a < 1 || a > kMaxNodes || b < 1 || b > kMaxNodes) continue;
    joint.Node1 = static_cast<std::int16_t>(a);
    joint.Node2 = static_cast<std::int16_t>(b);
    joint.FirstLinkElem = 0;
    joints.Rec[++kept] = std::move(joint);
  }
  for (int k = kept + 1; k <= count; ++k) joints.Rec[k] = JointRecord{};
  joints.Count = static_cast<std::int16_t>(kept);
}

}  // namespace frame
