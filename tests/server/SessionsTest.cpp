#include "server/Sessions.h"

#include <gtest/gtest.h>

namespace vyx::server {
namespace {

Bytes bodyOf(int n) {
  return Bytes(static_cast<std::size_t>(n % 200 + 1), static_cast<std::uint8_t>(n));
}

TEST(Sessions, ASessionKeepsTheAnswersOfItsLatestRequestsAndNoMore) {
  Sessions sessions;
  Session& session = sessions.open(7);
  // The latest 256, so that a resend long after its first send still finds its answer.
  constexpr std::size_t KEPT = 256;
  const int sent = static_cast<int>(KEPT) + 40;
  for (int n = 0; n < sent; ++n) {
    session.keepAnswer("request" + std::to_string(n), bodyOf(n));
    // A repeated request whose answer is stored again counts once.
    if (n % 10 == 0) session.keepAnswer("request" + std::to_string(n), bodyOf(n));
  }
  EXPECT_EQ(session.answers.size(), KEPT);
  EXPECT_EQ(session.answerOrder.size(), KEPT);
  EXPECT_FALSE(session.answers.contains("request0"));
  EXPECT_FALSE(session.answers.contains("request39"));
  for (const int n : {40, sent / 2, sent - 1}) {
    const auto kept = session.answers.find("request" + std::to_string(n));
    ASSERT_NE(kept, session.answers.end()) << n;
    EXPECT_EQ(kept->second, bodyOf(n));
  }
}

}  // namespace
}  // namespace vyx::server
