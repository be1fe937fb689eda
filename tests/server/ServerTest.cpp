/*
 * Runs a real server and talks to it over HTTP as a client would. A login at "entrance" yields a
 * session id and a key; packets encrypted with that key then go to "main", whose answer begins
 * with a code byte. Handlers registered by the tests show what is undone when one fails and what a
 * resend gets. The other tests cover restarts, the static folder, the choice of master data and
 * failures to start.
 */
#include <filesystem>

#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/TimeZoneUtil.h"
#include "platform/host/network/HttpFetch.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketUtil.h"
#include "protocol/Records.h"
#include "server/Players.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string DEVICE(36, 'd');

class StandIn : public HostTest {
protected:
  HttpResult post(const std::string& path, const FormFields& form = {}) {
    std::optional<HttpResult> result;
    // The callback fills result while stepUntil runs, which makes the call read as a blocking one.
    const auto fetch = HttpFetch::post(server->url() + "/vyx/" + path, form, bind([&](HttpResult& r) { result = r; }));
    stepUntil([&] { return result.has_value(); });
    return result.value();
  }

  HttpResult get(const std::string& path) {
    std::optional<HttpResult> result;
    const auto fetch = HttpFetch::get(server->url() + "/vyx/" + path, bind([&](HttpResult& r) { result = r; }));
    stepUntil([&] { return result.has_value(); });
    return result.value();
  }

  void logIn() {
    // The first byte of the body is the code, so decoding starts at the second.
    const Value answer = CompatibleDataIO::decode(ByteView(post("entrance", {{"u", DEVICE}}).body).subspan(1));
    sessionId = answer[1].text();
    encryptor.setKeyBytes(answer[2].bytes());
  }

  // Needs logIn first, since it takes the session id and key of the moment. A form built before
  // another login keeps the older session.
  FormFields request(std::int32_t type) {
    Bytes packet = CompatibleDataIO::encode(PacketUtil::create(type));
    return {{"s", sessionId}, {"e", encryptor.encryptForBase64(packet)}};
  }

  // The code is one signed byte: 0xFA reads as -6. An empty body makes at() throw.
  int codeOf(const FormFields& form) { return static_cast<std::int8_t>(post("main", form).body.at(0)); }

  // Declared before the server, so it is there when the server starts and outlives it.
  LogCapture log;
  TestServer server;
  std::string sessionId;
  AESEncryptor encryptor;
};

TEST_F(StandIn, AnswersWhatItCannotServeWithACode) {
  logIn();
  const FormFields earlier = request(59);
  EXPECT_EQ(codeOf(earlier), 64);
  EXPECT_EQ(codeOf(request(9999)), -6);
  EXPECT_TRUE(log.has("no handler for request 9999"));
  // "AAAA" is valid Base64 but only three bytes, less than one AES block.
  EXPECT_EQ(codeOf({{"s", sessionId}, {"e", "AAAA"}}), -6);
  EXPECT_EQ(codeOf({}), -2);
  EXPECT_EQ(post("entrance", {{"u", "short"}}).body, Bytes{0xFA});
  logIn();
  // The same form got 64 before the second login; its session no longer counts, and it is answered
  // like a form without one.
  EXPECT_EQ(codeOf(earlier), -2);
  server->switches.maintenance = true;
  EXPECT_EQ(codeOf(request(59)), -3);
}

TEST_F(StandIn, ARequestOfTheWrongShapeIsRefusedAndChangesNothing) {
  server->on(9998, [](server::Request& asked) -> Value {
    // Saves before it reads a record the packet does not carry, so the check below sees whether
    // the save was taken back.
    asked.server.accounts.save(asked.uid, Value::ofInt(1), "touched");
    return asked.packet.payloadObj0.record<UserData>()->playerName;
  });
  logIn();
  EXPECT_EQ(codeOf(request(9998)), -6);
  EXPECT_TRUE(server->accounts.load(1, "touched").isNull());
  EXPECT_TRUE(log.has("a request of the wrong shape"));
}

TEST_F(StandIn, AFailedHandlerIsUndoneAndNoRequestRunsTwice) {
  int runs = 0;
  server->on(9999, [&](server::Request& asked) -> Value {
    // The counter lives outside the accounts and is not rolled back, so it tells how often the
    // handler really ran. Run 1 succeeds, run 2 is refused and run 3 fails, each after saving its
    // own number.
    asked.server.accounts.save(asked.uid, Value::ofInt(++runs));
    if (runs == 2) throw server::Refusal(-8, "no");
    if (runs == 3) throw Error("a bug");
    return nullptr;
  });
  logIn();
  const FormFields first = request(9999);
  const FormFields second = request(9999);
  const Bytes answer = post("main", first).body;
  // F8 is -8 as a signed byte, 0002 the length of the text and 6E6F the "no" of the refusal.
  EXPECT_EQ(post("main", second).body, crypto::fromHex("F8 0002 6E6F"));
  EXPECT_EQ(codeOf(request(9999)), -1);
  // Both resends get their first answer again, the refusal included, and the handler stays at
  // three runs.
  EXPECT_EQ(post("main", first).body, answer);
  EXPECT_EQ(codeOf(second), -8);
  EXPECT_EQ(runs, 3);
  // Only the 1 of the first run is left; the 2 and 3 were saved before the throw and undone.
  EXPECT_EQ(server->accounts.load(1).integer(), 1);
  EXPECT_EQ(server::lastPlaySecs(*server, 1), TimeZoneUtil::epochMillisToOffsetSecs());
}

TEST_F(StandIn, AccountsSurviveARestartAndTheFileHoldsNoSecrets) {
  const std::int32_t uid = server->accounts.findOrCreate(DEVICE);
  const Value player = make<UserData>();
  server->accounts.save(uid, player);
  const std::string code = server->takeoverCodes.issue(uid, "open sesame");
  server.stop();
  const std::string file(asText(server.dataDir.read("server.sqlite")));
  // Finding the code also proves that the file read holds the data, so the two absences mean
  // something.
  EXPECT_THAT(file, testing::AllOf(HasSubstr(code), Not(HasSubstr("open sesame")), Not(HasSubstr(DEVICE))));

  server.start();
  EXPECT_EQ(server->accounts.findOrCreate(DEVICE), uid);
  EXPECT_TRUE(server->accounts.load(uid).is<UserData>());
  EXPECT_TRUE(server->accounts.load(uid, "other").isNull());
  EXPECT_EQ(server->takeoverCodes.codeOf(uid), code);
  EXPECT_EQ(server->takeoverCodes.check(code, "open sesame"), uid);
  EXPECT_FALSE(server->takeoverCodes.check("' OR 1 --", "open sesame"));
}

TEST_F(StandIn, TheStaticAreaServesNothingOutsideItsFolder) {
  TempDir outside;
  outside.write("secret", "s");
  server.staticDir.write("rsrc/a b", "content");
  // The link sits inside the static folder but leads out of it, so checking the path's text alone
  // would not catch it.
  std::filesystem::create_directory_symlink(outside.path(), server.staticDir / "link");
  const std::string sibling = std::filesystem::path(outside.path()).filename();

  // A served file first: %20 is decoded and the query ignored, so the 404s below are not for want
  // of a working route.
  EXPECT_EQ(asText(get("static/rsrc/a%20b?v=1").body), "content");
  server.staticDir.write("world/questions.json", "[]");
  // Besides ways out of the folder, the list has a directory, a name with a zero byte and an empty
  // path. The questions file exists within the folder and is still withheld, however its path is
  // spelled.
  for (const std::string& path :
       {"..%2f" + sibling + "/secret", outside / "secret", std::string("link/secret"), std::string("rsrc"),
        std::string("rsrc/a%20b%00"), std::string(), std::string("world/questions.json"),
        std::string("rsrc/..%2fworld/questions.json"), std::string(".//world/questions.json")})
    EXPECT_EQ(get("static/" + path).error, "HTTP status 404") << path;
}

TEST_F(StandIn, TheMasterDataIsTheNewestFile) {
  EXPECT_TRUE(server->staticArea.masterData().isNull());
  server.staticDir.write("setting/setting.dat.2.0", CompatibleDataIO::encode("old"));
  EXPECT_EQ(server->staticArea.masterData().text(), "old");
  // As text, 10.0 would sort before 2.0 and the old file would win. This one is compressed as
  // well, and both are found without a restart.
  server.staticDir.write("setting/setting.dat.10.0", compress(CompatibleDataIO::encode("new")));
  EXPECT_EQ(server->staticArea.masterData().text(), "new");
}

TEST_F(StandIn, SaysWhyItCannotStart) {
  const auto failure = [](const server::Server::Options& options) -> std::string {
    try {
      // A server that does start returns its url, which then fails the comparison with the
      // expected message.
      return server::Server(options).url();
    } catch (const Error& error) {
      return error.what();
    }
  };
  const std::string& folder = dataDir.path();
  // The fixture's own server already holds this port.
  EXPECT_EQ(failure({server->port(), folder, folder}),
            "cannot listen on port " + std::to_string(server->port()) + ": Address already in use");
  EXPECT_THAT(failure({0, dataDir / "missing", folder}), HasSubstr("no static folder"));
  // Port 0 lets the system pick a free one, so only the folder can fail. /dev/null is no
  // directory, so nothing can be created beneath it.
  EXPECT_THAT(failure({0, folder, "/dev/null/data"}), HasSubstr("cannot keep the accounts"));
}

}  // namespace
}  // namespace vyx
