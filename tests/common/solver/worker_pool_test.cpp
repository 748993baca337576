#include "common/solver/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace solver
