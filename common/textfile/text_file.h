#pragma once
// Text files on disk are code page 932 (CP932: the Windows form of
// Shift-JIS, with half-width katakana as single bytes and "－" as 0x817C both
// ways); in memory every text is UTF-8. Written files end every line with
// CR LF and are written whole to a temporary file in the same folder and then
// renamed over the target, so that a failure never leaves half a file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/file_error.h"

namespace textfile {

// One rule for every file the programs read and write again: what a file
// holds comes back as it stood. A byte that is no CP932 character (a stray
// byte, a lead byte without its trail, a pair that names no character) is
// read as a character of its own, kKeptByteBase + the byte, in a range of
// the Private Use Area that CP932 does not map, and written back as that
// byte; so a settings file, a template or a list read and saved again keeps
// its bytes, and a reader that compares texts sees the same text each time.
inline constexpr char32_t kKeptByteBase = 0xF700;

// CP932 bytes to UTF-8, with the bytes that are no CP932 character kept.
std::string FromCp932(std::string_view bytes);
// The same, appended to out.
void AppendFromCp932(std::string_view bytes, std::string& out);
// UTF-8 to CP932 bytes. A kept byte is written as that byte; any other
// character that CP932 cannot hold becomes "?", as the Windows conversion
// did.
std::string ToCp932(std::string_view utf8);
// True when the text holds a byte FromCp932 kept: the bytes it was read
// from were not all CP932.
bool HoldsKeptBytes(std::string_view utf8);
// The same, appended to out.
void AppendCp932(std::string_view utf8, std::string& out);
// True when the text holds no byte above 0x7F: ASCII, the same in both
// encodings, which a writer of long reports copies as it stands.
bool IsAscii(std::string_view text);

// The characters of a UTF-8 text that a code page 932 file cannot give back
// as they stand, each once, in the order they first occur: those ToCp932
// turns into "?" ("é", "𠮷", "½") and those it writes as another character
// that is read back ("〜" as "～", "¥" as a backslash). Empty when the
// text is kept whole.
std::vector<std::string> Cp932Unkept(std::string_view utf8);
// True when a code page 932 file gives the text back as it stands.
bool Cp932Keeps(std::string_view utf8);

// The whole file as it stands on disk (a picture, or text not to be
// converted); throws FileError as ReadTextFile does.
std::string ReadFileBytes(const std::string& path);
// The whole file as UTF-8; throws FileError at line 0 when it cannot be
// opened (missing, not allowed, a folder: FileNotFound) or reading it fails
// part way (FileAccess).
std::string ReadTextFile(const std::string& path);
// The lines of a file (CR LF, LF or CR end a line; a final line end adds no
// empty line).
std::vector<std::string> ReadLines(const std::string& path);

// The lines of a file as ReadLines cuts them, and whether its last line
// has its line end. Every writer of the programs ends each line, so a last
// line without one was cut short: the file stops inside it. In a file whose
// first line ends in CR LF, a last line ended by the CR alone was cut
// between the two.
struct FileLines {
  std::vector<std::string> Lines;
  bool LastLineEnded = true;  // also for an empty file
};
FileLines ReadFileLines(const std::string& path);
// True when the bytes are empty or end in CR or LF.
bool EndsWithLineEnd(std::string_view bytes);

// The lines of a text, cut the way ReadLines cuts a file.
std::vector<std::string> SplitLines(std::string_view text);

// Whether a file written whole is flushed to disk before it is put in
// place. Every file is, but for the work files of a calculation that the
// program writes and reads back while it runs: the next start removes what
// a crash left of them, so that waiting for the disk (a second for a report
// of some hundred megabytes) would keep nothing. Either way a reader never
// meets half a file.
enum class Durability { Flushed, WorkFile };

// Writes UTF-8 text as CP932, atomically; the text is written as it stands
// (the caller puts the line ends). Throws FileError when it cannot be
// written, basic::RuntimeError when the text cannot be converted.
void WriteTextFile(const std::string& path, std::string_view utf8);
// The lines with CR LF after each, the way WriteLines writes them.
std::string JoinLines(const std::vector<std::string>& lines);
// Writes the lines as CP932 with CR LF after each, atomically.
void WriteLines(const std::string& path, const std::vector<std::string>& lines,
                Durability durability = Durability::Flushed);

// Writes bytes to path through a temporary file in the same folder, flushed
// to disk, then renamed over the target. On failure the target is unchanged,
// the temporary file is removed and FileError is thrown. A folder in the
// target's place is refused before anything is made. An
// existing target keeps its permissions; a target without write permission
// is refused (FileAccess), as a read-only file could not be overwritten where
// these files come from and the programs use that mark as a lock. A path
// that is a symbolic link writes the file the link names, beside it, and
// the link stays. Temporary files that saves killed half way left in the
// folder are removed first (RemoveStaleTempFiles).
void WriteFileAtomic(const std::string& path, std::string_view bytes, Durability durability = Durability::Flushed);

// The same for a file too large to hold in memory: the bytes are written
// a block at a time to the temporary file, and Commit puts the file in place.
// A writer destroyed before Commit (a failure, a stop) removes its
// temporary file and leaves the target as it was. Every step throws
// FileError on failure.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path, Durability durability = Durability::Flushed);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  // Flushes the temporary file to disk (not a work file's) and closes it
  // with the mode the target will keep; the target is still as it was.
  // Commit then only puts it in place, so several files prepared first are
  // put in place in quick succession, none of them half written
  // (WriteFileSet).
  void Prepare();
  void Commit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Removes from folder the temporary files of WriteFileAtomic whose process
// no longer runs on this machine: what a save killed half way left behind.
// Any other file, and the temporary file of a save going on now, stays.
void RemoveStaleTempFiles(const std::string& folder);
// True for the name of such a file.
bool IsTempFileOfEndedProcess(std::string_view name);

}  // namespace textfile
