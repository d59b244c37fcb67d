/*
 * Checks the text form of a transaction journal: what FormatJournal writes comes back equal from
 * ParseJournal, a proper prefix of that text still parses but only as staging, and text with a
 * wrong heading, state or line gives no journal at all. The first two tests start from the same
 * constant journal.
 */
#include "base/transaction_journal.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Committing rather than staging, so that the cut test can tell the state in the text from the one
// a cut falls back to. One entry has an undo digest and the other has none, so both forms are
// written and read.
const Journal kJournal{JournalState::Committing,
                       {{"app.rc", DigestOf("new script"), DigestOf("old script")},
                        {"res/new strip.bmp", DigestOf("new strip"), std::nullopt}}};

TEST(TransactionJournal, ReadsBackWhatItWrote) {
  for (const JournalState state :
       {JournalState::Staging, JournalState::Committing, JournalState::RollingBack}) {
    Journal journal = kJournal;
    journal.state = state;
    EXPECT_EQ(ParseJournal(FormatJournal(journal)), journal);
  }
}

// Cut anywhere, a journal reads as staging with whole entries only, so that a cut digest never
// passes for a file's.
TEST(TransactionJournal, ACutJournalReadsAsStagingWithWholeEntries) {
  const std::string text = FormatJournal(kJournal);
  // Runs from the empty text to one character short of the whole, so losing just the last
  // character already has to give staging.
  for (std::size_t length = 0; length < text.size(); ++length) {
    const std::optional<Journal> read = ParseJournal(text.substr(0, length));
    ASSERT_TRUE(read) << length;
    EXPECT_EQ(read->state, JournalState::Staging) << length;
    ASSERT_LE(read->entries.size(), kJournal.entries.size()) << length;
    for (std::size_t i = 0; i < read->entries.size(); ++i) {
      EXPECT_EQ(read->entries[i], kJournal.entries[i]) << length;
    }
  }
}

// Recovery refuses what it does not read, rather than guess at a set.
TEST(TransactionJournal, AnotherVersionOrADamagedLineIsNotUnderstood) {
  // A well-formed digest for the cases that need one, so that the damage they name is what gets
  // them refused: 64 capital A's have the right length and only the wrong case.
  const std::string sha = DigestOf("").sha256;
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"the version that named absolute paths",
       "morvane journal 1\nstate rolling-back\ntarget /p/a\nstaged /p/a.morvane-new\nundo \nend\n"},
      {"another heading", "journal\nstate committing\nend\n"},
      {"an unknown state", "morvane journal 2\nstate done\nend\n"},
      {"an empty target",
       "morvane journal 2\nstate staging\ntarget \nstaged 0 " + sha + "\nundo none\nend\n"},
      {"a size that is no number",
       "morvane journal 2\nstate staging\ntarget a\nstaged x " + sha + "\nundo none\nend\n"},
      {"a digest cut short", "morvane journal 2\nstate staging\ntarget a\nstaged 0 " +
                                 sha.substr(1) + "\nundo none\nend\n"},
      {"a digest in capitals", "morvane journal 2\nstate staging\ntarget a\nstaged 0 " +
                                   std::string(64, 'A') + "\nundo none\nend\n"},
      {"an undo line without a digest",
       "morvane journal 2\nstate staging\ntarget a\nstaged 0 " + sha + "\nundo \nend\n"},
      {"lines out of order",
       "morvane journal 2\nstate staging\nstaged 0 " + sha + "\ntarget a\nundo none\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseJournal(c.text), std::nullopt) << c.what;
  }
}

}  // namespace
}  // namespace morvane
