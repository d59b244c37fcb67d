#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace morvane {

enum class FileOperation { Read, Write, Link, Rename, Remove, SyncFolder };

struct FileStep {
  int number = 0;
  FileOperation operation = FileOperation::Read;
  std::string path;  // for a link or a rename, the new name
};

// For tests and the command line's fault hook: passes every operation to another file system and
// numbers the steps (every operation but Exists) from 1. At the chosen step it runs the fault
// instead of the operation and returns the fault's error; a write that fails there has written
// half its bytes first, as a full disk leaves a file.
class FaultInjectingFileSystem : public FileSystem {
 public:
  using Fault = std::function<std::error_code(const FileStep&)>;

  FaultInjectingFileSystem(FileSystem& inner, int faultStep, Fault fault)
      : m_inner(inner), m_faultStep(faultStep), m_fault(std::move(fault)) {}

  // The number of steps taken so far, and each of them.
  int Steps() const { return static_cast<int>(m_taken.size()); }
  const std::vector<FileStep>& Taken() const { return m_taken; }

  std::error_code Read(const std::string& path, std::string& bytes) override;
  std::error_code Write(const std::string& path, const std::string& bytes,
                        const std::string& permissionsOf) override;
  std::error_code Link(const std::string& from, const std::string& to) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& path) override;
  std::error_code SyncFolder(const std::string& folder) override;
  bool Exists(const std::string& path) override { return m_inner.Exists(path); }

 private:
  // The step's fault when it is the chosen one.
  bool Faulted(FileOperation operation, const std::string& path, std::error_code& error);

  FileSystem& m_inner;
  int m_faultStep;
  Fault m_fault;
  std::vector<FileStep> m_taken;
};

}  // namespace morvane
