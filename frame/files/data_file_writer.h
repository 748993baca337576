#pragma once
// The writer of the current frame data file: the space, plane and viewer
// variants ("ZS12", "ZP12", "ZV12"). It produces the header and the model
// sections; the caller opens and saves the file, skips the write while a
// continuous calculation runs, and appends the result block of a viewer file.
//
// The section writers that the older layout and the vibration exchange file
// share with it are declared here too.

#include <functional>
#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "frame/document/model_tables.h"
#include "frame/document/unit_factors.h"
#include "frame/document/unit_labels.h"

namespace frame {

struct FrameModel;
struct RyoikiRecord;

enum class DataFileVariant { Space, Plane, Viewer };

// Viewer when the name ends in ".ZV12" (any case); else plane when the
// program is the plane build; else space.
DataFileVariant DataFileVariantOf(const std::string& fileName, const std::string& framePlane);

// sectionUnits: the captions of the section-property unit the user chose,
// which the material columns carry.
void WriteDataFileText(const FrameModel& model, const SectionUnitCaptions& sectionUnits, const std::string& fileName,
                       basic::SeqWriter& out);

namespace data_sections {

// Standard gravity: masses held as weights in N are divided by it for kg.

// The unit labels of the model's unit codes with the section-property
// unit captions.
UnitLabels LabelsOf(const ModelTables& model, const SectionUnitCaptions& sectionUnits);

// One caption record: every column name as a quoted text.
void WriteCaption(basic::SeqWriter& out, const std::vector<std::string>& names);
void WriteEndTag(basic::SeqWriter& out, const std::string& tag);  // tag + "_END"

void WriteUnitSection(basic::SeqWriter& out, const UnitCodes& units);
// Spring entries with the three constants held for each entry's node; the
// caption and records only when there is an entry.
void WriteSpringSection(basic::SeqWriter& out, const std::string& tag, const SpringTable& springs,
                        const std::vector<std::string>& caption);
// The translational springs (kx, ky, kz) and the column-base rotational
// springs with the captions of the data files.
void WriteSprSection(basic::SeqWriter& out, const SpringTable& springs, const UnitLabels& u);
void WriteRotSprSection(basic::SeqWriter& out, const SpringTable& rotSprings, const UnitLabels& u);
void WriteKyouseiSection(basic::SeqWriter& out, const KyouseiTable& kyousei, const UnitLabels& u);
// The joints as the older layout and the exchange file write them: node
// pair, position and one condition text, which conditionOf gives.
void WriteJointConditionSection(basic::SeqWriter& out, const SetugouTable& joints, const UnitLabels& u,
                                const std::function<std::string(const JointRecord&)>& conditionOf);
void WriteElemSection(basic::SeqWriter& out, const ElemTable& elems);
// Caption and one record per node of the point and moment loads.
void WriteNodeLoads(basic::SeqWriter& out, int nodeCount, const PatternLoads& loads, const UnitLabels& u);
// Caption and one record per member of the distributed loads.
void WriteMemberLoads(basic::SeqWriter& out, int elemCount, const PatternLoads& loads, const UnitLabels& u);
// Caption and records of the trapezoid sets 1..count; the current data file
// numbers the sets, the exchange file does not.
void WriteTrapezoids(basic::SeqWriter& out, const PatternLoads& loads, const UnitLabels& u, bool withSetNumber);
// Material columns shared by every layout: the captions before and after
// the layout's own density/added-mass choice, and the record fields from the
// tension strength to the truss kind.
std::vector<std::string> MaterialCaptionHead(const UnitLabels& u);  // "材料No" .. "密度(g/cm3)"
std::vector<std::string> MaterialCaptionTail(const UnitLabels& u);  // strengths .. truss kind
void AppendMaterialTail(std::vector<basic::WriteField>& fields, const MaterialRecord& m);
// The eight-field record after the materials: grade group, all-truss flag,
// angle reversal, current material.
void WriteMaterialTrailer(basic::SeqWriter& out, const MatTable& mats);
void WriteRyoikiSection(basic::SeqWriter& out, const RyoikiRecord& ryoiki);
void WriteTitleSection(basic::SeqWriter& out, const std::string& title);
// The comment as plain lines, one per line of the comment (an empty comment
// is one empty line).
// The lines of a comment, split at CR LF, CR or LF.
std::vector<std::string> CommentLines(const std::string& comment);
void WriteCommentSection(basic::SeqWriter& out, const std::string& comment);

}  // namespace data_sections
}  // namespace frame
