#pragma once
// Reader of the frame data files of the current family (space, plane and
// the model part of viewer files). It fills a LoadedModel and touches
// nothing else; the window shows the model once it is adopted.
//
// The section readers below are shared with the reader of the older
// layouts, which differs from the current one only in a few sections.

#include <string>
#include <string_view>
#include <vector>

#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

// Reads the whole file from in into out (which StartRead prepared).
// fileName is the file's name, whose extension tells a space build that a
// plane file carries one more header line. Throws textfile::FileError.
void ReadDataFileInto(LineSource& in, const std::string& fileName, LoadedModel& out);

// One item of the material and load-pattern lists: the number right-aligned
// in three characters, a blank and the name ("  1 柱").
std::string NumberedItemText(int number, const std::string& name);
std::vector<std::string> MaterialListTexts(const MatTable& materials);      // 200 items
std::vector<std::string> PatternListTexts(const LoadPatternTable& patterns);  // 50 items

namespace data_file {

// The suite's checks of labelled records and counted rows.
using textfile::IsLabelRecord;
using textfile::NextCountedRow;
using textfile::NextLabelled;
using textfile::SkipCaption;

// Header lines. In the plane build (framePlane not empty) the third line
// is the plane; otherwise spacePlaneLine tells whether a plane line is
// there to be skipped.
void ReadHeader(LineSource& in, std::string& framePlane, bool spacePlaneLine);
void ReadUnits(LineSource& in, UnitCodes& units);
// The node rows after the caption, up to the end tag (rows beyond 999 are
// left for the next search to skip). Off-plane coordinates become 0.
void ReadNodeRows(LineSource& in, const std::string& framePlane, NodeTable& nodes);
// The rows of a spring section after its tag (caption, rows, end tag);
// what names the section in messages.
void ReadSpringRows(LineSource& in, std::string_view endTag, const std::string& what, SpringTable& springs);
void ReadKyouseiRows(LineSource& in, KyouseiTable& kyousei);
// The joint rows after the section tag. The older layout holds one joint
// condition per row (conditionOnly): a rigid joint restrains everything,
// any other joint lets the rotations free.
void ReadJointRows(LineSource& in, bool conditionOnly, SetugouTable& joints);
void ReadElemSection(LineSource& in, ElemTable& elems);
// Materials 1..200 and their trailer (group name, the two flags, the
// current material). A record holds name, grade, E, Poisson ratio, density,
// [added mass,] strengths, section, values, truss kind[, colours]; the
// older layout has no added mass and no colours (withMassAndColour false).
void ReadMaterialSection(LineSource& in, bool withMassAndColour, MatTable& materials);
// A pattern's node-load and member-load tables, read by the counts of the
// node and member sections.
void ReadPatternLoadRows(LineSource& in, int nodeCount, int elemCount, PatternLoads& loads);
// The line after the inclined-member basis: when it is the trapezoid count
// the sets follow and true is returned; any other line is consumed and the
// pattern has no sets.
bool ReadTrapezoids(LineSource& in, PatternLoads& loads);
std::int16_t ReadInclinedBasis(LineSource& in);
// Region, title and comment.
void ReadClosingSections(LineSource& in, RyoikiRecord& ryoiki, ModelTables& model);
// Pattern p (0 for the first) becomes current, its loads the working copy.
void SelectCurrentPattern(ModelTables& model, int pattern);
// The current pattern number after the patterns (0..50).
int ReadCurrentPatternNo(LineSource& in);

}  // namespace data_file
}  // namespace frame
