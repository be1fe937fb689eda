/*
 * Takes one question from its display to the judgement and back to the choice of cards. start
 * fills the question and options, then unlocks input after a delay and a proxy hook. selectAnswer
 * sends the choice, and the reply runs on through onAnswered, onJudged and playAttack, which asks
 * for PHASE_QUIZ_CHOICE; a timeover packet reaches the same change by a shorter path. Input is
 * locked whenever a reply is awaited, and each branch that lets the player go on must unlock it.
 * Values needed late in the chain are captured by its callbacks, not stored in members.
 */
#include "scene/quest/phase/QuizAnswerPhase.h"

#include <algorithm>

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/QuizOptionUI.h"
#include "scene/quest/ui/QuizQuestionUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// These delays are in seconds, as the jugglers take them; the judge and effect times of the rule
// are in milliseconds and go through seconds() first.
constexpr double QUESTION_START_DELAY = 0.4;
constexpr double INPUT_DELAY = 0.5;
constexpr double HOOK_DELAY = 0.5;
constexpr double JUDGE_HOOK_DELAY = 1;
constexpr double CHARA_MESSAGE_MIN_WAIT = 1;
constexpr double SKILL_POINT_REFRESH_DELAY = 0.4;
constexpr std::int32_t VOICE_QUESTION = 3;
constexpr std::int32_t VOICE_CORRECT = 4;
constexpr std::int32_t VOICE_INCORRECT = 6;
constexpr std::int32_t HOOK_QUESTION = 1;
constexpr std::int32_t HOOK_CORRECT = 5;
constexpr std::int32_t HOOK_INCORRECT = 6;

template <class T>
const T* argAt(const QuestSceneControl::PhaseArgs& args, std::size_t index) {
  // The pointer form of any_cast gives null for another type, so a missing argument and one of the
  // wrong type look the same to the caller.
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

double seconds(std::int32_t millis) {
  return millis * 0.001;
}

}  // namespace

QuizAnswerPhase::QuizAnswerPhase(QuestSceneControl& control) : Phase(control) {
  packetHandlers[P::QUEST_S_QUIZ_TIMEOVER] = bind(&QuizAnswerPhase::onTimeOver);
}

void QuizAnswerPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(LAYOUT_NAME), bind(&QuizAnswerPhase::onBuilt));
}

void QuizAnswerPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  displayLayout = layout;
  displaySprite = layout->root();
  quizQuestion = make<QuizQuestionUI>(layout->get<Sprite>("QuestionGroup"), control);
  const Ref<Sprite> group = layout->get<Sprite>("OptionGroup");
  for (std::int32_t i = 0; i < NUM_OPTIONS; ++i) {
    // The sprites are named option0 to option3. selectAnswer is the handler of each, so a tap and
    // a direct call take the same path.
    quizOptions[static_cast<std::size_t>(i)] =
        make<QuizOptionUI>(DisplayTreeUtil::get<Sprite>(*group, "option" + std::to_string(i)), control, i,
                           bind(&QuizAnswerPhase::selectAnswer));
  }
}

void QuizAnswerPhase::start(const QuestSceneControl::PhaseArgs& args) {
  // When the own player's death is already decided, the phase shows nothing and touches neither
  // the input lock nor the font.
  if (control->isDecidedMyPlayerDie()) return;
  QuestUILayer& ui = control->getUILayer();
  ui.setPlayerUIMode(0);
  ui.setEnemyUIMode(0);
  const auto* delay = argAt<std::int32_t>(args, 0);
  const auto* chosen = argAt<Ref<QuizData>>(args, 1);
  const auto* incorrect = argAt<IntList>(args, 2);
  // Only the quiz is required. A missing delay counts as 0 and a missing list rules out no option;
  // quizQuestion is null until the layout has been built.
  if (!chosen || !*chosen || !quizQuestion) {
    Logger::warn("QuizAnswerPhase started without a quiz");
    return;
  }
  quiz = *chosen;

  // One font of exactly this quiz's characters serves the question and its options.
  std::string charSet = quiz->question;
  for (const std::string& text : quiz->options) charSet += " " + text;
  quizQuestion->setQuestion(*quiz);
  const Ref<PartialBitmapFont> font = quizQuestion->createAndRegisterBitmaptFont(charSet);
  // Remembers that a font is registered, so that releaseFont gives it back once, however often it
  // is called.
  fontHeld = true;
  for (std::int32_t i = 0; i < NUM_OPTIONS; ++i) {
    QuizOptionUI& option = *quizOptions[static_cast<std::size_t>(i)];
    // The option sprites are used again for every question. A tween left from the last one is
    // ended first, since it could otherwise still change the alpha that is set next.
    TweenAnimator::finishItself(option.getDisplaySprite());
    option.getDisplaySprite()->setAlpha(1);
    option.setSharedFont(font);
    option.setText(i < quiz->options.size() ? quiz->options[i] : std::string());
    // An option takes taps only if the quiz has it and it is not among the incorrect ones: with
    // four options and the list {1}, options 0, 2 and 3 are enabled.
    if (i < quiz->options.size() && !(incorrect && incorrect->contains(i))) {
      option.buttonEnable();
    } else {
      option.buttonDisable();
    }
  }
  ui.changePhaseSprite(displayLayout);

  TweenAnimator::finishItself(quizQuestion->getDisplaySprite());
  quizQuestion->getDisplaySprite()->setAlpha(1);
  quizQuestion->start(GameSetting::rule()->normalQuizAnswerLimitTime, delay ? *delay : 0, -1, QUESTION_START_DELAY);

  ui.moveUpPlayerAndEnemyUI();
  // Taps stay blocked until the proxy runs the callback of its hook, which is asked for 0.5 s from
  // here at the earliest. Without that callback the question could not be answered.
  control->lockInputForPhase();
  control->getPhaseJuggler().delayCall(
      bind([this] {
        if (const Ref<PlayerModel> own = control->getMyPlayerModel()) {
          if (auto* voices = BattleVoiceManager::getInstance()) {
            voices->playLeaderVoice(*own, VOICE_QUESTION);
          }
        }
        control->getProxy().delegate(HOOK_QUESTION, bind([this] { control->unlockInputForPhase(); }), HOOK_DELAY);
      }),
      INPUT_DELAY);
  if (const Ref<QuizBackgroundUI>& background = ui.getQuizBackground()) background->showQuizBackground();
}

// Also false before the layout is built, while the slots are still null.
bool QuizAnswerPhase::isOptionEnabled(std::int32_t index) const {
  return index >= 0 && index < NUM_OPTIONS && quizOptions[static_cast<std::size_t>(index)] &&
         quizOptions[static_cast<std::size_t>(index)]->isEnabled();
}

void QuizAnswerPhase::selectAnswer(std::int32_t index) {
  // Drops a choice that comes after the phase has changed, so that no answer is sent for a
  // question already left.
  if (isPhaseChanged() || index < 0 || index >= NUM_OPTIONS) return;
  control->lockInputForPhase();
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  // The streak is read before the answer goes out, and onJudged adds the one for this answer
  // itself: a count of 2 here is shown as 3 when the answer is right.
  const std::int32_t consecutive = own ? own->getConsecutiveCorrectCount() : 0;
  control->sendAnswerQuiz(
      index, bind([this, index, consecutive](std::int32_t judge, std::int32_t charaId, std::int32_t correctIndex) {
        // The reply may come when the phase no longer has its control; it is then ignored.
        if (control) onAnswered(index, consecutive, judge, charaId, correctIndex);
      }));
}

void QuizAnswerPhase::onAnswered(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                                 std::int32_t correctIndex) {
  // The player may try again: only the tapped option is disabled, and the return comes before the
  // timer is stopped, so the countdown runs on.
  if (judge == P::RESPONSE_QUIZ_SECOND_TIME) {
    quizOptions[static_cast<std::size_t>(index)]->buttonDisable();
    control->unlockInputForPhase();
    return;
  }
  QuestUILayer& ui = control->getUILayer();
  ui.moveDownPlayerAndEnemyUI();
  if (quizQuestion->isTimerRunning()) quizQuestion->stopTimer();
  quizQuestion->moveAnswered();
  for (const Ref<QuizOptionUI>& option : quizOptions) option->moveAnswered(index);
  const Action judgeStep = bind([this, index, consecutive, judge, charaId, correctIndex] {
    control->sendJudge(judge, bind([this, index, consecutive, judge, charaId, correctIndex] {
                         if (control) onJudged(index, consecutive, judge, charaId, correctIndex);
                       }));
  });
  // Gallery mode judges at once. Otherwise the chosen option stands alone for the rule's wait
  // first, so 500 ms in the rule makes 0.5 s here.
  if (control->isGalleryMode()) {
    judgeStep();
  } else {
    control->getPhaseJuggler().delayCall(judgeStep, seconds(GameSetting::rule()->normalQuizJudgeWaitTime));
  }
}

void QuizAnswerPhase::onJudged(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                               std::int32_t correctIndex) {
  // Any other value ends the chain here: input opens again, and neither an attack nor a phase
  // change is queued.
  if (judge != P::RESPONSE_QUIZ_CORRECT && judge != P::RESPONSE_QUIZ_INCORRECT) {
    Logger::debug("sendAnswerQuiz RESPONSE_PHASE_MISMATCH ? {}", judge);
    control->unlockInputForPhase();
    return;
  }
  const auto& rule = *GameSetting::rule();
  const bool correct = judge == P::RESPONSE_QUIZ_CORRECT;
  const double wait = seconds(rule.normalQuizJudgeWaitTime);
  const double delay = seconds(rule.normalQuizJudgeDelayTime);
  const double charge = seconds(correct ? rule.attackChargeEffectTime : rule.incorrectDamageEffectTime);
  const double attackWait = correct ? seconds(rule.correctQuizAttackWaitTime) : 0;
  // The judge time covers the whole performance, so the charge and the attack wait are taken out
  // of it. With 3000 ms in all, a charge of 800 and an attack wait of 200, the judgement shows for
  // 2 s.
  const double shown = seconds(rule.normalQuizJudgeTime) - charge - attackWait;
  const std::uint32_t started = EngineCore::now;
  QuestUILayer& ui = control->getUILayer();
  const Ref<PlayerModel> own = control->getMyPlayerModel();

  const Action attack = bind([this, correct, shown, charge, delay, started] {
    // The time spent in the proxy hook counts toward the display. With 2 s to show and a hook that
    // took 1.2 s, the attack follows after 0.8 s; a hook longer than 2 s makes it follow at once.
    // The wait is on the scene's juggler, so playAttack checks for itself whether the phase has
    // changed.
    const double passed = (EngineCore::now - started) * 0.001;
    control->getSceneJuggler().delayCall(bind([this, correct, charge, delay] { playAttack(correct, charge, delay); }),
                                         std::max(0.0, shown - passed));
  });
  auto* voices = BattleVoiceManager::getInstance();
  if (correct) {
    control->getProxy().delegate(HOOK_CORRECT, attack, JUDGE_HOOK_DELAY);
    ui.showJudgeCorrect(shown, consecutive + 1, quiz, false);
    if (voices && own) voices->playLeaderVoiceWithDelay(own, VOICE_CORRECT, wait);
    return;
  }
  control->getProxy().delegate(HOOK_INCORRECT, attack, JUDGE_HOOK_DELAY);
  ui.showJudgeIncorrect(shown, false);
  if (voices && own) voices->playLeaderVoiceWithDelay(own, VOICE_INCORRECT, wait);
  // Only a wrong answer with a positive character id goes on to the character's message.
  if (charaId <= 0) return;
  const std::uint32_t loading = EngineCore::now;
  ui.setupCharaMessage(charaId, correctIndex, bind([this, index, correctIndex, loading] {
                         // Loading counts toward the minimum wait: a message loaded in 0.3 s waits
                         // 0.7 s more, and one that took over a second appears immediately.
                         const double loaded = (EngineCore::now - loading) * 0.001;
                         control->getPhaseJuggler().delayCall(
                             bind([this, index, correctIndex] {
                               // An index outside the options leaves them where they are, but the
                               // message is still shown.
                               if (correctIndex >= 0 && correctIndex < NUM_OPTIONS) {
                                 quizOptions[static_cast<std::size_t>(index)]->moveIncorrect();
                                 quizOptions[static_cast<std::size_t>(correctIndex)]->moveCorrect();
                               }
                               control->getUILayer().showCharaMessage();
                             }),
                             std::max(0.0, CHARA_MESSAGE_MIN_WAIT - loaded));
                       }));
}

void QuizAnswerPhase::playAttack(bool correct, double charge, double delay) {
  QuestUILayer& ui = control->getUILayer();
  if (correct) {
    ui.hideJudgeCorrect();
  } else {
    ui.hideJudgeIncorrect();
  }
  ui.playAttackPerformance(correct, charge);
  // Once the battle has moved on, as at its end, the turn stays over.
  if (isPhaseChanged()) return;
  // The skill button comes back just before the next cards.
  control->getSceneJuggler().delayCall(bind([this, correct] {
                                         if (const Ref<StatusBarUI>& bar = control->getUILayer().getStatusBarUI())
                                           bar->showSkillButton();
                                         // The points that the answer brought show on the own panel a moment later.
                                         control->getSceneJuggler().delayCall(
                                             bind([this, correct] {
                                               const Ref<PlayerGroupUI>& party = control->getUILayer().getPlayerGroup();
                                               if (party && party->getMyPlayerUI()) {
                                                 party->getMyPlayerUI()->onSkillPointChanged(correct);
                                               }
                                             }),
                                             SKILL_POINT_REFRESH_DELAY);
                                       }),
                                       std::max(0.0, delay + charge - 0.1));
  control->getPhaseJuggler().delayCall(bind([this] { control->changePhase(PHASE_QUIZ_CHOICE); }), delay + charge);
}

void QuizAnswerPhase::onTimeOver(const Ref<Packet>& /*packet*/) {
  control->lockInputForPhase();
  if (quizQuestion && quizQuestion->isTimerRunning()) quizQuestion->stopTimer();
  const auto& rule = *GameSetting::rule();
  // Nobody attacks here, so no charge is taken out: 3000, 500 and 500 ms show the time-up for 4 s,
  // and the phase changes when that time ends.
  const double shown = seconds(rule.normalQuizJudgeTime + rule.normalQuizJudgeWaitTime + rule.normalQuizJudgeDelayTime);
  SoundManager::playEffect("quiz_timeup");
  control->getUILayer().showJudgeTimeup(shown);
  control->getPhaseJuggler().delayCall(bind([this] {
                                         control->getUILayer().moveDownPlayerAndEnemyUI();
                                         control->changePhase(PHASE_QUIZ_CHOICE);
                                       }),
                                       shown);
}

void QuizAnswerPhase::releaseFont() {
  if (fontHeld && quizQuestion) quizQuestion->releaseBitmapFont();
  fontHeld = false;
}

void QuizAnswerPhase::finish() {
  // Comes before the check of control, so the font is given back even when control is already
  // gone.
  releaseFont();
  if (!control) return;
  // The background itself stays when another quiz follows.
  if (const Ref<QuizBackgroundUI>& background = control->getUILayer().getQuizBackground()) {
    background->hideQuizBackground();
  }
}

void QuizAnswerPhase::onDispose() {
  Phase::onDispose();
  if (quizQuestion) quizQuestion->dispose();
  for (const Ref<QuizOptionUI>& option : quizOptions) {
    if (option) option->dispose();
  }
  // With the flag cleared, a later finish does not reach into the question that was just disposed.
  fontHeld = false;
}

}  // namespace vyx
