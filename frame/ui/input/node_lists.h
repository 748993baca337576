#pragma once
// The node numbers that the pick lists of the input pages offer.

#include <string>
#include <vector>

namespace frame {

struct FrameDoc;

std::vector<std::string> VisibleNodes(const FrameDoc& doc);

}  // namespace frame
