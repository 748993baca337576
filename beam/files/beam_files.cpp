/*
 * Picks a reader or writer from the end of a file name and puts a read model into the document.
 * Opening has two halves: ReadBeamFile parses into a model of its own and may throw, and only then
 * does AdoptBeamFile change the document, the session and the view. The format travels with the
 * read model, because grade matching and the picture reset depend on it.
 */
#include "beam/files/beam_files.h"

#include <stdexcept>

#include "beam/files/beam_data_file.h"
#include "beam/files/beam_grades.h"
#include "beam/files/beam_old_files.h"
#include "common/basic/string_functions.h"

namespace beam {

// The dot is not part of the test, and case is ignored. CT$ and ZN1 are known here but not to
// SaveFormatOf, so a name that can be read may have no writer.
BeamFileFormat ReadFormatOf(const std::string& fileName) {
  const std::string last3 = basic::UCase(basic::Right(fileName, 3));
  const std::string last4 = basic::UCase(basic::Right(fileName, 4));
  if (last3 == "ZN1") return BeamFileFormat::ZN1;
  if (last3 == "Z6B") return BeamFileFormat::Z6B;
  if (last3 == "Z9B" || last3 == "Z8B" || last3 == "Z7B") return BeamFileFormat::Z9B;
  if (last4 == "ZB12" || last4 == "ZB11" || last4 == "ZB10" || last3 == "CT$") return BeamFileFormat::ZB12;
  return BeamFileFormat::None;
}

// Here the dot counts: a.zb12 gives ZB12, but a name that is just ZB12 gives None.
BeamFileFormat SaveFormatOf(const std::string& fileName) {
  const std::string last4 = basic::UCase(basic::Right(fileName, 4));
  const std::string last5 = basic::UCase(basic::Right(fileName, 5));
  if (last4 == ".Z6B") return BeamFileFormat::Z6B;
  if (last4 == ".Z9B" || last4 == ".Z8B" || last4 == ".Z7B") return BeamFileFormat::Z9B;
  if (last5 == ".ZB12" || last5 == ".ZB11" || last5 == ".ZB10") return BeamFileFormat::ZB12;
  return BeamFileFormat::None;
}

BeamFileRead ReadBeamFile(const std::string& path, const BeamReadOptions& options) {
  BeamFileRead read;
  read.Format = ReadFormatOf(path);
  switch (read.Format) {
    case BeamFileFormat::ZB12: read.Model = ReadZB12Data(path); break;
    case BeamFileFormat::Z9B: read.Model = ReadZ9BData(path); break;
    case BeamFileFormat::Z6B: read.Model = ReadZ6BData(path); break;
    case BeamFileFormat::ZN1: {
      ZN1Read zn1 = ReadZN1Data(path, options.Strengths);
      read.Model = std::move(zn1.Model);
      // ClcSet is filled for this layout alone; for the others it stays empty and the session
      // keeps its settings.
      read.ClcSet = zn1.ClcSet;
      break;
    }
    case BeamFileFormat::None:
      throw textfile::FileError(path, 0, "はりの計算のデータファイルではありません（拡張子が .ZB12、.ZB11、.ZB10、.Z9B、.Z8B、.Z7B、.Z6B、.ZN1 のいずれでもありません）");
  }
  return read;
}

void AdoptBeamFile(BeamModel& model, BeamSession& session, BeamView& view, BeamFileRead&& read,
                   const BeamReadOptions& options) {
  BeamModel& fresh = read.Model;
  // The factors come from the units of the file, not from those of the document being replaced.
  const BeamUnitFactors factors = UnitFactorsOf(fresh.Units);
  // Grades are matched while fresh still holds the materials, so this must come before the move
  // into model.
  switch (read.Format) {
    case BeamFileFormat::ZB12:
    case BeamFileFormat::Z9B: AdoptFileGrades(fresh.Materials, session.Grades, factors); break;
    case BeamFileFormat::Z6B: RegisterOldGrades(fresh.Materials, session.Grades, factors); break;
    case BeamFileFormat::ZN1:
      MatchOldestGrades(fresh.Materials, session.Grades, factors, options.SigDigits, options.ExpSwitch);
      break;
    case BeamFileFormat::None: break;
  }
  if (read.ClcSet) {
    session.ClcSet.AccuracyLevel = read.ClcSet->AccuracyLevel;
    session.ClcSet.AccuracyName = read.ClcSet->AccuracyName;
    session.ClcSet.PrecisionFactor = read.ClcSet->PrecisionFactor;
  }
  // fresh is read.Model, so it must not be used after this line; read.Format is a separate member
  // and still holds its value below.
  model = std::move(fresh);
  session.ResultShown = false;
  view.SectionFiguresStale = true;
  // The other layouts leave the picture settings as they were.
  if (read.Format == BeamFileFormat::Z6B || read.Format == BeamFileFormat::ZN1) view.Picture = BeamPictureView{};
}

BeamFileFormat ReadBeamFileInto(BeamModel& model, BeamSession& session, BeamView& view, const std::string& path,
                                const BeamReadOptions& options) {
  BeamFileRead read = ReadBeamFile(path, options);
  // Copied out first, because read is handed over as an rvalue in the next call.
  const BeamFileFormat format = read.Format;
  AdoptBeamFile(model, session, view, std::move(read), options);
  return format;
}

void WriteBeamFile(const BeamModel& model, BeamFileFormat format, const SectionCaptions& section,
                   const std::string& path) {
  switch (format) {
    case BeamFileFormat::ZB12: WriteZB12Data(model, section, path); return;
    case BeamFileFormat::Z9B: WriteZ9BData(model, section, path); return;
    case BeamFileFormat::Z6B: WriteZ6BData(model, section, path); return;
    case BeamFileFormat::ZN1:
    case BeamFileFormat::None: break;
  }
  // Reached for ZN1 and None before any file is touched, so a caller must deal with a None from
  // SaveFormatOf beforehand.
  throw std::invalid_argument("no writer for this beam file layout");
}

std::optional<platform::MsgShown> SaveRefusal(const BeamSession& session) {
  // An empty result means the save may proceed.
  if (!session.BatchRunning) return std::nullopt;
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "現データ保存",
                           "連続計算の実行中はデータを保存できません．連続計算が終わってから保存してください．");
}

}  // namespace beam
