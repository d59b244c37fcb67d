#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace morvane {

// Failed: a step of carrying it out failed, and the journal stays for the next try.
enum class RecoveryOutcome { NothingFound, Completed, RolledBack, Refused, Failed };

struct RecoveryResult {
  RecoveryOutcome outcome = RecoveryOutcome::NothingFound;
  // Why the journal was refused, or the system's text when it could not be carried out; the
  // journal stays then.
  std::string error;
};

// The targets of a journal that recovery may replace or remove: given every target the journal
// names (absolute paths), the resolved paths (ResolvedPath) of those its set could have written.
using WritableTargets = std::function<std::set<std::string>(const std::vector<std::string>&)>;

// The set a journal names, finished when all its files had been staged, else put back as it was
// before; then the journal is removed. The journal is refused, and nothing touched, when it is no
// journal of this version, names a target outside its folder's tree (links followed), would have
// a target replaced or removed that is not writable, or would put in place a staged file or undo
// copy (or remove a new target) that is not the very file it recorded: a link, or another size or
// SHA-256.
RecoveryResult RecoverFiles(const std::string& journalPath, FileSystem& fs,
                            const WritableTargets& writable);

}  // namespace morvane
