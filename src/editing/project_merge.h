#pragma once

#include <string>

#include "base/file_system.h"
#include "base/ui.h"
#include "editing/editor.h"
#include "editing/generate_recovery.h"

namespace morvane {

inline constexpr char kCantUpdateMessage[] = "Can't update resource file!";
inline constexpr char kBackupFailedMessage[] = "Can't make a backup copy: aborting";
inline constexpr char kMergedMessage[] = "Toolbar correctly merged with project!";

inline constexpr char kEmptyToolbarMessage[] = "The toolbar has no buttons.\nNothing was written.";

// The Generate command: rewrites the script's toolbar block (or inserts a new toolbar) and the
// header's definitions and the changed strings of the toolbar's commands into the work folder,
// then puts, as one transaction, the strip at the format its file had (16 colours for a new
// toolbar), the checked variants (greyed, true colour, hot; the true colour one also when it is
// kept in step, see KeepsTrueColourInStep), the script and the header: with "replaceof" on into
// the project, each file it replaces kept as ".old"; with it off into a folder of their own in the
// temp folder, which outlives the editor (see MakeKeptFolder), the project left as it is. A toolbar
// without buttons is refused. A failure leaves the project as it was; every outcome is told
// through the Ui, the last message the merged one, or with "replaceof" off the one that says
// where the files are; true then. A new toolbar that has gone into the project's script stops
// being new, so the next Generate replaces its block; when it ends so after replacing the script,
// the toolbar is no longer modified. It holds the script's Generate lock (in the editor's data
// folder) throughout, and stops when another Generate keeps it.
bool GenerateToolbar(Editor& editor);
// The same for a caller that holds the lock, with the transaction's file operations going
// through files. An interrupted Generate is recovered first.
bool GenerateToolbarWith(Editor& editor, FileSystem& files);
// The same, the files of a Generate with "replaceof" off kept in a folder of their own in
// keptParent instead of the temp folder.
bool GenerateToolbarWith(Editor& editor, FileSystem& files, const std::string& keptParent);

// The header with the toolbar's new symbols, as the header's name in the work folder. False in
// image-list mode, when the known symbols cannot be collected, or when the header cannot be
// written.
bool WriteIdsToResource(const Editor& editor, const std::string& headerPath);

// The Merge IDs command: the header with the toolbar's new symbols, in the work folder only.
bool MergeIds(Editor& editor);

}  // namespace morvane
