// The memory a run takes, as the refusal before a run reckons it, against
// the memory the run really takes: the peak of the bytes allocated during
// the run over those before it, counted by the allocator itself. The
// reckoning may be above the run (it is a bound) but never below it, and
// not far above it, or right runs would be refused. Then the refusal's
// rule and words.

#include "beam/analysis/run_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>

#include "tests/beam/beam_test_models.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's own count (its interface header is not
// installed with the compiler here).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace beam {
namespace {

// The bytes allocated now and the most of them since the last Reset.
class AllocationPeak {
 public:
  AllocationPeak() { Install(); }
  void Reset() {
    base_ = Now();
    peak_ = base_;
    on_ = true;
  }
  // The peak over the reset's figure.
  std::uint64_t Growth() {
    on_ = false;
    Settle();
    return peak_ > base_ ? peak_ - base_ : 0;
  }

 private:
#if defined(__SANITIZE_ADDRESS__)
  static std::uint64_t Now() { return __sanitizer_get_current_allocated_bytes(); }
  static void OnMalloc(const volatile void*, std::size_t) {
    if (!on_) return;
    const std::uint64_t now = __sanitizer_get_current_allocated_bytes();
    if (now > peak_) peak_ = now;
  }
  static void OnFree(const volatile void*) {}
  static void Settle() {}
  static void Install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
  }
#else
  // Without the sanitizer's count, the allocator's own figure after the
  // run: the results and the engine's arrays are what stays of a run.
  static std::uint64_t Now() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
  }
  static void Settle() { peak_ = std::max(peak_, Now()); }
  static void Install() {}
#endif
  static inline std::atomic<bool> on_{false};
  static inline std::uint64_t base_ = 0;
  static inline std::uint64_t peak_ = 0;
};

// A beam of `spans` spans of mixed lengths on pinned supports with a
// spring or two, a uniform load and point loads.
BeamModel MemoryTestBeam(int spans, std::mt19937& rng) {
  std::uniform_real_distribution<double> length(500, 6000);
  BeamModel m = test::MakeBeam({{0, kSupportPinned}});
  double x = 0;
  for (int s = 1; s <= spans; ++s) {
    x += length(rng);
    BeamNode& n = m.Nodes.Rec[s + 1];
    n.X = x;
    n.SupportKind = s % 7 == 3 ? kSupportSpring : kSupportPinned;
    n.SpringK = 500;
    n.MaterialNo = 1;
  }
  m.Nodes.Count = static_cast<std::int16_t>(spans + 1);
  test::UniformLoad(m, 1, spans + 1, 0.01);
  test::PointLoad(m, 2, 100);
  return m;
}

TEST(RunMemory, TheReckoningBoundsWhatARunTakes) {
  AllocationPeak peak;
  std::mt19937 rng(20261229);
  struct Case {
    int spans, divisions;
  };
  for (const Case c : {Case{1, 64}, Case{3, 2000}, Case{12, 500}, Case{40, 200}, Case{99, 60}}) {
    SCOPED_TRACE(testing::Message() << c.spans << " spans, " << c.divisions << " divisions");
    BeamModel m = MemoryTestBeam(c.spans, rng);
    FemModel fem;
    const CalcSettings s = test::Settings(c.divisions);
    const std::uint64_t reckoned = RunMemoryNeed(m, fem, c.divisions);
    peak.Reset();
    const CalcOutcome outcome = RunCalculation(m, fem, s);
    const std::uint64_t taken = peak.Growth();
    ASSERT_FALSE(outcome.Failure) << outcome.Failure->Box.text;
    const std::uint64_t rows = static_cast<std::uint64_t>(c.spans) * c.divisions;
    EXPECT_GE(reckoned, taken) << rows << " rows";
    EXPECT_LE(reckoned, 2 * taken + 64 * 1024) << rows << " rows";

    // The next pattern of the same beam adds its results and the run's
    // work alone; the same pattern again its work alone.
    EXPECT_LT(RunMemoryNeed(m, fem, c.divisions), rows * ResultBytesPerRow());
    m.Patterns.Current = 2;
    m.Patterns.Rec[2].Loads = m.Patterns.Rec[1].Loads;
    const std::uint64_t second = RunMemoryNeed(m, fem, c.divisions);
    peak.Reset();
    ASSERT_FALSE(RunCalculation(m, fem, s).Failure);
    const std::uint64_t secondTaken = peak.Growth();
    EXPECT_GE(second, secondTaken);
    EXPECT_LE(second, 2 * secondTaken + 64 * 1024);
    // Other divisions give up the results held, which makes room.
    EXPECT_LT(RunMemoryNeed(m, fem, c.divisions + 1), RunMemoryNeed(MemoryTestBeam(c.spans, rng), {}, c.divisions + 1));
  }
}

TEST(RunMemory, ARunBeyondTheMemoryOfferedIsRefusedWithWhatHelps) {
  const std::uint64_t mb = 1024 * 1024;
  EXPECT_FALSE(MemoryRefusal(100 * mb, std::nullopt)) << "a system that does not tell refuses nothing";
  EXPECT_FALSE(MemoryRefusal(100 * mb, 1000 * mb));
  const auto refused = MemoryRefusal(1000 * mb, 900 * mb);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Box.icon, platform::MsgIcon::Error);
  EXPECT_EQ(refused->Box.title, "ＦＥＭ計算エラー");
  const std::string& text = refused->Box.text;
  EXPECT_NE(text.find("約1100MB"), std::string::npos) << text;
  EXPECT_NE(text.find("約900MB"), std::string::npos) << text;
  EXPECT_NE(text.find("計算精度の分割数を小さく"), std::string::npos) << text;
  // What is left to the rest of the program: a tenth, at least 64 MB.
  EXPECT_TRUE(MemoryRefusal(10 * mb, 70 * mb));
  EXPECT_FALSE(MemoryRefusal(10 * mb, 74 * mb));
  EXPECT_TRUE(MemoryRefusal(2000 * mb, 2150 * mb));
  EXPECT_FALSE(MemoryRefusal(2000 * mb, 2201 * mb));
}

}  // namespace
}  // namespace beam
