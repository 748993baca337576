#pragma once
// The names the beam program Bolk12 goes by: its executable, its data
// extension, the files it keeps in the work folder, the texts of its
// caption, and the data file names its command line opens.

#include <string>

#include "common/startup/command_line.h"

namespace beam {

inline constexpr char kBeamExecutableName[] = "Bolk12";
// The extension of the current layout, which a read clone takes.
inline constexpr char kBeamDataExtension[] = "ZB12";
// In the work folder: the last-run settings, the copy of the data written
// on exit for "前回終了時の続きからスタート", the recent-files list.
inline constexpr char kMnuFileName[] = "Bolk12.MNU";
inline constexpr char kExitCopyName[] = "Bolk12.def";
inline constexpr char kRecentListName[] = "Bolk12_RECENT.MNU";
// The folder below the work folder the data folder and the output folders
// start in.
inline constexpr char kSampleFolderName[] = "Sample";

inline constexpr char kReportTitle[] = "VORMINDはりの計算";
inline constexpr char kWindowTitle[] = "はりの計算";
inline constexpr char kReadOnlyMark[] = " (読み取り専用)";
// The undo history's capacity after a reset.
inline constexpr int kUndoCapacity = 100;

std::string MnuFilePath(const std::string& workDir);
std::string ExitCopyPath(const std::string& workDir);
std::string RecentListPath(const std::string& workDir);
std::string SampleFolder(const std::string& workDir);

// "はりの計算" without a file; "はりの計算 - [" + name + "]" with one, and
// " (読み取り専用)" after it for a file opened read-only.
std::string WindowCaption(const std::string& fileName, bool readOnly = false);

// What the command line opens: ZB12, ZB11 and ZB10 by the current reader,
// Z9B, Z8B and Z7B by the reader of the version-9 layout, and CT$ files (in
// any letter case).
const startup::DataFileNames& BeamDataFileNames();

}  // namespace beam
