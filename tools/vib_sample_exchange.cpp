// Writes the structure exchange file of the frame program's sample, as the
// frame program hands it to the vibration programs, so that the mode
// program can be started on it from the program folder:
//   vib_sample_exchange <folder of sample.ZS12> <exchange file to write>
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/basic/seq_file.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vib_sample_exchange SAMPLE_FOLDER OUTPUT\n";
    return 2;
  }
  try {
    frame::FrameDoc doc;
    frame::ReadDataFile(doc.Model, argv[1], "sample.ZS12");
    basic::SeqWriter out;
    frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
    textfile::WriteLines(argv[2], out.Lines());
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
