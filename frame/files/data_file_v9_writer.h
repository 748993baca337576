#pragma once
// The writer of the version-9 data file layout ("Z9S", "Z9P"), which also
// serves saving for the editions 7 and 8: fewer fields than the current
// file, 20 load patterns, one joint condition per joint, masses in kg.
// The caller opens and saves the file and warns the user first.

#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "frame/document/model_tables.h"
#include "frame/document/unit_labels.h"

namespace frame {

struct FrameModel;

constexpr int kV9LoadPatterns = 20;

// The edition a save-as name targets, from its last three characters
// (case as written): "Z9S", "Z9P" and "ct$" give 9, "Z7S" and "Z7P" give 7,
// every other name 8.
int V9TargetVersion(const std::string& fileName);

// The support name written for a target edition: editions 7 and 8 know no
// column bases nor one-way supports, which become pins.
std::string SupportNameForVersion(const std::string& supportKind, int version);

// Nodes 1..count whose support a save for the edition turns into a pin, so
// that the save command can tell the user before writing.
std::vector<int> NodesBecomingPins(const ModelTables& model, int version);

// The single joint condition of the older layout.
std::string V9JointCondition(const JointRecord& joint, int version);

void WriteDataFileV9Text(const FrameModel& model, const SectionUnitCaptions& sectionUnits, const std::string& fileName,
                         basic::SeqWriter& out);

}  // namespace frame
