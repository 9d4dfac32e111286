/*
 * Runs a child program with its three standard streams tied to files in a temporary folder, so
 * that its output can be read at any time without a pipe filling up. `Terminate` and the
 * destructor both end in `Wait`, which collects the exit status once and keeps it.
 */
#include "tests/support/process.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {

Process::Process(std::vector<std::string> arguments, std::string_view input) {
  files::Write(streams.Path() / "in", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (streams.Path() / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (streams.Path() / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (streams.Path() / "err").c_str(), O_WRONLY | O_CREAT, 0600);

  // These pointers lead into `arguments`, which outlives the call; the list must end in a null.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A throw here skips the destructor, so no signal is sent for a child that never started.
  if (error) throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);
}

Process::~Process() { Terminate(); }

int Process::Wait() {
  if (int raw = 0; !status && waitpid(id, &raw, 0) == id) {
    // A child ended by SIGTERM, signal 15, gives 128 + 15 = 143.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status.value_or(-1);
}

int Process::Terminate() {
  // Once the status is collected, the system may give the id to another process, so it must not be
  // signalled.
  if (!status) kill(id, SIGTERM);
  return Wait();
}

std::string Process::Output() const { return files::Read(streams.Path() / "out").value_or(""); }
std::string Process::Errors() const { return files::Read(streams.Path() / "err").value_or(""); }

std::filesystem::path BuiltProgram(std::string_view name) { return Folders::Assets().parent_path() / "bin" / name; }

}  // namespace devava
