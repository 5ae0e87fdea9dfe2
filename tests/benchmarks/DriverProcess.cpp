/*
 * Starts the wordsearch-driver program with its standard input and output tied to two pipes, then
 * trades one line out for one line back. AskText flushes its line, since the driver would
 * otherwise not see it, and blocks until the answer's newline.
 */
#include "DriverProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/desktop/Folders.h"

namespace game {

DriverProcess::DriverProcess(const std::filesystem::path& data,
                             const std::vector<std::string>& options) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    const std::string program = (platform::ProgramFolder() / "wordsearch-driver").string();
    std::vector<std::string> words = {
        program, "--data-dir", data.string(), "--now", "2026-03-10T12:00:00Z", "--seed", "1"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held out[1], fgetc would never meet the end of file after the driver exits.
  close(in[0]);
  close(out[1]);
  to_ = fdopen(in[1], "w");
  from_ = fdopen(out[0], "r");
}

DriverProcess::~DriverProcess() {
  // Closed before the wait, so that a driver still reading its input meets the end of it.
  std::fclose(to_);
  std::fclose(from_);
  waitpid(pid_, nullptr, 0);
}

std::string DriverProcess::AskText(const std::string& line) {
  std::fputs((line + "\n").c_str(), to_);
  std::fflush(to_);
  std::string answer;
  for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) answer += static_cast<char>(c);
  if (answer.empty()) throw std::runtime_error("the driver ended");
  return answer;
}

}  // namespace game
