/*
 * Turns the local settings into bytes and back. No field is tagged, so `writeExternal` and
 * `readExternal` must name the same fields in the same order and widths, and so must each pair of
 * helpers. Near the front stands a guard computed from the device id, which ties a record to the
 * id it was written under. Lists and maps are preceded by their count, and boards travel as JSON
 * text.
 */
#include "data/storage/LocalData.h"

#include <array>

#include "data/storage/DataStorage.h"
#include "platform/host/Files.h"
#include "protocol/ValueJson.h"

namespace vyx {
namespace {

// `readExternal` reads past this byte without acting on it, so a new number alone does not let it
// tell two layouts apart.
constexpr int FORMAT_VERSION = 0;
/// The flags word, from its lowest bit up.
constexpr std::array SWITCHES{&LocalData::musicOff, &LocalData::soundOff, &LocalData::voiceOff, &LocalData::highQuality,
                              &LocalData::tutorialMode};

// Each switch takes the bit of its position in `SWITCHES`, so reordering that list would change
// the meaning of stored records. The defaults set only the fourth and fifth, 8 + 16 = 24; turning
// the music off makes it 25.
void writeSwitches(ByteWriter& output, const LocalData& record) {
  std::int32_t flags = 0;
  for (std::size_t bit = 0; bit < SWITCHES.size(); ++bit) flags |= (record.*SWITCHES[bit] ? 1 : 0) << bit;
  output.writeI32(flags);
}

void readSwitches(ByteReader& input, LocalData& record) {
  const std::int32_t flags = input.readI32();
  for (std::size_t bit = 0; bit < SWITCHES.size(); ++bit) record.*SWITCHES[bit] = (flags >> bit & 1) != 0;
}

void writeMap(ByteWriter& output, const std::map<std::int32_t, std::int32_t>& map) {
  output.writeI32(std::ssize(map));
  for (const auto& [key, value] : map) {
    output.writeI32(key);
    output.writeI32(value);
  }
}

std::map<std::int32_t, std::int32_t> readMap(ByteReader& input) {
  std::map<std::int32_t, std::int32_t> map;
  for (std::int32_t left = input.readI32(); left > 0; --left) {
    // The key is read in a statement of its own: in `map[input.readI32()] = input.readI32()` the
    // right side would run first and swap key and value.
    const std::int32_t key = input.readI32();
    map[key] = input.readI32();
  }
  return map;
}

// Each group is a number and a counted list of texts, all dropped. `writeExternal` writes zero
// groups, so for its records this passes a single byte.
void skipReservedBlock(ByteReader& input) {
  for (std::int8_t groups = input.readI8(); groups > 0; --groups) {
    input.readI32();
    for (std::int8_t texts = input.readI8(); texts > 0; --texts) input.readUtf();
  }
}

template <class Mail>
void writeMails(ByteWriter& output, const std::vector<Mail>& mails) {
  output.writeI32(std::ssize(mails));
  for (const Mail& mail : mails) mail.writeExternal(output);
}

template <class Mail>
std::vector<Mail> readMails(ByteReader& input) {
  std::vector<Mail> mails;
  for (std::int32_t left = input.readI32(); left > 0; --left) mails.emplace_back().readExternal(input);
  return mails;
}

// Empty cells are left out, so the ones after them move up. A null list becomes the JSON null and
// an empty one an empty array, which lets `readBoard` restore the difference.
void writeBoard(ByteWriter& output, const RecordList<BoardData>& cells) {
  Json::Array items;
  for (const Ref<BoardData>& cell : cells) {
    if (cell) items.push_back(fieldsToJson(*cell));
  }
  output.writeUtf((cells.isNull() ? Json() : Json::array(std::move(items))).toString());
}

RecordList<BoardData> readBoard(ByteReader& input) {
  const Json json = Json::parse(input.readUtf());
  if (!json.isArray()) return nullptr;
  auto cells = RecordList<BoardData>::makeEmpty();
  for (const Json& item : json.items()) cells.push_back(recordFromJson<BoardData>(item));
  return cells;
}

}  // namespace

void LocalData::reset(bool resetLocale) {
  bookSortConfig = 0;
  bookFilterBit = FILTER_ALL;
  selectedCampaignIndices.clear();
  receivedMailList_.clear();
  sentMailList_.clear();
  appsFlyerUid_.clear();
  if (resetLocale) locale_.clear();
}

void LocalData::writeExternal(ByteWriter& output) const {
  output.writeI8(FORMAT_VERSION);
  // Must stay directly after the version byte, since `adoptGuard` in the storage code overwrites
  // it at that place.
  output.writeI32(DataStorage::getHashId());
  output.writeUtf(friendKey);
  output.writeI32(bookSortConfig);
  output.writeI32(bookFilterBit);
  writeMap(output, selectedCampaignIndices);
  writeSwitches(output, *this);
  output.writeI8(0);  // the groups of the reserved block
  writeMails(output, receivedMailList_);
  writeMails(output, sentMailList_);
  output.writeI32(getPushFlags());
  output.writeBool(idlingAnimeOff);
  output.writeBool(blurFilterOff);
  output.writeBool(lineEffectOff);
  output.writeUtf(pushToken);
  output.writeUtf(locale_);
  output.writeUtf(playerName);
  output.writeI32(gender);
  writeBoard(output, friendData);
  output.writeI32(friendBoardLevel);
  writeBoard(output, guildBoardData);
  output.writeI32(guildRank);
  output.writeUtf(appsFlyerUid_);
}

void LocalData::readExternal(ByteReader& input) {
  input.readU8();  // the version
  // Checked before any field is set. A failure further down leaves the record half filled, which
  // is why `loadLocalData` reads into a new one.
  if (input.readU32() != DataStorage::getHashId()) throw IOError("broken data");
  friendKey = input.readUtf();
  bookSortConfig = input.readI32();
  bookFilterBit = input.readI32();
  selectedCampaignIndices = readMap(input);
  readSwitches(input, *this);
  skipReservedBlock(input);
  receivedMailList_ = readMails<LocalMailData>(input);
  sentMailList_ = readMails<LocalSentMailData>(input);
  // The stored bit means that push is on, the opposite of the field: `pushEventOff` false is
  // written as 1 and comes back as false.
  pushEventOff = (input.readI32() & 1) == 0;
  idlingAnimeOff = input.readBool();
  blurFilterOff = input.readBool();
  lineEffectOff = input.readBool();
  pushToken = input.readUtf();
  locale_ = input.readUtf();
  playerName = input.readUtf();
  gender = input.readI32();
  friendData = readBoard(input);
  friendBoardLevel = input.readI32();
  guildBoardData = readBoard(input);
  guildRank = input.readI32();
  appsFlyerUid_ = input.readUtf();
}

}  // namespace vyx
