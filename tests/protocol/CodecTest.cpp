/*
 * Pins down the wire format in hex: what values encode to, what bytes decode to, and how bad input
 * fails. A value is a two-byte tag followed by its body, and arrays and maps hold a two-byte count
 * and then their elements. The client's encode and encodeAsServer agree on the plain kinds but
 * differ on arrays that begin with a record. Packets build on the same codec, with a list of
 * integers and two free payloads between fixed fields; the ids they carry are checked last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketUtil.h"
#include "protocol/Records.h"
#include "protocol/ValueReader.h"
#include "support/base/LogCapture.h"
#include "support/protocol/Wire.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Codec = CompatibleDataIO;

constexpr std::string_view ITEM = "00000001 00000002 00000003";

Value item() {
  return make<ItemParam>(1, 2, 3);
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(Codec, WritesAndReadsEveryBuiltInKind) {
  // A byte array has a four-byte length where the other arrays have a two-byte count, and the keys
  // of maps carry no tag of their own.
  const std::pair<Value, std::string_view> cases[] = {
      {nullptr, "0000"},
      {Value::array(), "0001 0000"},
      {Value::array({"a", nullptr, Bytes{7}}), "0001 0003 0006000161 0000 00040000000107"},
      {Value::ofInts({1, -1}), "0002 0002 00000001 FFFFFFFF"},
      {Value::ofInts({}), "0002 0000"},
      {Value::ofShorts({-2, 258}), "0003 0002 FFFE 0102"},
      {Bytes{}, "0004 00000000"},
      {FloatList{0.1}, "0005 0001 3DCCCCCD"},
      {"abc", "0006 0003 616263"},
      {"本", "0006 0003 E69CAC"},
      {IntMap<Value>{{5, "x"}, {-1, nullptr}}, "0007 0002 00000005 0006000178 FFFFFFFF 0000"},
      {TextMap<Value>{{"a", nullptr}}, "0008 0001 000161 0000"},
      {make<CommonConstants>(), "000A"},
  };
  for (const auto& [value, hex] : cases) {
    EXPECT_THAT(Codec::encode(value, value.tag()), IsHex(hex));
    EXPECT_THAT(Codec::encodeAsServer(value), IsHex(hex));
    EXPECT_THAT(Codec::encodeAsServer(decodeHex(hex)), IsHex(hex));
  }
}

TEST(Codec, NarrowsElementsToTheGivenTag) {
  // 40000 does not fit a signed 16-bit number and comes back as 40000 - 65536.
  EXPECT_THAT(Codec::decode(Codec::encode(Value::ofInt(40000), Codec::ID_SHORT_ARRAY)).ints(), ElementsAre(-25536));
  // Fractions are cut off towards zero, and 4294967301 is 2^32 + 5, of which the low 32 bits
  // remain.
  EXPECT_THAT(Codec::encode(FloatList{-1.9, 4294967301.0}, Codec::ID_INT_ARRAY), IsHex("0002 0002 FFFFFFFF 00000005"));
  // A null list is written as null, unlike the empty list, which keeps its tag and a count of 0.
  EXPECT_THAT(Codec::encode(IntList(), Codec::ID_INT_ARRAY), IsHex("0000"));
  EXPECT_THAT(decodeHex("0005 0001 3DCCCCCD").floats(), ElementsAre(0.10000000149011612));
}

TEST(Codec, TheClientWritesAnArrayThatBeginsWithARecordBare) {
  const std::string body(ITEM);
  // The first element decides: if it is a record, no element gets a tag, so a null further on has
  // no form and fails. With null first, each element is tagged.
  EXPECT_THAT(Codec::encode(Value::array({item(), item()}), Codec::ID_OBJECT_ARRAY), IsHex("0001 0002" + body + body));
  EXPECT_THAT(Codec::encodeAsServer(Value::array({item(), item()})), IsHex("0001 0002 0033" + body + "0033" + body));
  EXPECT_THAT(Codec::encode(Value::array({nullptr, item()}), Codec::ID_OBJECT_ARRAY),
              IsHex("0001 0002 0000 0033" + body));
  EXPECT_THROW(Codec::encode(Value::array({item(), nullptr}), Codec::ID_OBJECT_ARRAY), Error);
}

TEST(Codec, TheClientWritesNothingForAValueWithoutATagOfItsOwn) {
  LogCapture log;
  for (const Value& value : {Value::ofInts({4, 5}), Value::array({"a"}), Value(IntMap<Value>::makeEmpty())}) {
    EXPECT_THAT(Codec::encode(value), IsHex(""));
  }
  EXPECT_TRUE(log.has("not supported type: 4,5"));
}

TEST(Codec, RefusesToWriteWhatNoReaderCouldRead) {
  // A text's length is an unsigned 16-bit number, an array's count a signed one, hence the limits
  // 65535 and 32767.
  EXPECT_EQ(Codec::decode(Codec::encode(std::string(65535, 'x'))).text().size(), 65535U);
  EXPECT_THROW(Codec::encode(std::string(65536, 'x')), Error);
  EXPECT_EQ(Codec::decode(Codec::encodeAsServer(IntList(std::vector<int>(32767)))).size(), 32767);
  EXPECT_THROW(Codec::encodeAsServer(IntList(std::vector<int>(32768))), Error);
}

TEST(Codec, AnUnknownTagIsNullAndTakesTwoBytes) {
  LogCapture log;
  for (const auto* hex : {"0009", "0079", "FFFF"}) EXPECT_TRUE(decodeHex(hex).isNull());
  EXPECT_THAT(log.lines, ElementsAre("not supported type: 9", "not supported type: 121", "not supported type: -1"));
}

TEST(Codec, AMapKeepsWireOrderAndTheLaterValueOfAKey) {
  const Value map = decodeHex("0007 0003 00000009 0006000161 00000002 0006000162 00000009 0006000163");
  EXPECT_EQ(Codec::countKeys(map), 2);
  // The repeated 9 replaces its value in place and so stays ahead of 2.
  EXPECT_THAT(Codec::encodeAsServer(map), IsHex("0007 0002 00000009 0006000163 00000002 0006000162"));
}

TEST(Codec, ABadCountOrLengthFailsAsTheEndOfData) {
  // More zeros than these counts could use up, even 0x8000 map entries of 6 bytes, 196608 in all.
  // The failure must therefore come from the count itself, not from running out.
  const std::string plenty = repeated("00", 200000);
  for (const std::string& hex :
       std::vector<std::string>{"", "00", "0002 8000" + plenty, "0001 FFFF" + plenty, "0007 8000" + plenty,
                                "0001 7FFF 0000", "0004 FFFFFFFF 00", "0006 0002 61", "0008 0001 0001"}) {
    EXPECT_THAT([&] { decodeHex(hex); }, ThrowsMessage<Error>(HasSubstr("end of data"))) << hex.substr(0, 20);
  }
}

TEST(Codec, EndlessNestingFailsBeforeTheStackDoes) {
  const auto* packet = "000C 00000000 00000000";
  const auto* paragraph = "002C 0001 0001";
  for (const auto* level : {"0001 0001", "0007 0001 00000000", "0008 0001 0000", packet, paragraph}) {
    EXPECT_THAT([&] { decodeHex(repeated(level, 100000)); }, ThrowsMessage<Error>(HasSubstr("nested"))) << level;
  }
  // A depth of MAX_DEPTH is still allowed, and siblings do not add up: 0x400 arrays next to each
  // other are only one level further down.
  EXPECT_TRUE(decodeHex(repeated("0001 0001", ValueReader::MAX_DEPTH) + "0000").isArray());
  EXPECT_EQ(decodeHex("0001 0400" + repeated("0001 0000", 0x400)).size(), 0x400);
}

TEST(Packet, GoesOnTheWireFieldByField) {
  // Id and time take four bytes each, the three null payloads and the sequence two each: 16 zeros.
  EXPECT_THAT(Codec::encode(PacketUtil::create(0)), IsHex("000C" + repeated("00", 16)));

  const auto packet = PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_CHOOSE_QUIZ, 2);
  packet->sequence = 5;
  packet->receivedTime = 77;
  EXPECT_THAT(Codec::encode(packet), IsHex("000C 0AC0000E 00000000 0002000100000002 0000 0000 0005"));

  EXPECT_THAT(Codec::encode(PacketUtil::createWithIntAndObject(VyxServletConstants::HOME_UNLOCK, {1, 2}, "a")),
              IsHex("000C 0100000F 00000000 0002 0002 00000001 00000002 0006000161 0000 0000"));
}

TEST(Packet, TakesAnyArrayAsItsIntegersAndNothingElse) {
  const auto shorts = decodeHex("000C 00000001 00000064 00030001FFFF 0002000100000007 0000 9C40").record<Packet>();
  EXPECT_EQ(shorts->time, 100);
  EXPECT_THAT(shorts->payloadInt, ElementsAre(-1));
  EXPECT_EQ(shorts->payloadObj0.integer(), 7);
  EXPECT_EQ(shorts->sequence, -25536);

  // A text in the place of the integers is read past and dropped, so the fields after it keep
  // their places.
  const auto text = decodeHex("000C 00000001 00000000 0006000161 0000 0000 0003").record<Packet>();
  EXPECT_TRUE(text->payloadInt.isNull());
  EXPECT_EQ(text->sequence, 3);
}

TEST(Packet, OnlyTheShortArrayPacketSendsArrayPayloads) {
  const auto packet = make<ShortArrayPacket>();
  packet->payloadObj0 = Value::ofInts({1, 2});
  packet->payloadObj1 = "a";
  EXPECT_THAT(Codec::encode(packet), IsHex("000C 00000000 00000000 0000 0003000200010002 0006000161 0000"));

  LogCapture log;
  // The copy as a plain Packet keeps only the base part, which writes the same array as null.
  EXPECT_THAT(Codec::encode(make<Packet>(*packet)), IsHex("000C 00000000 00000000 0000 0006000161 0000"));
}

TEST(PacketUtil, SplitsAnArrayOnlyWhenThereAreNoIntegers) {
  const auto payloads = [](const Ref<Packet>& p) {
    return p->payloadObj0.toString() + "|" + p->payloadObj1.toString();
  };
  // The first two elements become the payloads and the third is lost. With integers present, the
  // array stays whole as the first payload.
  EXPECT_EQ(payloads(PacketUtil::createWithObject(1, Value::array({"a", "b", "c"}))), "a|b");
  EXPECT_EQ(payloads(PacketUtil::createWithObject(1, Value::array({"a"}))), "a|null");
  EXPECT_EQ(payloads(PacketUtil::createWithObject(1, "a")), "a|null");
  EXPECT_EQ(payloads(PacketUtil::createWithIntAndObject(1, 0, Value::array({"a", "b"}))), "a,b|null");
  EXPECT_TRUE(PacketUtil::createWithObject(1, "a")->payloadInt.isNull());
  EXPECT_THAT(PacketUtil::createWithInt(1, {7})->payloadInt, ElementsAre(7));
  EXPECT_THROW(PacketUtil::createWithInt(1, IntList()), Error);
}

TEST(Ids, AreBuiltFromGroupDirectionAndNumber) {
  // The top byte is the group, 0 for general; bit 22 marks S, bit 23 C, both together CS and
  // neither N; the rest is the number. 0x0A80012D is thus group 10, C, 301.
  EXPECT_EQ(VyxPacketConstants::GENERAL_CS_ENTER_QUEST, 0x00C00001);
  EXPECT_EQ(VyxPacketConstants::GENERAL_S_DISCONNECT, 0x0040001C);
  EXPECT_EQ(VyxPacketConstants::GENERAL_C_DISCONNECT, 0x00800009);
  EXPECT_EQ(VyxPacketConstants::QUEST_N_DUMMY, 0x0A000000);
  EXPECT_EQ(VyxPacketConstants::QUEST_S_INIT, 0x0A400001);
  EXPECT_EQ(VyxPacketConstants::QUEST_C_FINISH_RESULT, 0x0A80012D);
  EXPECT_TRUE(VyxPacketConstants::isGeneral(VyxPacketConstants::GENERAL_CS_LEAVE_QUEST));
  EXPECT_FALSE(VyxPacketConstants::isGeneral(VyxPacketConstants::QUEST_N_DUMMY));
  EXPECT_EQ(VyxServletConstants::PACKET_CHANGE_GUILD_BOARD, 83886097);
  EXPECT_EQ(VyxServletConstants::DEBUG_SET_USER_BOOKDATA, 117441507);
}

}  // namespace
}  // namespace vyx
