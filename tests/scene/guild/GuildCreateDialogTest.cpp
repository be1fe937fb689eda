/*
 * Checks the first fault reported for a new guild's name, comment and keyword. The three are
 * tested in that order, and an empty result means that all of them pass.
 */
#include "scene/guild/GuildCreateDialog.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using GuildCreation = HostTest;

TEST_F(GuildCreation, EntriesAreCheckedInOrderWithTheirLimits) {
  useMasterData(R"({"dict": {"uitext": {"guildCreate.create.worderror.1": "name?",
    "guildCreate.create.worderror.2": "name %1-%2 %1", "guildCreate.create.worderror.3": "motto?",
    "guildCreate.create.worderror.4": "motto %1-%2", "guildCreate.create.worderror.5": "key %1-%2"}}})");
  const std::string ten(10, 'n'), thirty(30, 'c');
  struct Case {
    std::string name, comment, keyword;
    const char* fault;
  };
  // An empty name or comment has a message of its own, apart from a wrong length, while an empty
  // keyword is allowed. In "name 2-10 %1" the second %1 stays, since filling in a value replaces
  // only the first place that bears its mark.
  for (const Case& c : std::vector<Case>{
           {"", "", "", "name?"},
           {"n", "cc", "", "name 2-10 %1"},
           {ten + "n", "cc", "", "name 2-10 %1"},
           {"nn", "", "", "motto?"},
           {"nn", "c", "", "motto 2-30"},
           {"nn", thirty + "c", "", "motto 2-30"},
           {"nn", "cc", "k", "key 2-10"},
           {"nn", "cc", "", ""},
           {ten, thirty, "kk", ""},
           {"\xE5\xA4\x9C\xE5\xA4\x9C", "cc", std::string(10, 'k'), ""},
       }) {
    EXPECT_EQ(GuildCreateDialog::check(c.name, c.comment, c.keyword), c.fault) << c.name << "/" << c.keyword;
  }
}

}  // namespace
}  // namespace vyx
