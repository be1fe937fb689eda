/*
 * Carries the shared course of a party quiz. The start unpacks the arguments and switches the
 * battle screen to the party's panels, a kind then shows its question and options through the
 * helpers here, and prepareResult records the outcome. That call also stamps the time from which
 * the banners measure what is left, so it has to run before a delayed banner fires. At the end
 * finish puts the battle screen back and leaves the release of the shared font to a delayed call.
 */
#include "scene/quest/phase/CollaboQuizPhase.h"

#include "data/master/GameSetting.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

/// Seconds that a quiz's font outlives its finish: the banners of a success stay longer.
constexpr double FONT_RELEASE_DELAY = 1;
constexpr double SUCCESS_FONT_RELEASE_DELAY = 2.5;

// Gives the fallback both for a list that is too short and for a slot of another type: any_cast on
// a pointer returns null on a mismatch and does not throw. The type has to match exactly, so a
// 64-bit integer in slot 3 would read as a delay of 0.
template <class T>
T argument(const QuestSceneControl::PhaseArgs& args, std::size_t index, T fallback = {}) {
  if (index >= args.size()) return fallback;
  if (const T* value = std::any_cast<T>(&args[index])) return *value;
  return fallback;
}

}  // namespace

void CollaboQuizPhase::start(const QuestSceneControl::PhaseArgs& args) {
  quizOwner = argument<bool>(args, 0);
  collaboQuizDef = argument<Ref<CollaboQuizDef>>(args, 1);
  skillDef = argument<Ref<SkillDef>>(args, 2);
  delayTime = argument<std::int32_t>(args, 3);
  // An unset result counts as unsuccessful in finish, so a quiz broken off before its outcome
  // still brings back enemy UI mode 0.
  result = RESULT_UNSET;

  QuestUILayer& ui = control->getUILayer();
  ui.setPlayerUIMode(-1);
  ui.setEnemyUIMode(-1);
  ui.startCollaboPlayerGroup();
}

void CollaboQuizPhase::finish() {
  QuestUILayer& ui = control->getUILayer();
  // After a success the enemy UI mode is left as it stands; any other result, unset included, puts
  // it back to 0.
  if (result != RESULT_SUCCESS) ui.setEnemyUIMode(0);
  ui.finishCollaboPlayerGroup();
  // A bar in view stays as it is: a skill movie that follows the quiz has already faded its ground out.
  if (const Ref<StatusBarUI>& bar = ui.getStatusBarUI()) bar->moveIn();
  ui.hideCollaboQuizTitle();

  if (const Ref<PartialBitmapFont> font = sharedBitmapFont) {
    // The global clock, which a phase change does not complete: the banners of the outcome still show it. The
    // release outlives the phase, whose disposal in the meantime would otherwise leave the font registered.
    Juggler::global().delayCall(bindStatic([phase = Weak<CollaboQuizPhase>(this), font] {
                                  PartialBitmapFont::unregisterBitmapFont(font, true);
                                  // The field is cleared only if the phase still lives and still
                                  // holds the captured font; another font stored there in the
                                  // meantime must stay.
                                  if (CollaboQuizPhase* self = phase.get(); self && self->sharedBitmapFont == font)
                                    self->sharedBitmapFont = nullptr;
                                }),
                                result == RESULT_SUCCESS ? SUCCESS_FONT_RELEASE_DELAY : FONT_RELEASE_DELAY);
  }
}

// The result and the time stamp have to be set before the delay is computed, because
// getResultRaminingTime reads both. No time has passed yet at that point, so a failureDelayTime of
// 3000 puts the restore request 3 seconds ahead. After a success, or when the enemy's skill began
// the quiz, no request is scheduled.
void CollaboQuizPhase::prepareResult(std::int32_t code) {
  result = code;
  resultPareparedTime = EngineCore::now;
  if (code != RESULT_SUCCESS && !control->isSkillByEnemy())
    control->getPhaseJuggler().delayCall(bind(&CollaboQuizPhase::restorePhase), getResultRaminingTime());
  control->lockInputForPhase();
}

// With a successDelayTime of 2500 and 400 ms gone since prepareResult this gives (2500 - 400) *
// 0.001 = 2.1 seconds. A result that is neither success nor failure takes the time-over delay, and
// without a definition the delay counts as 0.
double CollaboQuizPhase::getResultRaminingTime() const {
  std::int32_t delay = 0;
  if (collaboQuizDef) {
    delay = result == RESULT_SUCCESS   ? collaboQuizDef->successDelayTime
            : result == RESULT_FAILURE ? collaboQuizDef->failureDelayTime
                                       : collaboQuizDef->timeoverDelayTime;
  }
  // The stored stamp is unsigned, so both values become doubles before the subtraction; a
  // difference below zero then stays negative and cannot wrap.
  const double shown = static_cast<double>(EngineCore::now) - static_cast<double>(resultPareparedTime);
  return (delay - shown) * 0.001;
}

double CollaboQuizPhase::bannerTime(double time) const {
  if (time >= 0) return time;
  const Ref<GameDef>& def = GameSetting::def();
  return def && def->rule ? def->rule->normalQuizJudgeTime * 0.001 : 0;
}

void CollaboQuizPhase::showJudge(bool correct, double delay, std::int32_t correctNum) {
  control->getPhaseJuggler().delayCall(bind([this, correct, correctNum] {
                                         const double time = bannerTime(getResultRaminingTime() - 0.4);
                                         QuestUILayer& ui = control->getUILayer();
                                         for (std::int32_t player = 0; player < NUM_PANELS; ++player)
                                           playPanelIcon(player, correct ? "win_loop" : "lose_loop");
                                         if (correct) {
                                           ui.showJudgeCollaboSuccess(time, correctNum);
                                         } else {
                                           ui.showJudgeCollaboFailure(time);
                                           playOwnersFailureVoice();
                                         }
                                       }),
                                       delay);
}

void CollaboQuizPhase::playOwnersFailureVoice() {
  // Only a player's own skill has a line for its failure.
  BattleVoiceManager* voices = BattleVoiceManager::getInstance();
  if (!voices || control->isSkillByEnemy()) return;
  try {
    if (const Ref<PlayerModel> owner = control->getPlayerModel(control->getCollaboQuizOnwerIndex()))
      voices->playSkillVoice(*owner, control->getCollaboQuizSkillIndex(), BookDef::BATTLE_SITUATION_COLLABO_FAILED);
  } catch (const std::exception&) {
    // No owner known: nothing to say.
  }
}

// The sound plays at once and the banner follows. This does not record the outcome, so the kind
// calls prepareResult itself; with a timeoverDelayTime of 2000 set at the same moment, the default
// delay leaves 2 - 0.2 - 0.3 = 1.5 seconds for the banner.
void CollaboQuizPhase::showTimeover(double delay) {
  SoundManager::playEffect("quiz_timeup");
  control->getPhaseJuggler().delayCall(
      bind([this] { control->getUILayer().showJudgeTimeup(bannerTime(getResultRaminingTime() - 0.3)); }), delay);
}

// Fires when the outcome's showing is over. Without a control there is no cut-in left to close and
// nobody to send through, so it does nothing.
void CollaboQuizPhase::restorePhase() {
  if (!control) return;
  control->getUILayer().finishSkillCutin(result == RESULT_SUCCESS);
  control->sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_C_REQUEST_RESTORE_PHASE));
}

// The characters of the question and of every option are gathered before the font is built, since
// all of them draw with it. The field is simply overwritten, so a series calls releaseSharedFont
// before its next question.
void CollaboQuizPhase::buildSharedFont(const QuizData& quiz) {
  if (!collaboQuizQuestion) return;
  std::string chars = quiz.question;
  for (const std::string& option : quiz.options) chars += " " + option;
  sharedBitmapFont = collaboQuizQuestion->createAndRegisterBitmaptFont(chars);
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->setSharedFont(sharedBitmapFont);
}

// The font comes first, so the options already hold it when their text is set. The question widget
// is used without a check, so callers test it beforehand. A quiz that started 300 ms late with a
// message that waited 200 ms begins its clock with a lateness of 500 ms.
void CollaboQuizPhase::setQuestion(const QuizData& quiz, std::int32_t waited) {
  buildSharedFont(quiz);
  collaboQuizQuestion->setQuestion(quiz);
  // Every question of a series counts the lateness of the series' start again, as the server's clock does, and the
  // time its own message waited behind others here: the server's clock ran meanwhile.
  collaboQuizQuestion->start(collaboQuizDef ? collaboQuizDef->quizLimitTime : 0, delayTime + waited);
  for (std::size_t i = 0; i < collaboQuizOptions.size(); ++i) {
    CollaboQuizOptionUI& option = *collaboQuizOptions[i];
    // A quiz may bring fewer options than there are widgets; getOr then gives a default and does
    // not read past the list.
    option.setText(quiz.options.getOr(static_cast<std::int64_t>(i)));
    option.showCharAll();
    option.setVisibleAnswerImage(false);
  }
}

void CollaboQuizPhase::showPhaseLayout() {
  if (const Ref<CollaboPlayerGroupUI>& group = control->getUILayer().getCollaboPlayerGroup())
    group->initPosCollaboPlayerUi();
  control->getUILayer().changePhaseSprite(displayLayout);
}

// Clearing the field makes a repeated call do nothing and keeps finish from scheduling another
// release of the same font.
void CollaboQuizPhase::releaseSharedFont() {
  if (!sharedBitmapFont) return;
  PartialBitmapFont::unregisterBitmapFont(sharedBitmapFont, true);
  sharedBitmapFont = nullptr;
}

void CollaboQuizPhase::playLeaderVoice(std::int32_t playerIndex, std::int32_t situation) {
  BattleVoiceManager* voices = BattleVoiceManager::getInstance();
  if (!voices || !control) return;
  try {
    if (const Ref<PlayerModel> player = control->getPlayerModel(playerIndex))
      voices->playLeaderVoice(*player, situation);
  } catch (const std::exception&) {
    // A seat without a player says nothing.
  }
}

// Valid seats are 0 to 3. Because an empty seat also gives null, the helpers below can loop over
// all four seats without checks of their own.
CollaboPlayerUI* CollaboQuizPhase::panelOf(std::int32_t playerIndex) const {
  if (!control || playerIndex < 0 || playerIndex >= NUM_PANELS) return nullptr;
  const QuestUILayer& ui = control->getUILayer();
  if (!ui.getCollaboPlayerGroup() || !control->getPlayerModel(playerIndex)) return nullptr;
  return ui.getCollaboPlayerUI(playerIndex).get();
}

void CollaboQuizPhase::showPanel(std::int32_t playerIndex, bool answerer) {
  if (CollaboPlayerUI* panel = panelOf(playerIndex)) panel->show(answerer);
}

void CollaboQuizPhase::showPanels(std::int32_t answerer) {
  for (std::int32_t player = 0; player < NUM_PANELS; ++player) showPanel(player, player == answerer);
}

void CollaboQuizPhase::playPanelIcon(std::int32_t playerIndex, std::string_view animation) {
  if (CollaboPlayerUI* panel = panelOf(playerIndex)) panel->changePlayerIconState(animation, "idle_loop");
}

void CollaboQuizPhase::markPanel(std::int32_t playerIndex, bool correct) {
  CollaboPlayerUI* panel = panelOf(playerIndex);
  if (!panel) return;
  if (correct) {
    panel->showCorrectSimple();
  } else {
    panel->showIncorrectSimple();
  }
  // A single wrong answer plays "attacked"; "lose_loop" is what showJudge plays for the outcome of
  // the whole quiz.
  panel->changePlayerIconState(correct ? "win_loop" : "attacked", "idle_loop");
}

// The sign is tested before the cast, since -1 would turn into a huge unsigned index. The kinds
// pass -1 here when a packet lacks the value.
CollaboQuizOptionUI* CollaboQuizPhase::optionAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= collaboQuizOptions.size()) return nullptr;
  return collaboQuizOptions[static_cast<std::size_t>(index)].get();
}

void CollaboQuizPhase::bindWidgets(const Ref<BuiltLayout>& layout, std::int32_t questionType, std::size_t optionCount) {
  displayLayout = layout;
  displaySprite = layout->root();
  collaboQuizQuestion = make<CollaboQuizQuestionUI>(layout->get<Sprite>("QuestionGroup"), control, questionType);
  // Emptied first, so building the layout again does not append a second set of options behind the
  // old one.
  collaboQuizOptions.clear();
  for (std::size_t i = 0; i < optionCount; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    collaboQuizOptions.push_back(make<CollaboQuizOptionUI>(layout->get<Sprite>("option" + std::to_string(i)), control,
                                                           index, bind([this](std::int32_t tapped) {
                                                             if (!isPhaseChanged()) onOptionTapped(tapped);
                                                           })));
  }
}

void CollaboQuizPhase::sendAnswer(std::int32_t index) {
  control->sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_C_COLLABO_ANSWER, {index}));
}

// The widgets are disposed while they are still held and only then let go. The shared font is not
// touched here, because the call that finish scheduled releases it.
void CollaboQuizPhase::onDispose() {
  if (collaboQuizQuestion) collaboQuizQuestion->dispose();
  collaboQuizQuestion = nullptr;
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->dispose();
  collaboQuizOptions.clear();
  Phase::onDispose();
}

}  // namespace vyx
