#pragma once
// The model-file services that the shell calls: reading and writing the data
// files, the undo log and the section-library lists. The model-file
// subsystem fills these in; until it does, the readers and writers raise
// ModelFilesUnavailable, so that no caller ever takes a failed read or write
// for a success, and the undo log only keeps its counters.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace frame {

struct FrameDoc;

class ModelFilesUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a data file of the current format (ZS10..ZS12, ZP10..ZP12,
// ZV11, ZV12) into the model. Throws on any failure.
void ReadDataFile(FrameDoc& doc, const std::string& folder, const std::string& fileName);
// Reads the older section layouts (Z7S..Z9P). Throws on any failure.
void ReadDataFileOld(FrameDoc& doc, const std::string& folder, const std::string& fileName);
// Writes the model in the current data-file format. Throws on any failure.
void WriteDataFile(const FrameDoc& doc, const std::string& folder, const std::string& fileName);

// Empties the undo log to its capacity.
void InitUndo(FrameDoc& doc);
// Records one change while both recording switches are on.
void AddUndoLog(FrameDoc& doc, std::int16_t kind, std::int16_t index, const std::string& oldText,
                const std::string& newText);
// Clears the solved flag of one load pattern, or of all of them for 0.
void ClrCalcFlag(FrameDoc& doc, std::int16_t pattern);
// Loads the section-library lists from the section-shape folders.
void ReadZaiCsvList(FrameDoc& doc);
// Reads the recent-files list of the build.
void ReadRecentFile(FrameDoc& doc);

}  // namespace frame
