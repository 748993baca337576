#pragma once
// The reader of the structure exchange file ZENK3DVIB.TMP that the frame
// program writes for the vibration programs (its name, forms and layout
// declared once in common/exchange, for the writer and this reader). Both programs read it through
// this one reader; where the mode program reads differently it says so in
// the options. The file has no fixed line limit.
//
// A structure is read section by section (NODE_DATA ... COM_DATA, in that
// order) into fresh tables that the caller adopts only when the whole file
// was read. Nothing is dropped silently: a file that ends inside or before
// a section, a section with fewer rows than the structure's counts, a row
// beyond a table's bound, a node, member or material number outside its
// table, a field that is not a number where a number belongs, or a number
// the programs cannot work with (StructureNumber: nearer to 0 than the
// normal range, or beyond what the windows show) is refused with
// textfile::FileError at the file's line. The tables keep the line of each
// node, member and material row.

#include <string>

#include "common/exchange/vib_exchange_layout.h"
#include "common/textfile/line_source.h"
#include "vibration/exchange/vib_struct_tables.h"

namespace vibration {

inline constexpr const char* kVibExchangeFileName = exchange::kVibExchangeFileName;
// The one-line form of the file: open a saved result instead of a structure.
inline constexpr const char* kVibOpenCommand = exchange::kVibOpenLine;

struct VibReadOptions {
  // The value of pi in the factor that turns radians into degrees: the
  // response program's 3.14159265358979, the mode program's
  // 3.141592653589793.
  double Pi = 3.14159265358979;
};

enum class VibReadOutcome {
  Structure,    // the tables hold the structure of the file
  OpenCommand,  // the file asks to open a saved result (or holds no lines); the tables are untouched
};

// A file that is no text (a control character in a line) is refused at
// that line, as is every truncation, wrong count and bad number.
VibReadOutcome ReadVibTmp(textfile::LineSource& in, VibStructTables& tables, const VibReadOptions& options = {});

// Reads the file at path (code page 932) as ReadVibTmp does.
VibReadOutcome ReadVibTmpFile(const std::string& path, VibStructTables& tables, const VibReadOptions& options = {});

// True when some node carries a lumped mass above 0: the lumped masses are
// then always added (the window's "集中質量を追加する" is checked and cannot be
// cleared).
bool HasNodeMasses(const VibStructTables& tables);

}  // namespace vibration
