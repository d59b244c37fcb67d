/*
 * Each operation asks Faulted first and reaches the inner file system only when that returns
 * false. The length of m_taken is the step counter, so recording a step is also what advances it.
 */
#include "base/fault_injecting_file_system.h"

namespace morvane {

bool FaultInjectingFileSystem::Faulted(FileOperation operation, const std::string& path,
                                       std::error_code& error) {
  // Recorded before the test, so the faulted step is listed too: after two steps this one is
  // number 3, and a fault step of 3 matches below.
  m_taken.push_back(FileStep{Steps() + 1, operation, path});
  // The count is at least 1 here, so a fault step of 0 never matches and the run only records.
  if (Steps() != m_faultStep) return false;
  error = m_fault(m_taken.back());
  return true;
}

std::error_code FaultInjectingFileSystem::Read(const std::string& path, std::string& bytes) {
  std::error_code error;
  return Faulted(FileOperation::Read, path, error) ? error : m_inner.Read(path, bytes);
}

std::error_code FaultInjectingFileSystem::Write(const std::string& path, const std::string& bytes,
                                                const std::string& permissionsOf) {
  // This step is not recorded yet, hence the + 1. The half, 2 bytes of 5, is written before
  // Faulted runs the fault, so a fault that ends the program leaves the short file behind.
  if (Steps() + 1 == m_faultStep) {
    // Cut short, as a full disk or a kill in the middle of the write leaves the file.
    m_inner.Write(path, bytes.substr(0, bytes.size() / 2), permissionsOf);
  }
  std::error_code error;
  return Faulted(FileOperation::Write, path, error) ? error
                                                    : m_inner.Write(path, bytes, permissionsOf);
}

std::error_code FaultInjectingFileSystem::Link(const std::string& from, const std::string& to) {
  std::error_code error;
  return Faulted(FileOperation::Link, to, error) ? error : m_inner.Link(from, to);
}

std::error_code FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  return Faulted(FileOperation::Rename, to, error) ? error : m_inner.Rename(from, to);
}

std::error_code FaultInjectingFileSystem::Remove(const std::string& path) {
  std::error_code error;
  return Faulted(FileOperation::Remove, path, error) ? error : m_inner.Remove(path);
}

std::error_code FaultInjectingFileSystem::SyncFolder(const std::string& folder) {
  std::error_code error;
  return Faulted(FileOperation::SyncFolder, folder, error) ? error : m_inner.SyncFolder(folder);
}

}  // namespace morvane
