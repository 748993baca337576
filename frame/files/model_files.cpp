#include "frame/files/model_files.h"

#include "frame/document/frame_doc.h"

namespace frame {
namespace {

[[noreturn]] void Unavailable(const std::string& what) {
  throw std::runtime_error(what + "はこのバージョンではまだ使用できません。");
}

}  // namespace

LoadedModel ReadModelFile(const FrameDoc&, ModelReader, const std::string&, const std::string&) {
  Unavailable("データファイルの読込");
}

void ReadDataFile(FrameDoc& doc, const std::string& folder, const std::string& fileName) {
  AdoptRead(doc, ReadModelFile(doc, ModelReader::Current, folder, fileName));
}

void ReadDataFileOld(FrameDoc& doc, const std::string& folder, const std::string& fileName) {
  AdoptRead(doc, ReadModelFile(doc, ModelReader::Old, folder, fileName));
}

void WriteDataFile(const FrameDoc&, const std::string&, const std::string&) { Unavailable("データファイルの保存"); }

void WriteModelFile(const FrameDoc& doc, ModelWriter writer, const std::string& folder,
                    const std::string& fileName) {
  if (writer == ModelWriter::Current) {
    WriteDataFile(doc, folder, fileName);
    return;
  }
  Unavailable("この形式での保存");
}

std::string WriteVibTmpFile(const FrameDoc&, const std::string&, int) { Unavailable("振動解析データの受け渡し"); }

std::string SaveCalcHistory(const FrameDoc&, const std::tm&) { Unavailable("計算履歴の保存"); }

void InitUndo(FrameDoc& doc) {
  doc.Undo.UndoPos = 0;
  doc.Undo.UndoFileCount = 0;
  doc.Undo.RedoPos = 0;
  doc.Undo.RedoFileCount = 0;
}

void AddUndoLog(FrameDoc&, std::int16_t, std::int16_t, const std::string&, const std::string&) {}

void ClrCalcFlag(FrameDoc& doc, std::int16_t pattern) {
  if (pattern == 0) {
    for (int i = 1; i <= kMaxLoadPatterns; ++i) doc.Model.Patterns.Rec[i].Solved = 0;
  } else if (pattern > 0) {
    doc.Model.Patterns.Rec[pattern].Solved = 0;
  }
}

void ReadZaiCsvList(FrameDoc&) {}

void ReadRecentFile(FrameDoc&) {}

void AddRecentFile(FrameDoc&, std::string&, const std::string&) {}

}  // namespace frame
