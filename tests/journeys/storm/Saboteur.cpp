#include "journeys/storm/Saboteur.h"

#include <cstdlib>

#include "journeys/storm/Spoiler.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketFrames.h"
#include "protocol/Records.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr int LONGEST_DELAY = 14000;

}  // namespace

Saboteur::Saboteur(TestServer& server, std::uint32_t seed) : server_(server), dice_(seed), messageDice_(~seed) {
  // A garbled address may name any host. Whatever is not on loopback goes to a closed port.
  for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
  setenv("no_proxy", "127.0.0.1", 1);

  server.rewrite("", Callback<void(server::Answer&)>(bind(&Saboteur::spoilContent)));
  server.inject("", {bind(&Saboteur::spoilTransfer)}, TestServer::ALWAYS);
  // Pushes and battle packets, on their way out.
  server->hooks.beforeMessage = bind(&Saboteur::spoilMessage);
}

void Saboteur::spoilContent(server::Answer& answer) {
  while (dice_.oneIn(odds_)) answer.extras.push_back(anyExtra());
  if (!dice_.oneIn(odds_)) return;
  Spoiler spoiler(dice_, 3 << dice_.below(4));
  answer.value = spoiler.spoil(answer.value);
  for (Value& extra : answer.extras) extra = spoiler.spoil(extra);
}

Value Saboteur::anyExtra() {
  const auto mission = make<MissionData>();
  mission->param = make<MissionParam>();
  switch (dice_.below(8)) {
    case 0: return std::string(Servlet::RESPONSE_EXTRA_RELOAD_SETTING) + std::to_string(dice_.below(3));
    case 1: return std::string(Servlet::RESPONSE_EXTRA_NUM_FOLLOWERS) + (dice_.oneIn(2) ? "" : "1e99,-1");
    case 2: return std::string(Servlet::RESPONSE_EXTRA_MENU_BALLOON) + "shop:Sale,,";
    case 3: return Value::array({Servlet::RESPONSE_EXTRA_PRIMAL_MISSION, mission, make<TalkDef>()});
    case 4: return Value::array({Servlet::RESPONSE_EXTRA_MODIFIED_MISSION, Value::array({mission}), Value::ofInt(1)});
    case 5: return Value::array({Servlet::RESPONSE_EXTRA_INACTIVE_MISSION, Value::array({mission})});
    case 6: return make<SystemMailData>();
    default: return make<NoticeFlagData>();
  }
}

void Saboteur::spoilTransfer(server::HttpExchange& exchange, const Bytes& previous) {
  // Nobody reads the answer to a report.
  if (exchange.path.ends_with("/report") || !dice_.oneIn(odds_)) return;
  dice_.oneIn(3) ? garble(exchange) : anyFault().apply(exchange, previous);
}

Fault Saboteur::anyFault() {
  switch (dice_.below(8)) {
    case 0: return Fault::drop();
    case 1: return Fault::cut();
    case 2: return Fault::duplicate();
    case 3: return Fault::corrupt();
    case 4: return Fault::status(server::HttpExchange::STATUS_SERVER_ERROR);
    case 5: return Fault::code(-1 - dice_.below(9), "Go away");
    default: return Fault::delay(dice_.below(dice_.oneIn(2) ? LONGEST_DELAY : LONGEST_DELAY / 10));
  }
}

void Saboteur::garble(server::HttpExchange& exchange) {
  Bytes& body = exchange.answer;
  if (body.empty()) return;
  // Under the cipher: that reaches the decoder, and does not depend on the session's key.
  const server::Session* session = server_->sessions.find(exchange.field(Servlet::REQUEST_PARAM_SESSION));
  const bool encrypted = session && body.front() == Servlet::RESPONSE_ENCRYPTED_WITH_SEQUENCE;
  if (encrypted) {
    body.erase(body.begin());
    session->encryptor.decrypt(body);
  }
  garble(body, dice_);
  if (!encrypted) return;
  session->encryptor.encrypt(body);
  body.insert(body.begin(), Servlet::RESPONSE_ENCRYPTED_WITH_SEQUENCE);
}

void Saboteur::garble(Bytes& bytes, Dice& dice) {
  if (bytes.empty()) return;
  for (int i = dice.below(4); i > 0; --i) {
    const int place = dice.below(bytes.size());
    bytes[place] = dice.below(256);
  }
  if (dice.oneIn(3)) bytes.resize(dice.below(bytes.size()));
}

void Saboteur::spoilMessage(server::Outgoing& message) {
  Dice& dice = messageDice_;
  if (!dice.oneIn(odds_)) return;
  switch (dice.below(message.onChannel || lossyBattles_ ? 6 : 1)) {
    case 0: message.delay = dice.below(dice.oneIn(2) ? LONGEST_DELAY : LONGEST_DELAY / 10); return;
    case 1:
      // A connection that breaks in the middle of a message.
      message.bytes.resize(dice.below(message.bytes.size()));
      message.cut = true;
      return;
    case 2: message.copies = 0; return;
    case 3: message.copies = 2; return;
    case 4: garble(message.bytes, dice); return;
    default: spoilValue(message, dice);
  }
}

void Saboteur::spoilValue(server::Outgoing& message, Dice& dice) {
  if (message.asText) return;
  Spoiler spoiler(dice, 3 << dice.below(3));
  if (message.onChannel) {
    message.bytes = CompatibleDataIO::encodeAsServer(spoiler.spoil(CompatibleDataIO::decode(message.bytes)));
    return;
  }
  // A well-framed packet that says what it should not: the battle meets a null, a wrong kind of value or an absurd
  // number in any of its fields.
  PacketFrames frames;
  frames.append(message.bytes);
  if (const Ref<Packet> packet = frames.next()) {
    // Its type and its place in the stream stay: a packet of another type or place is another packet, which no client
    // could tell from one that the host meant.
    const std::int32_t type = packet->type;
    const std::int32_t sequence = packet->sequence;
    spoiler.spoil(packet);
    packet->type = type;
    packet->sequence = sequence;
    message.bytes = PacketFrames::frame(CompatibleDataIO::encodeAsServer(packet));
  }
}

}  // namespace vyx
