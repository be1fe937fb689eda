/*
 * Runs HttpFetch and WebSocket against the local test server, and through TlsFront for the
 * encrypted cases. The fixture's helpers start a request and step the loop until a callback has
 * settled it, so that a test reads as a plain sequence. Failures come from faults injected by file
 * name, from a paused server, from bad addresses and from certificates that do not fit.
 */
#include "base/Clock.h"
#include "net/NetTest.h"
#include "net/TlsFront.h"
#include "platform/host/network/TlsTrust.h"
#include "platform/host/network/WebSocket.h"

namespace vyx {
namespace {

class Transport : public NetTest {
protected:
  // The handle stays in a local while the loop steps, since a fetch whose handle is dropped does
  // not report. Without an answer in time, value() throws and the test fails.
  HttpResult get(const std::string& url) {
    std::optional<HttpResult> result;
    const auto fetch = HttpFetch::get(url, bind([&](HttpResult& given) { result = std::move(given); }));
    stepUntil([&] { return result.has_value(); }, 2000);
    return result.value();
  }

  // Whichever event comes first settles the result: a socket that ends without having opened gives
  // false.
  bool opens(const std::string& url) {
    std::optional<bool> opened;
    WebSocket::Events events{.opened = bind([&] { opened = true; }), .ended = bind([&] { opened = false; })};
    const auto socket = make<WebSocket>(url, events);
    stepUntil([&] { return opened.has_value(); }, 4000);
    return opened.value();
  }

  std::string file(const std::string& name) { return server->url() + "/vyx/static/" + name; }
};

TEST_F(Transport, FetchesRunSideBySideAndAnAbortedOneSaysNothing) {
  const Bytes large = crypto::randomBytes(5 << 20);
  server.staticDir.write("large", large);
  server.staticDir.write("slow", "s");
  server.inject("slow", Fault::delay(1000), TestServer::ALWAYS);
  std::vector<std::string> done;
  const auto start = [&](const char* name) {
    return HttpFetch::get(file("slow"), bind([&, name] { done.emplace_back(name); }));
  };
  const auto kept = start("kept");
  const auto aborted = start("aborted");
  // The returned handle is discarded at once, which silences this fetch just as dispose() does the
  // aborted one.
  start("dropped");

  // The 5 MiB body arrives while the slow fetches are still held back, so none of them blocks it.
  EXPECT_TRUE(get(file("large")).body == large);
  aborted->dispose();
  EXPECT_THAT(done, IsEmpty());
  stepMillis(2000);
  EXPECT_THAT(done, ElementsAre("kept"));
}

TEST_F(Transport, AFailedFetchIsAnErrorWithoutABody) {
  server.staticDir.write("a", "content");
  server.inject("a", Fault::cut());
  server.inject("a", Fault::status(503));
  // The first two fetches of "a" use up the two faults, the cut and the 503; the fetch after the
  // loop therefore gets the content.
  for (const std::string& url : {file("a"), file("a"), file("missing"), DEAD_HOST, std::string("not a url")}) {
    const HttpResult result = get(url);
    EXPECT_EQ(result.status, HttpResult::IO_ERROR) << url;
    EXPECT_THAT(result.body, IsEmpty());
  }
  EXPECT_EQ(get("file://" + server.staticDir / "a").status, HttpResult::SECURITY_ERROR);
  EXPECT_EQ(asText(get(file("a")).body), "content");
}

TEST_F(Transport, TimeOutsRunOnTheGamesClock) {
  server.paused = true;
  EXPECT_EQ(get(file("a")).status, HttpResult::IO_ERROR);
  EXPECT_NEAR(Clock::millis(), 15000, 20);
  EXPECT_FALSE(opens(session().getWebSocketUrl("ws/match")));
  // The fetch gave up at about 15000 ms and the socket waits another 60000, which makes 75000.
  EXPECT_NEAR(Clock::millis(), 75000, 40);
}

TEST_F(Transport, TlsNeedsATrustedCertificateForThatVeryHost) {
  server.staticDir.write("a", "content");
  TlsFront right(server->port(), "IP:127.0.0.1");
  TlsFront otherName(server->port(), "DNS:elsewhere.test");
  const auto expectRefused = [&](const TlsFront& front) {
    EXPECT_EQ(get(front.url("https") + "/vyx/static/a").status, HttpResult::SECURITY_ERROR);
    EXPECT_FALSE(opens(front.url("wss") + "/vyx/ws/match"));
  };

  expectRefused(right);
  // This certificate is now trusted but names another host, so the name alone is left as a ground
  // for refusal.
  TlsTrust::get().authoritiesFile = otherName.certificateFile();
  expectRefused(otherName);
  // Neither refused front let a request through to the server.
  EXPECT_EQ(server.count("a"), 0);

  TlsTrust::get().authoritiesFile = right.certificateFile();
  EXPECT_EQ(asText(get(right.url("https") + "/vyx/static/a").body), "content");
  EXPECT_TRUE(opens(right.url("wss") + "/vyx/ws/match"));
}

TEST_F(Transport, AHostMayBeAName) {
  const std::string address = "localhost:" + std::to_string(server->port());
  EXPECT_TRUE(opens("ws://" + address + "/vyx/ws/guild"));
  EXPECT_FALSE(opens("ws://" + address + "/vyx/ws/unknown"));
  EXPECT_FALSE(opens("ftp://" + address));
}

}  // namespace
}  // namespace vyx
