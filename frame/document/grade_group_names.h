#pragma once
// The material-grade group as every output names it: one rule for the CSV
// and HTML exports, the report and the page copy.

#include <string>

#include "frame/document/grade_groups.h"

namespace frame {

struct FrameModel;

// The group the grade lists show: null when none is current.
const GradeGroup* CurrentGradeGroup(const GradeGroups& grades);
const GradeGroup* CurrentGradeGroup(const FrameModel& model);

// The current group's name; without a current group the name the model was
// read or made with, so that a model whose group the program lacks still
// names it.
std::string GradeGroupName(const FrameModel& model);
// The current group's remark; empty without a current group.
std::string GradeGroupComment(const FrameModel& model);

}  // namespace frame
