/*
 * Looks the current grade group up by index and takes the printed name and remark from it, with a
 * fallback when the index points nowhere.
 */
#include "frame/document/grade_group_names.h"

#include "frame/document/frame_model.h"

namespace frame {

const GradeGroup* CurrentGradeGroup(const GradeGroups& grades) {
  // An index past the end counts as no choice, just as -1 does: with 3 groups, 3 gives null.
  if (grades.Current < 0 || grades.Current >= static_cast<int>(grades.Groups.size())) return nullptr;
  return &grades.Groups[static_cast<std::size_t>(grades.Current)];
}

const GradeGroup* CurrentGradeGroup(const FrameModel& model) { return CurrentGradeGroup(model.Grades); }

std::string GradeGroupName(const FrameModel& model) {
  const GradeGroup* g = CurrentGradeGroup(model);
  return g != nullptr ? g->Name : model.Model.Materials.GradeGroup;
}

std::string GradeGroupComment(const FrameModel& model) {
  const GradeGroup* g = CurrentGradeGroup(model);
  return g != nullptr ? g->Comment : "";
}

}  // namespace frame
