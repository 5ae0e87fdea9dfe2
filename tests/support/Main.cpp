// The engine and the game keep process-wide state, so every test needs a process of its own. CTest
// starts one for each; when a test program is run by hand on several, it forks for each itself.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

/// Notes which tests the filter chose, and ends the run before any of them if they are several.
class Roll : public testing::EmptyTestEventListener {
 public:
  explicit Roll(char* program) : program_(program) {}

  void OnTestProgramStart(const testing::UnitTest& unit) override {
    if (unit.test_to_run_count() <= 1) return;
    int failed = 0;
    for (const std::string& name : Chosen(unit)) failed += RunAlone(name) ? 0 : 1;
    fmt::print("{} passed, {} failed\n", unit.test_to_run_count() - failed, failed);
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }

 private:
  static std::vector<std::string> Chosen(const testing::UnitTest& unit) {
    std::vector<std::string> names;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *unit.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run()) names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
      }
    }
    return names;
  }

  bool RunAlone(const std::string& name) const {
    fmt::print("{}\n", name);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      const std::string filter = "--gtest_filter=" + name;
      execl("/proc/self/exe", program_, filter.c_str(), "--gtest_brief=1", nullptr);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
  }

  char* program_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("no_proxy", "*",
         1);  // Requests go to the tests' own servers, whatever the machine's proxy.
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Roll(argv[0]));
  return RUN_ALL_TESTS();
}
