/*
 * Finds the handler of a parsed command and returns its exit status. check and recover get only
 * the streams; the other commands get a Session, whose editor they load from the script and then
 * read or change, and whose ui carries their messages. A journal left by an interrupted Generate
 * is looked for before a script is read: show and export refuse to go on, toolbars and save only
 * warn, and generate carries it out first.
 */
#include "cli/cli_commands.h"

#include <filesystem>
#include <functional>
#include <map>

#include "base/data_folder.h"
#include "base/file_transaction.h"
#include "base/paths.h"
#include "cli/cli_check.h"
#include "cli/cli_edits.h"
#include "cli/cli_session.h"
#include "cli/fault_hook.h"
#include "editing/bitmap_save_command.h"
#include "editing/generate_lock.h"
#include "editing/new_toolbar.h"
#include "editing/project_merge.h"
#include "update/update_check.h"
#include "update/update_display.h"

namespace morvane::cli {

namespace {

std::string AbsolutePath(const std::string& path) {
  // The path need not exist; it is only joined to the current folder.
  return std::filesystem::absolute(path).string();
}

// Tells, as kind, of the journal an interrupted Generate left beside the script, which only
// generate and recover carry out; whether there is one.
bool ToldPendingJournal(Ui& ui, const std::string& script, MessageKind kind) {
  const std::string path = AbsolutePath(script);
  if (!HasInterruptedGenerate(path)) return false;
  ui.Message(kind, "The last Generate of this script was interrupted: its journal " +
                       JournalPathFor(path) + " is still there.\nRun \"morvane-cli recover " +
                       script + "\" to finish or undo it.");
  return true;
}

int ListToolbars(const Arguments& args, std::ostream& out, Session& session) {
  // The answer is dropped on purpose: a pending journal is worth a warning here, but the ids are
  // still listed.
  ToldPendingJournal(session.ui(), args.positional[0], MessageKind::Warning);
  OpenScript(session, args.positional[0]);
  // Failure is read from the ui: once it has shown an error, no ids are printed.
  if (session.ui().ErrorShown()) return kFailed;
  for (const std::string& id : session.editor().Window().toolbarIds) out << id << '\n';
  return kDone;
}

// show and export print what the files hold, which is not to be trusted half way through a set.
int ShowToolbar(const Arguments& args, std::ostream& out, Session& session) {
  if (ToldPendingJournal(session.ui(), args.positional[0], MessageKind::Error)) return kFailed;
  if (!ScanScript(session, args.positional[0], args.positional[1])) return kFailed;
  const Editor& editor = session.editor();
  out << "size " << editor.Document().ButtonWidth() << ' ' << editor.Document().ButtonHeight()
      << '\n';
  out << "bitmap " << editor.Document().BitmapId() << ' ' << editor.Paths().bitmapPath << '\n';
  for (const ButtonEntry& entry : editor.Document().Entries()) {
    out << KindText(entry.Kind);
    if (entry.IsButton()) out << ' ' << entry.Command;
    // A separator has no command to look strings up by, so it is printed as its kind alone.
    const ButtonStrings strings =
        entry.IsSeparator() ? ButtonStrings{} : editor.Document().Strings().Of(entry.Command);
    // Tabs part the fields because the texts may hold spaces. Both tabs are written even if one
    // text is empty, so the tooltip stays in third place.
    if (!strings.IsEmpty()) out << '\t' << strings.prompt << '\t' << strings.tooltip;
    out << '\n';
  }
  return kDone;
}

std::string ExportName(std::size_t index, const std::string& command,
                       const std::string& extension) {
  std::string number = std::to_string(index);
  // Three digits make the files sort in toolbar order: 7 gives 007 and 42 gives 042. The size test
  // is needed because the subtraction is unsigned: for 1000 it would wrap to a huge count.
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return number + "_" + SafeFileName(command) + "." + extension;
}

int ExportButtons(const Arguments& args, std::ostream&, Session& session) {
  if (ToldPendingJournal(session.ui(), args.positional[0], MessageKind::Error)) return kFailed;
  if (!ScanScript(session, args.positional[0], args.positional[1])) return kFailed;
  const std::string folder = FolderPath(args.positional[2]);
  CreateFolderPath(folder);
  const auto& buttons = session.editor().Document().Entries();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Skipped, but still counted: with a separator at 1, the files are numbered 000 and 002, the
    // same indices that generate's edits use.
    if (buttons[i].IsSeparator()) continue;
    const std::string target = JoinPath(folder, ExportName(i, buttons[i].Command, args.format));
    // The first picture that fails ends the export; files written before it stay.
    if (!ExportPicture(buttons[i].ImageFile, target, args.format)) {
      session.ui().Message(MessageKind::Error, "Can't write " + target);
      return kFailed;
    }
  }
  return kDone;
}

int DepthSelection(int depth) {
  switch (depth) {
    case 256:
      return static_cast<int>(DepthChoice::Colours256);
    case 24:
      return static_cast<int>(DepthChoice::TrueColour);
    // Any other number gives 16 colours, which is also the default depth of Arguments.
    default:
      return static_cast<int>(DepthChoice::Colours16);
  }
}

int SaveStrip(const Arguments& args, std::ostream&, Session& session) {
  ToldPendingJournal(session.ui(), args.positional[0], MessageKind::Warning);
  if (!ScanScript(session, args.positional[0], args.positional[1])) return kFailed;
  Editor& editor = session.editor();
  // SaveStripBitmap takes nothing but the editor, so the target file and the depth reach it
  // through the window's fields and must be set before the call.
  editor.Window().bitmapFileText = args.positional[2];
  editor.Window().depthSelection = DepthSelection(args.depth);
  return SaveStripBitmap(editor) ? kDone : kFailed;
}

// New with the dialog's values given on the command line.
bool StartNew(const Arguments& args, Session& session) {
  // The id of the new toolbar comes from the command line, so the script's toolbars need not be
  // listed.
  OpenScript(session, args.positional[0], ToolbarListing::Skipped);
  Editor& editor = session.editor();
  if (!BeginNewToolbar(editor)) return false;
  // An index, 1 for vc6 and 0 for anything else, the default vc20xx included.
  const int dialect = args.dialect == "vc6" ? 1 : 0;
  return StartNewToolbar(
      editor, NewToolbarValues{args.newId, args.newId, args.newWidth, args.newHeight, dialect});
}

// The lock is held from before the script is read to the end, so that two runs on one script end
// with both edits in it or one run refused. The data folder's, whatever --id-file says.
int Generate(const Arguments& args, std::ostream&, Session& session) {
  // Has to stay a named variable: it holds the lock until the function returns, whichever way it
  // does.
  const auto lock = LockForGenerate(session.ui(), DataFolder(), args.positional[0]);
  if (!lock) return kFailed;
  // Comes before the script is read, since finishing or undoing the old run can change the very
  // files that are read next.
  if (!RecoverInterruptedGenerate(session.ui(), AbsolutePath(args.positional[0]),
                                  GenerateFileSystem())) {
    return kFailed;
  }
  // With a new id only the script's path is used from the positional words; without one the second
  // word names the toolbar.
  const bool started = args.newId.empty()
                           ? ScanScript(session, args.positional[0], args.positional[1])
                           : StartNew(args, session);
  if (!started) return kFailed;
  // Throws at the first edit that cannot be made, which leaves before the toolbar is generated. So
  // a line with one bad edit does not generate the good ones either.
  ApplyEdits(session, args.edits);
  return GenerateToolbarWith(session.editor(), GenerateFileSystem(), session.KeptParent())
             ? kDone
             : kFailed;
}

// The update dialog's texts, one per line, and the link it would show.
class PrintedUpdateDisplay : public UpdateDisplay {
 public:
  explicit PrintedUpdateDisplay(std::ostream& out) : m_out(out) {}
  // The colour is dropped, as the output is plain text.
  void ShowStatus(const std::string& text, std::optional<imagekit::Rgb>) override {
    m_out << text << '\n';
  }
  void ShowDownloadLink(const std::string& address, const std::string& text) override {
    m_out << "link " << address << ' ' << text << '\n';
  }

 private:
  std::ostream& m_out;
};

int CheckUpdate(const Arguments& args, std::ostream& out, Session& session) {
  // An address on the command line goes before the one built in. The build may have none, so the
  // result is tested again.
  const std::string url = args.url.empty() ? build::UpdateFileUrl : args.url;
  if (url.empty()) {
    session.ui().Message(MessageKind::Error, kNoUpdateAddressMessage);
    return kFailed;
  }
  PrintedUpdateDisplay display(out);
  return CheckForUpdate(display, url) ? kDone : kFailed;
}

using Command = std::function<int(const Arguments&, std::ostream&, Session&)>;

const std::map<std::string, Command>& Commands() {
  // Built at the first call and kept, so it does not depend on the order in which other files'
  // statics are set up.
  static const std::map<std::string, Command> commands{
      {"toolbars", ListToolbars}, {"show", ShowToolbar},  {"export", ExportButtons},
      {"save", SaveStrip},        {"generate", Generate}, {"check-update", CheckUpdate}};
  return commands;
}

// recover: the journal of an interrupted Generate carried out, under the lock Generate takes.
int Recover(const Arguments& args, std::ostream&, std::ostream& err) {
  ConsoleUi ui(err, false);
  const std::string& script = args.positional[0];
  const auto lock = LockForGenerate(ui, DataFolder(), script);
  if (!lock) return kFailed;
  // Asked only once the lock is held; before that, the journal could belong to a Generate still at
  // work. Having nothing to recover counts as done, not as a failure.
  if (!HasInterruptedGenerate(AbsolutePath(script))) {
    ui.Message(MessageKind::Information, "No Generate of " + script + " was interrupted.");
    return kDone;
  }
  return RecoverInterruptedGenerate(ui, AbsolutePath(script), SystemFileSystem()) ? kDone : kFailed;
}

// Commands that work on the project without an editor, and so make no temp folder.
using PlainCommand = std::function<int(const Arguments&, std::ostream&, std::ostream&)>;

const std::map<std::string, PlainCommand>& PlainCommands() {
  static const std::map<std::string, PlainCommand> commands{{"check", CheckCommand},
                                                            {"recover", Recover}};
  return commands;
}

}  // namespace

int RunCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  // Looked up first, so that these commands return before a Session is made.
  if (const auto plain = PlainCommands().find(args.command); plain != PlainCommands().end()) {
    return plain->second(args, out, err);
  }
  const auto it = Commands().find(args.command);
  // ParseArguments already refuses unknown names, so this catches a command that the parser
  // accepts but neither table holds. A new command needs an entry in one of them.
  if (it == Commands().end()) {
    err << UsageText(args.command);
    return kUsage;
  }
  // Made only once the handler is known, and it lives until the handler has returned, so
  // references to its editor and ui hold throughout.
  Session session(args, err);
  return it->second(args, out, session);
}

}  // namespace morvane::cli
