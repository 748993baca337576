#pragma once
// The data file named on a program's command line at start-up: which file it
// is, whether the program accepts it, which reader reads it, and whether it
// is a clone file handed over by the clone command of another instance. Also
// the messages start-up shows about that file. Nothing here shows a message
// box; the main window shows what these functions return. Each program names
// the extensions it opens (DataFileNames); the rules are the suite's.

#include <functional>
#include <string>
#include <vector>

#include "common/env/data_file_path.h"
#include "platform/core/message_box.h"

namespace startup {

// How the file named on the command line is read.
enum class StartFileKind {
  None,        // nothing to open: no path, a path that does not exist, or an unaccepted name
  DataFile,    // a data file: read with Reader, held under the in-use lock
  CloneStart,  // a clone file written by the clone command: read, then deleted and renamed
};

enum class DataReader { None, ReadDataFile, ReadDataFileOld };

// The names a program opens from its command line: a name is taken when its
// last characters, upper-cased, are one of the extensions (each compared
// with as many characters as it has), or "CT$" (clone files, history copies
// and undo snapshots, all in the current layout).
struct DataFileNames {
  std::vector<std::string> Current;  // read by the current reader: "ZS12", "ZS11", ...
  std::vector<std::string> Older;    // read by the reader of the older layouts: "Z9S", ...
};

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

bool IsAcceptedDataFileName(const std::string& name, const DataFileNames& names);

// ReadDataFileOld for an extension of the older layouts, ReadDataFile for
// the others; None for a name that is not accepted.
DataReader ReaderFor(const std::string& name, const DataFileNames& names);

// What the clone command puts between the base name and the counter of its
// clone files.
inline constexpr char kCloneMark[] = "(ｸﾛｰﾝ";

// True for the name the clone command gives its clone files:
// ... "(ｸﾛｰﾝ" digits ").ct$" (the extension in any letter case). Other ".ct$"
// files, such as calculation-history copies and undo snapshots, are plain
// data files: they are read and kept.
bool IsCloneStartFileName(const std::string& name);

// The name a read clone takes: its last three characters ("ct$") replaced by
// the program's data extension ("ZS12").
std::string CloneNameAfterRead(const std::string& cloneFileName, const std::string& dataExtension);

// Start-up's reading of the command line: quotes stripped, the long form of
// the path taken (empty when it does not exist), folder and name split at
// the last separator, the name tested and classified.
CommandLineFile ParseCommandLine(const std::string& text, const DataFileNames& names);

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
StartFileRead ReadCloneStartFile(const CommandLineFile& file, const std::string& dataExtension,
                                 const DataFileReaderFn& readDataFile);

// Reads a data file with the reader its name asks for. The file stays.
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

}  // namespace startup
