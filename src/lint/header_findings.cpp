/*
 * Finds symbols that are defined again with another value, and a next-command counter that would
 * soon hand out a value already in use. Both checks walk the headers in the order HeadersInOrder
 * gives, which also decides which definition counts as the earlier one. The counter is read from
 * the project's header alone, but it is compared with the command values of the other headers too.
 */
#include "lint/header_findings.h"

#include <map>

#include "lint/check_codes.h"
#include "lint/defined_symbols.h"
#include "rcread/id_value.h"

namespace morvane::lint {

namespace {

constexpr char kNextCommand[] = "_APS_NEXT_COMMAND_VALUE";
constexpr long long kFirstCommand = 0x8000;
// The range includes both ends.
constexpr long long kLastCommand = 0xDFFF;
// The values after the counter looked at: as many as a few new commands take at once.
constexpr long long kValuesAhead = 10;

// Numbers are compared by value, so 0x10 and 16 agree; otherwise the texts must match exactly.
bool SameValue(const Definition& a, const Definition& b) {
  if (a.number && b.number) return *a.number == *b.number;
  return a.value == b.value;
}

// Branches and #undef lines are only weighed within one header; definitions in different headers
// count as both in force.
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
  const std::vector<const HeaderFile*> headers = HeadersInOrder(project);
  for (std::size_t i = 0; i < headers.size(); ++i) {
    for (const Definition& definition : headers[i]->definitions) {
      const Located here{i, headers[i], &definition};
      std::vector<Located>& earlier = seen[definition.name];
      // Each definition gives at most one finding, against the first earlier one it conflicts
      // with. With values 5, 6 and 5 all in force, the second conflicts with the first, and the
      // third with the second.
      for (const Located& before : earlier) {
        if (!Conflict(before, here)) continue;
        findings.push_back(FindingOf(here.NamePlace(), "symbol-redefined", definition.name,
                                     definition.name + " is defined again as " + definition.value +
                                         "; " + Where(before, headers[i]) + " defines it as " +
                                         before.definition->value,
                                     "keep one definition of " + definition.name));
        break;
      }
      // Added even after a conflict, so that later definitions are compared with this one as well.
      earlier.push_back(here);
    }
  }
}

bool IsCommandValue(const Definition& definition) {
  // Names starting with _APS_ are left out, or the counter would count as a user of its own value.
  if (definition.name.starts_with("_APS_") || !definition.number) return false;
  const long long id = IdValue(*definition.number);
  return id >= kFirstCommand && id <= kLastCommand;
}

// The command values the headers' definitions use, each with the first symbol that has it.
std::map<long long, std::string> UsedCommandValues(const ProjectView& project) {
  std::map<long long, std::string> used;
  for (const HeaderFile* file : HeadersInOrder(project)) {
    for (const Definition& definition : file->definitions) {
      if (IsCommandValue(definition))
        used.try_emplace(IdValue(*definition.number), definition.name);
    }
  }
  return used;
}

// The first value used among the counter's and the few after it.
std::map<long long, std::string>::const_iterator FirstTaken(
    const std::map<long long, std::string>& used, long long from) {
  // The map is sorted by value, so one lookup is enough: from 32771 the values 32771 to 32780 are
  // looked at.
  const auto taken = used.lower_bound(from);
  return taken != used.end() && taken->first < from + kValuesAhead ? taken : used.end();
}

// The lowest value from the counter's on that has the few after it free as well.
std::optional<long long> FreeCounter(const std::map<long long, std::string>& used, long long from) {
  // The bound keeps the whole stretch of ten within the command range, so 57334 is the last start
  // tried.
  for (long long value = from; value + kValuesAhead - 1 <= kLastCommand; ++value) {
    const auto taken = FirstTaken(used, value);
    if (taken == used.end()) return value;
    // The loop's increment then steps past the taken value. With the counter at 32771 and 32775
    // and 32790 used, the search goes on at 32776 and returns it, since 32776 to 32785 are free.
    value = taken->first;
  }
  return std::nullopt;
}

std::string TakenText(long long next, long long taken, const std::string& symbol) {
  const std::string counter = std::string(kNextCommand) + " is " + std::to_string(next);
  // A counter of 32771 with 32775 taken is told as "4 above it"; when both are equal the distance
  // is left out.
  if (taken == next) {
    return counter + ", the value of " + symbol +
           ": the resource editor would give a new command that value as well";
  }
  return counter + ", and " + symbol + " has " + std::to_string(taken) + ", " +
         std::to_string(taken - next) +
         " above it: the resource editor would give a new command that value as well";
}

void AddNextCommand(const ProjectView& project, const HeaderFile& header,
                    std::vector<Finding>& findings) {
  const Definition* next = nullptr;
  for (const Definition& definition : header.definitions) {
    // When the header defines the counter several times, the last definition with a number is
    // used.
    if (definition.name == kNextCommand && definition.number) next = &definition;
  }
  if (!next) return;
  const long long value = IdValue(*next->number);
  const std::map<long long, std::string> used = UsedCommandValues(project);
  const auto taken = FirstTaken(used, value);
  if (taken == used.end()) return;
  // Empty when no free stretch is left up to the end of the range; the fix then names no value.
  const std::optional<long long> free = FreeCounter(used, value);
  const std::string fix =
      free ? std::string("set ") + kNextCommand + " to " + std::to_string(*free)
           : std::string("set ") + kNextCommand + " to a value with free values after it";
  // The file index 0 is a filler: NamePlace uses only the file and the definition.
  findings.push_back(FindingOf(Located{0, &header, next}.NamePlace(), "next-command-value",
                               kNextCommand, TakenText(value, taken->first, taken->second), fix));
}

}  // namespace

// The project's header comes last, so a clash with a symbol file is reported in the project's
// header. The pointers are into the project and last no longer than it does.
std::vector<const HeaderFile*> HeadersInOrder(const ProjectView& project) {
  std::vector<const HeaderFile*> headers;
  for (const HeaderFile& file : project.symbolFiles) headers.push_back(&file);
  if (project.header) headers.push_back(&*project.header);
  return headers;
}

void AddHeaderFindings(const ProjectView& project, std::vector<Finding>& findings) {
  AddRedefined(project, findings);
  if (project.header) AddNextCommand(project, *project.header, findings);
}

}  // namespace morvane::lint
