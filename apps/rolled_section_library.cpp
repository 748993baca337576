// Build tool: the section library of standard rolled steel shapes that a
// fresh installation offers, made by the section program itself. Each size
// of the dimension table becomes the outline the section program draws
// (lines and arcs of its shape table), is calculated by its own calculation
// and registered through its own registration, so that the library's
// values, pictures and display drawings are the program's own results and
// no property is typed by hand. The area, second moments, moduli and radii
// come from the line integral, which integrates the fillets as the arcs
// they are; only the torsion values, which need the finite elements, come
// from the mesh, whose elements take an arc as chords.
//   rolled_section_library DIMENSION_TABLE LIBRARY_FOLDER
// The shape files this tool writes are made anew on every run; the other
// files of the folder stay as they are.

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/sections/library_lock.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_set.h"
#include "common/textfile/text_file.h"
#include "platform/qt/qimage_canvas.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/document/rolled_outlines.h"
#include "section/document/section_doc.h"
#include "section/registration/registration_images.h"
#include "section/registration/section_registration.h"
#include "section/ui/commands/registration_command.h"

namespace {

namespace fs = std::filesystem;
using section::AddAngle;
using section::AddChannel;
using section::AddIShape;
using section::AddTube;
using section::ShapeElemTable;

// The library file of each kind: its file name and the shape name of its
// first line, whose key keeps the kinds after the built-in shapes in the
// programs' lists.
struct KindFile {
  const char* file;
  const char* shapeName;
};
const std::map<std::string, KindFile>& KindFiles() {
  static const std::map<std::string, KindFile> files = {
      {"H", {"H_SHAPE.CSV", "11:H形鋼"}},          {"I", {"I_SHAPE.CSV", "12:I形鋼"}},
      {"C", {"CHANNEL.CSV", "13:溝形鋼"}},         {"LE", {"EQUAL_ANGLE.CSV", "14:等辺山形鋼"}},
      {"LU", {"UNEQUAL_ANGLE.CSV", "15:不等辺山形鋼"}}, {"P", {"ROUND_PIPE.CSV", "16:円形鋼管"}},
      {"S", {"SQUARE_TUBE.CSV", "17:角形鋼管"}},
  };
  return files;
}

// The values of one calculation by the method, or why there are none.
section::LibraryValues CalculatedValues(section::SectionDoc& doc, section::CalcMethod method, const std::string& size) {
  const section::CalcOutcome calc = section::Calculate(
      doc.Model, method, section::ReadCalcInputs(doc.Model.FileSettings.YoungText, doc.Model.FileSettings.TrqText, doc.Model.FileSettings.LenText));
  if (calc.status != section::CalcStatus::Done) throw std::runtime_error(size + ": " + calc.message);
  const section::RegistrationValues values = section::RegistrationValuesOf(doc.Model);
  if (!values.values) throw std::runtime_error(size + ": " + values.refusal);
  return *values.values;
}

// The row of a size: the exact properties of its outline, and the torsion
// constant and modulus of its mesh.
section::LibraryValues ShippedValues(section::SectionDoc& doc, const std::string& size) {
  section::LibraryValues exact = CalculatedValues(doc, section::CalcMethod::LineIntegral, size);
  const section::MeshCommandResult mesh = section::MakeModelMesh(doc.Model, static_cast<section::GridType>(doc.Model.CalcSettings.GrType));
  if (mesh.status != section::MeshCommandStatus::Done) throw std::runtime_error(size + ": " + mesh.message);
  const section::LibraryValues meshed = CalculatedValues(doc, section::CalcMethod::FiniteElement, size);
  exact.IxB = meshed.IxB;
  exact.ZxB = meshed.ZxB;
  return exact;
}

// One size: its outline made, calculated and registered.
void Register(const std::string& folder, const KindFile& kind, const std::string& size, const ShapeElemTable& outline) {
  // The calculation settings a new section starts with, but the finest
  // division of arcs: the mesh takes an arc as chords, as many as its
  // length holds grid pitches times that factor, and the fillets of a
  // rolled shape are short beside its size.
  section::SectionDoc doc;
  doc.Model.Shape = outline;
  doc.Model.FileSettings.BunKText = "5";
  // The outline traced and checked as a read of a data file does it.
  const section::TopologyOutcome traced = section::RefreshOutline(doc.Model, doc.Session);
  if (!traced.ran || traced.trace.check.fault != section::OutlineFault::None)
    throw std::runtime_error(size + ": the outline is not one closed shape");
  doc.Model.FileSettings.YoungText = "79000";
  const section::LibraryValues values = ShippedValues(doc, size);

  section::RegistrationInput input;
  input.folder = folder;
  input.fileName = kind.file;
  input.shapeName = kind.shapeName;
  input.size = size;
  input.writeDxf = true;
  input.shearAreaY = basic::Str(values.Ay);
  input.shearAreaZ = basic::Str(values.Az);
  section::RegistrationQuestions questions(input);
  section::RegistrationStep step = questions.Start();
  // Every question is answered as the engineer adding a size answers it:
  // the row is added to the shape's file, and the pictures and the display
  // drawing stay those of the shape's first size.
  while (step.kind == section::RegistrationStep::Kind::Question) {
    step = questions.Answer(step.title == "同名ファイルチェック" ? section::RegistrationReply::Yes
                                                                  : section::RegistrationReply::No);
  }
  if (step.kind != section::RegistrationStep::Kind::Ready) throw std::runtime_error(size + ": " + step.text);

  platform::QImageCanvas shapeImage(section::kRegistrationImageWidth, section::kRegistrationImageHeight);
  platform::QImageCanvas secondImage(section::kRegistrationImageWidth, section::kRegistrationImageHeight);
  section::DrawRegistrationImage(shapeImage, doc.Model.Shape, section::RegistrationImage::Shape);
  section::DrawRegistrationImage(secondImage, doc.Model.Shape, section::RegistrationImage::Second);
  section::WriteRegistration(questions.Request(), values, doc.Model.Shape,
                             {section::RegistrationImageBytes(shapeImage.Image()),
                              section::RegistrationImageBytes(secondImage.Image())},
                             cad::DxfStyle{doc.Session.CadLayerName, doc.Session.CadLayerColour});
}

double Number(const text::SplitFields& f, int i, const std::string& line) {
  const std::string& field = f[i];
  if (!basic::IsNumeric(field) || basic::Val(field) <= 0) throw std::runtime_error("not a dimension: " + line);
  return basic::Val(field);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rolled_section_library DIMENSION_TABLE LIBRARY_FOLDER\n");
    return 2;
  }
  // The pictures are drawn with the screen's painter; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    // The table is UTF-8 source text, read as it stands.
    const std::string bytes = textfile::ReadFileBytes(argv[1]);

    const std::string folder = argv[2];
    fs::create_directories(folder);
    // Made anew: the shape files, pictures and drawings of the last run go,
    // once what a run stopped part way left half done is complete (it would
    // otherwise be completed over this run's first registrations); under
    // the folder's lock, as every registration into it is.
    {
      const lock::FolderLock held = sections::LockLibraryForWriting(folder);
      textfile::CompleteInterruptedFileSets(folder);
      for (const auto& [code, kind] : KindFiles()) {
        const std::string image = sections::SectionImageName(kind.file, "", false);
        for (const std::string& name : {std::string(kind.file), image, sections::SecondSectionImageName(image),
                                        sections::SectionDxfNameFor(kind.file)})
          fs::remove(fs::path(folder) / name);
      }
    }
    for (const std::string& line : textfile::SplitLines(bytes)) {
      if (line.empty() || line[0] == '#') continue;
      const text::SplitFields d = text::SplitToArray(line, ",");
      const std::string code = d[1];
      const std::string x = "x";
      ShapeElemTable shape;
      std::string kindCode = code, size;
      if (code == "H" || code == "I" || code == "C") {
        const double h = Number(d, 2, line), b = Number(d, 3, line), tw = Number(d, 4, line), tf = Number(d, 5, line),
                     r = Number(d, 6, line);
        if (code == "C") {
          AddChannel(shape, h, b, tw, tf, r);
        } else {
          AddIShape(shape, h, b, tw, tf, r);
        }
        size = d[2] + x + d[3] + x + d[4] + x + d[5];
      } else if (code == "L") {
        const double a = Number(d, 2, line), b = Number(d, 3, line), t = Number(d, 4, line), r = Number(d, 5, line);
        AddAngle(shape, a, b, t, r);
        kindCode = a == b ? "LE" : "LU";
        size = d[2] + x + d[3] + x + d[4];
      } else if (code == "P") {
        const double dia = Number(d, 2, line), t = Number(d, 3, line);
        shape.AddCircle(0, 0, dia / 2);
        shape.AddCircle(0, 0, dia / 2 - t);
        size = "φ" + d[2] + "xt" + d[3];
      } else if (code == "S") {
        const double a = Number(d, 2, line), b = Number(d, 3, line), t = Number(d, 4, line);
        AddTube(shape, a, b, t);
        size = d[2] + x + d[3] + x + d[4];
      } else {
        throw std::runtime_error("unknown kind: " + line);
      }
      Register(folder, KindFiles().at(kindCode), size, shape);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rolled_section_library: %s\n", e.what());
    return 1;
  }
  return 0;
}
