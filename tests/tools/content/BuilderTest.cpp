/*
 * Runs the content builder on small source trees written into a temporary folder and checks what
 * it puts out. The tests cover rebuilding, reproducible output, atlases, layouts, master data,
 * error messages, music and video. Sources are Jsonnet snippets that share one library, and the
 * products are read back through the program's own decoders and players, so a test fails when
 * builder and client disagree about a format.
 */
#include "base/Compression.h"
#include "tools/content/Builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/FileHash.h"
#include "base/Xml.h"
#include "platform/host/Png.h"
#include "platform/host/audio/Mp3Stream.h"
#include "platform/host/video/VideoStream.h"
#include "support/base/TempDir.h"
#include "support/platform/host/HostTest.h"
#include "tools/content/MasterData.h"

namespace vyx::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The path covers x from 0 to 256 and y from 0 to 512, so the icon is a filled left half beside an
// empty right half.
constexpr std::string_view ICONS =
    R"({"icons": {"half": {"body": "<path fill=\"currentColor\" d=\"M0 0h256v512H0z\"/>"}}})";
constexpr std::string_view LIBRARY = R"({
  square(side, color): { width: side, height: side, shapes: { tag: 'rect', width: side, height: side, fill: color } },
  tune(notes): { tempo: 60, level: 0.5, loop: true, tracks: [{ instrument: { partials: [[1, 1, 0]] }, notes: notes }] },
  movie: { width: 32, height: 16, fps: 10, seconds: 1, sound: $.tune('A4'),
           layers: [{ picture: $.square(32, '#ff0000') }, { picture: $.square(32, '#0000ff'), alpha: [[0, 0], [0.8, 1]] }] },
})";

// Each test gets fresh folders. `out` is kept between the runs of one test, which is what lets a
// second run find earlier products and skip them.
class ContentBuild : public HostTest {
protected:
  ContentBuild() {
    source.write("icons.json", ICONS);
    source.write("lib/t.libsonnet", LIBRARY);
    // The version ends up in the name of the server's settings file, as in `setting.dat.7.0`.
    add("master/game", "{ version: 7 }");
  }

  void add(const std::string& file, const std::string& text) const {
    source.write(file + ".jsonnet", "local t = import 't.libsonnet'; " + text);
  }

  // Hands the report back unchecked, so that a test can look at the errors of a build that is
  // meant to fail; `run` is the variant that expects none.
  BuildReport buildInto(const TempDir& folder) const {
    return build({source.path(), folder.path(), source / "icons.json"});
  }

  /// The number of products that a build, which must succeed, has made.
  int run() const {
    const BuildReport report = buildInto(out);
    EXPECT_THAT(report.errors, IsEmpty());
    return report.made;
  }

  Xml atlas(const std::string& name) const {
    return Xml::parse(asText(out.read("package/rsrc/atlas/" + name + ".xml")));
  }

  TempDir source;
  TempDir out;
};

TEST_F(ContentBuild, RedoesOnlyWhatChangedAndDropsWhatIsGone) {
  source.write("lib/color.libsonnet", "'#ff0000'");
  add("pictures/all", "{ 'p-a': t.square(4, import 'color.libsonnet'), 'p-b': t.square(4, '#00ff00') }");
  source.write("static/page.html", "<p>Hello</p>");
  EXPECT_EQ(run(), 3);
  // Nothing has changed since the first run, so nothing may be made again.
  EXPECT_EQ(run(), 0);

  const auto color = [&] { return decodePng(out.read("package/rsrc/p/p-a.png"))->getPixel32(1, 1); };
  // Only the imported file changes, not the one that names it, so the build has to follow imports
  // to notice.
  source.write("lib/color.libsonnet", "'#0000ff'");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(color(), 0xFF0000FF);

  // No existing file is touched here. The new one changes where the import leads, so remembering
  // only the files read last time would not be enough.
  source.write("pictures/color.libsonnet", "'#ffffff'");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(color(), 0xFFFFFFFF) << "an import beside the file hides the one in lib/";

  // Two cases in one run: a lost product is made again and counts as the one made, while a product
  // whose source is gone is removed without counting.
  std::filesystem::remove(out / "package/rsrc/p/p-b.png");
  std::filesystem::remove(source / "static/page.html");
  EXPECT_EQ(run(), 1);
  EXPECT_TRUE(out.has("package/rsrc/p/p-b.png"));
  EXPECT_FALSE(out.has("static/page.html"));
}

TEST_F(ContentBuild, MakesTheSameBytesEachTime) {
  add("atlases/a0", "{ regions: { a: t.square(9, ['#ff0000', '#0000ff']), b: t.square(9, '#00ff00') } }");
  add("sounds/all", "{ a: t.tune('A4:0.2') { room: 0.5 }, b: t.tune('C5+E5:0.2') { remote: true } }");
  add("movies/all", "{ 'movie-a': t.movie }");
  source.write("pictures/p-a.svg", R"(<?xml version="1.0"?><svg width="8" height="8"><circle r="6"/></svg>)");
  run();
  // An empty folder forces a full second build, so no product can be carried over from the first.
  const TempDir other;
  buildInto(other);

  // The loop below walks only the files in `out`, so this comparison is what catches a file that
  // only one build made.
  EXPECT_EQ(filesBelow(out.path()), filesBelow(other.path()));
  for (const std::string& file : filesBelow(out.path())) EXPECT_EQ(out.read(file), other.read(file)) << file;
}

TEST_F(ContentBuild, GivesEachRegionItsOwnPixelsAndARepeatedEdge) {
  // Region i is i points wide and has i as its blue value, so a pixel tells which region it
  // belongs to: region 30 is filled with #00001e.
  add("atlases/deep/a0", "{ regions: { [std.toString(i)]: t.square(i, '#0000%02x' % i) for i in std.range(1, 30) } }");
  run();
  const Xml description = atlas("a0");
  const Ref<Bitmap> sheet = decodePng(out.read("package/rsrc/atlas/a0.png"));

  // At scale 2 the sides are doubled in pixels: region 30 is 60 wide, and `side / 2` gives back
  // its number for the name and the colour.
  EXPECT_EQ(description.number("scale"), 2);
  ASSERT_EQ(description.children.size(), 30);
  double regionsArea = 0;
  for (const Xml& region : description.children) {
    const int side = static_cast<int>(region.number("width"));
    regionsArea += side * side;
    const int left = static_cast<int>(region.number("x"));
    const int top = static_cast<int>(region.number("y"));
    EXPECT_EQ(region.attribute("name"), "a0@" + std::to_string(side / 2));
    // The loops go one pixel beyond the region on all four sides, where its own colour must be
    // repeated and no neighbour's may show.
    for (int y = top - 1; y <= top + side; ++y)
      for (int x = left - 1; x <= left + side; ++x) ASSERT_EQ(sheet->getPixel32(x, y), 0xFF000000 + side / 2);
  }
  // Every sheet lies in memory as a whole: little of it is left empty between the regions and their edges.
  EXPECT_LE(sheet->width() * sheet->height(), 1.4 * regionsArea);
}

TEST_F(ContentBuild, MovesThePicturesOfALayoutIntoItsOwnAtlas) {
  // The scale is 1/64, which brings the icon's 256 by 512 path down to 4 by 8 points: the left
  // half of the 8 by 8 picture.
  add("layouts/home/Home", R"(
      local icon = { width: 8, height: 8, shapes: { tag: 'g', icon: 'half', fill: '#ff0000', transform: 'scale(0.015625)' } };
      local image = { cls: 'Image', constructorParams: [{ cls: 'Texture', textureName: icon }] };
      { layout: { cls: 'Sprite', children: [image, image] } })");
  run();

  const Xml description = atlas("Home");
  // Both images draw the same picture and must share a single region.
  ASSERT_EQ(description.children.size(), 1);
  const Json layout = Json::parse(asText(out.read("package/rsrc/json/Home.json")));
  // The drawing in the layout is replaced by the name of its region. The second image is checked
  // because it is the one that repeats the picture.
  EXPECT_EQ(layout["layout"]["children"].items().at(1)["constructorParams"].items().at(0)["textureName"].text(),
            description.children[0].attribute("name"));
  const Ref<Bitmap> sheet = decodePng(out.read("package/rsrc/atlas/Home.png"));
  // One pixel from the filled half and one from the empty half, which must stay fully transparent.
  EXPECT_EQ(sheet->getPixel32(5, 9), 0xFFFF0000);
  EXPECT_EQ(sheet->getPixel32(14, 9), 0);
}

TEST_F(ContentBuild, UnitesTheMasterDataAndListsWhatOnlyTheServerHolds) {
  // Both files add to the same map and the same list: entries of the map are united by key, those
  // of the list are put together.
  add("master/a", "{ bookMap: { '100': { id: 100, name: 'A' } }, loadingTips: [{ id: 10 }] }");
  add("master/b", "{ bookMap: { '101': { id: 101, name: 'B' } }, loadingTips: [{ id: 11 }] }");
  add("texts/a", "{ '%ok': 'OK', 'a.name': 'あ' }");
  // The key repeats with the same value, which is allowed; a different value is an error, as
  // `NamesTheFileAndTheFault` shows.
  add("texts/b", "{ '%ok': 'OK' }");
  add("pictures/all", "{ 'bg-near': t.square(4, '#ffffff'), 'bg-far': t.square(4, '#ffffff') { remote: true } }");
  run();

  const Bytes file = out.read("package/rsrc/setting/0.dat");
  EXPECT_EQ(file, out.read("static/setting/setting.dat.7.0"));
  const Json def = dump(file);
  EXPECT_EQ(def["$class"], Json("GameDef"));
  EXPECT_EQ(def["bookMap"]["100"]["name"].text() + def["bookMap"]["101"]["name"].text(), "AB");
  EXPECT_EQ(def["loadingTips"].items().size(), 2);
  EXPECT_EQ(def["dict"]["uitext"], Json::parse(R"({"%ok": "OK", "a.name": "あ"})"));

  // A remote picture goes to the server's folder alone, and the client learns of it through
  // `fileInfos`. The near one is in the package and is not listed.
  EXPECT_FALSE(out.has("package/rsrc/bg/bg-far.png"));
  const Bytes far = out.read("static/rsrc/bg/bg-far.png");
  const Json info = Json::object(
      {{"$class", "FileInfoDef"}, {"path", "rsrc/bg/bg-far.png"}, {"size", far.size()}, {"hash", hashValueExt(far)}});
  EXPECT_EQ(def["fileInfos"], Json::array({info}));

  // Uncompressed first, so that the extra byte follows the data itself and not the compressed
  // stream. Reading must reject what is left over.
  Bytes longer = isCompressed(file) ? uncompress(file) : file;
  longer.push_back(0);
  EXPECT_THROW(dump(longer), Error);
  EXPECT_THROW(dump(Bytes{0, 1, 2, 3, 4, 5, 6, 7}), Error);
}

TEST_F(ContentBuild, NamesTheFileAndTheFault) {
  const auto layoutOf = [](const std::string& element) { return "{ layout: " + element + " }"; };
  struct Case {
    std::string file, text, fault;
  };
  // The misspelt names are the faults under test. Others clash with the two files added below or
  // ask for what those lack, such as the picture `p-b`.
  const std::vector<Case> cases{
      {"texts/z", "{ a: t.nothing }", "nothing"},
      {"texts/z", "{ a: 'other' }", "\"a\" a different value"},
      {"master/z", "{ bookMap: { '1': { nmae: 'A' } } }", "nmae"},
      {"pictures/z", "{ 'p-z': t.square(4, '#ffffff') { shapes: { tag: 'g', icon: 'whole' } } }", "icon \"whole\""},
      {"pictures/z", "{ 'p-a': t.square(4, '#ffffff') }", "also made by pictures/a"},
      {"pictures/z", "{ '../../z': t.square(4, '#ffffff') }", "../../z"},
      {"sounds/z", "{ z: t.tune('A4 H4') }", "H4"},
      {"layouts/z", layoutOf("{ cls: 'Spirit' }"), "class \"Spirit\""},
      {"layouts/z", layoutOf("{ cls: 'Sprite', params: { alfa: 1 } }"), "property \"alfa\""},
      {"layouts/z", layoutOf("{ cls: 'Sprite', params: { name: '%b' } }"), "text key \"%b\""},
      {"layouts/z", layoutOf("{ cls: 'Sprite', tweenData: { std: 'WOBBLE' } }"), "template \"WOBBLE\""},
      {"layouts/z", layoutOf("{ cls: 'Sprite', customParams: { source: '_Row' } }"), "layout \"_Row\""},
      {"layouts/z",
       layoutOf("{ cls: 'Sprite', tweenData: [{ twname: 'spin', time: 9, delta: { rotation: 6.28 }, "
                "properties: { repeatCount: 0 } }] }"),
       "spins round its corner"},
      {"layouts/z", layoutOf("{ cls: 'Image', constructorParams: [{ cls: 'Texture', textureName: 'p-b' }] }"),
       "texture \"p-b\""},
  };
  add("texts/a", "{ a: 'one' }");
  add("pictures/a", "{ 'p-a': t.square(4, '#ffffff') }");
  for (const Case& c : cases) {
    add(c.file, c.text);
    // Exactly one error may come, and it must name both the file and the fault.
    EXPECT_THAT(buildInto(out).errors, ElementsAre(AllOf(HasSubstr(c.file + ".jsonnet"), HasSubstr(c.fault))));
    // Otherwise the next case would report this fault as well as its own.
    std::filesystem::remove(source / (c.file + ".jsonnet"));
  }
}

TEST_F(ContentBuild, MakesMusicOfTheRightPitchThatLoopsToTheSample) {
  // At tempo 60 a beat lasts one second, so the notes fill 1.5 + 0.5 = 2 seconds.
  add("sounds/all", "{ 'music/1': t.tune('A4:1.5 | A3:0.5') { room: 0.1 } }");
  run();

  // Room for a third second, so that sound beyond the expected two would show in the count that
  // `read` returns.
  std::vector<AudioFrame> frames(3 * AUDIO_RATE);
  EXPECT_EQ(make<Mp3Stream>(out / "package/rsrc/music/1.mp3")->read(frames), 2 * AUDIO_RATE);
  int periods = 0;
  // Counts the upward zero crossings, one per period, from 0.25 to 1.25 seconds. That whole second
  // lies within the A4, so the count is its frequency in hertz.
  for (int i = AUDIO_RATE / 4; i < AUDIO_RATE * 5 / 4; ++i) periods += frames[i].left < 0 && frames[i + 1].left >= 0;
  EXPECT_NEAR(periods, 440, 1);
}

TEST_F(ContentBuild, MakesAMovieThatTheClientPlays) {
  add("movies/all", "{ 'movie-a': t.movie }");
  run();

  const auto stream = make<VideoStream>();
  double duration = 0;
  std::vector<Pixel> shown;
  stream->onMetaData = bindStatic([&](const VideoMetadata& metadata) { duration = metadata.duration; });
  // Keeps the pixel at the middle of each 32 by 16 frame.
  stream->onFrame = bindStatic([&](const Ref<Bitmap>& frame) { shown.push_back(frame->row(8)[16]); });
  stream->connect();
  stream->play(out / "package/rsrc/movie/movie-a.mp4");
  // A little longer than the movie, so that its last frame is shown too.
  stepMillis(1200);

  EXPECT_NEAR(duration, 1, 0.05);
  ASSERT_EQ(shown.size(), 10);
  // The limits leave room for lossy video coding. Frame 4 stands at 0.4 seconds, where the blue
  // layer's alpha is 0.4 / 0.8 = 0.5, hence a blue near 128; the last frame, at 0.9, lies past the
  // fade.
  EXPECT_GT(shown.front().r, 240);
  EXPECT_NEAR(shown[4].b, 128, 12);
  EXPECT_GT(shown.back().b, 240);
}

}  // namespace
}  // namespace vyx::content
