#include "lint/header_findings.h"

#include <map>

#include "rcread/id_value.h"

namespace morvane::lint {

namespace {

constexpr char kNextCommand[] = "_APS_NEXT_COMMAND_VALUE";
constexpr long long kFirstCommand = 0x8000;
constexpr long long kLastCommand = 0xDFFF;

struct Located {
  const HeaderFile* file;
  const Definition* definition;
};

bool SameValue(const Definition& a, const Definition& b) {
  if (a.number && b.number) return *a.number == *b.number;
  return a.value == b.value;
}

bool Conflict(const Located& earlier, const Located& later) {
  const bool inForce =
      earlier.file != later.file || BothInForce(*earlier.definition, *later.definition);
  return inForce && !SameValue(*earlier.definition, *later.definition);
}

std::string Where(const Located& at, const HeaderFile* here) {
  const std::string line = "line " + std::to_string(FindingLine(*at.definition));
  return at.file == here ? line : line + " of " + at.file->path;
}

void AddRedefined(const ProjectView& project, std::vector<Finding>& findings) {
  std::map<std::string, std::vector<Located>> seen;
  for (const HeaderFile* file : HeadersInOrder(project)) {
    for (const Definition& definition : file->definitions) {
      const Located here{file, &definition};
      std::vector<Located>& earlier = seen[definition.name];
      for (const Located& before : earlier) {
        if (!Conflict(before, here)) continue;
        findings.push_back(ErrorAt(file->path, FindingLine(definition), "symbol-redefined",
                                   definition.name + " is defined again as " + definition.value +
                                       "; " + Where(before, file) + " defines it as " +
                                       before.definition->value,
                                   "keep one definition of " + definition.name));
        break;
      }
      earlier.push_back(here);
    }
  }
}

// The value as the 16-bit command ID it gives.
long long CommandId(const Definition& definition) {
  return IdValue(*definition.number);
}

bool IsCommandValue(const Definition& definition) {
  return !definition.name.starts_with("_APS_") && definition.number &&
         CommandId(definition) >= kFirstCommand && CommandId(definition) <= kLastCommand;
}

void AddNextCommand(const HeaderFile& header, std::vector<Finding>& findings) {
  const Definition* next = nullptr;
  const Definition* highest = nullptr;
  for (const Definition& definition : header.definitions) {
    if (definition.name == kNextCommand && definition.number) next = &definition;
    if (IsCommandValue(definition) && (!highest || CommandId(definition) > CommandId(*highest))) {
      highest = &definition;
    }
  }
  if (!next || !highest || CommandId(*next) > CommandId(*highest)) return;
  findings.push_back(ErrorAt(
      header.path, FindingLine(*next), "next-command-value",
      std::string(kNextCommand) + " is " + std::to_string(CommandId(*next)) + ", not above the " +
          std::to_string(CommandId(*highest)) + " of " + highest->name +
          ": the next new command would take a value already used",
      std::string("set ") + kNextCommand + " to " + std::to_string(CommandId(*highest) + 1)));
}

}  // namespace

std::vector<const HeaderFile*> HeadersInOrder(const ProjectView& project) {
  std::vector<const HeaderFile*> headers;
  for (const HeaderFile& file : project.idFiles) headers.push_back(&file);
  if (project.header) headers.push_back(&*project.header);
  return headers;
}

void AddHeaderFindings(const ProjectView& project, std::vector<Finding>& findings) {
  AddRedefined(project, findings);
  if (project.header) AddNextCommand(*project.header, findings);
}

}  // namespace morvane::lint
