#pragma once
// The beam data files as the open and save commands, start-up, undo and
// the clone start use them: which layout a file name asks for, the read of
// any layout into a fresh model, its adoption by the document, the write
// of any layout, and the rule that a save waits for a continuous
// calculation to end.

#include <optional>
#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_zn1_file.h"
#include "platform/core/message_box.h"

namespace beam {

enum class BeamFileFormat {
  None,
  ZB12,  // the current layout (".ZB12", ".ZB11", ".ZB10", and the ".ct$" copies)
  Z9B,   // the version-9 layout (".Z9B", ".Z8B", ".Z7B")
  Z6B,   // version 6
  ZN1,   // version 5 and earlier, read only
};

// The reader a name asks for, by its last characters in upper case: "ZN1",
// "Z6B", "Z9B", "Z8B" or "Z7B", "ZB12", "ZB11" or "ZB10", and "CT$" (undo
// snapshots, history copies and clone transfer files hold the current
// layout). None for any other name.
BeamFileFormat ReadFormatOf(const std::string& fileName);
// The writer a save target asks for: ".Z6B", ".Z9B", ".Z8B" or ".Z7B",
// ".ZB12", ".ZB11" or ".ZB10" (all three the current layout with the tag
// "ZB12"). None for any other name: nothing is written for it.
BeamFileFormat SaveFormatOf(const std::string& fileName);

// What the settings say of reading the oldest files and of rounding the
// grades' values they take.
struct BeamReadOptions {
  ZN1StrengthFactors Strengths;
  std::int16_t SigDigits = 4;  // of the section values
  std::int16_t ExpSwitch = 0;
};

struct BeamFileRead {
  BeamFileFormat Format = BeamFileFormat::None;
  BeamModel Model;
  std::optional<ZN1CalcSettings> ClcSet;  // what an oldest file says of the calculation
};

// Reads the file at path with the reader its name asks for, into a fresh
// model. Throws textfile::FileError naming the file and line of a fault; a
// name of no known layout is refused as a whole.
BeamFileRead ReadBeamFile(const std::string& path, const BeamReadOptions& options);

// Puts a read model in place of the document's: the material grades are
// matched and registered as its layout asks (the session's grade list may
// grow), the calculation settings of an oldest file are taken, the section
// pictures are marked for reloading, no result is shown; after an older
// layout the picture shows the whole beam again. The data-changed mark, the
// data file and its lock are the caller's.
void AdoptBeamFile(BeamModel& model, BeamSession& session, BeamView& view, BeamFileRead&& read,
                   const BeamReadOptions& options);

// Reads the file at path and, only when it was read whole, puts it in
// place (ReadBeamFile, then AdoptBeamFile). A failed read throws
// textfile::FileError and leaves the document exactly as it was.
BeamFileFormat ReadBeamFileInto(BeamModel& model, BeamSession& session, BeamView& view, const std::string& path,
                                const BeamReadOptions& options);

// Writes the model in the given layout at path, atomically. Throws
// textfile::FileError when it cannot; std::invalid_argument for None or
// ZN1, which are never written.
void WriteBeamFile(const BeamModel& model, BeamFileFormat format, const SectionCaptions& section,
                   const std::string& path);

// The refusal the save command shows while a continuous calculation runs;
// nothing when the save may go on.
std::optional<platform::MsgShown> SaveRefusal(const BeamSession& session);

}  // namespace beam
