/*
 * Checks that scriptResourceName() returns plain names unchanged, even with two dots inside, and
 * refuses those with a slash, a backslash, a line break or nothing but dots, logging the refused
 * name.
 */
#include "effects/skeleton/ScriptResourceName.h"
#include "support/base/LogCapture.h"

namespace vyx {
namespace {

TEST(ScriptResourceName, KeepsANameInItsFolderAndRefusesOneThatWouldLeaveIt) {
  for (const std::string name :
       {"emotion-heart_skel", "efx-sample", "bg-background001", "movie-story01", "8", "a..b"}) {
    EXPECT_EQ(scriptResourceName(name), name);
  }
  LogCapture log;
  for (const std::string name : {"../x", "a/../../b", "a/b", "..", ".", "a\\b", "/etc/passwd", "x\n"}) {
    EXPECT_EQ(scriptResourceName(name), "") << name;
  }
  EXPECT_EQ(scriptResourceName(""), "");
  EXPECT_TRUE(log.has("outside its folder: ../x"));
}

}  // namespace
}  // namespace vyx
