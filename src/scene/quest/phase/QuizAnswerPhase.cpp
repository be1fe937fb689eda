#include "scene/quest/phase/QuizAnswerPhase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
#include "sorv/display/ContainerButton.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr double QUESTION_START_DELAY = 0.4;
constexpr double INPUT_DELAY = 0.5;
constexpr double HOOK_DELAY = 0.5;
constexpr double JUDGE_HOOK_DELAY = 1;
constexpr double CHARA_MESSAGE_MIN_WAIT = 1;
constexpr std::int32_t VOICE_QUESTION = 3;
constexpr std::int32_t VOICE_CORRECT = 4;
constexpr std::int32_t VOICE_INCORRECT = 6;
constexpr std::int32_t HOOK_QUESTION = 1;
constexpr std::int32_t HOOK_CORRECT = 5;
constexpr std::int32_t HOOK_INCORRECT = 6;
/// Characters a second once the player has answered: the rest of the question shows at once.
constexpr double ANSWERED_TEXT_SPEED = 2000;

template <class T>
const T* argAt(const QuestSceneControl::PhaseArgs& args, std::size_t index) {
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
  questionGroup = layout->get<Sprite>("QuestionGroup");
  questionText = layout->get<ColorTextField>("questionText");
  genreText = layout->get<ColorTextField>("genre");
  timerText = layout->get<ColorTextField>("timer");
  timeGauge = layout->get<GeneralGauge>("timeGauge");
  for (std::int32_t i = 0; i < NUM_OPTIONS; ++i) {
    Option& option = options[static_cast<std::size_t>(i)];
    option.element = layout->get<Sprite>("option" + std::to_string(i));
    option.button = DisplayTreeUtil::get<ContainerButton>(*option.element, "option");
    option.text = DisplayTreeUtil::get<ColorTextField>(*option.element, "optionText");
    option.incorrect = DisplayTreeUtil::get(*option.element, "incorrect");
    option.answer = DisplayTreeUtil::get(*option.element, "answer");
    option.button->addEventListener(Event::TRIGGERED, bind([this, i] {
                                      SoundManager::playEffect("quiz_answer");
                                      selectAnswer(i);
                                    }));
  }
}

void QuizAnswerPhase::start(const QuestSceneControl::PhaseArgs& args) {
  if (control->isDecidedMyPlayerDie()) return;
  QuestUILayer& ui = control->getUILayer();
  ui.setPlayerUIMode(0);
  ui.setEnemyUIMode(0);
  const auto* delay = argAt<std::int32_t>(args, 0);
  const auto* chosen = argAt<Ref<QuizData>>(args, 1);
  const auto* incorrect = argAt<IntList>(args, 2);
  if (!chosen || !*chosen || !displayLayout) {
    Logger::warn("QuizAnswerPhase started without a quiz");
    return;
  }
  quiz = *chosen;
  for (std::int32_t i = 0; i < NUM_OPTIONS; ++i) {
    Option& option = options[static_cast<std::size_t>(i)];
    TweenAnimator::finishItself(option.element);
    option.element->setAlpha(1);
    option.answer->setAlpha(0);
    option.text->setText(i < quiz->options.size() ? quiz->options[i] : std::string());
    setOptionEnabled(i, i < quiz->options.size() && !(incorrect && incorrect->contains(i)));
  }
  ui.changePhaseSprite(displayLayout);

  // The question panel: its genre, the question typed out and the countdown.
  TweenAnimator::finishItself(questionGroup);
  questionGroup->setAlpha(1);
  const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(quiz->genre);
  genreText->setText(genre ? genre->name : "");
  if (genre) genreText->setOutlineColor(static_cast<std::uint32_t>(genre->color));
  characterEnds.clear();
  for (std::size_t at = 0; at < quiz->question.size();) {
    ++at;
    while (at < quiz->question.size() && (static_cast<unsigned char>(quiz->question[at]) & 0xC0) == 0x80) ++at;
    characterEnds.push_back(at);
  }
  questionText->setText("");
  shownCharacters = 0;
  typed = 0;
  const auto& rule = *GameSetting::rule();
  textSpeed = rule.quizTextSpeed > 0 ? rule.quizTextSpeed : 30;
  limit = seconds(rule.normalQuizAnswerLimitTime);
  remaining = std::max(0.0, limit - seconds(delay ? *delay : 0));
  startDelay = QUESTION_START_DELAY;
  counting = true;
  shownTenths = -1;
  timerText->setText(fmt::format("{:.1f}", limit));
  timeGauge->setPercent(1);
  control->getSceneJuggler().add(this);

  ui.moveUpPlayerAndEnemyUI();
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
}

void QuizAnswerPhase::advanceTime(double dt) {
  if (dt >= JugglerEx::COMPLETE_DT || !control || control->getUILayer().isSuspended()) return;
  if (startDelay > 0) {
    startDelay -= dt;
    if (startDelay > 0) return;
    dt = -startDelay;
  }
  if (counting) {
    remaining = std::max(0.0, remaining - dt);
    showTimer();
  }
  typed += dt * textSpeed;
  const auto target = std::min(characterEnds.size(), static_cast<std::size_t>(typed));
  if (target != shownCharacters) {
    shownCharacters = target;
    questionText->setText(
        std::string_view(quiz->question).substr(0, shownCharacters ? characterEnds[shownCharacters - 1] : 0));
  }
}

void QuizAnswerPhase::showTimer() {
  const std::int32_t tenths = getRemainingTenths();
  if (tenths == shownTenths) return;
  shownTenths = tenths;
  timerText->setText(fmt::format("{}.{}", tenths / 10, tenths % 10));
  timeGauge->setPercent(limit > 0 ? remaining / limit : 0);
}

std::int32_t QuizAnswerPhase::getRemainingTenths() const {
  return static_cast<std::int32_t>(std::ceil(remaining * 10 - 1e-6));
}

bool QuizAnswerPhase::isOptionEnabled(std::int32_t index) const {
  return index >= 0 && index < NUM_OPTIONS && options[static_cast<std::size_t>(index)].button->enabled();
}

void QuizAnswerPhase::setOptionEnabled(std::int32_t index, bool enabled) {
  Option& option = options[static_cast<std::size_t>(index)];
  option.button->setEnabled(enabled);
  option.incorrect->setVisible(!enabled);
}

void QuizAnswerPhase::stopTimer() {
  counting = false;
  textSpeed = ANSWERED_TEXT_SPEED;
}

void QuizAnswerPhase::selectAnswer(std::int32_t index) {
  if (isPhaseChanged() || index < 0 || index >= NUM_OPTIONS) return;
  control->lockInputForPhase();
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  const std::int32_t consecutive = own ? own->getConsecutiveCorrectCount() : 0;
  control->sendAnswerQuiz(
      index, bind([this, index, consecutive](std::int32_t judge, std::int32_t charaId, std::int32_t correctIndex) {
        if (control) onAnswered(index, consecutive, judge, charaId, correctIndex);
      }));
}

void QuizAnswerPhase::onAnswered(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                                 std::int32_t correctIndex) {
  if (judge == P::RESPONSE_QUIZ_SECOND_TIME) {
    setOptionEnabled(index, false);
    control->unlockInputForPhase();
    return;
  }
  QuestUILayer& ui = control->getUILayer();
  ui.moveDownPlayerAndEnemyUI();
  stopTimer();
  TweenAnimator::startItselfWithoutFinish(questionGroup, "chosen", true);
  for (const Option& option : options) {
    TweenAnimator::startItselfWithoutFinish(option.element, "chosen" + std::to_string(index), true);
  }
  const Action judgeStep = bind([this, index, consecutive, judge, charaId, correctIndex] {
    control->sendJudge(judge, bind([this, index, consecutive, judge, charaId, correctIndex] {
                         if (control) onJudged(index, consecutive, judge, charaId, correctIndex);
                       }));
  });
  if (control->isGalleryMode()) {
    judgeStep();
  } else {
    control->getPhaseJuggler().delayCall(judgeStep, seconds(GameSetting::rule()->normalQuizJudgeWaitTime));
  }
}

void QuizAnswerPhase::onJudged(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                               std::int32_t correctIndex) {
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
  const double shown = seconds(rule.normalQuizJudgeTime) - charge - attackWait;
  const std::uint32_t started = EngineCore::now;
  QuestUILayer& ui = control->getUILayer();
  const Ref<PlayerModel> own = control->getMyPlayerModel();

  const Action attack = bind([this, correct, shown, charge, delay, started] {
    const double passed = (EngineCore::now - started) * 0.001;
    control->getSceneJuggler().delayCall(bind([this, correct, charge, delay] {
                                           QuestUILayer& layer = control->getUILayer();
                                           if (correct) {
                                             layer.hideJudgeCorrect();
                                           } else {
                                             layer.hideJudgeIncorrect();
                                           }
                                           layer.playAttackPerformance(correct, charge);
                                           // Once the battle has moved on, as at its end, the turn stays over.
                                           if (isPhaseChanged()) return;
                                           // The skill button and the own panel's skill points come back with their
                                           // widgets.
                                           control->getPhaseJuggler().delayCall(
                                               bind([this] { control->changePhase(PHASE_QUIZ_CHOICE); }),
                                               delay + charge);
                                         }),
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
  if (charaId <= 0) return;
  const std::uint32_t loading = EngineCore::now;
  ui.setupCharaMessage(charaId, correctIndex, bind([this, index, correctIndex, loading] {
                         const double loaded = (EngineCore::now - loading) * 0.001;
                         control->getPhaseJuggler().delayCall(
                             bind([this, index, correctIndex] {
                               if (correctIndex >= 0 && correctIndex < NUM_OPTIONS) {
                                 TweenAnimator::startItselfWithoutFinish(
                                     options[static_cast<std::size_t>(index)].element, "incorrect", true);
                                 const Option& right = options[static_cast<std::size_t>(correctIndex)];
                                 TweenAnimator::startItselfWithoutFinish(right.element, "correct", true);
                                 right.answer->setAlpha(1);
                               }
                               control->getUILayer().showCharaMessage();
                             }),
                             std::max(0.0, CHARA_MESSAGE_MIN_WAIT - loaded));
                       }));
}

void QuizAnswerPhase::onTimeOver(const Ref<Packet>& /*packet*/) {
  control->lockInputForPhase();
  stopTimer();
  const auto& rule = *GameSetting::rule();
  const double shown = seconds(rule.normalQuizJudgeTime + rule.normalQuizJudgeWaitTime + rule.normalQuizJudgeDelayTime);
  SoundManager::playEffect("quiz_timeup");
  control->getUILayer().showJudgeTimeup(shown);
  control->getPhaseJuggler().delayCall(bind([this] {
                                         control->getUILayer().moveDownPlayerAndEnemyUI();
                                         control->changePhase(PHASE_QUIZ_CHOICE);
                                       }),
                                       shown);
}

void QuizAnswerPhase::finish() {
  if (control) control->getSceneJuggler().remove(this);
  counting = false;
}

void QuizAnswerPhase::onDispose() {
  if (control) control->getSceneJuggler().remove(this);
  Phase::onDispose();
}

}  // namespace vyx
