#include "frame/document/grade_group_names.h"

#include "frame/document/frame_doc.h"

namespace frame {

const GradeGroup* CurrentGradeGroup(const GradeGroups& grades) {
  if (grades.Current < 0 || grades.Current >= static_cast<int>(grades.Groups.size())) return nullptr;
  return &grades.Groups[static_cast<std::size_t>(grades.Current)];
}

const GradeGroup* CurrentGradeGroup(const FrameDoc& doc) { return CurrentGradeGroup(doc.Grades); }

std::string GradeGroupName(const FrameDoc& doc) {
  const GradeGroup* g = CurrentGradeGroup(doc);
  return g != nullptr ? g->Name : doc.Model.Materials.GradeGroup;
}

std::string GradeGroupComment(const FrameDoc& doc) {
  const GradeGroup* g = CurrentGradeGroup(doc);
  return g != nullptr ? g->Comment : "";
}

}  // namespace frame
