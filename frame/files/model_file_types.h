#pragma once
// Which file types the Open and Save commands offer and which reader or
// writer a file name selects, by build.

#include <string>

#include "platform/core/message_box.h"

namespace frame {

// The Open dialog's filter ("description|pattern|..."), by build.
std::string OpenFilter(bool planeBuild);
// The Save dialog's filter: the space build lists the viewer types only
// while results are shown.
std::string SaveFilter(bool planeBuild, bool resultShown);

enum class ModelReader { None, Current, Old, Z6R, Z3D, ZR2, ZR3, ZN, Z6 };

// The reader of a file name. Some tests compare the name's end exactly,
// others after upper-casing it, as the older programs named their files.
ModelReader ReaderForOpen(const std::string& fileName, bool planeBuild);

// A viewer file (".ZV12", ".ZV11" in any case) carries the results too.
bool IsViewerFileName(const std::string& fileName);

enum class ModelWriter { None, Current, V9, ZR2, ZR3, Z6R };
enum class SaveConfirm { None, LowerVersionOther, LowerVersionPatterns };

struct SaveTarget {
  ModelWriter Writer = ModelWriter::None;
  SaveConfirm Confirm = SaveConfirm::None;
  // A current-format file becomes the file the program works on; every
  // other type is an export that keeps the current name and changed flag.
  bool Export = false;
};

SaveTarget SaveTargetFor(const std::string& fileName, bool planeBuild);

// The input page an older program's file opens on (its sections must be
// chosen again); -1 keeps the page.
int InputPageAfterRead(ModelReader reader);

// The question asked before an older format is written.
platform::MsgShown SaveConfirmMessage(SaveConfirm confirm);
// The message after a successful write of target (folder/name).
platform::MsgShown SaveDoneMessage(ModelWriter writer, const std::string& target);
// The message after a successful read of path by reader (not for viewer
// files, whose message comes with their results).
platform::MsgShown OpenDoneMessage(ModelReader reader, const std::string& path);

}  // namespace frame
