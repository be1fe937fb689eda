/*
 * Runs a quiz whose characters appear as letters are collected. Construction fills the packet
 * table, setupForTask queues the layouts, and start sets the texts and shows the letters already
 * visible in the phase data. From then on each collect packet with a position inside the text
 * launches a flight, and its landing shows the character, until a result or timeover packet closes
 * the quiz. A position counts over the question and options together; the phase data's locate
 * turns it into a widget and an offset.
 */
#include "scene/quest/phase/CollaboCollectLettersPhase.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// With the tween lasting the time it is given, a letter shows 0.3 + 0.55 + 0.2 = 1.05 after its
// packet. That is less than the 1.4 a result waits before it reveals everything, so a letter
// collected just before the result still lands first.
constexpr double FLIGHT_DELAY = 0.3;
constexpr double FLIGHT_TIME = 0.55;
constexpr double ARRIVAL_DELAY = 0.2;
constexpr double REVEAL_DELAY = 1.4;
constexpr double JUDGE_AFTER_REVEAL = 0.7;

}  // namespace

CollaboCollectLettersPhase::CollaboCollectLettersPhase(QuestSceneControl& control, bool ownerMode)
    : CollaboQuizPhase(control), ownerMode(ownerMode) {
  // In owner mode this stays null, which is why every later use tests it.
  if (!ownerMode) collectLetterExtended = make<CollaboCollectLettersExtended>(*this, control);
  // A virtual call made during construction reaches this class's version, never that of a class
  // derived from it.
  initPacketHandlers();
}

void CollaboCollectLettersPhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLECT_LETTER] = bind(&CollaboCollectLettersPhase::processPacketCollectLetter);
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind([this](const Ref<Packet>& packet) {
    // The jewel field is hidden before the result is handled, so it does not cover the quiz while
    // the answer is shown.
    if (collectLetterExtended) collectLetterExtended->setVisibleLayer(false);
    processPacketQuizFinish(packet);
  });
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind([this](const Ref<Packet>& packet) {
    if (collectLetterExtended) collectLetterExtended->setVisibleLayer(false);
    processPacketQuizTimeover(packet);
  });
}

void CollaboCollectLettersPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "CollaboCollectLettersLayout", bind(&CollaboCollectLettersPhase::onBuilt));
  // The flight effect is a layout of its own; onFlightBuilt keeps it as the template for the
  // flying letters.
  Engine::setupLayoutForTask(queue, "efx-break", bind(&CollaboCollectLettersPhase::onFlightBuilt));
  if (collectLetterExtended) collectLetterExtended->setupForTask(queue);
}

void CollaboCollectLettersPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  bindWidgets(layout, CollaboQuizQuestionUI::TYPE_MASKED, NUM_OPTIONS);
  if (control->isGalleryMode()) displaySprite->setTouchable(false);
  if (collectLetterExtended) {
    collectLetterExtended->setupLayoutExtended(displaySprite);
  } else if (const auto group = DisplayTreeUtil::find(*displaySprite, "CollectLettersGroup")) {
    // The owner has no jewel field to set this group up, so it is hidden.
    group->setVisible(false);
  }
}

void CollaboCollectLettersPhase::onFlightBuilt(const Ref<BuiltLayout>& layout) {
  // showCollectEffect duplicates this whenever it has no idle sprite. While it is null, letters
  // show without flying.
  flightTemplate = SpriteExtractor::forGross(layout->object, layout);
}

// The quiz's param list is read by place: 0 drop interval, 1 drop number, 2 crash interval, 3 tap
// count. Without a definition or an entry, these methods return a fallback instead of failing.
std::int32_t CollaboCollectLettersPhase::dropInterval() const {
  return collaboQuizDef ? collaboQuizDef->param.getOr(0, 0) : 0;
}
std::int32_t CollaboCollectLettersPhase::dropNum() const {
  return collaboQuizDef ? collaboQuizDef->param.getOr(1, 0) : 0;
}
std::int32_t CollaboCollectLettersPhase::crashInterval() const {
  return collaboQuizDef ? collaboQuizDef->param.getOr(2, 0) : 0;
}
std::int32_t CollaboCollectLettersPhase::crashTapCount() const {
  // The fallback is 1 here, not 0 as for the other values.
  return collaboQuizDef ? collaboQuizDef->param.getOr(3, 1) : 1;
}
std::int32_t CollaboCollectLettersPhase::quizLimitTime() const {
  return collaboQuizDef ? collaboQuizDef->quizLimitTime : 0;
}

// A question of 12 units with options of 3, 4, 2 and 5 gives 26, so positions 0 to 25 belong to
// the text. A character outside the basic plane takes two units and so two positions.
std::int32_t CollaboCollectLettersPhase::quizTextLength() const {
  if (!collectLettersData || !collectLettersData->quiz) return 0;
  const QuizData& quiz = *collectLettersData->quiz;
  auto length = static_cast<std::int32_t>(utf::length16(quiz.question));
  for (std::int32_t i = 0; i < NUM_OPTIONS; ++i)
    length += static_cast<std::int32_t>(utf::length16(quiz.options.getOr(i)));
  return length;
}

void CollaboCollectLettersPhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  collectLettersData = CollaboPhaseArgs::require<CollectLettersData>(args, "collect letters");
  if (!collectLettersData->quiz) throw ResponseMismatchError("a letter-collecting quiz without its question");
  // The data is checked and kept even without a question widget, but everything below needs one.
  if (!collaboQuizQuestion) return;
  const QuizData& quiz = *collectLettersData->quiz;
  // One flag for each position. It must have its size before any letter shows, because showCharAt
  // writes to it by index.
  shown.assign(static_cast<std::size_t>(quizTextLength()), false);
  // The font has to be built before the loop below hands it to the options.
  buildSharedFont(quiz);
  collaboQuizQuestion->setQuestion(quiz);
  collaboQuizQuestion->start(quizLimitTime(), delayTime);
  for (std::size_t i = 0; i < collaboQuizOptions.size(); ++i) {
    CollaboQuizOptionUI& option = *collaboQuizOptions[i];
    option.setText(quiz.options.getOr(static_cast<std::int64_t>(i)));
    option.setSharedFont(sharedBitmapFont);
    option.setVisibleAnswerImage(false);
  }
  // Letters collected before this client entered the phase show at once, without a flight;
  // showCharAt drops the decoys among them.
  for (const auto& letter : collectLettersData->scatteredString)
    if (letter && letter->visible) showCharAt(letter->index);
  // The answerer mark names who answers: the skill's owner, or the player that an enemy's skill aims at.
  showPanels(control->isSkillByEnemy() ? control->getCollaboQuizEnemyTargetIndex()
                                       : control->getCollaboQuizOnwerIndex());
  showPhaseLayout();
  if (collectLetterExtended) collectLetterExtended->start(args);
}

// Any position is accepted, also before start, when the list is empty and the result is false.
bool CollaboCollectLettersPhase::isShown(std::int32_t position) const {
  return position >= 0 && static_cast<std::size_t>(position) < shown.size() &&
         shown[static_cast<std::size_t>(position)];
}

void CollaboCollectLettersPhase::showCharAt(std::int32_t position) {
  // Decoys end here, since their positions lie at or beyond the text's length; this also keeps the
  // index into the flags in range.
  if (!collectLettersData || position < 0 || position >= quizTextLength()) return;
  const auto place = collectLettersData->locate(position);
  if (!place) return;
  // The flag is set before the option widget is looked up, so it records the collected position
  // even if there is no widget to show it.
  shown[static_cast<std::size_t>(position)] = true;
  if (place->kind == CollectLettersData::KIND_QUESTION) {
    collaboQuizQuestion->showCharAt(place->offset);
  } else if (CollaboQuizOptionUI* option = optionAt(place->option)) {
    option->showCharAt(place->offset);
  }
}

// Needs the data and the question widget in place. A position that cannot be located falls back to
// the question's first character, and a missing option widget to a default point.
Point CollaboCollectLettersPhase::charCoordGlobal(std::int32_t position) const {
  const auto place = collectLettersData->locate(position);
  if (!place || place->kind == CollectLettersData::KIND_QUESTION)
    return collaboQuizQuestion->getCharCoordGlobal(place ? place->offset : 0);
  CollaboQuizOptionUI* option = optionAt(place->option);
  return option ? option->getCharCoordGlobal(place->offset) : Point{};
}

void CollaboCollectLettersPhase::onOptionTapped(std::int32_t index) {
  // Whoever taps sends the answer; the server counts the owner's alone.
  control->lockInputForPhase();
  sendAnswer(index);
}

void CollaboCollectLettersPhase::processPacketCollectLetter(const Ref<Packet>& packet) {
  const std::int32_t collector = packet->payloadInt.getOr(0, -1);
  const std::int32_t position = packet->payloadInt.getOr(1, -1);
  // A decoy, or a packet without a position (-1), starts no flight, yet the field below still gets
  // the packet.
  if (position >= 0 && position < quizTextLength()) showCollectEffect(collector, position);
  if (collectLetterExtended) collectLetterExtended->processPacketCollectLetter(packet);
}

// Works in delayed stages: after FLIGHT_DELAY a sprite leaves the collector's panel, a tween
// carries it to the character's place, and ARRIVAL_DELAY later the character shows. Sprites are
// pooled: two letters in the air at once need two, and a third reuses whichever has finished by
// then.
void CollaboCollectLettersPhase::showCollectEffect(std::int32_t collector, std::int32_t position) {
  control->getPhaseJuggler().delayCall(
      bind([this, collector, position] {
        // The flight is drawn in the frontest container, whose space is the canvas's, not the stage's.
        const Sprite& space = *control->getUILayer().getFrontestContainer();
        const Point to = space.globalToLocal(charCoordGlobal(position));
        auto found = std::find_if(collectLetterSprites.begin(), collectLetterSprites.end(),
                                  [](const Flight& flight) { return !flight.used; });
        if (found == collectLetterSprites.end() && flightTemplate) {
          collectLetterSprites.push_back({flightTemplate->duplicateAll<Sprite>()});
          found = collectLetterSprites.end() - 1;
        }
        if (found == collectLetterSprites.end()) {
          // Nothing to fly: the letter shows at once.
          showCharAt(position);
          return;
        }
        // The callbacks keep this index, not the reference, because a later push_back may move the
        // elements while the sprite is still flying.
        const std::size_t slot = static_cast<std::size_t>(found - collectLetterSprites.begin());
        Flight& flight = *found;
        flight.used = true;
        // The flight leaves from the collector's panel; before the panels are there, from the middle of the screen.
        std::int32_t panelPosition = 0;
        try {
          panelPosition = control->getPlayerPosition(collector);
        } catch (const std::exception&) {
          // An unknown collector flies the first colour.
        }
        // The fallback start is spaced by 80 for each panel position: position 0 starts at y 160
        // and position 2 at 320.
        Point from{320, 160.0 + 80 * panelPosition};
        if (CollaboPlayerUI* panel = panelOf(collector); panel && panel->getOriginDisplayObject()) {
          const DisplayObject& origin = *panel->getOriginDisplayObject();
          // The centre is taken in the object's own coordinates, then turned into global ones and
          // into the container's, so both ends of the flight are in the same space.
          const Rect bounds = origin.getBounds(&origin);
          from = space.globalToLocal(DisplayTreeUtil::getCoordGlobal(origin, std::floor(bounds.x + bounds.width / 2),
                                                                     std::floor(bounds.y + bounds.height / 2)));
        }
        flight.sprite->setPosition(from);
        control->getUILayer().getFrontestContainer()->addChild(flight.sprite);
        TweenAnimator::startItselfWithoutFinish(flight.sprite, "color_p" + std::to_string(panelPosition));
        TweenAnimator::startItself(flight.sprite, "start");
        // The tween takes distances, not an end point: from (320, 160) to (100, 400) it gets -220
        // and 240.
        TweenAnimator::startTween(
            flight.sprite, "MOVE_POS", {{"deltaX", to.x - from.x}, {"deltaY", to.y - from.y}, {"time", FLIGHT_TIME}},
            bind([this, slot, position] {
              control->getPhaseJuggler().delayCall(bind([this, position] {
                                                     showCharAt(position);
                                                     SoundManager::playEffect("quiz_collabo_breakjem_fill");
                                                   }),
                                                   ARRIVAL_DELAY);
              const Ref<Sprite> sprite = collectLetterSprites[slot].sprite;
              // When the finish animation starts, its callback frees the slot; when it does not,
              // the slot is freed below. Without either, the sprite would stay on screen and never
              // be reused.
              if (!TweenAnimator::startItself(sprite, "finish", false, bind([this, slot] {
                                                // Disposal empties the list, so the slot may be gone
                                                // when the animation ends.
                                                if (slot >= collectLetterSprites.size()) return;
                                                collectLetterSprites[slot].used = false;
                                                collectLetterSprites[slot].sprite->removeFromParent();
                                              }))) {
                collectLetterSprites[slot].used = false;
                sprite->removeFromParent();
              }
            }));
      }),
      FLIGHT_DELAY);
}

void CollaboCollectLettersPhase::revealAll() {
  collaboQuizQuestion->showCharAll();
  for (const auto& option : collaboQuizOptions) option->showCharAll();
  // The flags follow the widgets, so isShown is true for the whole text; a flight landing later
  // only shows its character again.
  std::fill(shown.begin(), shown.end(), true);
}

// The integers are the option answered, 1 for a right answer, and the right option. If missing
// they read as -1, wrong, and -1.
void CollaboCollectLettersPhase::processPacketQuizFinish(const Ref<Packet>& packet) {
  const std::int32_t answered = packet->payloadInt.getOr(0, -1);
  const bool correct = packet->payloadInt.getOr(1, 0) == 1;
  const std::int32_t correctOption = packet->payloadInt.getOr(2, -1);
  control->setCollaboQuizResult(correct);
  prepareResult(correct ? RESULT_SUCCESS : RESULT_FAILURE);
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  for (const auto& option : collaboQuizOptions) option->moveAnswered(answered);
  control->getPhaseJuggler().delayCall(bind([this, correct, answered, correctOption] {
                                         revealAll();
                                         showJudge(correct, JUDGE_AFTER_REVEAL);
                                         // The options are marked only after a wrong answer whose
                                         // right option is known. That happens 1.4 + 0.7 = 2.1
                                         // after the packet, while the text has been readable
                                         // since 1.4.
                                         if (correct || correctOption < 0) return;
                                         control->getPhaseJuggler().delayCall(
                                             bind([this, answered, correctOption] {
                                               if (auto* wrong = optionAt(answered)) wrong->moveIncorrect();
                                               if (auto* right = optionAt(correctOption)) right->moveCorrect();
                                             }),
                                             JUDGE_AFTER_REVEAL);
                                       }),
                                       REVEAL_DELAY);
}

// Unlike a result, this neither reveals the hidden text nor sets the quiz result on the control.
void CollaboCollectLettersPhase::processPacketQuizTimeover(const Ref<Packet>& /*packet*/) {
  prepareResult(RESULT_TIMEOVER);
  showTimeover();
}

void CollaboCollectLettersPhase::finish() {
  CollaboQuizPhase::finish();
  if (collectLetterExtended) collectLetterExtended->finish();
}

void CollaboCollectLettersPhase::onDispose() {
  if (collectLetterExtended) collectLetterExtended->dispose();
  collectLetterExtended = nullptr;
  // Idle sprites have no parent and flying ones hang in the UI layer's container, so disposing the
  // phase's own display tree would not reach them.
  for (const Flight& flight : collectLetterSprites) flight.sprite->dispose();
  collectLetterSprites.clear();
  CollaboQuizPhase::onDispose();
}

}  // namespace vyx
