#pragma once

#ifndef _WIN32

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace morvane::test {

inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// This process's environment with the given NAME=VALUE entries set.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& variables) {
  std::vector<std::string> environment = variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    bool replaced = false;
    for (const std::string& set : variables) {
      replaced |= entry.starts_with(set.substr(0, set.find('=') + 1));
    }
    if (!replaced) environment.push_back(entry);
  }
  return environment;
}

// The tool started as a child process with the variables set, its standard output dropped and its
// standard error written to errPath; 0 when it could not be started.
inline pid_t StartTool(const std::vector<std::string>& words,
                       const std::vector<std::string>& variables,
                       const std::string& errPath = "/dev/null") {
  std::vector<std::string> arguments{MORVANE_CLI_PATH};
  arguments.insert(arguments.end(), words.begin(), words.end());
  std::vector<std::string> environment = EnvironmentWith(variables);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

// The child's exit status, or minus the signal that ended it.
inline int WaitFor(pid_t child) {
  int status = 0;
  if (child == 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace morvane::test

#endif
