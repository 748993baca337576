#include "common/solver/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/child_under_limit.h"

namespace solver {
namespace {

// Every task of every step runs once, the caller's own work runs on the
// calling thread, and Run returns only when all of it is done: what the
// tasks wrote is there right after. Many short steps in a row, as the
// elimination hands them out, catch a task lost or run twice, or a thread
// that wakes late and runs a task of a step already over.
TEST(WorkerPool, RunsEveryTaskOnceAndReturnsWhenAllAreDone) {
  for (int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    ASSERT_EQ(pool.Size(), threads);
    for (std::int64_t count : {0, 1, 7, 64}) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      for (int step = 1; step <= 500; ++step) {
        std::thread::id ownThread;
        pool.Run(
            count, [&](std::int64_t p) { runs[static_cast<std::size_t>(p)].fetch_add(1); },
            [&] { ownThread = std::this_thread::get_id(); });
        ASSERT_EQ(ownThread, std::this_thread::get_id());
        for (std::int64_t p = 0; p < count; ++p) ASSERT_EQ(runs[static_cast<std::size_t>(p)].load(), step) << p;
      }
    }
  }
}

// Every task of 20 steps on a pool asked for four threads, once each; the
// threads the pool has, or 0 when a task was lost or run twice.
int PoolRunsEveryTask() {
  WorkerPool pool(4);
  std::vector<std::atomic<int>> runs(64);
  for (int step = 1; step <= 20; ++step) {
    pool.Run(64, [&](std::int64_t p) { runs[static_cast<std::size_t>(p)].fetch_add(1); });
    for (const std::atomic<int>& r : runs) {
      if (r.load() != step) return 0;
    }
  }
  return pool.Size();
}

// Under limits that leave room for no new thread's stack, or for one, a
// pool asked for four threads is made with those the system starts (the
// calling thread alone, or it and one more), runs every task and goes
// without a hang or a stop, made again and again.
TEST(WorkerPool, UnderALimitOfThreadsRunsOnThoseItHas) {
  struct Case {
    int room;          // threads the limits leave room for
    int fewest, most;  // the pool's size
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 2, 2}}) {
    SCOPED_TRACE(c.room);
    const testsupport::ChildEnd end = testsupport::RunInChild([c] {
      const testsupport::NoRoomForThreads limits(c.room);
      for (int round = 0; round < 3; ++round) {
        const int size = PoolRunsEveryTask();
        if (size < c.fewest || size > c.most) return 10 + size;
      }
      return 0;
    });
    EXPECT_TRUE(end.Ok()) << end.Text();
  }
}

}  // namespace
}  // namespace solver
