#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "scene/quest/QuestSceneControl.h"
#include "scene/quest/jewel/PolygonUtil.h"

namespace vyx {

class Bitmap;
class CollaboCollectLettersPhase;
class PartialBitmapFont;
class DelayedCall;
class Event;
class Image;
class Texture;
class TextureAtlas;
struct CollectLettersData;
namespace physics {
class Space;
}

/// The jewel field of the letter-collecting quiz, over the whole screen: jewels that hold the quiz's letters drop one
/// by one and float without gravity; taps break them and ask the server for their letter, and another player's
/// collection breaks that letter's jewel here. Positions and motion are this client's own.
class CollaboCollectLettersExtended : public Object {
public:
  static constexpr int NUM_TEXTURES = 6;
  static constexpr double TOUCH_RADIUS = 80;
  static constexpr double JEWEL_MASS = 5;
  static constexpr double IMPULSE = 2500;
  /// The share of its speed that a jewel keeps each second.
  static double drag();
  /// Jewels meet the walls and each other; shards meet nothing.
  static const physics::Filter JEWEL_FILTER;
  static const physics::Filter SHARD_FILTER;

  CollaboCollectLettersExtended(CollaboCollectLettersPhase& phase, QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue);
  /// The atlas of the jewels, its picture kept for their outlines.
  void setupAtlas(const Ref<TextureAtlas>& atlas, Ref<const Bitmap> picture);
  void setupLayoutExtended(const Ref<Sprite>& root);
  void start(const QuestSceneControl::PhaseArgs& args);
  void finish();
  void setVisibleLayer(bool visible);
  void processPacketCollectLetter(const Ref<Packet>& packet);

  /// One frame's physics and displays, `seconds` of game time.
  void stepFrame(double seconds);
  /// A touch that begins at that stage point.
  void touchAt(Point point);
  /// What the spawner does at each of its calls.
  void processRepeatJemAddition();

  std::size_t jewelCount() const { return jewels.size(); }
  std::size_t shardSetCount() const { return fragments.size(); }
  std::size_t spawnerCalls() const { return spawnCalls; }
  /// The letter positions of the jewels on the field, oldest first.
  std::vector<std::int32_t> jewelLetters() const;
  Point jewelPosition(std::size_t jewel) const;
  /// The letter that a jewel shows, none when the font lacks it; and the font of the quiz that runs.
  Ref<Image> jewelLetterImage(std::size_t jewel) const;
  const Ref<PartialBitmapFont>& letterFont() const { return font; }
  const Ref<Sprite>& getBodyLayer() const { return bodyLayer; }
  const Ref<Sprite>& getEffectLayer() const { return effectLayer; }
  const physics::Space& getSpace() const { return *space; }

protected:
  void onDispose() override;

private:
  struct Jewel {
    Ref<Image> image;
    std::string name;
    int colorIndex = 0;
    Ref<physics::Body> body;
    Ref<Image> letter;
    std::int32_t letterIndex = 0;
    int taps = 0;
  };
  struct Fragment {
    PolygonUtil::Split triangles;
    std::vector<Ref<physics::Body>> bodies;
  };

  void buildWalls();
  Ref<Bitmap> pictureOf(const Rect& region, double width, double height) const;
  bool createBody(std::size_t entry);
  void breakJewel(std::size_t jewel, bool shards);
  void removeJewel(std::size_t jewel);
  void throwShards(const Jewel& jewel);
  void playCrashEffect(Point at, int colorIndex);
  /// Whole steps: false once every triangle of the set has faded.
  bool updateFragment(Fragment& fragment, double seconds);
  void disposeFragment(Fragment& fragment);
  void onEnterFrame(Event& event);
  void onTouch(Event& event);
  static double signedUnit();

  CollaboCollectLettersPhase* phase;
  QuestSceneControl* control;
  std::unique_ptr<physics::Space> space;
  Ref<TextureAtlas> atlas;
  Ref<const Bitmap> atlasPicture;
  std::map<std::string, PolygonUtil::Split> polygonSplitsData;
  Ref<Sprite> root;
  Ref<Sprite> bodyLayer = make<Sprite>();
  Ref<Sprite> letterLayer = make<Sprite>();
  /// Just the characters of the quiz's letters, for the quiz that runs.
  Ref<PartialBitmapFont> font;
  /// The letters joined in list order: a jewel shows the one at its entry's place.
  std::u32string joinedLetters;
  Ref<Sprite> effectLayer = make<Sprite>();
  Ref<CollectLettersData> data;
  std::vector<Jewel> jewels;
  std::vector<Fragment> fragments;
  Ref<DelayedCall> spawner;
  std::size_t cursor = 0;
  std::size_t spawnCalls = 0;
  std::uint32_t nextTouchTime = 0;
  bool listening = false;
};

}  // namespace vyx
