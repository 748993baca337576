#pragma once
// The data file named on the frame program's command line at start-up: the
// suite's rules (common/startup/command_line.h) with the frame's data file
// names. Nothing here shows a message box; the main window shows what these
// functions return.

#include <string>

#include "common/startup/command_line.h"

namespace frame {

using startup::CloneLoadDoneMessage;
using startup::CloneLoadFailedMessage;
using startup::CommandLineFile;
using startup::CommandLineText;
using startup::DataFileReaderFn;
using startup::DataReader;
using startup::IsCloneStartFileName;
using startup::kCloneMark;
using startup::LoadDoneMessage;
using startup::LoadFailedMessage;
using startup::ReadCommandLineDataFile;
using startup::ReadOnlyPromptMessage;
using startup::StartFileKind;
using startup::StartFileRead;
using startup::StripQuotes;

// The frame's names, the same in both builds: ZP12, ZS12, ZV12, ZP11, ZS11,
// ZV11, ZP10 and ZS10 for the current reader, Z7S, Z7P, Z8S, Z8P, Z9S and
// Z9P for the reader of the version 7 to 9 layouts (and CT$).
const startup::DataFileNames& FrameDataFileNames();

bool IsAcceptedDataFileName(const std::string& name);
DataReader ReaderFor(const std::string& name);

// The data extension of the build: ZS12 in the space build, ZP12 in the
// plane build.
std::string DataExtension(bool planeBuild);

// The name a read clone takes: its last three characters ("ct$") replaced by
// the build's data extension.
std::string CloneNameAfterRead(const std::string& cloneFileName, bool planeBuild);

CommandLineFile ParseCommandLine(const std::string& text);

// Reads a clone file; only after a good read is it deleted and renamed.
StartFileRead ReadCloneStartFile(const CommandLineFile& file, bool planeBuild, const DataFileReaderFn& readDataFile);

}  // namespace frame
