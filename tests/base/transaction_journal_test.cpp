/*
 * Tests the text form of the transaction journal, by writing a journal and parsing it back whole,
 * cut short and altered. Recovery acts on what is parsed, so a damaged text must never yield a
 * wrong file name.
 */
#include "base/transaction_journal.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The second entry has no undo name, so the empty field has to survive the round trip too.
const Journal kJournal{JournalState::Committing,
                       {{"/p/app.rc", "/p/app.rc.morvane-new", "/p/app.rc.morvane-undo"},
                        {"/p/res/new.bmp", "/p/res/new.bmp.morvane-new", ""}}};

TEST(TransactionJournal, ReadsBackWhatItWrote) {
  for (const JournalState state :
       {JournalState::Staging, JournalState::Committing, JournalState::RollingBack}) {
    Journal journal = kJournal;
    journal.state = state;
    EXPECT_EQ(ParseJournal(FormatJournal(journal)), journal);
  }
}

// Cut anywhere, a journal reads as staging with whole entries only, so that a cut name never
// names a file to remove.
TEST(TransactionJournal, ACutJournalReadsAsStagingWithWholeEntries) {
  const std::string text = FormatJournal(kJournal);
  // Stops one byte short of the full text. The state line stands near the top, so many cuts still
  // contain "committing", yet must not be read as that.
  for (std::size_t length = 0; length < text.size(); ++length) {
    const Journal read = ParseJournal(text.substr(0, length));
    EXPECT_EQ(read.state, JournalState::Staging) << length;
    ASSERT_LE(read.entries.size(), kJournal.entries.size()) << length;
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
      EXPECT_EQ(read.entries[i], kJournal.entries[i]) << length;
    }
  }
}

TEST(TransactionJournal, EntriesThatDoNotNameOwnFilesAreNotUnderstood) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"a staged name without its suffix",
       "morvane journal 1\nstate rolling-back\ntarget /p/a\nstaged /p/a\nundo \nend\n"},
      {"an undo name without its suffix",
       "morvane journal 1\nstate rolling-back\ntarget /p/a\nstaged /p/a.morvane-new\n"
       "undo /p/b\nend\n"},
      {"an unknown state", "morvane journal 1\nstate done\nend\n"},
      {"another heading", "journal\nstate committing\nend\n"},
  };
  for (const Case& c : cases) {
    // One bad entry discards the whole journal, not just itself.
    EXPECT_EQ(ParseJournal(c.text), Journal{}) << c.what;
  }
}

}  // namespace
}  // namespace morvane
