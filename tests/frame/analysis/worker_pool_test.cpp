#include "frame/analysis/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace frame {
namespace {

// Every worker, the calling thread as worker 0, runs every task once, and
// Run returns only when all of them are done: a task's writes are seen
// right after it. Many short tasks in a row, as the elimination hands them
// out, catch a worker that misses one or runs one twice.
TEST(WorkerPool, RunsEveryTaskOnceOnEveryWorkerAndWaitsForAll) {
  for (int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    ASSERT_EQ(pool.Size(), threads);
    std::vector<int> runs(static_cast<std::size_t>(threads), 0);
    for (int task = 1; task <= 3000; ++task) {
      std::atomic<int> started{0};
      pool.Run([&](int worker) {
        ++runs[static_cast<std::size_t>(worker)];
        started.fetch_add(1);
      });
      ASSERT_EQ(started.load(), threads) << "task " << task;
      for (int w = 0; w < threads; ++w) ASSERT_EQ(runs[static_cast<std::size_t>(w)], task) << "worker " << w;
    }
  }
}

}  // namespace
}  // namespace frame
