/*
 * Checks how records travel as bytes and as JSON. Filler gives the fields of a record distinct
 * values and keeps its own account of them, against which the decoded record is compared, so a
 * swapped, skipped or narrowed field shows up. The other tests pin exact bytes in hex, in which a
 * value starts with a two-byte tag and carries no total length. A reader therefore has to consume
 * precisely what the writer wrote, or everything after it shifts. The last tests cover JSON, where
 * a field's declared kind fills in what the text leaves open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/FieldVisitor.h"
#include "protocol/Records.h"
#include "protocol/ValueJson.h"
#include "support/protocol/Wire.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Codec = CompatibleDataIO;

/// Gives every field of a record a value unlike its neighbours', and notes what it gave.
class Filler final : public FieldVisitor {
public:
  explicit Filler(int depth = 0) : depth_(depth) {}

  Ref<Record> fill(int classId) {
    Ref<Record> record = Record::create(classId);
    record->visitFields(*this);
    return record;
  }
  Json given() const { return Json::object(given_); }

  // The values are chosen to expose a wrong width or a lost sign: -300 does not fit in one byte,
  // and -70000 not in two. A half is exact in 32 bits, while 0.1 is not, so a 64-bit field written
  // as 32 bits would read back changed. The factor also bounds the counter: -300 * 110 would no
  // longer fit in 16 bits.
  void i8(Name name, std::int32_t& field) override { note(name, field = -next()); }
  void i16(Name name, std::int32_t& field) override { note(name, field = -300 * next()); }
  void i32(Name name, std::int32_t& field) override { note(name, field = -70000 * next()); }
  void f32(Name name, double& field) override { note(name, field = next() + 0.5); }
  void f64(Name name, double& field) override { note(name, field = next() + 0.1); }
  void boolean(Name name, bool& field) override { note(name, field = true); }
  void utf(Name name, std::string& field) override { note(name, field = name); }

private:
  static constexpr int MAX_DEPTH = 3;

  // Notes the sample itself and not what the field holds afterwards, so a field that fails to keep
  // it is noticed.
  void visitValue(Name name, const Shape& shape, ValueField& field) override {
    const Value value = sample(shape);
    field.set(value);
    note(name, valueToJson(value));
  }
  void visitInlineMap(Name name, const Shape& shape, ValueField& field) override { visitValue(name, shape, field); }

  Value sample(const Shape& shape) {
    switch (shape.tag) {
      // A shape without a tag leaves the kind open, and a text serves as well as another value.
      case TypeTags::NO_TAG:
      case TypeTags::ID_String: return std::to_string(next());
      case TypeTags::ID_OBJECT_ARRAY: return Value::array({sample(*shape.element)});
      case TypeTags::ID_INT_ARRAY: return Value::ofInts({70000, next()});
      case TypeTags::ID_SHORT_ARRAY: return Value::ofShorts({-300, next()});
      case TypeTags::ID_FLOAT_ARRAY: return FloatList{next() + 0.5};
      case TypeTags::ID_ByteArray: return Bytes{255, static_cast<std::uint8_t>(next())};
      case TypeTags::ID_INTHASHMAP: return IntMap<Value>{{next(), sample(*shape.element)}};
      case TypeTags::ID_HASHMAP: return TextMap<Value>{{"key", sample(*shape.element)}};
      // The remaining tags are class ids. A nested record gets its own Filler one level deeper,
      // and at depth 3 null ends the descent, without which a class that can contain itself would
      // recurse forever.
      default: return depth_ < MAX_DEPTH ? Value(Filler(depth_ + 1).fill(shape.tag)) : Value();
    }
  }

  int next() { return ++counter_; }
  // Members stay in the order of the visit, which matters because the test compares the printed
  // JSON as text.
  void note(Name name, Json json) { given_.emplace_back(name, std::move(json)); }

  int depth_;
  int counter_ = 0;
  Json::Members given_;
};

TEST(RecordWire, EveryClassSurvivesTheServersWriterAndJson) {
  for (int id = TypeTags::FIRST_CLASS_ID; id <= TypeTags::LAST_CLASS_ID; ++id) {
    Filler filler;
    const Ref<Record> record = filler.fill(id);
    SCOPED_TRACE(record->className());
    // Two round trips in a row: the bytes must decode to the noted fields, and the JSON of the
    // decoded value must encode to the same bytes again. The second would fail if JSON lost a kind
    // or a class.
    const Bytes bytes = Codec::encodeAsServer(record);
    const Value read = decodeHex(crypto::toHex(bytes));
    EXPECT_EQ(read.tag(), id);
    EXPECT_EQ(fieldsToJson(read.anyRecord()).toString(), filler.given().toString());
    EXPECT_EQ(Codec::encodeAsServer(valueFromJson(Json::parse(valueToJson(read).toString()))), bytes);
  }
}

TEST(RecordWire, MasterDataThatIsCutAnywhereFails) {
  const Bytes bytes = Codec::encodeAsServer(Filler().fill(GameDef::CLASS_ID));
  // Runs through the proper prefixes, the empty one included. ASSERT stops at the first size that
  // decodes, instead of reporting thousands.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_THROW(Codec::decode(ByteView(bytes).first(size)), Error) << size;
  }
}

TEST(RecordWire, ReadsABook) {
  // The voices start at 0001 0003, an object array of three: 0002 is an int array holding 5, 0000
  // is null, and 0003 is a short array holding 6. Both array kinds end up as IntList. The later
  // 0001 0000 is an empty list, which differs from null.
  const auto book = decodeHex(
                        "0015 00 00000065 000141 02 FF 00000009 0000 00000007 003702 04 01 00 03"
                        "0001 0003 0002000100000005 0000 000300010006  0001 0000  02")
                        .record<BookDef>();
  EXPECT_EQ(book->id, 101);
  EXPECT_EQ(book->name, "A");
  EXPECT_EQ(book->jobBits, BookDef::JOB_BIT_ALL);
  EXPECT_EQ(book->skill, 7);
  EXPECT_TRUE(book->enemyParam->layerFrontest);
  EXPECT_EQ(book->rarity, 3);
  EXPECT_THAT(book->battleVoices, ElementsAre(IntList{5}, IntList(), IntList{6}));
  EXPECT_EQ(book->uiVoices, WireList<IntList>::makeEmpty());
  EXPECT_EQ(book->skillMovieType, BookDef::SKILL_MOVIE_NORMAL);
}

TEST(RecordWire, ReadsTheMasterDataPastItsReservedRecords) {
  // Bytes have a four-byte count, 00000002 before 00FF, where the other arrays have two bytes.
  // Maps stand here without a tag, so 0000 is a count of none and gives an empty map, not null.
  // The locale comes last and reads as "ja" only if everything before it, reserved records
  // included, took its exact length.
  const auto def = decodeHex(
                       "0012 00000007 0000 0000 0000 0011000400000002 00FF"  // up to the flags
                       "0000 0000 0000 0000 0000 0000 0000 0000000C 00000004"
                       "0000 0000 0001 00000001 001C 0000 0000 0000 0000 0000"  // one story group
                       "0000 0000 0000"
                       "0001 00000003 006D 00000003 000161 0001 0001 006E 00000004 00000005 000162"
                       "0000 0000 0000 0000 0000 0000"
                       "0001 0001 000F 000170 00000010 FFFFFFFE  0000  00026A61")
                       .record<GameDef>();
  EXPECT_EQ(def->version, 7);
  EXPECT_EQ(def->screening->getFlagValue(1), 255);
  EXPECT_EQ(def->screening->getFlagValue(2), 0);
  EXPECT_EQ(def->quizGenreIdMax, 12);
  EXPECT_FALSE(def->bookMap.isNull());
  EXPECT_TRUE(def->storyGroupMap.get(1));
  EXPECT_EQ(def->reservedMap.get(3)->entries[0]->text, "b");
  EXPECT_EQ(def->fileInfos[0]->hash, -2);
  EXPECT_TRUE(def->loadingTips.isNull());
  EXPECT_EQ(def->locale, "ja");
}

TEST(RecordWire, AValueOfAnotherKindIsConsumedAndHeldAsNull) {
  // A record of another class stands for payItem, a text for the first item and another for param.
  // Each must still be read to its end, since payIndex comes after them.
  const auto result = decodeHex("004B 003701  0001 0002 0006000161 0033 000000010000000200000003  0006000161  00000009")
                          .record<GachaResult>();
  EXPECT_FALSE(result->payItem);
  EXPECT_FALSE(result->items[0]);
  EXPECT_EQ(result->items[1]->num, 3);
  EXPECT_TRUE(result->param.isNull());
  EXPECT_EQ(result->payIndex, 9);
}

TEST(RecordWire, TheClientTagsAnInlineMapAndTheServerDoesNot) {
  const auto guild = make<GuildData>();
  guild->guildName = "G";
  guild->activate = true;
  guild->keyWord = "k";
  // 7FF8000000000000 is a NaN, the state of a number that was not set. An empty map looks the same
  // in both forms, as 0000 is a null tag in one and a count of zero in the other; one entry is
  // needed to show the client's tag 0007.
  const std::string head = "0062 00000000 000147 0000 00000000 01 7FF8000000000000 00 00 00016B 0000";
  EXPECT_THAT(Codec::encode(guild), IsHex(head + "0000 00"));
  EXPECT_THAT(Codec::encodeAsServer(guild), IsHex(head + "0000 00"));

  guild->boardData.set(2, nullptr);
  EXPECT_THAT(Codec::encode(guild), IsHex(head + "0007 0001 00000002 0000 00"));
  EXPECT_THAT(Codec::encodeAsServer(guild), IsHex(head + "0001 00000002 0000 00"));
}

TEST(RecordWire, WritesWhatTheClientSends) {
  // The field decides the width, not the JSON number: -1 is FFFFFFFF as a deck index and FFFF as a
  // board index. Likewise deck becomes an int array, 0002, and seq a short array, 0003.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"$class": "FirstLoginInfo", "name": "A", "gender": 1, "timeZone": "Z", "locale": "ja", "deckIndex": -1})",
       "0032 000141 00000001 00015A 0000 00026A61 FFFFFFFF"},
      {R"({"$class": "DeckFormationResult", "currentDeckIndex": 2, "deck": [-1, 8], "deckIconKey": 8})",
       "004D 00000002 0002 0002 FFFFFFFF 00000008 00000008"},
      {R"({"$class": "CheckedMessageInfo", "seq": [0], "type": 11, "target": 3})",
       "0078 000300010000 0000000B 00000003"},
      {R"({"$class": "BoardData", "encodedUid": 1, "playCount": 2, "lastPlaySecs": 3, "boardIndex": -1, "boardLevel": 5})",
       "006B 00000001 00000002 00000003 FFFF 05"},
  };
  for (const auto& [json, hex] : cases) EXPECT_THAT(Codec::encode(valueFromJson(Json::parse(json))), IsHex(hex));
}

TEST(RecordWire, BodiesAreReadAndWrittenWithoutATag) {
  const auto* hex = "0001 0002 00000003  0004 FFFB";
  const Bytes bytes = crypto::fromHex(hex);
  // Both records share one reader, so the first has to stop after its 8 bytes for the second to
  // find 0004 FFFB.
  ByteReader reader(bytes);
  StaminaData stamina;
  MaterialAmountData material;
  stamina.read(reader);
  material.read(reader);
  EXPECT_EQ(stamina.nextChargeTimeRest, 3);
  EXPECT_EQ(material.amount, -5);

  ByteWriter writer;
  stamina.write(writer);
  material.write(writer);
  EXPECT_THAT(writer.bytes(), IsHex(hex));
}

TEST(ValueJson, PrintsEveryKind) {
  // The lone byte FF is not valid UTF-8 and prints as the replacement character. JSON has no NaN,
  // so the missing number prints as null, and the map keeps 9 before 2.
  const Value value = Value::array({make<ItemParam>(1, 50), Bytes{0, 255}, Value::ofShorts({-1}), nullptr, "\xFF",
                                    IntMap<Value>{{9, FloatList{0.5, Record::NO_NUMBER}}, {2, "b"}}});
  EXPECT_EQ(valueToJson(value).toString(),
            R"([{"$class":"ItemParam","kind":1,"id":50,"num":1},[0,255],[-1],null,"�",{"9":[0.5,null],"2":"b"}])");
}

TEST(ValueJson, AFieldsOwnKindNeedsNoClass) {
  const auto def = recordFromJson<GameDef>(Json::parse(R"({
    "screening": {"flags": [0, 255]},
    "dict": {"uitext": {"7": "seven"}},
    "battleItemMap": {"3": {"name": "Tea", "price": {"kind": 1}}},
    "storyMap": {"1": {"zones": [], "chara": null}}})"));
  EXPECT_THAT(def->screening->flags, ElementsAre(0, 255));
  EXPECT_EQ(def->dict->uitext.get("7"), "seven");
  EXPECT_EQ(def->battleItemMap.get(3)->price->num, 1);
  EXPECT_EQ(def->storyMap.get(1)->zones, IntList::makeEmpty());
  EXPECT_TRUE(def->storyMap.get(1)->chara.isNull());
}

TEST(ValueJson, AnOpenKindFollowsFromTheJson) {
  // With no field to ask, a lone 7 becomes an int array of one, just like [1]. A fraction makes a
  // float array, [] an object array, integer keys the map 0007 and other keys the map 0008.
  const Value value =
      valueFromJson(Json::parse(R"([7, [1], [0.5], [], {"1": "a"}, {"a": null}, {"$class": "QuestDef"}])"));
  EXPECT_THAT(Codec::encodeAsServer(value),
              IsHex("0001 0007 0002000100000007 0002000100000001 000500013F000000 00010000"
                    "0007 0001 00000001 0006000161 0008 0001 000161 0000 001E"));
}

TEST(ValueJson, AMistakeIsNamedWithItsPlace) {
  // The place joins keys with dots and puts array positions in brackets. Numbers outside a field's
  // range are refused; 200 would otherwise wrap to -56 in a signed byte.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bookMap": {"101": {"nmae": null}}})", R"(bookMap.101: BookDef has no field "nmae")"},
      {R"({"rule": {"$class": "Rules"}})", R"(rule: unknown class "Rules")"},
      {R"({"rule": {"$class": "DictDef"}})", "rule: expected RuleDef, got DictDef"},
      {R"({"bookMap": {"101": {"job": 200}}})", "bookMap.101.job: 200 lies outside -128 to 127"},
      {R"({"storyMap": {"1": {"zones": [1, 40000]}}})", "storyMap.1.zones[1]: 40000 lies outside"},
      {R"({"bookMap": {"first": {}}})", R"(bookMap: the key "first" is no integer)"},
      {R"({"version": 1.5})", "version: expected an integer"},
      {R"({"locale": 1})", "locale: expected a text"},
      {R"({"loadingTips": {}})", "loadingTips: expected an array"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([text = json] { recordFromJson<GameDef>(Json::parse(text)); },
                ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace vyx
