#pragma once
// Reader of the data files of the program editions 7, 8 and 9 (Z7S..Z9P):
// the current layout with fewer fields, 20 load patterns and no dimension
// lines. Fills a LoadedModel like the current reader.

#include <string>

#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

// Shown once the model is in place when the file's grade group was not found
// by its exact name.
inline constexpr char kGroupChangedTitle[] = "材質グループチェック";
inline constexpr char kGroupChangedText[] = "材質グループが変更されていますので確認して下さい。";

constexpr int kOldLoadPatterns = 20;

// Reads the whole file from in into out (prepared by StartRead). fileName
// tells a space build that a plane file (Z7P, Z8P, Z9P) has a plane line.
// Throws textfile::FileError.
void ReadDataFileOldInto(LineSource& in, const std::string& fileName, LoadedModel& out);

}  // namespace frame
