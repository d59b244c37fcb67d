/*
 * Turns the program's arguments into a CommandLine that either says what to open or, once exitCode
 * is set, carries a text to print before ending. AsksOnlyForText looks at the raw arguments and
 * needs no application object; ParseCommandLine does the full reading.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "build_settings.h"

namespace morvane {

namespace {

constexpr int kUsageExit = 2;

CommandLine Finished(QString text, int exitCode, bool isError) {
  CommandLine finished;
  finished.exitCode = exitCode;
  finished.text = std::move(text);
  finished.isError = isError;
  return finished;
}

CommandLine UsageError(const QString& message) {
  return Finished("morvane: " + message + "\nTry 'morvane --help'.\n", kUsageExit, true);
}

}  // namespace

bool AsksOnlyForText(int argc, const char* const* argv) {
  static const QStringList kTextOptions{"-h", "-?", "--help", "--help-all", "-v", "--version"};
  for (int i = 1; i < argc; ++i) {
    // Compares whole arguments, so "--helpful" does not count.
    if (kTextOptions.contains(QString::fromLocal8Bit(argv[i]))) return true;
  }
  return false;
}

int PrintCommandLineText(const CommandLine& commandLine) {
  // The temporary byte array lives until fputs returns, which keeps constData valid.
  std::fputs(commandLine.text.toLocal8Bit().constData(), commandLine.isError ? stderr : stdout);
  return commandLine.exitCode.value_or(0);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Morvane edits the toolbars of a Windows resource script (.rc).\n"
      "A bitmap opens as an image list, to be cut into a new toolbar.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // The brackets close in the next argument's syntax: the usage line joins both into "[FILE
  // [TOOLBAR_ID]]".
  parser.addPositionalArgument("file", "The resource script (.rc) or bitmap to open.", "[FILE");
  parser.addPositionalArgument("toolbar", "The toolbar of the script to load, as Scan does.",
                               "[TOOLBAR_ID]]");
  // parse reports a mistake back, where process would print it and end the program itself.
  if (!parser.parse(arguments)) return UsageError(parser.errorText());
  if (parser.isSet(help)) return Finished(parser.helpText(), 0, false);
  if (parser.isSet(version)) {
    return Finished(QString("morvane %1\n").arg(build::ProgramVersion), 0, false);
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 2) return UsageError("too many arguments");
  CommandLine start;
  if (files.isEmpty()) return start;
  const QFileInfo file(files[0]);
  // False for a directory as well as for a missing file.
  if (!file.isFile()) return UsageError(files[0] + ": no such file");
  // Made absolute here, so a later change of the working directory does not matter.
  start.path = QDir::toNativeSeparators(file.absoluteFilePath()).toStdString();
  if (files.size() == 2) start.toolbarId = files[1].toStdString();
  return start;
}

}  // namespace morvane
