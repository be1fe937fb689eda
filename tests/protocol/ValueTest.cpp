/*
 * Checks how an answer of unknown shape is taken apart. Value's strict accessors throw
 * ResponseMismatchError when kind, class or index does not fit, while the lenient ones give null
 * or a default. Null and empty stay distinct throughout, in lists and maps too.
 */
#include "protocol/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/records/BookRecords.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// A number is held as an int array, so integer() reads its first element, also when the array sits
// inside another one. An empty array has no first element: integerOr() gives its default and
// integer() throws.
TEST(Value, AnIntegerIsTheFirstOfAnIntegerArrayWhereverItStands) {
  EXPECT_EQ(Value::ofShorts({4, 5}).integer(), 4);
  EXPECT_EQ(Value::ofInts({4, 5})[1].integer(), 5);
  EXPECT_EQ(Value::array({"a", Value::ofInts({6, 7})})[1].integer(), 6);
  EXPECT_EQ(Value::ofInts({}).integerOr(-1), -1);
  EXPECT_THROW(Value::ofInts({}).integer(), ResponseMismatchError);
}

TEST(Value, AnAnswerOfTheWrongShapeThrowsWithoutShowingItsContent) {
  const Value answer = Value::array({"secret", nullptr, make<ItemParam>()});
  // StrEq compares the whole message, so an error that quoted "secret" would fail here.
  const auto throws = [](const char* message) { return ThrowsMessage<ResponseMismatchError>(StrEq(message)); };
  EXPECT_THAT([&] { answer[3]; }, throws("no element 3 in an array of 3"));
  EXPECT_THAT([&] { answer[-1]; }, throws("no element -1 in an array of 3"));
  EXPECT_THAT([&] { answer[0].ints(); }, throws("expected an array, got a text"));
  EXPECT_THAT([&] { answer[0].bytes(); }, throws("expected bytes, got a text"));
  EXPECT_THAT([&] { answer[1][0]; }, throws("expected an array, got null"));
  EXPECT_THAT([&] { answer[1].text(); }, throws("expected a text, got null"));
  EXPECT_THAT([&] { answer[2].record<BookDef>(); }, throws("expected BookDef, got ItemParam"));
  EXPECT_THAT([&] { answer.intMap(); }, throws("expected a map by integer, got an object array of 3"));
  EXPECT_EQ(ResponseMismatchError("response null").toString(), "ResponseMismatchError: response null");
}

TEST(Value, TheLenientFormsGiveNull) {
  const auto item = make<ItemParam>();
  const Value answer = Value::array({"a", item});
  // Element 2 is past the end and gives a null Value, on which the next getOr() works as well.
  // That lets lookups be chained without a check between them.
  EXPECT_TRUE(answer.getOr(2).getOr(0).isNull());
  EXPECT_FALSE(answer[1].as<BookDef>());
  // An element of the wrong kind becomes null or an empty text but keeps its place, so positions
  // and keys still match the answer.
  EXPECT_THAT(answer.records<ItemParam>(), ElementsAre(nullptr, item));
  EXPECT_THAT(answer.texts(), ElementsAre("a", ""));
  EXPECT_TRUE(answer[0].to<RecordList<ItemParam>>().isNull());
  EXPECT_THAT(Value(IntMap<Value>{{2, item}, {1, "a"}}).recordMap<ItemParam>(),
              ElementsAre(Pair(2, item), Pair(1, nullptr)));
}

TEST(Value, NullIsNotEmpty) {
  for (const Value& value :
       {Value(IntList()), Value(ByteList()), Value(TextList()), Value(Ref<BookDef>()), Value(RecordMap<BookDef>())}) {
    EXPECT_TRUE(value.isNull());
  }
  EXPECT_TRUE(Value().records<BookDef>().isNull());
  EXPECT_TRUE(Value().recordMap<BookDef>().isNull());
  EXPECT_EQ(Value::array().ints(), IntList::makeEmpty());
  EXPECT_NE(IntList(), IntList::makeEmpty());

  // A default list is null, but once something was added it stays non-null, even after its last
  // element is removed.
  IntList list;
  list.push_back(1);
  list.removeAt(0);
  EXPECT_FALSE(list.isNull());
}

TEST(Value, ItsTextFormHidesBytes) {
  const Value answer = Value::array({Value::ofInts({14, 3}), "id", Bytes(16), nullptr, make<BookDef>()});
  EXPECT_EQ(answer.toString(), "14,3,id,[16 bytes],null,[object BookDef]");
}

TEST(WireList, ChecksEveryIndex) {
  const IntList list{10, 20};
  EXPECT_THROW(list[2], ResponseMismatchError);
  // Clamping needs at least one element, so a null list throws where a filled one would give its
  // nearest end.
  EXPECT_THROW(IntList().getClamped(0), ResponseMismatchError);
  EXPECT_EQ(list.getOr(-1, 7), 7);
  EXPECT_EQ(list.getClamped(-5), 10);
  EXPECT_EQ(list.getClamped(5), 20);
}

TEST(WireMap, FindsItsKeysThroughChangesAndKeepsTheirOrder) {
  // The keys are unsorted on purpose. Setting 5 again keeps its place, whereas 1 was erased and
  // returns at the end. The absent keys lie below, between and above the present ones.
  IntMap<std::string> map{{5, "five"}, {1, "one"}, {9, "nine"}, {3, "three"}};
  map.set(5, "V");
  EXPECT_TRUE(map.erase(1));
  EXPECT_FALSE(map.erase(4));
  map.set(1, "I");
  EXPECT_THAT(map, ElementsAre(Pair(5, "V"), Pair(9, "nine"), Pair(3, "three"), Pair(1, "I")));
  for (const auto& [key, value] : map) EXPECT_EQ(map.get(key), value);
  for (const int missing : {0, 4, 10}) EXPECT_FALSE(map.contains(missing));
}

}  // namespace
}  // namespace vyx
