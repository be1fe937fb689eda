/*
 * Sends malformed, half-finished, oversized and randomly built input to a server, and checks that
 * it refuses, times out or drops what it cannot serve and still answers good requests afterwards.
 * RawClient writes exact bytes to a loopback socket and collects the reply without blocking. The
 * server advances as the test steps or polls it, so a test sends, steps, and then reads, usually
 * with the read as the condition of stepUntil. What the client cannot see is judged by the
 * captured log and the server's own state. Further tests cover the escaping of logged text, the
 * locking of takeover codes and the checks made on folders at start.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/Clock.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketFrames.h"
#include "protocol/PacketUtil.h"
#include "server/Servlets.h"
#include "server/world/Random.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A client that says exactly what it is told, over loopback.
class RawClient {
public:
  // The connect blocks, but needs no step of the server: the kernel completes it from the listen
  // queue. The socket turns non-blocking only afterwards, so that read() can return to the
  // stepping loop when nothing has come.
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw Error("cannot connect");
    ::fcntl(socket_, F_SETFL, O_NONBLOCK);
  }
  // A copy would close the same descriptor a second time.
  RawClient(const RawClient&) = delete;
  ~RawClient() { ::close(socket_); }

  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that ends
  // the test process. On a non-blocking socket a full buffer gives a short count, which fails here
  // too. The assertion leaves only this function, and the calling test goes on.
  void send(std::string_view bytes) {
    ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  /// Says that nothing more comes.
  void finish() { ::shutdown(socket_, SHUT_WR); }

  /// Reads what has come; true once the server has closed.
  bool read() {
    char chunk[65536];
    while (true) {
      // Drains the socket until it would block. Zero is an orderly close, and an error such as a
      // reset counts as closed as well, so a server that drops the connection harshly also ends
      // the wait.
      const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
      if (got > 0) received.append(chunk, static_cast<std::size_t>(got));
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
      if (got < 0) return false;
    }
  }

  // Grows over all calls of read(), so a reply that arrives in pieces can be searched as a whole.
  std::string received;

private:
  int socket_;
};

class Hostile : public HostTest {
protected:
  /// Steps until the server has answered and closed, or until its answer holds `until`.
  std::string exchange(const std::string& request, std::string_view until = "") {
    // With an empty `until` only a close ends the wait early, so a request that the server would
    // keep alive must carry "Connection: close". The result of stepUntil is not looked at: without
    // a close, the caller compares whatever had arrived.
    RawClient client(server->port());
    client.send(request);
    stepUntil([&] { return client.read() || (!until.empty() && client.received.find(until) != std::string::npos); });
    return client.received;
  }

  // Stands before the server because members are built in order and destroyed in reverse: the
  // capture covers the server's start and its shutdown.
  LogCapture log;
  TestServer server;
};

TEST_F(Hostile, OnlyTheMethodsOfAPathAreServedAndHeadGetsNoBody) {
  server.staticDir.write("rsrc/a.txt", "twelve bytes");
  const struct {
    std::string request;
    std::string status;
  } cases[] = {
      {"GET /vyx/main HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 405"},
      {"POST /vyx/static/rsrc/a.txt HTTP/1.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "HTTP/1.1 405"},
      {"DELETE /vyx/static/rsrc/a.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 501"},
      {"BREW /vyx/main HTTP/1.1\r\n\r\n", "HTTP/1.1 501"},
      {"\x01\x02 what\r\n\r\n", "HTTP/1.1 400"},
      {"GET /vyx/static/rsrc/a.txt HTTP/1.1\r\nContent-Length: x\r\n\r\n", "HTTP/1.1 400"},
      {"POST /vyx/uiid HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 400"},
      {"GET /vyx/static/rsrc/a.txt HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200"},
  };
  for (const auto& [request, status] : cases) EXPECT_THAT(exchange(request), StartsWith(status)) << request;
  EXPECT_THAT(exchange("GET /vyx/main HTTP/1.1\r\nConnection: close\r\n\r\n"), HasSubstr("Allow: POST\r\n"));

  // The length must be that of the body a GET would bring, 12 for "twelve bytes", while the reply
  // itself stops at the blank line after the headers.
  const std::string head = exchange("HEAD /vyx/static/rsrc/a.txt HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_THAT(head, HasSubstr("Content-Length: 12\r\n"));
  EXPECT_TRUE(head.ends_with("\r\n\r\n")) << head;
  EXPECT_TRUE(log.has("refused a request: 400"));
}

TEST_F(Hostile, IdleAndHalfSentConnectionsAreClosed) {
  RawClient idle(server->port());
  RawClient halfHeader(server->port());
  RawClient halfBody(server->port());
  RawClient halfFrame(server->transport().streamPort());
  RawClient silentChannel(server->port());
  silentChannel.send(
      "GET /vyx/ws/match HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  halfHeader.send("POST /vyx/uiid HTTP/1.1\r\nContent-Le");
  halfBody.send("POST /vyx/uiid HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
  // The length is given because the text starts with zero bytes: 4 of header and 7 of "partial".
  // Read as a number in either byte order the header is at least 256, so the frame stays
  // unfinished.
  halfFrame.send(std::string("\x00\x00\x01\x00partial", 11));
  step(5);
  EXPECT_FALSE(silentChannel.read());
  EXPECT_THAT(silentChannel.received, StartsWith("HTTP/1.1 101"));
  EXPECT_FALSE(idle.read());
  EXPECT_FALSE(halfHeader.read());
  EXPECT_FALSE(halfFrame.read());
  // A stream connection becomes a link without sending anything, so the one link is that of
  // halfFrame; the upgraded channel adds none yet.
  EXPECT_EQ(server->battle.links().size(), 1);

  // The four that began something fall under the shorter limit. The idle connection, which sent
  // nothing, must outlast it.
  stepMillis(server::Transport::HALF_SENT_MILLIS + 100);
  EXPECT_TRUE(
      stepUntil([&] { return halfHeader.read() && halfBody.read() && halfFrame.read() && silentChannel.read(); }));
  EXPECT_TRUE(server->battle.links().empty());
  EXPECT_FALSE(idle.read());
  // Together with the step above this makes IDLE_MILLIS + 100, just past the idle limit counted
  // from the start.
  stepMillis(server::Transport::IDLE_MILLIS - server::Transport::HALF_SENT_MILLIS);
  EXPECT_TRUE(stepUntil([&] { return idle.read(); }));
}

TEST_F(Hostile, TheBattlePortKeepsNothingForUnknownTypesClosedLinksOrHugeFrames) {
  const int port = server->transport().streamPort();
  // Taken before the unknown types arrive: a lookup that made an entry for each of them would
  // raise the count by up to 1000.
  const std::size_t handlers = server->battle.handlerCount();
  {
    RawClient client(port);
    std::string packets;
    for (int type = 50000; type < 51000; ++type)
      packets += asText(PacketFrames::frame(CompatibleDataIO::encode(PacketUtil::create(type))));
    client.send(packets);
    // Packets of one stream arrive in order, so the log line for the last type, 50999, tells that
    // the other 999 have been handled.
    stepUntil([&] { return log.has("no handler for battle packet 50999"); });
    EXPECT_EQ(server->battle.handlerCount(), handlers);
    EXPECT_EQ(server->battle.links().size(), 1);
  }
  EXPECT_TRUE(stepUntil([&] { return server->battle.links().empty(); }));

  // A handler that fails is undone, and its connection dropped.
  server->battle.on(7, bindStatic([&](server::BattleLink&, const Packet&) {
                      // The write comes before the throw so that there is something to undo. The
                      // other way round, the check of hasCleared below would pass without any
                      // rollback.
                      server->progress.clearStory(1, 3, 0);
                      throw Error("a broken handler");
                    }));
  RawClient broken(port);
  broken.send(asText(PacketFrames::frame(CompatibleDataIO::encode(PacketUtil::create(7)))));
  EXPECT_TRUE(stepUntil([&] { return broken.read(); }));
  EXPECT_FALSE(server->progress.hasCleared(1, 3));

  RawClient hoarder(port);
  // Only the header of a large frame; the explicit length keeps its leading zero byte from ending
  // the string.
  hoarder.send(std::string("\x00\xF0\x00\x00", 4));
  const std::string chunk(256 << 10, 'x');
  // At most 6 chunks of 256 KiB, 1.5 MiB in all, and the frame must still be unfinished when the
  // server gives up. Reading before each send notices the close, since a send to a closed
  // connection would fail the test; the steps let the server empty the socket for the next chunk.
  for (int i = 0; i < 6 && !hoarder.read(); ++i) {
    hoarder.send(chunk);
    step(3);
  }
  EXPECT_TRUE(stepUntil([&] { return hoarder.read(); }));
  EXPECT_TRUE(log.has("bytes of an unfinished packet"));
  EXPECT_TRUE(server->battle.links().empty());
}

TEST_F(Hostile, AcceptingBacksOffWhenOutOfDescriptors) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers check memory through descriptors of their own, which this test takes away";
#endif
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  // Connected while descriptors are still to be had. It waits in the listen queue until the server
  // is polled below.
  RawClient waiting(server->port());
  // Fill every descriptor that is left, so that the server cannot take the waiting connection.
  const rlimit lowered{static_cast<rlim_t>(::dup(0) + 16), limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> filler;
  // dup takes the lowest free descriptor and fails at the lowered limit, which ends the loop with
  // none left.
  for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) filler.push_back(fd);
  const auto started = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(500)) server->poll(10);
  // Read while the shortage still lasts, so it counts the failures of that half second alone.
  const int failures = server->transport().acceptFailures();
  // Descriptors and limit are given back before any expectation can fail, so that a failure does
  // not leave the later tests short of them.
  for (const int fd : filler) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &limit);

  EXPECT_GE(failures, 1);
  // The waiting connection keeps the listening socket readable, so a server that tried again at
  // every poll would fail far more than 10 times in 500 ms.
  EXPECT_LE(failures, 10);
  // The back-off runs on real time.
  waiting.send("GET /vyx/static/none HTTP/1.1\r\nConnection: close\r\n\r\n");
  const auto again = std::chrono::steady_clock::now();
  while (!waiting.read() && std::chrono::steady_clock::now() - again < std::chrono::seconds(5)) server->poll(10);
  // Even a 404 will do: it shows that the connection which could not be accepted was kept and
  // served later.
  EXPECT_THAT(waiting.received, StartsWith("HTTP/1.1 404"));
}

/// One of many kinds of nonsense that a client might send, chosen by a seeded source.
std::string hostileRequest(server::Random& random) {
  static const std::vector<std::string> methods{"GET", "POST", "HEAD", "PUT", "BREW", "get", "", "POST POST"};
  static const std::vector<std::string> paths{"/vyx/main",
                                              "/vyx/entrance",
                                              "/vyx/report",
                                              "/vyx/takeover",
                                              "/vyx/direct",
                                              "/vyx/static/rsrc/a.txt",
                                              "/vyx/static/../../etc/passwd",
                                              "/vyx/ws/match",
                                              "/%00%ff",
                                              "*",
                                              std::string(9000, 'p')};
  static const std::vector<std::string> headers{"Content-Length: 5",
                                                "Content-Length: -1",
                                                "Content-Length: 99999999999",
                                                "Transfer-Encoding: chunked",
                                                "Upgrade: websocket",
                                                "Connection: Upgrade",
                                                "Host: \x01",
                                                ": no name",
                                                "X: " + std::string(20000, 'h')};
  static const std::vector<std::string> bodies{
      "", "s=&e=", "s=x&e=AAAA", "u=" + std::string(36, 'd'), "log=%1b%5b2J%0aforged", "zz\r\n0\r\n\r\n", "d=c"};
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(random.below(static_cast<int>(from.size())))];
  };
  // Some requests are plain random bytes, 1 to 300 of them, with no HTTP structure at all.
  if (random.chance(15)) {
    std::string noise(static_cast<std::size_t>(random.between(1, 300)), '\0');
    for (char& c : noise) c = static_cast<char>(random.below(256));
    return noise;
  }
  // The parts are drawn independently, so valid ones meet broken ones: a missing version, up to
  // three headers that may contradict each other, or no blank line, in which case the body runs on
  // as header text.
  std::string request = pick(methods) + " " + pick(paths) + (random.chance(90) ? " HTTP/1.1\r\n" : "\r\n");
  for (int i = random.below(4); i > 0; --i) request += pick(headers) + "\r\n";
  return request + (random.chance(85) ? "\r\n" : "") + pick(bodies);
}

TEST_F(Hostile, AThousandHostileRequestsLeaveItServing) {
  server.staticDir.write("rsrc/a.txt", "twelve bytes");
  // A fixed seed, so that the request number in a failure message leads to the same request on the
  // next run.
  server::Random random(2026);
  for (int i = 0; i < 1000; ++i) {
    RawClient client(server->port());
    client.send(hostileRequest(random));
    // Ends the sending side, so the server can tell that a half-sent request will not be completed
    // and need not wait out its time limit.
    client.finish();
    ASSERT_TRUE(stepUntil([&] { return client.read(); })) << "request " << i;
    // Closing without a word is allowed, but whatever is answered must be HTTP.
    if (!client.received.empty()) {
      EXPECT_THAT(client.received, StartsWith("HTTP/1.1 ")) << "request " << i;
    }
  }
  EXPECT_THAT(exchange("GET /vyx/static/rsrc/a.txt HTTP/1.1\r\nConnection: close\r\n\r\n"), HasSubstr("twelve bytes"));
  EXPECT_THAT(exchange("POST /vyx/uiid HTTP/1.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"),
              StartsWith("HTTP/1.1 200"));
}

TEST_F(Hostile, AMessageHeldBackHoldsWhatFollowsAndMayBeDroppedRepeatedOrCut) {
  RawClient client(server->transport().streamPort());
  ASSERT_TRUE(stepUntil([&] { return !server->battle.links().empty(); }));
  // In the order of the letters: held, behind the held one, dropped, twice, the last before the break.
  server->hooks.beforeMessage = bindStatic([](server::Outgoing& message) {
    EXPECT_FALSE(message.onChannel);
    if (message.bytes == toBytes("a")) message.delay = 1000;
    if (message.bytes == toBytes("c")) message.copies = 0;
    if (message.bytes == toBytes("d")) message.copies = 2;
    if (message.bytes == toBytes("e")) message.cut = true;
  });
  const Ref<server::Peer> peer = server->battle.links().front()->peer;
  // All six are sent at once, before any step, so "b" to "f" are already queued while "a" is held.
  for (const char* letter : {"a", "b", "c", "d", "e", "f"}) peer->send(toBytes(letter));
  step(5);
  // Neither "b" nor the cut after "e" may overtake the held "a": nothing has arrived and the
  // connection is still open.
  EXPECT_FALSE(client.read());
  EXPECT_EQ(client.received, "");
  stepMillis(1000);
  EXPECT_TRUE(stepUntil([&] { return client.read(); }));
  // "a" and "b" once, "c" in no copy, "d" twice, "e" and then the break, so "f" does not arrive.
  EXPECT_EQ(client.received, "abdde");
}

TEST_F(Hostile, ALogLineQuotesWhatAClientSentAsEscapes) {
  // The path is decoded before it is logged: a newline would forge a line, an escape steer the terminal.
  exchange("POST /vyx/static/%0aforged%1b[2J HTTP/1.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  // Without a logged problem the loop below would check nothing and pass.
  ASSERT_FALSE(log.problems.empty());
  for (const std::string& line : log.problems) {
    EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
  }
  EXPECT_TRUE(log.has("/vyx/static/\\nforged\\x1b[2J"));
}

TEST(ReportLine, ShowsControlsAsEscapesAndKeepsToItsBound) {
  // Valid UTF-8 passes unchanged, but the bytes c2 9b encode a control character and a lone ff is
  // no UTF-8, so both are shown byte by byte. A backslash is doubled, which keeps a typed "\n"
  // distinct from an escaped newline. The literal is split before "2J" because the hex escape
  // would otherwise take in the digit 2.
  const struct {
    std::string posted;
    std::string printed;
  } cases[] = {
      {"plain text, 日本語", "plain text, 日本語"},
      {"one\nforged line", "one\\nforged line"},
      {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
      {"C1 \xc2\x9b"
       "2J and a lone \xff",
       "C1 \\xc2\\x9b2J and a lone \\xff"},
      {"back\\slash\r", "back\\\\slash\\x0d"},
  };
  for (const auto& [posted, printed] : cases) EXPECT_EQ(server::reportLine(posted), printed);
  // Each newline prints as two characters, so a million of them would give 2 MiB if uncut. The 40
  // characters beyond the bound leave room for the note on how many bytes were left out.
  const std::string huge = server::reportLine(std::string(1 << 20, '\n'));
  EXPECT_LE(huge.size(), server::MAX_REPORT_SIZE + 40);
  EXPECT_THAT(huge, HasSubstr("more bytes)"));
}

TEST_F(Hostile, ATakeoverCodeLocksAfterTooManyWrongPasswords) {
  auto& codes = server->takeoverCodes;
  const std::int32_t uid = server->accounts.findOrCreate(std::string(36, 'a'));
  const std::string code = codes.issue(uid, "right one");
  for (int i = 0; i < server::TakeoverCodes::MAX_WRONG_TRIES; ++i) EXPECT_FALSE(codes.check(code, "wrong"));
  // While the lock holds, even the right password is refused.
  EXPECT_FALSE(codes.check(code, "right one"));
  EXPECT_TRUE(log.has("locked after too many wrong passwords"));
  Clock::step(server::TakeoverCodes::TRY_WINDOW_SECS * 1000);
  EXPECT_EQ(codes.check(code, "right one"), uid);
  // A right password forgets the wrong ones.
  for (int i = 0; i < server::TakeoverCodes::MAX_WRONG_TRIES - 1; ++i) codes.check(code, "wrong");
  EXPECT_EQ(codes.check(code, "right one"), uid);
  // Tells a reset count from a kept one: if the earlier MAX_WRONG_TRIES - 1 failures still
  // counted, this one would complete the number and the right password below would be refused.
  EXPECT_FALSE(codes.check(code, "wrong"));
  EXPECT_EQ(codes.check(code, "right one"), uid);
}

TEST_F(Hostile, ANewDataFolderIsPrivateAndAnUnusableFolderStopsTheStart) {
  const std::string folder = dataDir / "new/data";
  { server::Server fresh({0, server.staticDir.path(), folder}); }
  struct stat made {};
  ASSERT_EQ(::stat(folder.c_str(), &made), 0);
  // The mask strips the file type from the mode and leaves the permissions: everything for the
  // owner, nothing for others.
  EXPECT_EQ(made.st_mode & 0777, 0700);

  dataDir.write("plain", "a file");
  // Gives the error's text, or "started" when the server came up, so that a failed expectation
  // shows which of the two happened.
  const auto failure = [](const server::Server::Options& options) -> std::string {
    try {
      server::Server started(options);
      return "started";
    } catch (const Error& error) {
      return error.what();
    }
  };
  EXPECT_THAT(failure({0, dataDir / "plain", folder}), HasSubstr(dataDir / "plain"));
  EXPECT_THAT(failure({0, server.staticDir.path(), dataDir / "plain"}), HasSubstr(dataDir / "plain"));

  // Permissions bind the superuser only through another user's eyes.
  TempDir shared;
  ::chmod(shared.path().c_str(), 0755);
  // Another user cannot enter "locked", can read "open" and can create files in "data". The server
  // run once below leaves its database there, which mode 0644 then makes readable but not writable
  // to others.
  std::filesystem::create_directories(shared / "locked");
  std::filesystem::create_directories(shared / "open");
  std::filesystem::create_directories(shared / "data");
  ::chmod((shared / "locked").c_str(), 0);
  ::chmod((shared / "open").c_str(), 0755);
  ::chmod((shared / "data").c_str(), 0777);
  { server::Server made({0, shared / "open", shared / "data"}); }
  ::chmod((shared / "data/server.sqlite").c_str(), 0644);
  // Only the effective user changes, so the process can return to root afterwards. If that fails
  // it aborts, as the tests that follow would run as the wrong user.
  const auto asOtherUser = [&](const server::Server::Options& options) {
    const bool root = ::geteuid() == 0;
    if (root && ::seteuid(65534) != 0) return std::string("cannot become another user");
    std::string said = failure(options);
    if (root && ::seteuid(0) != 0) std::abort();
    return said;
  };
  // For another user the accounts are unwritable here as well, so the expected message also fixes
  // the order: the static folder is checked first.
  EXPECT_THAT(asOtherUser({0, shared / "locked", shared / "data"}),
              HasSubstr("cannot read the static folder " + shared / "locked"));
  EXPECT_THAT(asOtherUser({0, shared / "open", shared / "data"}),
              HasSubstr("cannot write the accounts in " + shared / "data/server.sqlite"));
}

}  // namespace
}  // namespace vyx
