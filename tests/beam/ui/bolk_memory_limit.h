#pragma once
// The beam window's calculation under a real limit on the test process's
// address space: a beam of many spans, the figure the refusal's words name,
// and memory that runs short the moment a run starts (after the check
// before it), as when another program takes it then.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "beam/document/beam_model.h"
#include "platform/core/message_box.h"
#include "tests/support/address_space_limit.h"

namespace beam {

inline constexpr std::uint64_t kMegabyte = 1ull << 20;

// The sample's beam continued by `more` spans as long as its last one, on
// pinned supports of its first material: a beam of many analysis rows at
// fine divisions.
inline void ContinueSample(BeamModel& m, int more) {
  BeamNodeTable& nodes = m.Nodes;
  const BeamNode last = nodes.Rec[nodes.Count];
  const double span = last.X - nodes.Rec[nodes.Count - 1].X;
  for (int i = 1; i <= more; ++i) {
    BeamNode& n = nodes.Rec[nodes.Count + i];
    n = BeamNode{};
    n.X = last.X + i * span;
    n.SupportKind = kSupportPinned;
    n.MaterialNo = 1;
  }
  nodes.Count = static_cast<std::int16_t>(nodes.Count + more);
}

// The megabytes a refusal says the machine offers ("使用できるメモリは約N
// MB"); -1 where it names none.
inline long OfferedMegabytes(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("使用できるメモリは約([0-9]+)MB"))) return -1;
  return std::stol(m[1]);
}

// Message boxes answered as ScriptedMessageBoxes answers them, and the
// memory short from the start of the next run: at the moment `runStarts`
// names, the limit leaves the process only `shortRoom` bytes beyond its
// size, the heap's free blocks held; the next message box gives it `room`
// again.
class MemoryShortAtRunStart : public QObject, public platform::ScriptedMessageBoxes {
 public:
  using RunStarts = std::function<bool(QObject*, QEvent*)>;
  MemoryShortAtRunStart(testsupport::AddressSpaceLimit& limit, std::uint64_t shortRoom, std::uint64_t room,
                        RunStarts runStarts)
      : limit_(limit), shortRoom_(shortRoom), room_(room), runStarts_(std::move(runStarts)) {
    qApp->installEventFilter(this);
  }
  ~MemoryShortAtRunStart() override { qApp->removeEventFilter(this); }

  // Whether the memory ran short at a run's start.
  bool Happened() const { return happened_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!happened_ && runStarts_(watched, event)) {
      happened_ = true;
      heapHeld_ = std::make_unique<testsupport::FreeHeapHeld>();
      limit_.SetRoom(shortRoom_);
    }
    return false;
  }
  platform::MsgAnswer Show(const platform::MsgShown& box) override {
    if (heapHeld_) {
      limit_.SetRoom(room_);
      heapHeld_.reset();
    }
    return ScriptedMessageBoxes::Show(box);
  }

 private:
  testsupport::AddressSpaceLimit& limit_;
  std::uint64_t shortRoom_, room_;
  RunStarts runStarts_;
  bool happened_ = false;
  std::unique_ptr<testsupport::FreeHeapHeld> heapHeld_;
};

}  // namespace beam
