#pragma once
// Registration of a computed section into the section library that the
// frame, beam and vibration programs read: the size row with its values at
// full precision, the questions the dialog asks before anything is written,
// and the shape file row, the two shape images and the display drawing
// written as one change: a reader finds the library as it was or with the
// whole registration, whenever the writing stops.
//
// The library's files (the shape file with its rows, the images and the
// display drawing beside it) are laid out in common/sections/section_sizes.h,
// beside their reader.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/cad/cad_records.h"
#include "common/lock/folder_lock.h"
#include "common/sections/library_lock.h"
#include "common/sections/section_sizes.h"
#include "common/textfile/file_set.h"
#include "section/document/section_model.h"

namespace section {

// The values of one size row, in mm units, in the order of the row.
struct LibraryValues {
  double A = 0, IyB = 0, IzB = 0, iv = 0, ZyB = 0, ZzB = 0, IxB = 0, ZxB = 0, Ay = 0, Az = 0;
  bool operator==(const LibraryValues&) const = default;
  sections::SectionSizeValues RowValues() const { return {A, IyB, IzB, iv, ZyB, ZzB, IxB, ZxB, Ay, Az}; }
};

// What may be registered of a calculation: the values, or why not. The
// minimum radius of gyration is the principal one (the one the calculation
// found, else computed here from the outline's product of inertia), never
// the smaller of the two axis radii, which for an unsymmetric section is
// too large. A property that is missing, not finite or not above 0 (the
// torsion values of a calculation that found none) refuses the
// registration: a shape whose first row lacks the torsion values is not
// offered by the programs that read the library at all.
struct RegistrationValues {
  std::optional<LibraryValues> values;
  std::string refusal;  // when there are no values: why, for a message
};
RegistrationValues RegistrationValuesOf(const SectionModel& model);

// What the engineer entered in the dialog.
struct RegistrationInput {
  std::string folder;     // library folder, no trailing separator
  std::string fileName;   // shape file name as typed
  std::string shapeName;  // line 1 of a new file
  std::string size;       // the first field of the row
  bool sizeInImage = false;  // name the images base-size.bmp
  bool writeDxf = true;      // write the display drawing
  std::string shearAreaY, shearAreaZ;  // the two editable boxes, as typed
};

// What is written once every question is answered.
struct RegistrationRequest {
  std::string folder, fileName;  // fileName with its extension
  std::string base;              // fileName without its extension
  bool append = false;           // add the row to the existing file
  std::string shapeName, size;
  std::string imageName;         // the shape image; the second is "Znt_" + it
  bool writeImage = false;       // write the shape image
  bool writeSecondImage = false; // write the second image
  std::string dxfName;           // the display drawing; empty: none
  double shearAreaY = 0, shearAreaZ = 0;
};

enum class RegistrationReply { Yes, No, Cancel };  // OK is Yes

// One step of the confirmation.
struct RegistrationStep {
  enum class Kind {
    Warning,   // show text under title; the dialog stays open
    Question,  // ask text under title with the buttons given, then Answer
    Stay,      // cancelled: the dialog stays open, nothing more happens
    Ready,     // every question answered: Request() stands
  };
  Kind kind = Kind::Stay;
  std::string text, title;
  bool yesNoCancel = false;  // else OK and Cancel
};

// The checks and questions of the dialog's OK, in the order the dialog asks
// them, without writing anything. exists tells whether a file of the
// folder exists (the folder's listing in the dialog; the file system by
// default).
class RegistrationQuestions {
 public:
  using ExistsFn = bool (*)(const std::string& path);
  explicit RegistrationQuestions(RegistrationInput input, ExistsFn exists = nullptr);

  // The first step of a click of OK.
  RegistrationStep Start();
  // The answer to the question of the last step; the next step.
  RegistrationStep Answer(RegistrationReply reply);
  // Valid after a step of kind Ready.
  const RegistrationRequest& Request() const { return request_; }

 private:
  enum class At { None, Append, Images, Dxf };
  RegistrationStep AfterAppend();
  RegistrationStep AskImages();
  RegistrationStep AskDxf();
  RegistrationStep Ready();
  bool Exists(const std::string& name) const;

  RegistrationInput input_;
  ExistsFn exists_;
  RegistrationRequest request_;
  At at_ = At::None;
};

// The images the window drew for the registration, as BMP files.
struct RegistrationImages {
  std::string shape;   // the shape image
  std::string second;  // the second image
};

// The display drawing of the outline: lines, then arcs, then circles, each
// kind in table order, in mm.
std::string RegistrationDxfText(const ShapeElemTable& shape, const cad::DxfStyle& style);

// How a registration waits for another one into the same folder: at most
// Limit, calling Waiting (a progress window) meanwhile, which may stop the
// wait.
struct RegistrationWait {
  std::chrono::milliseconds Limit = sections::kRegistrationWait;
  lock::FolderLockWaiting Waiting;
};

// Writes the registration: the shape file (a new one with shape name,
// header and row; or the row appended to the existing file, whose lines
// stay as they are), the images the request names and the display drawing,
// as one change (textfile::WriteFileSet), the shape file last. The folder
// is held for it alone (sections::LockLibraryForWriting) from before the
// shape file is read until its last file is in place, so that the row of
// every registration is kept; one that cannot have the folder within the
// wait is refused, nothing written. A registration into the folder that an
// earlier run left half done is completed first. The shape file must still
// be as the questions found it: one that another registration made since
// (or that went since the question to add to it) refuses the registration,
// so that no row of the other is replaced. A read-only file among them is
// refused before anything is written, and every file replaced keeps its
// mode. When any step fails every file is as it was before and
// textfile::FileError names the file and why. afterStep is the file set's
// (a test stops the writing there).
void WriteRegistration(const RegistrationRequest& request, const LibraryValues& values, const ShapeElemTable& shape,
                       const RegistrationImages& images, const cad::DxfStyle& style = {},
                       const textfile::FileSetStep& afterStep = {}, const RegistrationWait& wait = {});

// Completes in each library folder what an earlier registration, stopped
// part way, left half done (sections::CompleteInterruptedRegistration); a
// folder where that fails is left for the registration to refuse.
void CompleteInterruptedRegistrations(const std::vector<std::string>& folders);

// The message after a registration.
std::string RegistrationDoneMessage(const RegistrationRequest& request);

}  // namespace section
