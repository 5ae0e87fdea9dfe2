/*
 * Runs a program and waits for it, with its output thrown away or gathered in a temporary file.
 * CleanStart describes the state the child begins in, Run starts it and turns failure into an
 * exception, and the two public functions differ only in where standard output goes.
 */
#include "platform/desktop/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace platform {
namespace {

/// What a new process starts with: nothing of ours, but for a file to print to if one is given.
struct CleanStart {
  // The file actions run in the child in the order they are added. An output file at 7, say, is
  // copied to 1 first, and only then is everything from 3 up closed.
  explicit CleanStart(std::optional<int> output) {
    posix_spawn_file_actions_init(&files);
    if (output) {
      posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_init(&attributes);
    // A signal that we ignore would otherwise stay ignored in the new program.
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
  }
  CleanStart(const CleanStart&) = delete;
  ~CleanStart() {
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
  }

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
};

// The command must name at least the program. It is taken by value because the argument list needs
// writable strings.
void Run(std::vector<std::string> command, const CleanStart& start) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &start.files, &start.attributes,
                                 arguments.data(), environ);
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  // A caught signal can interrupt the wait, which then starts again. Status is nonzero both for a
  // failing exit code and for death by a signal.
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (status != 0) throw std::runtime_error(command[0] + " failed");
}

}  // namespace

void RunSilently(const std::vector<std::string>& command) { Run(command, CleanStart({})); }

std::string OutputOf(const std::vector<std::string>& command) {
  // A pipe could fill up and block the child, as nothing is read until it has ended.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot run " + command[0]);
  Run(command, CleanStart(fileno(file.get())));

  // The child shares our file position, which its writing has moved to the end.
  std::rewind(file.get());
  std::string output;
  for (int byte; (byte = std::fgetc(file.get())) != EOF;) output += static_cast<char>(byte);
  return output;
}

}  // namespace platform
