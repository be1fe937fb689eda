/*
 * Runs a round in which letters drop as physical jewels that players tap to break. A repeating
 * call walks the scattered letters and creates at most one jewel each time, while every frame
 * steps the physics space and copies the bodies' positions to the images. Taps and other players'
 * packets meet in breakJewel, which plays the effect, may throw shards and removes the jewel. The
 * atlas has to be set up before jewels can appear; start and finish then frame a round, and the
 * atlas and the prepared shards outlast it.
 */
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Utf.h"
#include "base/Xml.h"
#include "effects/player/EffectPlayerManager.h"
#include "engine/ScreenFit.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/animation/DelayedCall.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Random.h"
#include "platform/physics/Space.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "resources/RsrcManager.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/jewel/PhysicsUtil.h"
#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "sorv/display/Triangle.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr std::string_view ATLAS = "rsrc/atlas/jem0.xml";
constexpr const char* CRASH_EFFECT = "efx-JemCrash";
constexpr std::string_view TEXTURE_PREFIX = "jem0@magicalstone_big";
// After this many crowded spots the jewel waits for the next repeat call, which keeps the search
// within one frame short.
constexpr int FREE_SPOT_TRIES = 9;
/// How far from the edges a jewel may drop.
constexpr double DROP_MARGIN = 120;
// A new image is parked here until the next stepFrame moves it to its body, so it doesn't flash at
// the layer's origin.
constexpr double OFF_SCREEN_Y = -100;
constexpr int ALPHA_THRESHOLD = 128;
/// Of a shard's alpha, per second of game time.
constexpr double SHARD_FADE = 1;
/// The letters: a bold face, not thickened further, with a soft black outline.
constexpr std::string_view LETTER_FONT = "std_bold";
constexpr double LETTER_SIZE = 55;
constexpr std::uint32_t LETTER_OUTLINE = 0;
constexpr double LETTER_OUTLINE_STRENGTH = 20;
constexpr double LETTER_OUTLINE_BLUR = 6;

// Used for the jewels as well as the walls, so a change here alters both sides of a bounce.
const physics::Material WALL_MATERIAL{1, 0, 1};

}  // namespace

// Copies one atlas region into a bitmap of its own, taking a single source pixel for each point.
// At scale 2 and region.x 10, column 3 reads atlas pixel 26.
Ref<Bitmap> CollaboCollectLettersExtended::pictureOf(const Rect& region, double width, double height) const {
  // The atlas may hold more pixels than points; the outline is taken in points, one pixel each.
  const double scale = atlas->texture()->width() > 0 ? atlasPicture->width() / atlas->texture()->width() : 1;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  auto picture = make<Bitmap>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>((region.x + x) * scale);
      const int sy = static_cast<int>((region.y + y) * scale);
      // Rounding at the atlas's right or lower edge may lead past its last pixel; such points are
      // left as the new bitmap has them.
      if (sx < atlasPicture->width() && sy < atlasPicture->height())
        picture->setPixel32(x, y, atlasPicture->getPixel32(sx, sy));
    }
  }
  return picture;
}

namespace {

// Entries take the textures in turn, starting over after the last. createBody derives the colour
// index from the same remainder, so picture and crash colour agree.
std::string textureName(std::size_t entry) {
  return std::string(TEXTURE_PREFIX) + std::to_string(entry % CollaboCollectLettersExtended::NUM_TEXTURES);
}

}  // namespace

// The jewels' group 2 with every bit but 4; the shards' group 4 with every bit from 8 up; the walls keep category 1.
const physics::Filter CollaboCollectLettersExtended::JEWEL_FILTER{2, ~std::uint32_t{4}};
// Bits 1, 2 and 4 are all missing from this mask, so shards pass through walls, jewels and one
// another.
const physics::Filter CollaboCollectLettersExtended::SHARD_FILTER{4, ~std::uint32_t{7}};

double CollaboCollectLettersExtended::drag() {
  return std::exp(-0.15);
}

CollaboCollectLettersExtended::CollaboCollectLettersExtended(CollaboCollectLettersPhase& phase,
                                                             QuestSceneControl& control)
    : phase(&phase), control(&control), space(std::make_unique<physics::Space>()) {
  space->setDrag(drag());
  letterLayer->setTouchable(false);
  effectLayer->setTouchable(false);
}

double CollaboCollectLettersExtended::signedUnit() {
  // A digit decides the sign, as the drop's spot does.
  const double magnitude = Random::next();
  // Five of the ten digits are even, so both signs are equally likely.
  return Random::below(10) % 2 == 0 ? magnitude : -magnitude;
}

void CollaboCollectLettersExtended::setupForTask(const Ref<TaskQueue>& queue) {
  queue->addTask(bind([this, queue] {
    RsrcManager::getInstance().loadTextureAtlas(std::string(ATLAS),
                                                bind([this, queue](const Xml& description, const Ref<Bitmap>& picture) {
                                                  // The atlas is stored before the task is reported
                                                  // done, so whatever the queue runs next finds it
                                                  // ready.
                                                  setupAtlas(TextureAtlas::fromBitmap(*picture, description), picture);
                                                  queue->taskDone();
                                                }));
  }));
  EffectPlayerManager::prepareEffectPlayersForTask(queue, {CRASH_EFFECT});
}

void CollaboCollectLettersExtended::setupAtlas(const Ref<TextureAtlas>& loaded, Ref<const Bitmap> picture) {
  atlas = loaded;
  // The outlines are read from these pixels, so the picture stays.
  atlasPicture = std::move(picture);
  // Splitting is done once for each texture here; throwShards later clones the result. A name that
  // the atlas lacks gets no entry, and its jewels would break without shards.
  for (std::size_t i = 0; i < NUM_TEXTURES; ++i) {
    const std::string name = textureName(i);
    if (const Ref<Texture> texture = atlas->getTexture(name))
      polygonSplitsData[name] = PolygonUtil::radialSplit(texture);
  }
}

void CollaboCollectLettersExtended::setupLayoutExtended(const Ref<Sprite>& layoutRoot) {
  root = layoutRoot;
  bodyLayer->addEventListener(Event::ENTER_FRAME, bind(&CollaboCollectLettersExtended::onEnterFrame));
  // In gallery mode the jewels still move, but taps do nothing.
  if (!control->isGalleryMode())
    bodyLayer->addEventListener(TouchEvent::TOUCH, bind(&CollaboCollectLettersExtended::onTouch));
  listening = true;
}

// Resets the state of the previous round and starts dropping. The layers are added in this order
// so that letters lie above jewels, and crash effects above both. Without data the walls still
// stand, but no letter drops.
void CollaboCollectLettersExtended::start(const QuestSceneControl::PhaseArgs& args) {
  Stage& stage = Display::stage();
  for (const Ref<Sprite>& layer : {bodyLayer, letterLayer, effectLayer}) stage.addChild(layer);
  data = CollaboPhaseArgs::data<CollectLettersData>(args);
  space->clear();
  // This has to follow the clearing of the space, which would take the walls away with the old
  // bodies.
  buildWalls();
  jewels.clear();
  cursor = 0;
  spawnCalls = 0;
  nextTouchTime = 0;
  std::string letters;
  if (data)
    for (const auto& entry : data->scatteredString)
      if (entry) letters += entry->letter;
  joinedLetters = utf::decode(letters);
  if (font) font->dispose();
  // The font is made anew each round because it is built from just the letters that this round
  // scatters.
  font = PartialBitmapFont::createFont(std::string(LETTER_FONT), LETTER_SIZE, false, true, LETTER_OUTLINE,
                                       LETTER_OUTLINE_STRENGTH, LETTER_OUTLINE_BLUR, letters);
  const std::int32_t interval = phase->dropInterval();
  if (data && interval > 0) {
    // Rounded up so that the calls cover the whole time limit: 20000 with an interval of 3000
    // gives 7 calls. The lower bound of 1 below keeps a zero limit from asking for a count of 0.
    const int calls = static_cast<int>(std::ceil(static_cast<double>(phase->quizLimitTime()) / interval));
    spawner = control->getPhaseJuggler().repeatCall(bind(&CollaboCollectLettersExtended::processRepeatJemAddition),
                                                    interval * 0.001, std::max(1, calls));
  }
  setVisibleLayer(true);
}

// Encloses the field with static boxes. The floor's surface lies 100 above the design height and
// the box is 400 thick, so a fast jewel is stopped inside it rather than stepping through. The
// side walls begin 200 above the top, leaving no gap at the ceiling.
void CollaboCollectLettersExtended::buildWalls() {
  const double x = ScreenFit::sceneX;
  const double w = EngineCore::designWidth;
  const double h = EngineCore::designHeight;
  auto walls = make<physics::Body>(physics::BodyKind::Static);
  // Measured from the stage's top: the vertical canvas offset is not added.
  walls->addBox({x, h - 100, w, 400}, WALL_MATERIAL);
  walls->addBox({x - 10, -200, 10, h + 200}, WALL_MATERIAL);
  walls->addBox({x + w, -200, 10, h + 200}, WALL_MATERIAL);
  walls->addBox({x, -10, w, 10}, WALL_MATERIAL);
  space->add(walls);
}

// Each call does one thing: drop a jewel, skip one entry or wait. An entry that is already visible
// therefore costs a call, and a full field costs one without moving the cursor. Once the entries
// run out, the repeating call removes itself.
void CollaboCollectLettersExtended::processRepeatJemAddition() {
  ++spawnCalls;
  if (!data || cursor >= static_cast<std::size_t>(data->scatteredString.size())) {
    if (spawner) control->getPhaseJuggler().remove(spawner);
    spawner = nullptr;
    return;
  }
  // The lower bound matters for the cast: a negative number would turn into a huge unsigned one
  // and lift the limit.
  if (jewels.size() >= static_cast<std::size_t>(std::max(0, phase->dropNum()))) return;
  const Ref<ScatteredStringParam>& entry = data->scatteredString[static_cast<std::int64_t>(cursor)];
  if (!entry || entry->visible) {
    ++cursor;
    return;
  }
  if (createBody(cursor)) ++cursor;
}

// Returns whether the cursor may move on, not whether a jewel was made: an entry without a texture
// also gives true, or it would hold up all later ones. The caller has checked that data and the
// entry exist.
bool CollaboCollectLettersExtended::createBody(std::size_t entry) {
  const std::string name = textureName(entry);
  const Ref<Texture> texture = atlas ? atlas->getTexture(name) : nullptr;
  const std::optional<Rect> region = atlas ? atlas->getRegion(name) : std::nullopt;
  if (!texture || !region || !atlasPicture) return true;
  const double w = texture->width();
  const double h = texture->height();
  const Point centre{std::floor(EngineCore::designWidth / 2.0 + ScreenFit::sceneX),
                     std::floor(Display::stage().stageHeight() / 2)};
  std::optional<Point> spot;
  for (int i = 0; i < FREE_SPOT_TRIES && !spot; ++i) {
    // With a design width of 640 the spot lies up to 200 to either side of the centre, since 320
    // less the margin of 120 remains.
    const Point tried{centre.x + signedUnit() * (EngineCore::designWidth / 2.0 - DROP_MARGIN),
                      centre.y + signedUnit() * (EngineCore::designHeight / 2.0 - DROP_MARGIN)};
    // The longer side serves as the radius, not half of it, so a new jewel starts with some room
    // around it.
    if (!PhysicsUtil::pickDynamicBodyInCircle(*space, tried, std::max(w, h), false, JEWEL_FILTER)) spot = tried;
  }
  // A crowded field: the same entry is tried again at the next call.
  if (!spot) return false;

  Jewel jewel;
  jewel.name = name;
  jewel.colorIndex = static_cast<int>(entry % NUM_TEXTURES);
  jewel.letterIndex = data->scatteredString[static_cast<std::int64_t>(entry)]->index;
  jewel.image = make<Image>(texture);
  // With the pivot in the middle, stepFrame can copy the body's position and rotation unchanged.
  jewel.image->setPivotX(w / 2);
  jewel.image->setPivotY(h / 2);
  jewel.image->setY(OFF_SCREEN_Y);
  bodyLayer->addChild(jewel.image);

  // The letter is drawn above every jewel, but moves and turns with its own.
  const BitmapChar* glyph =
      font && !joinedLetters.empty() ? font->getChar(joinedLetters[entry % joinedLetters.size()]) : nullptr;
  if (glyph && glyph->texture) {
    jewel.letter = make<Image>(glyph->texture);
    jewel.letter->setTouchable(false);
    // These are coordinates within the jewel's image, so the letter is centred once and never
    // moved again: a glyph 40 wide on a texture of 100 sits at x 30.
    jewel.letter->setPosition((w - glyph->width()) / 2, (h - glyph->height()) / 2);
    jewel.letter->setTransformationParent(jewel.image.get());
    letterLayer->addChild(jewel.letter);
  }

  // The outline comes from the texture's own pixels, the first time its name is asked for.
  const Ref<Bitmap> picture = pictureOf(*region, w, h);
  const Ref<IsoObject> iso = PhysicsUtil::createBitmapDataIso(picture, ALPHA_THRESHOLD);
  jewel.body = PhysicsUtil::createBodyFromIso(name, *iso, picture->rect());
  jewel.body->setPosition(*spot);
  jewel.body->setMass(JEWEL_MASS);
  jewel.body->setMaterial(WALL_MATERIAL);
  jewel.body->setFilter(JEWEL_FILTER);
  space->add(jewel.body);
  // Applied after the mass is set, because the speed that an impulse gives depends on it.
  jewel.body->applyImpulse({IMPULSE * signedUnit(), IMPULSE * signedUnit()});
  jewels.push_back(std::move(jewel));
  return true;
}

void CollaboCollectLettersExtended::onEnterFrame(Event& /*event*/) {
  stepFrame(EngineCore::elapsed * 0.001);
}

// Advances the physics first and then the pictures, so what is drawn matches this frame's bodies.
// A step of zero or less changes nothing, not even the fading.
void CollaboCollectLettersExtended::stepFrame(double seconds) {
  if (seconds <= 0) return;
  space->step(seconds);
  // The letters' own properties stay the same while their jewels move, so the layer has to be told
  // that it needs drawing.
  letterLayer->setRequiresRedraw();
  for (const Jewel& jewel : jewels) {
    jewel.image->setPosition(jewel.body->position());
    jewel.image->setRotation(jewel.body->rotation());
  }
  // Runs backwards because erasing shifts only the later sets, which have been handled already.
  for (std::size_t i = fragments.size(); i-- > 0;) {
    if (updateFragment(fragments[i], seconds)) continue;
    disposeFragment(fragments[i]);
    fragments.erase(fragments.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void CollaboCollectLettersExtended::onTouch(Event& event) {
  // Only the start of a touch counts, so holding or dragging a finger adds no taps.
  const Touch* touch = event.as<TouchEvent>().getTouch(*bodyLayer, TouchPhase::Began);
  if (touch) touchAt(touch->getLocation(*bodyLayer));
}

// Counts a tap on the jewel near the point and breaks it at the required number: with a tap count
// of 3, the first two only add up and the third sends the packet. A tap that hits no jewel neither
// counts nor starts the pause between taps.
void CollaboCollectLettersExtended::touchAt(Point point) {
  if (EngineCore::now < nextTouchTime || !data) return;
  physics::Body* picked = PhysicsUtil::pickDynamicBodyInCircle(*space, point, TOUCH_RADIUS, false, JEWEL_FILTER);
  const auto found =
      std::find_if(jewels.begin(), jewels.end(), [picked](const Jewel& j) { return j.body.get() == picked; });
  if (!picked || found == jewels.end()) return;
  // A negative interval would wrap to a very long pause when cast, hence the lower bound.
  nextTouchTime = EngineCore::now + static_cast<std::uint32_t>(std::max(0, phase->crashInterval()));
  if (++found->taps < phase->crashTapCount()) return;
  // The break is final here, whatever the server makes of it.
  control->sendPacket(PacketUtil::createWithInt(P::QUEST_C_COLLECT_LETTER, {found->letterIndex}));
  breakJewel(static_cast<std::size_t>(found - jewels.begin()), true);
}

// Handles a letter collected by another player. The player's own are ignored, because touchAt has
// already broken that jewel. Missing numbers read as -1, and a negative position is dropped.
void CollaboCollectLettersExtended::processPacketCollectLetter(const Ref<Packet>& packet) {
  const std::int32_t collector = packet->payloadInt.getOr(0, -1);
  const std::int32_t position = packet->payloadInt.getOr(1, -1);
  if (position < 0 || !data || collector == control->getMyPlayerIndex()) return;
  // Done before looking for a jewel: if the letter hasn't dropped yet, this mark makes the spawner
  // skip it.
  for (const auto& entry : data->scatteredString)
    if (entry && entry->index == position) entry->visible = true;
  const auto found =
      std::find_if(jewels.begin(), jewels.end(), [position](const Jewel& j) { return j.letterIndex == position; });
  if (found == jewels.end()) return;
  // A decoy breaks without shards.
  breakJewel(static_cast<std::size_t>(found - jewels.begin()), position < phase->quizTextLength());
}

void CollaboCollectLettersExtended::breakJewel(std::size_t index, bool shards) {
  const Jewel& jewel = jewels[index];
  // Effect and shards take their place from the jewel, so both come before its removal, which ends
  // the reference.
  playCrashEffect(jewel.body->position(), jewel.colorIndex);
  if (shards) throwShards(jewel);
  removeJewel(index);
}

void CollaboCollectLettersExtended::removeJewel(std::size_t index) {
  Jewel& jewel = jewels[index];
  jewel.body->data.reset();
  space->remove(*jewel.body);
  jewel.image->removeFromParent();
  jewel.image->dispose();
  if (jewel.letter) {
    jewel.letter->removeFromParent();
    jewel.letter->dispose();
  }
  // Later jewels move down by one, so an index or iterator taken before this call no longer holds.
  jewels.erase(jewels.begin() + static_cast<std::ptrdiff_t>(index));
}

// Replaces a jewel with its triangles, each tied to a small round body at the same index;
// updateFragment relies on that pairing. All start at the jewel's place and angle and fly off with
// equal force in random directions.
void CollaboCollectLettersExtended::throwShards(const Jewel& jewel) {
  const auto split = polygonSplitsData.find(jewel.name);
  if (split == polygonSplitsData.end()) return;
  // Cloned because the stored split serves every later jewel with this texture.
  Fragment fragment{PolygonUtil::cloneRadialSplit(split->second), {}};
  const double width = jewel.image->texture()->width();
  const double height = jewel.image->texture()->height();
  for (const Ref<Triangle>& triangle : fragment.triangles) {
    // Each triangle turns about the whole texture's centre, not its own, so together they first
    // look like the unbroken jewel.
    triangle->setPivotX(width / 2);
    triangle->setPivotY(height / 2);
    triangle->setPosition(jewel.body->position());
    triangle->setRotation(jewel.body->rotation());
    triangle->setTouchable(false);
    bodyLayer->addChild(triangle);
    auto body = make<physics::Body>();
    body->addCircle(width / 2, {}, physics::Material::glass(), SHARD_FILTER);
    body->setPosition(jewel.body->position());
    body->setRotation(jewel.body->rotation());
    body->setMass(JEWEL_MASS);
    space->add(body);
    const double angle = Random::next() * 2 * std::numbers::pi;
    body->applyImpulse({IMPULSE * std::cos(angle), IMPULSE * std::sin(angle)});
    fragment.bodies.push_back(body);
  }
  fragments.push_back(std::move(fragment));
}

bool CollaboCollectLettersExtended::updateFragment(Fragment& fragment, double seconds) {
  bool faded = false;
  for (std::size_t i = 0; i < fragment.triangles.size(); ++i) {
    Triangle& triangle = *fragment.triangles[i];
    triangle.setPosition(fragment.bodies[i]->position());
    triangle.setRotation(fragment.bodies[i]->rotation());
    // At 1 per second, a frame of 0.25 seconds takes a full alpha to 0.75, and the shards are gone
    // after one second.
    triangle.setAlpha(std::max(0.0, triangle.alpha() - SHARD_FADE * seconds));
    faded = faded || triangle.alpha() <= 0;
  }
  // All fade together: the set ends in the frame that the first reaches nothing.
  return !faded;
}

void CollaboCollectLettersExtended::disposeFragment(Fragment& fragment) {
  for (const Ref<Triangle>& triangle : fragment.triangles) {
    triangle->removeFromParent();
    triangle->dispose();
  }
  for (const Ref<physics::Body>& body : fragment.bodies) space->remove(*body);
  // Both lists are emptied together, which keeps their indices paired.
  fragment.triangles.clear();
  fragment.bodies.clear();
}

void CollaboCollectLettersExtended::playCrashEffect(Point at, int colorIndex) {
  SoundManager::playEffect("quiz_collabo_breakjem_hit");
  const Ref<EffectPlayer> effect = EffectPlayerManager::acquireEffectPlayer(
      CRASH_EFFECT, true, bindStatic([colorIndex](const Ref<EffectPlayer>& loaded) {
        // The animation is chosen once the player is loaded; colour index 2 starts "color_p2".
        TweenAnimator::startItselfWithoutFinish(loaded, "color_p" + std::to_string(colorIndex));
      }));
  effect->setPosition(at);
  effect->init(effectLayer);
  effect->start();
}

void CollaboCollectLettersExtended::setVisibleLayer(bool visible) {
  for (const Ref<Sprite>& layer : {bodyLayer, letterLayer, effectLayer}) layer->setVisible(visible);
}

std::vector<std::int32_t> CollaboCollectLettersExtended::jewelLetters() const {
  std::vector<std::int32_t> letters;
  for (const Jewel& jewel : jewels) letters.push_back(jewel.letterIndex);
  return letters;
}

Point CollaboCollectLettersExtended::jewelPosition(std::size_t jewel) const {
  // An index outside the list throws instead of reading past its end.
  return jewels.at(jewel).body->position();
}

Ref<Image> CollaboCollectLettersExtended::jewelLetterImage(std::size_t jewel) const {
  // Null when the font had no glyph for this jewel.
  return jewels.at(jewel).letter;
}

// Ends the round but keeps the listeners, the atlas and the stored splits, so start can run again
// without another setup.
void CollaboCollectLettersExtended::finish() {
  space->clear();
  while (!jewels.empty()) removeJewel(jewels.size() - 1);
  for (Fragment& fragment : fragments) disposeFragment(fragment);
  fragments.clear();
  for (const Ref<Sprite>& layer : {bodyLayer, letterLayer, effectLayer}) {
    layer->removeChildren(true);
    layer->removeFromParent();
  }
  // Left in the juggler, the call would go on dropping jewels after the round.
  if (spawner) control->getPhaseJuggler().remove(spawner);
  spawner = nullptr;
  if (font) font->dispose();
  font = nullptr;
}

void CollaboCollectLettersExtended::onDispose() {
  // Has to run while control is still set, since finish takes the spawner out of its juggler.
  if (control) finish();
  // These are the originals; the clones on the field went with their fragments in finish.
  for (auto& [name, split] : polygonSplitsData)
    for (const Ref<Triangle>& triangle : split) triangle->dispose();
  polygonSplitsData.clear();
  if (listening) {
    bodyLayer->removeEventListener(Event::ENTER_FRAME, bind(&CollaboCollectLettersExtended::onEnterFrame));
    bodyLayer->removeEventListener(TouchEvent::TOUCH, bind(&CollaboCollectLettersExtended::onTouch));
  }
  // finish only emptied the layers and took them off the stage, so that they could be used again;
  // here they end for good.
  for (const Ref<Sprite>& layer : {bodyLayer, letterLayer, effectLayer}) layer->dispose();
  space->clear();
  physics::Space::releasePools();
  atlas = nullptr;
  atlasPicture = nullptr;
  phase = nullptr;
  control = nullptr;
  Object::onDispose();
}

}  // namespace vyx
