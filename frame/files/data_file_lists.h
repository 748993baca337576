#pragma once
// What the window shows of a model just read (member lengths, the materials
// in use), and the warning before an older format turns supports into pins.

#include <string>
#include <vector>

#include "frame/document/model_tables.h"
#include "platform/core/message_box.h"

namespace frame {

// The length of every member 0..count between its two nodes (0 for a member
// whose node numbers are outside the node table).
std::vector<double> MemberLengths(const ModelTables& model);

// Material numbers above 0 in the order the members first use them.
std::vector<int> MaterialsInUse(const ModelTables& model);

// The question before a version 7 or 8 file is written when it would turn
// one-way supports or column bases into pin supports; empty text when
// nothing changes.
platform::MsgShown PinWarning(const ModelTables& model, const std::string& fileName);

}  // namespace frame
