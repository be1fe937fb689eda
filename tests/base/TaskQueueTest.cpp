/*
 * Checks how a task queue turns finished tasks into progress ratios, and when its listeners hear
 * of them. Intermediate ratios are reported directly from taskDone(), but the end is posted to
 * SequentialCallbacks, so a test sees it only after runAll(). The last test covers that list of
 * posted callbacks by itself, with a stepped clock.
 */
#include "base/TaskQueue.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Error.h"
#include "base/SequentialCallbacks.h"

namespace vyx {
namespace {

using testing::ElementsAre;

class TaskQueueTest : public testing::Test {
protected:
  // Empty tasks never report themselves done; the test calls taskDone() in their place.
  void addIdleTasks(int count) {
    while (count-- > 0) queue->addTask({});
  }

  Ref<TaskQueue> queue = make<TaskQueue>();
  std::vector<double> ratios;
  ProgressCallback record = bindStatic([this](double ratio) { ratios.push_back(ratio); });
};

TEST_F(TaskQueueTest, ReportsStepsAtOnceAndTheEndLaterEvenWhenDropped) {
  // Each task is the queue's own done callback, so it finishes the moment it is started.
  for (int i = 0; i < 4; ++i) queue->addTask(queue->doneCallback());
  queue->startTask(record);
  EXPECT_THAT(ratios, ElementsAre(0.25, 0.5, 0.75));
  EXPECT_TRUE(queue->isFinished());

  // The posted report has to outlive the last outside reference to the queue.
  queue = nullptr;
  Object::collect();
  SequentialCallbacks::runAll();
  EXPECT_EQ(ratios.back(), 1);
}

TEST_F(TaskQueueTest, WithoutTasksReportsAtOnceAndKeepsItsCallbacks) {
  queue->startTask(record);
  queue->startTask(record);
  // A task added after both starts brings no third report.
  queue->addTask(queue->doneCallback());
  SequentialCallbacks::runAll();
  EXPECT_THAT(ratios, ElementsAre(1, 1));
}

TEST_F(TaskQueueTest, ReadsTheRatioAgainWhenThePostedReportRuns) {
  addIdleTasks(1);
  queue->startTask(record);
  queue->taskDone();
  // The end was posted at 1 of 1, but by the time the report runs it is 1 of 2, hence 0.5.
  addIdleTasks(1);
  SequentialCallbacks::runAll();
  queue->taskDone();
  // Three done of two tasks. The report posted at 2 of 2 reads 1.5 when it runs, and 1.5 is heard
  // once.
  queue->taskDone();
  SequentialCallbacks::runAll();
  EXPECT_THAT(ratios, ElementsAre(0.5, 1.5));
}

TEST_F(TaskQueueTest, AListenerThatThrowsStopsNoneAfterItAndItsErrorGoesOn) {
  // The engine's own listener, which puts a scene's screen up, comes after the scene's.
  addIdleTasks(2);
  // Registered before the recorder, so it throws first; the recorder must still get its 1.
  queue->registerOnProgress(bindStatic([](double ratio) {
    if (ratio >= 1) throw Error("the scene's last step");
  }));
  queue->startTask(record);
  queue->taskDone();
  queue->taskDone();
  EXPECT_THROW(SequentialCallbacks::runAll(), Error);
  EXPECT_THAT(ratios, ElementsAre(0.5, 1));
}

TEST_F(TaskQueueTest, TheImmediateQueueCountsNothing) {
  // This shared queue runs a task as it is added and reports 1 as soon as a listener is
  // registered.
  TaskQueue::IMMEDIATE()->addTask(bindStatic([this] { ratios.push_back(-1); }));
  TaskQueue::IMMEDIATE()->registerOnProgress(record);
  EXPECT_THAT(ratios, ElementsAre(-1, 1));
  EXPECT_TRUE(TaskQueue::IMMEDIATE()->isFinished());
}

TEST(SequentialCallbacks, KeepTheirBudgetAndDropOneThatThrew) {
  Clock::useStepped(0);
  int runs = 0;
  SequentialCallbacks::add(bindStatic([] { throw Error("once"); }));
  for (int i = 0; i < 4; ++i) {
    SequentialCallbacks::add(bindStatic([&] {
      ++runs;
      Clock::step(50);
    }));
  }
  // The error ends the pass before any counting callback runs, and the one that threw is not tried
  // again.
  EXPECT_THROW(SequentialCallbacks::runUntil(90), Error);
  // Starts at 0 and 50 lie before the limit; at 100 the pass stops.
  SequentialCallbacks::runUntil(90);
  EXPECT_EQ(runs, 2);
  // The clock is already past 90, yet one callback still runs, so a late frame cannot stall the
  // list.
  SequentialCallbacks::runUntil(90);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace vyx
