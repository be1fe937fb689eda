/*
 * Checks the readers and writers of the base formats against exact bytes, published vectors and
 * broken input. Most tests make a value, take it through a format and back, and then feed in
 * something cut, malformed or too large, which has to end in an Error. The matrix test at the end
 * does the same with points: map, invert, compare.
 */
#include <gmock/gmock.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Xml.h"

namespace vyx {
namespace {

using crypto::fromHex;
using crypto::toHex;

TEST(Bytes, AreBigEndianAndBounded) {
  ByteWriter writer;
  writer.writeI16(-2);
  writer.writeI32(0x01020304);
  writer.writeF64(1.5);
  writer.writeUtf("あ");
  EXPECT_EQ(writer.bytes(), fromHex("fffe 01020304 3ff8000000000000 0003e38182"));
  // The length in front of a text has 16 bits, so 65535 bytes are the limit. The refused write
  // must leave nothing behind, since the reader below expects the bytes to end after "あ".
  EXPECT_THROW(writer.writeUtf(std::string(65536, 'x')), Error);

  ByteReader reader(writer.bytes());
  EXPECT_EQ(reader.readI16(), -2);
  EXPECT_EQ(reader.readI32(), 0x01020304);
  EXPECT_EQ(reader.readF64(), 1.5);
  // A bounds check that adds the count to the position would overflow here. The failed read must
  // not move the position either: the text is read next.
  EXPECT_THROW(reader.readBytes(SIZE_MAX), Error);
  EXPECT_EQ(reader.readUtf(), "あ");
  EXPECT_THROW(reader.readU8(), Error);
}

TEST(Crypto, MatchesPublishedVectors) {
  const Bytes key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = fromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = crypto::aesEncrypt(key, iv, plain);
  EXPECT_THAT(toHex(cipher), testing::StartsWith("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(crypto::aesDecrypt(key, iv, cipher), plain);
  // 20 bytes are not a multiple of the 16-byte block.
  EXPECT_THROW(crypto::aesDecrypt(key, iv, ByteView(cipher).first(20)), Error);

  EXPECT_EQ(toHex(crypto::md5(asBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [text, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(crypto::toBase64(asBytes(text)), encoded);
    EXPECT_EQ(crypto::fromBase64(encoded), toBytes(text));
  }
  EXPECT_THROW(crypto::fromBase64("Z!=="), Error);
}

TEST(Compression, RefusesCutAndSwellingData) {
  const Bytes plain(200000, 7);
  const Bytes packed = compress(plain);
  EXPECT_TRUE(isCompressed(packed));
  EXPECT_EQ(uncompress(packed), plain);
  EXPECT_THROW(uncompress(ByteView(packed).first(packed.size() - 1)), Error);
  // The second argument limits the unpacked size, so a small input cannot swell to 200000 bytes.
  EXPECT_THROW(uncompress(packed, 1000), Error);
}

TEST(Json, KeepsOrderAndChecksKinds) {
  const std::string text = R"({"z":[1,2.5,{"a":null}],"a":"\"あ","on":true})";
  const Json json = Json::parse("\xEF\xBB\xBF" + text);
  EXPECT_EQ(json.toString(), text);
  // A missing member can be indexed further and only falls back at the end of the chain, whereas a
  // present value of the wrong kind throws.
  EXPECT_EQ(json["missing"]["deeper"].numberOr(4), 4);
  EXPECT_THROW(json["a"].number(), Error);

  const Json changed = json.with("a", 1);
  EXPECT_NE(changed, json);
  // The changed copy shares the untouched subtree with the original instead of cloning it.
  EXPECT_EQ(changed["z"].identity(), json["z"].identity());
  EXPECT_THROW(Json::parse("{\"a\":"), Error);
  // Well-formed, but nested too deeply: it must be an Error, not an exhausted stack.
  EXPECT_THROW(Json::parse(std::string(100000, '[') + std::string(100000, ']')), Error);
}

TEST(Xml, ReadsElementsAndRefusesBrokenText) {
  const Xml root = Xml::parse(R"(<?xml version="1.0"?><a><b x="1.5" y="no"/></a>)");
  EXPECT_EQ(root.child("b")->number("x"), 1.5);
  EXPECT_EQ(root.child("b")->number("y", 3), 3);
  EXPECT_THROW(Xml::parse("<a><b></a>"), Error);
  EXPECT_THROW(Xml::parse(""), Error);
}

TEST(Matrix, ComposesInReadingOrderAndInverts) {
  const Matrix map = Matrix::scaling(-2, 4).then(Matrix::translation(10, 1));
  // Scaling comes first: (1, 1) becomes (-2, 4), then (8, 5). In the other order it would be (-22,
  // 8).
  EXPECT_EQ(map.apply(Point(1, 1)), Point(8, 5));
  EXPECT_EQ(map.inverted().apply(Point(8, 5)), Point(1, 1));
  // The negative scale swaps left and right: x runs from 10 down to 4, so the result starts at 4
  // with width 6.
  EXPECT_EQ(map.apply(Rect(0, 0, 3, 1)), Rect(4, 1, 6, 4));
  // A scale of zero has no inverse. The point that comes back must not count as a hit, even in a
  // rectangle around the origin.
  EXPECT_FALSE(Rect(-9, -9, 99, 99).contains(Matrix::scaling(0, 1).inverted().apply(Point(0, 0))));
}

}  // namespace
}  // namespace vyx
