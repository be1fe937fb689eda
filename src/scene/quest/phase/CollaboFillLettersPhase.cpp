/*
 * Runs a quiz round in which letter tiles are dragged onto the blanks of a word. The toolkit's
 * drag events pass through a listener object into dropTile, which parks the tile on the blank and
 * asks the server; the verdict packet then confirms the blank or sends the tile home. Letters
 * placed by others arrive only through packets and get extra tiles of their own. Blanks and tiles
 * live in two caches of reusable views, addressed by slot number, of which only the first
 * useDropPlaceCount and useDragLetterCount entries belong to the current quiz.
 */
#include "scene/quest/phase/CollaboFillLettersPhase.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/Utf.h"
#include "effects/player/EffectPlayerManager.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/dnd/DragDropEvent.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// How long a wrong letter stays on its blank, under the incorrect effect, before it flies home.
constexpr double RELEASE_DELAY = 0.5;
constexpr double FLIGHT_TIME = 0.3;
constexpr double JUDGE_DELAY = 1.6;
constexpr double ANSWER_DELAY = 1.5;
// Must stay longer than ANSWER_DELAY: the step at 1.5 hides every tile, so letters filled in
// before it would vanish again.
constexpr double ANSWER_LETTERS_DELAY = 2;
/// More blanks than a row can hold would come from a malformed start.
constexpr std::int32_t MOST_LETTERS = 20;
constexpr std::string_view TILE_TEXTURE = "collabo0@mat_fillLetters1";
constexpr const char* CORRECT_EFFECT = "efx-fillLeters_correct";
constexpr const char* INCORRECT_EFFECT = "efx-fillLeters_incorrect";

/// Hands the toolkit's drag and drop of tiles and blanks to the phase, for as long as the phase lives.
class LetterListeners : public Object, public DragSourceListener, public DropTargetListener {
public:
  explicit LetterListeners(CollaboFillLettersPhase& phase) : phase(&phase) {}

  bool isDraggable(TouchEvent& /*event*/, DragSourceComponent& source) override {
    return phase && phase->isDraggable(source);
  }
  void dragStarted(DragDropEvent& /*event*/, DragSourceComponent& source) override {
    if (phase) phase->dragStarted(source);
  }
  void dragCompleted(DragDropEvent& /*event*/, DragSourceComponent& source) override {
    if (phase) phase->dragCompleted(source);
  }
  bool dragEnter(DragDropEvent& event, DragSourceComponent& source) override {
    // The cast gives null when the event's target is no drag-and-drop component; dragEnter and
    // dropped both take null as no target.
    return phase && phase->dragEnter(dynamic_cast<DragDropComponent*>(event.target()), source);
  }
  void dragExit(DragDropEvent& /*event*/, DragSourceComponent& /*source*/) override {}
  void dropped(DragDropEvent& event, DragSourceComponent& source) override {
    if (phase) phase->dropped(dynamic_cast<DragDropComponent*>(event.target()), source);
  }

protected:
  // Views may outlive the phase in the toolkit's hands. Once the pointer is null, the questions
  // answer false and the notifications do nothing.
  void onDispose() override { phase = nullptr; }

private:
  // Not owned: the phase owns this listener and disposes it in its own onDispose.
  CollaboFillLettersPhase* phase;
};

// The phase keeps its listener as a plain Object so that the class can stay local to this source.
// The unchecked cast holds because the constructor stores nothing but a LetterListeners there.
LetterListeners* listenersOf(const Ref<Object>& object) {
  return static_cast<LetterListeners*>(object.get());
}

Point globalOf(const DisplayObject& object) {
  return DisplayTreeUtil::getCoordGlobal(object);
}

}  // namespace

CollaboFillLettersPhase::CollaboFillLettersPhase(QuestSceneControl& control) : CollaboQuizPhase(control) {
  listener = make<LetterListeners>(*this);
  // Within a constructor the virtual call resolves to this class's own version, so exactly these
  // three handlers are entered here.
  initPacketHandlers();
}

void CollaboFillLettersPhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLECT_LETTER] = bind(&CollaboFillLettersPhase::processPacketFillLetter);
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind(&CollaboFillLettersPhase::processPacketQuizFinish);
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind(&CollaboFillLettersPhase::processPacketQuizTimeover);
}

void CollaboFillLettersPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "CollaboFillLettersLayout", bind(&CollaboFillLettersPhase::onBuilt));
  // playFillLettersEffect later plays these same two effects by name, so a new effect there has to
  // be added here as well.
  EffectPlayerManager::prepareEffectPlayersForTask(queue, {CORRECT_EFFECT, INCORRECT_EFFECT});
}

void CollaboFillLettersPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  // No option widgets are bound, since this quiz is answered with tiles.
  bindWidgets(layout, CollaboQuizQuestionUI::TYPE_TYPING, 0);
  if (collaboQuizQuestion->difficultySprite) collaboQuizQuestion->difficultySprite->setVisible(false);
  extractor = SpriteExtractor::forGross(displaySprite, layout);
  dragLetterGroup = layout->get<DragDropComponent>("dragLetterGroup");
  dropPlaceGroup = layout->get<DragDropComponent>("dropPlaceGroup");
  // The two groups are only containers. Drops are accepted by the single blanks, which
  // takeDropPlace switches on one by one.
  dragLetterGroup->setAcceptDrop(false);
  dropPlaceGroup->setAcceptDrop(false);
  dragTemplate = layout->get<DragSourceComponent>("drag");
  placeTemplate = layout->get<DragSourceComponent>("place");
  // The templates are never shown. They are what the extractor duplicates by name, and their size
  // and position lay out the copies.
  dragTemplate->setVisible(false);
  placeTemplate->setVisible(false);
  // The question card has a plate of the same name; the answer mat is the layout's own.
  mat = displaySprite->getChildByName("mat");
  answerLabel = displaySprite->getChildByName("answer");
  if (!mat || !answerLabel) throwError("the fill-letters layout lacks its answer mat or label");
}

void CollaboFillLettersPhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  const Ref<FillLettersData> data = CollaboPhaseArgs::require<FillLettersData>(args, "fill letters");
  if (!collaboQuizQuestion) return;
  // Only the letters dealt to this client's player index become tiles at the start. The other
  // players' letters appear later, when placeFilled needs them.
  const TextList letters = data->lettersList.getOr(control->getMyPlayerIndex());
  QuizData quiz;
  quiz.question = data->question;
  quiz.genre = data->genre;
  quiz.correctPercent = data->correctPercent;
  collaboQuizQuestion->setQuestion(quiz);
  collaboQuizQuestion->start(collaboQuizDef ? collaboQuizDef->quizLimitTime : 0, delayTime);

  // Keeps the row within 0 to 20 blanks: 25 becomes 20 and -3 becomes 0.
  optionLetterNum = std::clamp(data->optionLetterNum, 0, MOST_LETTERS);
  // Resetting the counters hands the cached slots out again from 0, so a second quiz reuses the
  // views of the first and creates only what it lacks.
  useDropPlaceCount = 0;
  for (std::int32_t i = 0; i < optionLetterNum; ++i) takeDropPlace(optionLetterNum);
  useDragLetterCount = 0;
  for (const std::string& letter : letters) takeDragLetter(letter);
  // Slots that this quiz did not take still show the previous one. After 6 blanks then and 4 now,
  // blanks 4 and 5 are hidden here.
  for (std::size_t i = static_cast<std::size_t>(useDropPlaceCount); i < dropPlaceCache.size(); ++i)
    dropPlaceCache[i].view->setVisible(false);
  for (std::size_t i = static_cast<std::size_t>(useDragLetterCount); i < dragLetterCache.size(); ++i)
    dragLetterCache[i].view->setVisible(false);
  TweenAnimator::startItself(displaySprite, "def");
  showPanels();
  if (const Ref<CollaboPlayerGroupUI>& group = control->getUILayer().getCollaboPlayerGroup())
    group->moveUpCollaboPlayerUi();
  control->getUILayer().changePhaseSprite(displayLayout);
}

// Takes the next blank slot, creating its view on first use. The total is passed in because each
// blank's place depends on the length of the whole row.
void CollaboFillLettersPhase::takeDropPlace(std::int32_t count) {
  const auto i = static_cast<std::size_t>(useDropPlaceCount++);
  if (i >= dropPlaceCache.size()) {
    auto view = extractor->duplicateContainer<DragSourceComponent>("place");
    view->setDragSourceListener(listenersOf(listener));
    view->setDropTargetListener(listenersOf(listener));
    view->setAcceptDrop(true);
    dropPlaceGroup->addChild(view);
    dropPlaceCache.push_back({view});
  }
  Blank& blank = dropPlaceCache[i];
  // A reused slot still carries the last quiz's tile and verdict, and either one would make it
  // refuse every drop.
  blank.source = -1;
  blank.correct = false;
  // Centres the row in its group. With a group 600 wide, blanks 80 wide and a count of 4, the
  // margin is 0.5 * (600 - 320) = 140, so the blanks start at 140, 220, 300 and 380.
  const double width = placeTemplate->width();
  blank.view->setX(0.5 * (dropPlaceGroup->width() - width * count) + width * static_cast<double>(i));
  blank.view->setY(placeTemplate->y());
  blank.view->setVisible(true);
}

// Takes the next tile slot and returns its number. Besides the dealt tiles, it serves letters of
// other players and of the revealed answer, so useDragLetterCount can grow during a quiz. A call
// may enlarge the cache, which invalidates references to tiles taken before it.
std::int32_t CollaboFillLettersPhase::takeDragLetter(const std::string& letter) {
  const std::int32_t slot = useDragLetterCount++;
  const auto i = static_cast<std::size_t>(slot);
  if (i >= dragLetterCache.size()) {
    auto view = extractor->duplicateContainer<DragSourceComponent>("drag");
    view->setDragSourceListener(listenersOf(listener));
    view->setAcceptDrop(false);
    dragLetterGroup->addChild(view);
    dragLetterCache.push_back(
        {view, DisplayTreeUtil::get<ColorTextField>(*view, "text"), DisplayTreeUtil::get<Image>(*view, "image")});
  }
  Tile& tile = dragLetterCache[i];
  // The callback keeps the slot number and not a reference to the tile, because the cache may have
  // been enlarged by the time the texture arrives.
  TextureCollector::loadTexture(std::string(TILE_TEXTURE), bind([this, slot](const Ref<Texture>& texture) {
                                  const auto index = static_cast<std::size_t>(slot);
                                  // The bounds check covers a texture that arrives after onDispose
                                  // has emptied the cache.
                                  if (!texture || index >= dragLetterCache.size()) return;
                                  Image& image = *dragLetterCache[index].image;
                                  image.setTexture(texture);
                                  image.readjustSize();
                                  // The pivot goes to the middle, so the image is placed and
                                  // transformed about its centre.
                                  image.setPivotX(texture->width() / 2);
                                  image.setPivotY(texture->height() / 2);
                                }));
  tile.letter = letter;
  tile.text->setText(letter);
  tile.dragDisabled = false;
  // A reused view may still be in a tween from its last use; it is ended first so that the home
  // position set next is the one that counts.
  TweenAnimator::finishItself(tile.view);
  // Homes fill rows of five: slot 7 lies in column 7 % 5 = 2 and row 7 / 5 = 1, both counted from
  // 0.
  tile.view->setPosition(dragTemplate->width() * (slot % TILES_PER_ROW),
                         dragTemplate->height() * (slot / TILES_PER_ROW));
  tile.view->setVisible(true);
  return slot;
}

// Finds the slot by comparing addresses, among the slots in use only. A leftover view from an
// earlier quiz, or a view of the other kind, gives -1.
std::int32_t CollaboFillLettersPhase::slotOf(const DragDropComponent& view, bool tile) const {
  const std::int32_t count = tile ? useDragLetterCount : useDropPlaceCount;
  for (std::int32_t i = 0; i < count; ++i) {
    const auto& cached =
        tile ? dragLetterCache[static_cast<std::size_t>(i)].view : dropPlaceCache[static_cast<std::size_t>(i)].view;
    if (cached.get() == &view) return i;
  }
  return -1;
}

bool CollaboFillLettersPhase::isDraggable(DragSourceComponent& source) const {
  const std::int32_t tile = slotOf(source, true);
  // Blanks are drag sources too and share this listener, but they have no tile slot, so they fail
  // the first test and cannot be dragged. In gallery mode nothing can.
  const bool draggable =
      tile >= 0 && !dragLetterCache[static_cast<std::size_t>(tile)].dragDisabled && !control->isGalleryMode();
  if (!draggable) Logger::debug("fill letters: tile {} not draggable", tile);
  return draggable;
}

void CollaboFillLettersPhase::dragStarted(DragSourceComponent& source) {
  // The toolkit's avatar follows the finger; the tile waits hidden at home.
  source.setVisible(false);
  SoundManager::playEffect("quiz_collabo_fillletters_chosen");
}

void CollaboFillLettersPhase::dragCompleted(DragSourceComponent& source) {
  source.setVisible(true);
}

bool CollaboFillLettersPhase::dragEnter(DragDropComponent* target, DragSourceComponent& source) const {
  // Tiles are drag-and-drop components as well, so a tile could meet itself as a target.
  if (!target || target == &source) return false;
  const std::int32_t blank = slotOf(*target, false);
  const std::int32_t tile = slotOf(source, true);
  if (blank < 0) {
    Logger::debug("fill letters: tile {} over {}, no blank", tile, target->name());
    return false;
  }
  const Blank& place = dropPlaceCache[static_cast<std::size_t>(blank)];
  // A blank is closed as soon as a tile waits on it, not only once the server has confirmed it.
  if (place.source >= 0 || place.correct) {
    Logger::debug("fill letters: tile {} refused by blank {}: it holds tile {}{}", tile, blank, place.source,
                  place.correct ? ", confirmed" : "");
    return false;
  }
  return true;
}

void CollaboFillLettersPhase::dropped(DragDropComponent* target, DragSourceComponent& source) {
  if (target) dropTile(slotOf(*target, false), slotOf(source, true));
}

void CollaboFillLettersPhase::dropTile(std::int32_t blank, std::int32_t tile) {
  if (!validBlank(blank) || !validTile(tile) || isPhaseChanged()) {
    Logger::debug("fill letters: tile {} dropped on blank {} ignored{}", tile, blank,
                  isPhaseChanged() ? ": the quiz is over" : "");
    return;
  }
  Blank& place = dropPlaceCache[static_cast<std::size_t>(blank)];
  Tile& letter = dragLetterCache[static_cast<std::size_t>(tile)];
  // Tested again although dragEnter has done so: a packet may have filled the blank since the tile
  // entered it, and dropTile can also be called directly.
  if (place.source >= 0 || place.correct || letter.dragDisabled) {
    Logger::debug("fill letters: tile {} dropped on blank {} ignored: the blank holds tile {}{}", tile, blank,
                  place.source, letter.dragDisabled ? ", the tile is disabled" : "");
    return;
  }
  Logger::debug("fill letters: tile {} \"{}\" placed on blank {}", tile, letter.letter, blank);
  place.source = tile;
  // Must be read before moveTile, since afterwards the tile's position is that of the blank and
  // releaseLetter would have no way home.
  place.home = globalOf(*letter.view);
  moveTile(tile, globalOf(*place.view), false);
  // The tile stays locked while the verdict is pending. A wrong verdict frees it through
  // releaseLetter; a right one leaves it locked.
  letter.dragDisabled = true;
  control->sendPacket(PacketUtil::createWithInt(P::QUEST_C_COLLECT_LETTER, {blank, tile}));
}

void CollaboFillLettersPhase::moveTile(std::int32_t tile, Point to, bool fly, Action done) {
  const Ref<DragSourceComponent>& view = dragLetterCache[static_cast<std::size_t>(tile)].view;
  const Point from = globalOf(*view);
  // Tile and goal may sit in different groups, so only the canvas offset between them is added to
  // the tile's local position. A tile at local x 40 and canvas x 140 that goes to canvas x 300
  // ends at local x 200.
  const Point end{view->x() + to.x - from.x, view->y() + to.y - from.y};
  if (!fly) {
    view->setPosition(end);
    // Without flight the callback runs before moveTile returns.
    if (done) done();
    return;
  }
  TweenAnimator::startTween(view, "MOVE_POS3",
                            {{"deltaX", to.x - from.x}, {"deltaY", to.y - from.y}, {"time", FLIGHT_TIME}},
                            bind([view, end, done] {
                              // Sets the exact end position once the tween is over, so the tile
                              // rests where a move without flight would have put it.
                              view->setPosition(end);
                              if (done) done();
                            }));
}

void CollaboFillLettersPhase::releaseLetter(std::int32_t blank) {
  Blank& place = dropPlaceCache[static_cast<std::size_t>(blank)];
  if (place.source < 0) return;
  // The blank is free at once and can take another tile, while the released one stays undraggable
  // until it has landed.
  const std::int32_t tile = std::exchange(place.source, -1);
  SoundManager::playEffect("quiz_collabo_fillletters_release");
  moveTile(tile, place.home, true, bind([this, tile] {
             if (validTile(tile)) dragLetterCache[static_cast<std::size_t>(tile)].dragDisabled = false;
           }));
}

void CollaboFillLettersPhase::placeFilled(std::int32_t blank, std::int32_t filler, const std::string& letter) {
  // This client's own tile may still be waiting here for its verdict when another player's letter
  // is confirmed. It has to go home before the blank records a new tile.
  releaseLetter(blank);
  const bool own = isMe(filler);
  std::int32_t tile = -1;
  if (own) {
    // The watched player's own tile: the first in use with that letter that sits on no blank.
    for (std::int32_t i = 0; i < useDragLetterCount && tile < 0; ++i) {
      // With duplicate letters, a tile already on a blank must not be taken twice. For tiles A, B,
      // A with slot 0 placed, the next A is slot 2.
      const bool placed = std::any_of(dropPlaceCache.begin(), dropPlaceCache.end(),
                                      [i](const Blank& place) { return place.source == i; });
      if (!placed && dragLetterCache[static_cast<std::size_t>(i)].letter == letter) tile = i;
    }
  }
  // Another player's letter, or one with no free tile, gets a new slot. The references below are
  // taken only after this call because it may reallocate the cache.
  if (tile < 0) tile = takeDragLetter(letter);
  Blank& place = dropPlaceCache[static_cast<std::size_t>(blank)];
  Tile& placed = dragLetterCache[static_cast<std::size_t>(tile)];
  placed.view->setVisible(true);
  // The watched player's tile flies from its home; another player's letter appears on the blank
  // directly.
  moveTile(tile, globalOf(*place.view), own);
  place.source = tile;
  placed.dragDisabled = true;
}

void CollaboFillLettersPhase::processPacketFillLetter(const Ref<Packet>& packet) {
  const std::int32_t blank = packet->payloadInt.getOr(0, -1);
  Logger::debug("fill letters: verdict on blank {} by player {}: {}", blank, packet->payloadInt.getOr(1, -1),
                packet->payloadObj0.isText() ? packet->payloadObj0.text() : std::string("wrong"));
  if (!validBlank(blank)) return;
  // The text is the confirmed letter; a packet without one means the drop was wrong.
  if (!packet->payloadObj0.isText()) {
    // This client's own drop was wrong: the tile goes home, unless someone has filled the blank meanwhile.
    playPanelIcon(control->getMyPlayerIndex(), "attacked");
    playFillLettersEffect(false, blank);
    control->getPhaseJuggler().delayCall(
        bind([this, blank] {
          if (validBlank(blank) && !dropPlaceCache[static_cast<std::size_t>(blank)].correct) releaseLetter(blank);
        }),
        RELEASE_DELAY);
    return;
  }
  const std::int32_t filler = packet->payloadInt.getOr(1, -1);
  // An own right drop outside gallery mode already sits on its blank.
  if (control->isGalleryMode() || !isMe(filler)) placeFilled(blank, filler, packet->payloadObj0.text());
  // From here on the blank refuses drops, and the delayed release of an earlier wrong tile leaves
  // it alone.
  dropPlaceCache[static_cast<std::size_t>(blank)].correct = true;
  playPanelIcon(filler, "win_loop");
  playFillLettersEffect(true, blank);
}

void CollaboFillLettersPhase::processPacketQuizFinish(const Ref<Packet>& packet) {
  control->lockInputForPhase();
  const std::int32_t blank = packet->payloadInt.getOr(0, -1);
  const std::int32_t filler = packet->payloadInt.getOr(1, -1);
  // The winning letter comes with the result itself, so it is placed and confirmed here just as
  // processPacketFillLetter does.
  if (validBlank(blank) && packet->payloadObj0.isText()) {
    if (control->isGalleryMode() || !isMe(filler)) placeFilled(blank, filler, packet->payloadObj0.text());
    dropPlaceCache[static_cast<std::size_t>(blank)].correct = true;
    playFillLettersEffect(true, blank);
  }
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  // No verdict is read from the packet: a result in this quiz means that the word is complete, and
  // running out of time has its own packet.
  control->setCollaboQuizResult(true);
  prepareResult(RESULT_SUCCESS);
  showJudge(true, JUDGE_DELAY);
  DragDropManager::cancelDrag();
}

void CollaboFillLettersPhase::processPacketQuizTimeover(const Ref<Packet>& packet) {
  prepareResult(RESULT_TIMEOVER);
  showTimeover();
  DragDropManager::cancelDrag();
  // The answer is optional; without it the board stays as it is.
  if (packet->payloadObj0.isText()) revealAnswer(packet->payloadObj0.text());
}

// Works in two steps: at 1.5 the board is cleared down to the confirmed letters, and at 2 the
// remaining blanks are filled from the answer.
void CollaboFillLettersPhase::revealAnswer(const std::string& answer) {
  control->getPhaseJuggler().delayCall(bind([this] {
                                         for (const auto& part : {mat, answerLabel, Ref<DisplayObject>(dropPlaceGroup)})
                                           TweenAnimator::startItself(part, "answer");
                                         // Hides all tiles, homes and unconfirmed drops included,
                                         // before the loop below brings back those on confirmed
                                         // blanks.
                                         for (const Tile& tile : dragLetterCache) tile.view->setVisible(false);
                                         for (std::int32_t i = 0; i < useDropPlaceCount; ++i) {
                                           const Blank& place = dropPlaceCache[static_cast<std::size_t>(i)];
                                           if (!place.correct || place.source < 0) continue;
                                           const auto& view =
                                               dragLetterCache[static_cast<std::size_t>(place.source)].view;
                                           view->setVisible(true);
                                           TweenAnimator::startItself(view, "correct");
                                         }
                                       }),
                                       ANSWER_DELAY);
  control->getPhaseJuggler().delayCall(
      bind([this, answer] {
        for (std::int32_t i = 0; i < useDropPlaceCount; ++i) {
          Blank& place = dropPlaceCache[static_cast<std::size_t>(i)];
          if (place.correct) continue;
          // Blank i takes the character at position i. For the answer "CAT" with blanks 0 and 2
          // confirmed, only blank 1 is filled, with "A".
          const std::string letter(utf::substr16(answer, static_cast<std::size_t>(i), 1));
          const std::int32_t tile = takeDragLetter(letter);
          moveTile(tile, globalOf(*place.view), false);
          place.source = tile;
          dragLetterCache[static_cast<std::size_t>(tile)].dragDisabled = true;
        }
      }),
      ANSWER_LETTERS_DELAY);
}

void CollaboFillLettersPhase::playFillLettersEffect(bool correct, std::int32_t blank) {
  SoundManager::playEffect(correct ? "quiz_collabo_fillletters_correct" : "quiz_collabo_fillletters_incorrect");
  // The blank is used as an index without a check, so callers must have passed it through
  // validBlank.
  const Ref<DragSourceComponent>& place = dropPlaceCache[static_cast<std::size_t>(blank)].view;
  control->getUILayer().playBattleEffect(correct ? CORRECT_EFFECT : INCORRECT_EFFECT, place,
                                         {place->width() / 2, place->height() / 2});
}

bool CollaboFillLettersPhase::isBlankCorrect(std::int32_t blank) const {
  return validBlank(blank) && dropPlaceCache[static_cast<std::size_t>(blank)].correct;
}

std::int32_t CollaboFillLettersPhase::tileOnBlank(std::int32_t blank) const {
  return validBlank(blank) ? dropPlaceCache[static_cast<std::size_t>(blank)].source : -1;
}

bool CollaboFillLettersPhase::isTileDraggable(std::int32_t tile) const {
  // Tells only whether the tile itself is locked. Unlike isDraggable, it takes no account of
  // gallery mode.
  return validTile(tile) && !dragLetterCache[static_cast<std::size_t>(tile)].dragDisabled;
}

std::string CollaboFillLettersPhase::tileLetter(std::int32_t tile) const {
  return validTile(tile) ? dragLetterCache[static_cast<std::size_t>(tile)].letter : std::string();
}

const Ref<DragSourceComponent>& CollaboFillLettersPhase::tileView(std::int32_t tile) const {
  // Checked against the cache and not the slots in use: a slot never created throws, while a
  // hidden leftover of an earlier quiz is still returned.
  return dragLetterCache.at(static_cast<std::size_t>(tile)).view;
}

const Ref<DragSourceComponent>& CollaboFillLettersPhase::blankView(std::int32_t blank) const {
  return dropPlaceCache.at(static_cast<std::size_t>(blank)).view;
}

void CollaboFillLettersPhase::onDispose() {
  for (const Blank& place : dropPlaceCache) place.view->dispose();
  for (const Tile& tile : dragLetterCache) tile.view->dispose();
  dropPlaceCache.clear();
  dragLetterCache.clear();
  // Cuts the listener's pointer back to this phase, so a drag event that arrives later finds no
  // phase to call.
  if (listener) listener->dispose();
  listener = nullptr;
  CollaboQuizPhase::onDispose();
}

}  // namespace vyx
