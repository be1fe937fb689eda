/*
 * Checks how the client builds its server addresses, picks a host and opens a session, and what
 * the player sees when that fails. Most tests shape the answers of the test server or the list of
 * hosts, start a login, and then compare the shell's events, the log and the requests that
 * arrived. A login that succeeds sets the version and remembers its host, which affects where the
 * next one begins; several tests rely on that carry-over between their steps. The last tests cover
 * direct requests and the takeover of an account, which share the same connector.
 */
#include "net/NetTest.h"
#include "net/TlsFront.h"
#include "platform/host/network/TlsTrust.h"

namespace vyx {
namespace {

using testing::Pair;

const std::string MISMATCH = "dialog 10 <message.error.response_mismatch>";
const std::string LOGIN_FAILED = "dialog 12 <message.connection.error.atlogin>";

class Login : public NetTest {
protected:
  /// The last three characters of each dead host that was tried since the last call.
  std::vector<std::string> takeHostsTried() {
    std::vector<std::string> hosts;
    for (const std::string& line : std::exchange(log.lines, {})) {
      if (line.find("request.url") != std::string::npos) hosts.push_back(line.substr(line.find("/vyx/") - 3, 3));
    }
    return hosts;
  }

  void awaitDialog() {
    stepUntil([this] { return shell.isAsking(); });
  }
};

TEST(ServerUrls, AddOnlyWhatTheHostLeavesOut) {
  // Each row holds a host, then the bases expected for secure servlets, plain ones and the push
  // channel. A bare "h" gets a scheme and port 8443 or 8080, "h:9" gets a scheme only, and a host
  // with a scheme is kept as it is, even without a port. The push channel is "wss" only when the
  // host says "https".
  const std::vector<std::array<const char*, 4>> cases = {{"h", "https://h:8443", "http://h:8080", "ws://h:8080"},
                                                         {"h:9", "https://h:9", "http://h:9", "ws://h:9"},
                                                         {"http://h", "http://h", "http://h", "ws://h"},
                                                         {"https://h:9", "https://h:9", "https://h:9", "wss://h:9"}};
  for (const auto& [host, secure, plain, push] : cases) {
    for (const std::string name : {"entrance", "takeover", "direct", "uiid"})
      EXPECT_EQ(ServerUrls::servlet(host, name), secure + ("/vyx/" + name));
    for (const std::string name : {"main", "report"})
      EXPECT_EQ(ServerUrls::servlet(host, name), plain + ("/vyx/" + name));
    EXPECT_EQ(ServerUrls::staticFile(host, "a/b"), plain + std::string("/vyx/static/a/b"));
    EXPECT_EQ(ServerUrls::pushChannel(host, "ws/match"), push + std::string("/vyx/ws/match"));
  }
}

TEST_F(Login, OpensASessionAndReplacesTheDefaultResourceBase) {
  // The version must come out as 25: compared as text, "9" would beat "25", and the higher 99 does
  // not count because its name has "en" in it.
  server.staticDir.write("setting/setting.dat.9.0", "");
  server.staticDir.write("setting/setting.dat.25.0", "");
  server.staticDir.write("setting/setting.dat.99.en.0", "");
  // A fourth element in the answer gives the base for resources. Until the login has brought it,
  // they come from the server's own static directory.
  server.rewrite("entrance", [](server::Answer& answer) {
    answer.value = Value::array({answer.value[0], answer.value[1], answer.value[2], "https://files.test/"});
  });
  EngineCore::platform = EngineCore::PLATFORM_ANDROID;
  EXPECT_EQ(ApplicationSettings::getResourceUrl("a"), server->url() + "/vyx/static/a");
  // Before a login there is no session to send under, so the call throws at once instead of
  // waiting.
  EXPECT_THROW(session().sendRequest(PacketUtil::create(0)), Error);

  logIn();
  EXPECT_EQ(version, 25);
  EXPECT_TRUE(server->sessions.find(session().getSessionId()));
  EXPECT_EQ(state.lastHost, server->url());
  EXPECT_EQ(ApplicationSettings::getResourceUrl("a"), "https://files.test/a");
  EXPECT_THAT(server.requests("entrance").at(0).form,
              testing::UnorderedElementsAre(Pair("u", state.uiid), Pair("v", EngineCore::applicationVersion()),
                                            Pair("p", "1"), Pair("c", "0"), Pair("i", "hardware")));
}

TEST_F(Login, TriesTheNumberedHostsBeforeItGivesUp) {
  // The number of the host fills the pattern, and since nothing listens there, each attempt fails
  // and the next number gets its turn.
  ApplicationSettings::setHostPattern(DEAD_HOST + "/%03d");
  startLogin();
  awaitDialog();
  EXPECT_THAT(takeHostsTried(), ElementsAre("300", "300", "301", "302"));
  shell.press(1);
  EXPECT_THAT(takeEvents(), ElementsAre(LOGIN_FAILED, "hideLoadingForce"));

  startLogin();
  awaitDialog();
  // The second login begins with 302, where the first one ended, and then goes round from 300
  // again.
  EXPECT_THAT(takeHostsTried(), ElementsAre("302", "300", "301", "302"));
  shell.press(0);
  EXPECT_THAT(takeEvents(), ElementsAre(LOGIN_FAILED, "page rsrc/html/maintenance.html", "hideLoadingForce"));

  session().generateUiid(bind([] { ADD_FAILURE(); }));
  // This request shows no dialog when it fails, so the log is the only sign that it has given up.
  // It goes one host further than a login, to 303.
  stepUntil([this] { return log.has("TYPE_CONNECTION_ERROR_ATLOGIN"); });
  EXPECT_THAT(takeHostsTried(), ElementsAre("302", "300", "301", "302", "303"));
  EXPECT_THAT(shell.events, IsEmpty());
  EXPECT_FALSE(version);
}

TEST_F(Login, AServerThatThePlayerNamesWinsOverAHostRememberedFromAnother) {
  const std::string pattern = "http://127.0.0.1:19%03d";
  ApplicationSettings::nameHostPattern(pattern);
  // A remembered host counts only if it fits the named pattern from end to end. 19302 fits, and is
  // returned although number 1 was asked for; a letter among the digits, a path at the end or
  // another host name makes the client fall back to 19301.
  for (const auto& [remembered, counts] : {std::pair("http://127.0.0.1:19302", true),
                                           {"http://127.0.0.1:1930x", false},
                                           {"http://127.0.0.1:19302/vyx", false},
                                           {"http://other:19302", false}}) {
    state.lastHost = remembered;
    EXPECT_EQ(ApplicationSettings::getDefaultServletHost(1), counts ? remembered : "http://127.0.0.1:19301")
        << remembered;
  }

  // The remembered host does not fit the named server, so the login must end on the server and not
  // at the dead address.
  state.lastHost = DEAD_HOST;
  ApplicationSettings::nameHostPattern(server->url());
  logIn();
  EXPECT_EQ(state.lastHost, server->url());
  EXPECT_EQ(server.count("entrance"), 1);
}

TEST_F(Login, FallsBackFromAnUntrustedHostToATrustedOne) {
  // Both fronts lead to the same server and are made for the same address. Only the second one's
  // certificate is accepted as an authority, so the first fails on trust and not on its name.
  TlsFront untrusted(server->port(), "IP:127.0.0.1");
  TlsFront trusted(server->port(), "IP:127.0.0.1");
  TlsTrust::get().authoritiesFile = trusted.certificateFile();
  state.lastHost = untrusted.url("https");
  ApplicationSettings::setHostPattern(trusted.url("https"));

  logIn();
  EXPECT_TRUE(log.has("SECURITY_ERROR"));
  EXPECT_EQ(state.lastHost, trusted.url("https"));
  // One request means that nothing was sent through the untrusted front before the client turned
  // away from it.
  EXPECT_EQ(server.count("entrance"), 1);
}

TEST_F(Login, FollowsRedirectsAndBreaksTheirLoops) {
  TestServer other;
  // Each server sends the client to the other, which would go on for ever. On its return to the
  // first, the client adds the field "n", and the login ends there.
  server->switches.redirectTo = other->url();
  other->switches.redirectTo = server->url();
  logIn();
  EXPECT_FALSE(other.requests("entrance").at(0).form.contains("n"));
  EXPECT_TRUE(server.requests("entrance").at(1).form.contains("n"));

  other->switches.redirectTo.clear();
  logIn();
  EXPECT_FALSE(other.requests("entrance").at(1).form.contains("n"));
  EXPECT_EQ(state.lastHost, other->url());

  // An answer of 7 with an address is a redirect. Here the remembered host sends the client to
  // itself, which is reported as a mismatch and not followed round and round.
  other.rewrite("entrance", [&](server::Answer& answer) {
    answer.value = Value::array({Value::ofInt(7), other->url()});
  });
  startLogin();
  awaitDialog();
  EXPECT_THAT(shell.events, ElementsAre(MISMATCH));
}

TEST_F(Login, GivesUpOnAServerThatKeepsRedirectingToADeadHost) {
  server.rewrite("entrance", [](server::Answer& answer) { answer.value = Value::array({Value::ofInt(7), DEAD_HOST}); });
  startLogin();
  // The bound of four requests ends the wait if the client goes back and forth between the server
  // and the dead host, so an endless loop shows up as a missing dialog.
  stepUntil([this] { return shell.isAsking() || server.count("entrance") > 4; });
  EXPECT_THAT(shell.events, ElementsAre(LOGIN_FAILED));
}

TEST_F(Login, SendsAnOutdatedClientToItsStore) {
  server->switches.updateRequired = true;
  EngineCore::platform = EngineCore::PLATFORM_IOS;
  startLogin();
  awaitDialog();
  shell.press(0);
  EXPECT_THAT(shell.events, ElementsAre("hideLoading", "dialog 1 <message.error.needupdate.ios>"));
  EXPECT_THAT(openedUrls, ElementsAre("https://localhost/url.appstore"));
  EXPECT_FALSE(session().isLoggedIn());
}

TEST_F(Login, AnswersOfTheWrongShapeEndOnTheTitleAndLeakNothing) {
  // These are the parts of a good answer: a pair of numbers, and a key of 16 bytes. The cases
  // below spoil or leave out one thing or another.
  const Value ok = Value::ofInts({14, 1});
  const Value key = toBytes("SECRET-456789012");
  Value shape;
  // The three servlets read shape at the time of the answer, so assigning to it changes what the
  // next request gets.
  for (const char* servlet : {"entrance", "uiid", "takeover"})
    server.rewrite(servlet, [&](server::Answer& answer) { answer.value = shape; });
  const auto expectMismatch = [&] {
    awaitDialog();
    shell.press(0);
    EXPECT_THAT(takeEvents(), ElementsAre(MISMATCH, "recover")) << shape.toString();
  };

  // In order: null, a text for a number, an unknown code, a redirect without its host, an answer
  // cut short, a key given as text, a key of 6 bytes, and an answer that lacks only its last
  // element.
  for (const Value& wrong :
       {Value(), Value::array({"SECRET"}), Value::array({Value::ofInt(99)}), Value::array({Value::ofInt(7)}),
        Value::array({ok, key}), Value::array({ok, "SECRET", "SECRET", "u"}),
        Value::array({ok, "SECRET", toBytes("SECRET"), "u"}), Value::array({ok, "SECRET", key})}) {
    shape = wrong;
    startLogin();
    expectMismatch();
    EXPECT_FALSE(version);
  }
  shape = Value::array({"SECRET"});
  session().useTakeoverCode("SECRET", "SECRET", state.uiid, into(answers));
  expectMismatch();
  // One character short of a device id, which has 36.
  shape = std::string(35, 'x');
  session().generateUiid(bind([] { ADD_FAILURE(); }));
  expectMismatch();
  EXPECT_THAT(answers, IsEmpty());
  // Each secret in these answers and arguments contains the same word, so a single search of the
  // log covers them.
  EXPECT_FALSE(log.has("SECRET"));
}

TEST_F(Login, ABusyChannelRefusesAllButReports) {
  // Faults are used up in order, one for each request that reaches the server. The second call is
  // refused before it is sent, so the cut stays for the third.
  server->onDirect("c", [] { return Value("comic"); });
  server.inject("direct", Fault::delay(500));
  server.inject("direct", Fault::cut());
  int failures = 0;
  const auto askForComic = [&] { session().requestDirectWithoutLogin("c", into(answers), bind([&] { ++failures; })); };

  askForComic();
  askForComic();
  startLogin();
  // The report goes out although the channel is busy. Its text holds characters with a meaning in
  // forms, such as "&", "=", "+" and "%", and must arrive unchanged.
  HttpConnector::sendTraceLog("a&b=c + 100% 本\n");
  step(5);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(shell.events, ElementsAre("hideLoading"));
  EXPECT_THAT(server.requests("report").at(0).form,
              testing::UnorderedElementsAre(Pair("ui", "-1"), Pair("u", state.uiid), Pair("log", "a&b=c + 100% 本\n")));
  stepMillis(600);
  EXPECT_THAT(answers, ElementsAre("comic"));

  // This one meets the cut. Its failure must also free the channel, or later requests would be
  // refused.
  askForComic();
  stepUntil([&] { return failures == 2; });
  EXPECT_FALSE(session().isResponseWaiting());
  EXPECT_EQ(server.count("entrance"), 0);
}

TEST_F(Login, ATakeoverMovesTheAccountOnceAndEndsItsSession) {
  logIn();
  const std::string code = server->takeoverCodes.issue(UID, "pass word");
  std::string newDevice;
  session().generateUiid(bind([&](const std::string& id) { newDevice = id; }));
  stepUntil([&] { return !newDevice.empty(); });
  const auto takeOver = [&](const std::string& password, const std::string& device) {
    // Waits for an answer that is not null, so each call is finished before the next one starts.
    Value result;
    session().useTakeoverCode(code, password, device, bind([&](const Value& answer) { result = answer; }));
    stepUntil([&] { return !result.isNull(); });
    return result;
  };

  EXPECT_EQ(takeOver("wrong", newDevice)[0].integer(), 21);
  // The old device already has an account, so it is refused with another number than the wrong
  // password. Neither refusal uses up the code, as the next call shows.
  EXPECT_EQ(takeOver("pass word", state.uiid)[0].integer(), 34);
  const Value moved = takeOver("pass word", newDevice);
  EXPECT_EQ(moved[0].integer(), 25);
  EXPECT_EQ(server->accounts.find(moved[1].text()), UID);
  EXPECT_FALSE(server->accounts.find(state.uiid));
  EXPECT_FALSE(server->sessions.find(session().getSessionId()));
  // The code is spent now, and the right password gets the same answer as a wrong one did.
  EXPECT_EQ(takeOver("pass word", newDevice)[0].integer(), 21);
  EXPECT_EQ(server.requests("takeover").at(0).field("tp"), "w");
  // The new device id and the session id are as secret as the code and its password, since they
  // stand for the account.
  for (const std::string& secret : {code, std::string("pass word"), moved[1].text(), session().getSessionId()})
    EXPECT_FALSE(log.has(secret));
}

}  // namespace
}  // namespace vyx
