#include "scene/quest/ui/BattleLogDialog.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

class BattleLogLines : public HostTest {
protected:
  BattleLogLines() {
    useMasterData(R"({"dict": {"uitext": {"log.battle.1": "%1$s hits %2$s for %3$s",
      "log.battle.2": "%2$s is healed by %1$s", "log.battle.8": "%1$s is back"}}})");
  }
};

TEST_F(BattleLogLines, PutEachNameInItsOwnPlaceAsPlainText) {
  struct Case {
    std::int32_t type;
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {1, {"Robin", "Goblin", "12"}, "Robin hits Goblin for 12"},
      // A text may name its places in any order.
      {2, {"Ada", "Robin"}, "Robin is healed by Ada"},
      // A player's name is shown as it was typed: neither its markup nor a placeholder in it is read.
      {1, {"@[c:ff0000]Red", "Goblin", "3"}, "@ [c:ff0000]Red hits Goblin for 3"},
      {1, {"%2$s", "%3$s", "7"}, "%2$s hits %3$s for 7"},
      // Places without a name stay, as the popups' letters need them.
      {8, {}, "%1$s is back"},
  };
  for (const Case& c : cases) EXPECT_EQ(BattleLogDialog::getBattleLog(c.type, c.args), c.line) << c.line;
}

}  // namespace
}  // namespace vyx
