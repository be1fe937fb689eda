/*
 * Assembles a skeleton file byte by byte from readable text, feeds it to the binary reader and
 * compares the parsed data with the numbers in that text. The tests share the one text and vary it
 * through its marked words, so an older layout or a single damaged field needs no second file.
 * Moving a bone, slot, skin or timeline in the text shifts the indices that the tests use. The
 * last test turns to the text atlas and checks how its regions map to texture coordinates.
 */
#include <map>

#include "base/ByteWriter.h"
#include "base/StringUtil.h"
#include "platform/skeleton/DataInput.h"
#include "platform/skeleton/Skeleton.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

/// Written out by hand. Pairs of hex digits are bytes, a number with a point is a float, and 'abc is the string "abc".
/// <name> marks a word that a test may replace.
constexpr std::string_view FILE_TEXT = R"(
  01 <version>'3.6.53 100.0 200.0 01 30.0 'img
  02 'root 0.0 0.0 0.0 1.0 1.0 0.0 0.0 0.0 00 11223344
     'arm <parent>00 90.0 10.0 20.0 2.0 3.0 4.0 5.0 50.0 <mode>03 11223344
  04 'a <slotBone>01 ff800040 <dark>ffffffff 'pic 01
     'b 00 ffffffff <dark>ffffffff 'net 00
     'c 00 ffffffff <dark>ffffffff 00 02
     'd 00 ffffffff <dark>ffffffff 00 03
  01 'ik 02 01 01 00 0.5 ff
  01 'tr 01 01 01 00 1.0 2.0 3.0 4.0 5.0 6.0 0.1 0.2 0.3 0.4
  01 'pa 00 01 01 03 00 02 01 7.0 8.0 0.25 0.6 0.7

  04 00 01 'pic 00 <attachmentType>00 'art 45.0 1.0 2.0 3.0 4.0 16.0 8.0 ff0000ff
     01 02 'net 00 02 00 ffffffff 03 0.0 0.0 1.0 0.0 0.0 1.0 03 0000 0001 <corner>0002
                00 0.0 0.0 10.0 0.0 0.0 10.0 03 01 0001 10.0 10.0
           'kin 00 03 'art ffffffff <linkSkin>'red <linkParent>'net 01 1.0 1.0
     02 01 'box 'hit 01 01 01 02 00 1.0 2.0 0.25 <weightBone>01 3.0 4.0 0.75 ffffffff
     03 01 'way 00 04 01 00 03 00 0.0 0.0 1.0 1.0 2.0 2.0 9.0 00ff00ff
  02 'bare 00
     'red 01 01 01 'net 00 02 00 ffffffff 01 0.5 0.5 00 00 7.0 7.0 01 00 1.0 1.0

  01 'hit 03 1.5 'k:v
  02 'none 00 00 00 00 00 00 00 00
     'all 01 00 02 <slotType>00 02 0.0 00 1.0 'pic   01 02 0.0 ff000000 01 1.0 00ff00ff
          01 <animatedBone>01 04 <boneType>00 02 0.0 0.0 02 0.1 0.2 0.3 0.4 1.0 90.0   01 02 0.0 1.0 2.0 07 1.0 3.0 4.0
                   02 01 0.0 2.0 2.0   03 01 0.0 1.0 1.0
          01 00 01 0.0 1.0 01
          01 00 01 0.0 0.0 0.0 0.0 0.0
          01 00 03 <pathType>00 01 0.0 5.0   01 01 0.0 0.5   02 01 0.0 1.0 1.0
          01 00 02 01 01 <deformed>'net 02 0.0 00 00 1.0 02 <deformStart>02 5.0 6.0
                   02 01 'box 01 0.0 00
          02 0.0 00 1.0 01 02 <move>ffffffff0f
          02 0.5 00 04 2.5 00   2.0 00 00 0.0 01 'own
)";

using Changes = std::map<std::string, std::string>;

// Turns each word into bytes by its form. Marks are resolved first, so a replacement may be of
// another kind or length, and an empty one writes nothing.
Bytes assemble(std::string_view text, const Changes& changes = {}) {
  ByteWriter out;
  for (std::string word : StringUtil::split(StringUtil::replaceAll(text, "\n", " "), " ")) {
    if (word.starts_with('<')) {
      const std::string name = word.substr(1, word.find('>') - 1);
      word = changes.contains(name) ? changes.at(name) : word.substr(name.size() + 2);
    }
    // Must come before the test for a point, since texts such as '3.6.53 contain one. The length
    // byte counts the quote as well, which yields the format's length plus one: 'img becomes 04
    // and three letters, leaving 00 for null and 01 for the empty string.
    if (word.starts_with('\'')) {
      out.writeI8(std::ssize(word));
      out.writeBytes(asBytes(word).subspan(1));
    } else if (word.find('.') != std::string::npos) {
      out.writeF32(std::stof(word));
    } else {
      for (std::size_t i = 0; i < word.size(); i += 2) out.writeI8(std::stoi(word.substr(i, 2), nullptr, 16));
    }
  }
  return out.take();
}

template <class T>
const T& attachment(SkeletonData& data, int slot, std::string_view key) {
  return dynamic_cast<const T&>(*data.defaultSkin()->findAttachment(slot, key));
}

template <class T>
const T& timeline(const Animation& animation, std::size_t index) {
  return dynamic_cast<const T&>(*animation.timelines.at(index));
}

TEST(SkeletonBinary, ReadsVarintsAndStrings) {
  // Seven bits per byte, lowest first: 80 01 is 0 + 1 * 128. Read as zigzag, 00 01 02 03 alternate
  // in sign as 0, -1, 1, -2. The last string holds one character of four bytes, which the reader
  // refuses.
  const Bytes bytes = assemble("7f 8001 ffffffff0f 00 01 02 03   00 01 04e38182 05f09f9880");
  DataInput input(bytes, 1);
  for (const int plain : {127, 128, -1}) EXPECT_EQ(input.readIntAdvance(true), plain);
  for (const int zigZag : {0, -1, 1, -2}) EXPECT_EQ(input.readIntAdvance(false), zigZag);
  EXPECT_EQ(input.readString(), std::nullopt);
  EXPECT_EQ(input.readString(), "");
  EXPECT_EQ(input.readString(), "あ");
  EXPECT_THAT([&] { input.readString(); }, ThrowsMessage<Error>(StrEq("")));
}

TEST(SkeletonBinary, ReadsTheSetupAndScalesOnlyLengths) {
  SkeletonBinary reader(make<AnyPictureLoader>());
  reader.setScale(2);
  const Ref<SkeletonData> data = reader.readSkeletonData(assemble(FILE_TEXT));
  EXPECT_THAT(std::tuple(data->hash, data->height, data->fps, data->imagesPath),
              testing::FieldsAre("", 200, 30, "img"));

  EXPECT_THAT(data->bones[1],
              testing::FieldsAre("arm", 0, testing::FieldsAre(90, 20, 40, 2, 3, 4, 5), 100, BoneData::NO_SCALE));
  EXPECT_THAT(data->slots[0],
              testing::FieldsAre("a", 1, Tint{1, 128 / 255.0F, 0, 64 / 255.0F}, "pic", SlotData::ADDITIVE));
  EXPECT_EQ(data->ikConstraints[0].order, 2);
  EXPECT_THAT(data->ikConstraints[0].setup, testing::FieldsAre(0.5F, -1));
  const TransformConstraintData& copy = data->transformConstraints[0];
  EXPECT_THAT((std::array{copy.offsetRotation, copy.offsetX, copy.offsetY, copy.offsetScaleX, copy.offsetScaleY,
                          copy.offsetShearY}),
              ElementsAre(1, 4, 6, 4, 5, 6));
  EXPECT_THAT(copy.setup, testing::FieldsAre(0.1F, 0.2F, 0.3F, 0.4F));
  EXPECT_EQ(data->pathConstraints[0].rotateMode, PathConstraintData::ROTATE_CHAIN);
  // Position 8 doubles to 16 because mode 00 measures it as a length; the spacing in mode 02 is
  // not one, so 0.25 stays.
  EXPECT_THAT(data->pathConstraints[0].setup, testing::FieldsAre(16, 0.25F, 0.6F, 0.7F));

  const auto& region = attachment<RegionAttachment>(*data, 0, "pic");
  EXPECT_EQ(region.path, "art");
  EXPECT_THAT(
      (std::array{region.rotation, region.x, region.y, region.scaleX, region.scaleY, region.width, region.height}),
      ElementsAre(45, 2, 4, 3, 4, 32, 16));
  const auto& mesh = attachment<MeshAttachment>(*data, 1, "net");
  EXPECT_THAT(mesh.vertices.values, ElementsAre(0, 0, 20, 0, 0, 20));
  EXPECT_THAT(mesh.regionUvs, ElementsAre(0, 0, 1, 0, 0, 1));
  EXPECT_EQ(mesh.hullLength, 6);
  // "kin" links to the "net" of skin "red", which stands later in the file, so the link can be
  // resolved only after that skin is read. Hence 7, 7 doubled and not the default skin's vertices.
  EXPECT_THAT(attachment<MeshAttachment>(*data, 1, "kin").vertices.values, ElementsAre(14, 14));
  const auto& box = attachment<BoundingBoxAttachment>(*data, 2, "box");
  EXPECT_EQ(box.name, "hit");
  // The bone list holds the number of bones and then their indices; the values hold x, y and
  // weight for each, with only x and y scaled.
  EXPECT_THAT(box.vertices, testing::FieldsAre(1, ElementsAre(2, 0, 1), ElementsAre(2, 4, 0.25, 6, 8, 0.75)));
  EXPECT_THAT(attachment<PathAttachment>(*data, 3, "way").lengths, ElementsAre(18));
  EXPECT_EQ(data->findSkin("red"), &data->skins[2]);

  // Timelines stand in file order: 0 and 1 for the slot, 2 to 5 for the bone, then one each for
  // the ik and transform constraints, 8 to 10 for the path, 11 and 12 for deformations, 13 for the
  // draw order.
  const Animation& all = data->animations[1];
  EXPECT_THAT(timeline<ValueTimeline>(all, 3).values, ElementsAre(2, 4, 6, 8));
  EXPECT_THAT(timeline<ValueTimeline>(all, 4).values, ElementsAre(2, 2));
  EXPECT_THAT(timeline<ValueTimeline>(all, 8).values, ElementsAre(10));
  EXPECT_THAT(timeline<ValueTimeline>(all, 9).values, ElementsAre(0.5));
}

TEST(SkeletonBinary, ReadsAnimations) {
  // The older layout carries no dark colour per slot. Were it still expected, the reader would
  // take the next bytes for it and lose its place.
  const Ref<SkeletonData> data = readSkeleton(assemble(FILE_TEXT, {{"version", "'3.5.51"}, {"dark", ""}}));
  EXPECT_EQ(data->animations[0].duration, 0);
  const Animation& all = data->animations[1];
  // The latest key decides: the second event at 2.0 outlasts the timelines, which end at 1.0.
  EXPECT_EQ(all.duration, 2);
  EXPECT_THAT(timeline<AttachmentTimeline>(all, 0).attachmentKeys, ElementsAre("", "pic"));
  EXPECT_EQ(all.timelines[1]->keys.curves[0].kind, KeyCurve::STEPPED);
  EXPECT_THAT(all.timelines[2]->keys.curves[0], testing::FieldsAre(KeyCurve::BEZIER, 0.1F, 0.2F, 0.3F, 0.4F));
  EXPECT_EQ(all.timelines[3]->keys.curves[0].kind, KeyCurve::LINEAR);
  // A key without changes shares the mesh's own vertices instead of copying them, hence the
  // comparison of addresses.
  EXPECT_EQ(&timeline<DeformTimeline>(all, 11).frame(0), &attachment<MeshAttachment>(*data, 1, "net").vertices.values);
  // Values 5 and 6 start at index 2 and are added to 10 and 0 of the setup, giving 15 and 6.
  EXPECT_THAT(timeline<DeformTimeline>(all, 11).frame(1), ElementsAre(0, 0, 15, 6, 0, 10));
  // For a weighted attachment the frame holds only offsets, two per bone weight, so an empty key
  // is all zeros.
  EXPECT_THAT(timeline<DeformTimeline>(all, 12).frame(0), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(timeline<DrawOrderTimeline>(all, 13).orders,
              ElementsAre(ElementsAre(0, 1, 2, 3), ElementsAre(0, 2, 1, 3)));
  EXPECT_THAT(data->events[0], testing::FieldsAre("hit", -2, 1.5, "k:v", 0));
  // The first event brings no text and falls back to the one in its data; its number 04 is zigzag
  // for 2.
  EXPECT_THAT(all.events,
              ElementsAre(testing::FieldsAre("hit", 2, 2.5, "k:v", 0.5), testing::FieldsAre("hit", 0, 0, "own", 2)));
}

TEST(SkeletonBinary, SkipsWhatTheLoaderDeclines) {
  struct NoRegions : AnyPictureLoader {
    Ref<RegionAttachment> newRegion(const Skin&, const std::string&, const std::string&) override { return nullptr; }
  };
  const Ref<SkeletonData> data = SkeletonBinary(make<NoRegions>()).readSkeletonData(assemble(FILE_TEXT));
  EXPECT_EQ(data->defaultSkin()->findAttachment(0, "pic"), nullptr);
  // "net" follows the declined region in the file, so finding it shows that the region's bytes
  // were still consumed.
  EXPECT_NE(data->defaultSkin()->findAttachment(1, "net"), nullptr);
  EXPECT_THAT([] { SkeletonBinary(nullptr); }, ThrowsMessage<Error>(StrEq("attachmentLoader cannot be null.")));
}

TEST(SkeletonBinary, RejectsDamagedFiles) {
  const std::string inAnimation = "Error reading skeleton file. : ";
  // Some words are only just wrong: bone 1 names itself as parent, "bare" exists but is empty, two
  // values from index 5 overrun a mesh of six, and slot 2 moved by 2 lands at 4, past the last
  // place 3.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"parent", "01", "index"},
      {"mode", "05", "index"},
      {"slotBone", "ffffffff0f", "index"},
      {"attachmentType", "05", "unknown attachment type"},
      {"corner", "0003", "the triangles"},
      {"weightBone", "02", "index"},
      {"linkSkin", "'blue", "Skin not found: blue"},
      {"linkSkin", "'bare", "Parent mesh not found: net"},
      {"slotType", "02", inAnimation + "unknown"},
      {"boneType", "04", inAnimation + "unknown"},
      {"pathType", "03", inAnimation + "unknown"},
      {"animatedBone", "02", inAnimation + "index"},
      {"deformed", "'gone", inAnimation + "no vertex attachment"},
      {"deformStart", "05", inAnimation + "index"},
      {"move", "02", inAnimation + "index"},
  };
  for (const auto& [name, word, message] : cases) {
    const Bytes damaged = assemble(FILE_TEXT, {{name, word}});
    EXPECT_THAT([&] { readSkeleton(damaged); }, ThrowsMessage<Error>(StartsWith(message))) << name;
  }
  const Bytes whole = assemble(FILE_TEXT);
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_THROW(readSkeleton(ByteView(whole).first(size)), Error);
}

TEST(SkeletonAtlas, MapsTurnedAndTrimmedRegionsOnUntidyPages) {
  const std::string text =
      "\r\n\r\na.png  \r\nsize 200 100\r\n  region plain x=20 y=10 width=40 height=30\r\n \r\n\r\n"
      "b.png\rsize 100 100\nregion odd x=10 y=20 width=40 height=30 rotated=1 left=10 top=5 fullWidth=100 "
      "fullHeight=50";
  EXPECT_THAT(SkeletonAtlas::getPageNames(text), ElementsAre("a.png", "b.png"));
  const StringMap<Ref<Texture>> pages{{"a.png", nullptr}, {"b.png", nullptr}};
  const SkeletonAtlas atlas(text, pages);
  EXPECT_THAT(atlas.findRegion("plain")->pictureToTexture.apply(Point(1, 1)), IsAt(0.3, 0.4));

  RegionAttachment odd("odd", *atlas.findRegion("odd"));
  odd.width = 100;
  odd.height = 50;
  odd.updateOffsets();
  // Trimming puts the left edge at -50 + 10 and the top at -25 + 5, with y pointing down; the 40
  // by 30 pixels that remain reach 0 and 10.
  EXPECT_THAT(odd.corners, ElementsAre(IsAt(-40, -20), IsAt(0, -20), IsAt(-40, 10), IsAt(0, 10)));
  // Turned, the region covers 30 by 40 pixels from (10, 20). Its top left corner lies at the right
  // there, at u = (10 + 30) / 100.
  EXPECT_THAT(odd.uvs, ElementsAre(IsAt(0.4, 0.2), IsAt(0.4, 0.6), IsAt(0.1, 0.2), IsAt(0.1, 0.6)));

  for (const char* bad : {"a.png\nregion r width=1 height=1", "a.png\nsize 1 x", "a.png\nnonsense", "c.png"})
    EXPECT_THROW(SkeletonAtlas(bad, pages), Error) << bad;
}

}  // namespace
}  // namespace vyx
