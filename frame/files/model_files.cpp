#include "frame/files/model_files.h"

#include "frame/document/frame_doc.h"

namespace frame {
namespace {

[[noreturn]] void Unavailable(const std::string& what) {
  throw ModelFilesUnavailable(what + "はこのバージョンではまだ使用できません。");
}

}  // namespace

void ReadDataFile(FrameDoc&, const std::string&, const std::string&) { Unavailable("データファイルの読込"); }

void ReadDataFileOld(FrameDoc&, const std::string&, const std::string&) {
  Unavailable("旧形式データファイルの読込");
}

void WriteDataFile(const FrameDoc&, const std::string&, const std::string&) {
  Unavailable("データファイルの保存");
}

void InitUndo(FrameDoc& doc) {
  doc.Undo.UndoPos = 0;
  doc.Undo.UndoFileCount = 0;
  doc.Undo.RedoPos = 0;
}

void AddUndoLog(FrameDoc&, std::int16_t, std::int16_t, const std::string&, const std::string&) {}

void ClrCalcFlag(FrameDoc& doc, std::int16_t pattern) {
  if (pattern == 0) {
    for (int i = 1; i <= kMaxLoadPatterns; ++i) doc.Model.Patterns.Rec[i].Solved = 0;
  } else {
    doc.Model.Patterns.Rec[pattern].Solved = 0;
  }
}

void ReadZaiCsvList(FrameDoc&) {}

void ReadRecentFile(FrameDoc&) {}

}  // namespace frame
