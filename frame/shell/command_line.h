#pragma once
// The data file named on the command line at start-up: which file it is,
// whether the program accepts it, which reader reads it, and whether it is a
// clone file handed over by the clone command of another instance. Also the
// messages start-up shows about that file. Nothing here shows a message box;
// the main window shows what these functions return.

#include <functional>
#include <string>

#include "common/env/data_file_path.h"
#include "platform/core/message_box.h"

namespace frame {

// How the file named on the command line is read.
enum class StartFileKind {
  None,        // nothing to open: no path, a path that does not exist, or an unaccepted name
  DataFile,    // a data file: read with Reader, held under the in-use lock
  CloneStart,  // a clone file written by the clone command: read, then deleted and renamed
};

enum class DataReader { None, ReadDataFile, ReadDataFileOld };

struct CommandLineFile {
  std::string DataDir;       // folder, without a trailing separator ("/" for the root)
  std::string DataFileName;  // empty when nothing is opened
  StartFileKind Kind = StartFileKind::None;
  DataReader Reader = DataReader::None;
};

// The path handed to the program: argv[1], or empty text without one.
std::string CommandLineText(int argc, const char* const* argv);

// The text without one leading and one trailing double quote.
std::string StripQuotes(const std::string& text);

// True when the upper-cased last four characters are ZP12, ZS12, ZV12, ZP11,
// ZS11, ZV11, ZP10 or ZS10, or the upper-cased last three are Z7S, Z7P, Z8S,
// Z8P, Z9S, Z9P or CT$.
bool IsAcceptedDataFileName(const std::string& name);

// ReadDataFileOld for the version 7 to 9 layouts, ReadDataFile otherwise;
// None for a name that is not accepted.
DataReader ReaderFor(const std::string& name);

// What the clone command puts between the base name and the counter of its
// clone files.
inline constexpr char kCloneMark[] = "(ｸﾛｰﾝ";

// True for the name the clone command gives its clone files:
// ... "(ｸﾛｰﾝ" digits ").ct$" (the extension in any letter case). Other ".ct$"
// files, such as calculation-history copies, are plain data files.
bool IsCloneStartFileName(const std::string& name);

// The name a read clone takes: its last three characters ("ct$") replaced by
// ZS12 in the space build, ZP12 in the plane build.
std::string CloneNameAfterRead(const std::string& cloneFileName, bool planeBuild);

// Start-up's reading of the command line: quotes stripped, the long form of
// the path taken (empty when it does not exist), folder and name split at
// the last separator, the name tested and classified.
CommandLineFile ParseCommandLine(const std::string& text);

// Reads a file with the reader of its kind. The reader throws on failure.
using DataFileReaderFn = std::function<void(const std::string& folder, const std::string& name)>;

struct StartFileRead {
  bool Ok = false;
  std::string DataFileName;    // the name the model carries after the read
  platform::MsgShown Message;  // C1 or L1 after a good read, the failure message otherwise
};

// Reads a clone file. Only after a good read is the file deleted and the
// model renamed (CloneNameAfterRead); a failed read keeps the file where it
// is, so the clone's model is not lost.
StartFileRead ReadCloneStartFile(const CommandLineFile& file, bool planeBuild,
                                 const DataFileReaderFn& readDataFile);

// Reads a data file with the reader its name asks for.
StartFileRead ReadCommandLineDataFile(const CommandLineFile& file, const DataFileReaderFn& readDataFile,
                                      const DataFileReaderFn& readDataFileOld);

// The messages of start-up about the command-line file.
platform::MsgShown ReadOnlyPromptMessage(const std::string& dataDir, const std::string& dataFileName);  // R1
platform::MsgShown LoadDoneMessage(const std::string& dataDir, const std::string& dataFileName);        // L1
platform::MsgShown CloneLoadDoneMessage();                                                              // C1
platform::MsgShown LoadFailedMessage(const std::string& dataDir, const std::string& dataFileName,
                                     const std::string& detail);
platform::MsgShown CloneLoadFailedMessage(const std::string& dataDir, const std::string& dataFileName,
                                          const std::string& detail);

}  // namespace frame
