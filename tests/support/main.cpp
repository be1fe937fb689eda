/*
 * Runs the chosen tests, each in a fresh process when there are several. The listener steps in at
 * program start, before any test has run, starts this same executable once per test with a filter
 * for its full name, and exits with the overall result, so `RUN_ALL_TESTS` goes on only for a
 * single test or none.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// The run-long services are never reset, so a program that is asked for several tests gives each its own process.
class OneProcessEach : public testing::EmptyTestEventListener {
public:
  explicit OneProcessEach(const char* program) : program_(program) {}

  void OnTestProgramStart(const testing::UnitTest& tests) override {
    // This also ends the recursion: a child is started with one test's name and so runs it itself.
    if (tests.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) failed += runSuite(*tests.GetTestSuite(i));
    std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
    std::exit(failed > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
  }

private:
  int runSuite(const testing::TestSuite& suite) const {
    int failed = 0;
    for (int i = 0; i < suite.total_test_count(); ++i) {
      const testing::TestInfo& test = *suite.GetTestInfo(i);
      if (test.should_run() && !passes(std::string(suite.name()) + "." + test.name())) ++failed;
    }
    return failed;
  }

  bool passes(const std::string& name) const {
    // Text still buffered here would otherwise appear after the child's output.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      execl("/proc/self/exe", program_, ("--gtest_filter=" + name).c_str(), "--gtest_brief=1", nullptr);
      // Reached only when `execl` fails; `_exit` skips the exit handlers inherited from the
      // parent.
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    // A child killed by a signal has a nonzero status too, so a crash counts as a failure.
    if (waitpid(child, &status, 0) == child && status == 0) return true;
    std::printf("FAILED: %s\n", name.c_str());
    return false;
  }

  const char* program_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach(argv[0]));
  return RUN_ALL_TESTS();
}
