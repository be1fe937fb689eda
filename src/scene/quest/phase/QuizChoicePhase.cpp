/*
 * Lays out the quizzes a player can choose from and turns a tap into the next question. Each slot
 * holds a normal card and a chance card, and the chance card covers the normal one while it is
 * there. start fills the slots, then a server request and a chain of proxy hooks lead to the
 * unlocking of input. A tap locks input and asks the server; on success the card's tween plays and
 * the phase changes to PHASE_QUIZ_ANSWER. Packets and setChanceQuiz change single slots in
 * between, and the normal card's state must be given back once its chance card is spent.
 */
#include "scene/quest/phase/QuizChoicePhase.h"

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/QuizQuestionUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/battle/SkillEffectInfoUI.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The wait before the phase tells the server that the player is choosing, in seconds.
constexpr double CHANGE_REQUEST_DELAY = 0.45;
constexpr double FIRST_HOOK_DELAY = 1.4;
constexpr std::size_t QUESTION_PREVIEW_CHARACTERS = 7;

/// The byte length of the first `count` characters of a UTF-8 text.
std::size_t utf8Prefix(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  // Each round takes one lead byte and then its continuation bytes, those of the form 10xxxxxx, so
  // a character is never cut in two. A two-byte character such as C3 A9 moves the position by 2
  // for a count of 1. A text shorter than the count gives its full length.
  for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

}  // namespace

ChoiceOptionUI::ChoiceOptionUI(Ref<Sprite> display, QuestSceneControl& control, std::int32_t choiceIndex,
                               Ref<ChoiceOptionParams> params, TapHandler tapped)
    : QuestUIBase(std::move(display), &control), choiceIndex(choiceIndex), params(std::move(params)) {
  button = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "choice");
  difficultyImage = DisplayTreeUtil::get<Image>(*displaySprite, "difficulty");
  genreText = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "genreText");
  // Hidden until setQuiz has a genre to show.
  genreText->setVisible(false);
  // The question field is optional in the layout; where it is absent the pointer stays null and
  // setQuiz skips the preview.
  if (auto question = DisplayTreeUtil::find<ColorTextField>(*displaySprite, "question")) questionField = question;
  // The place given by the layout must be read before any tween moves the card, because resetPose
  // puts the card back there.
  homeX = displaySprite->x();
  homeY = displaySprite->y();
  button->addEventListener(Event::TRIGGERED, bind([this, tapped] {
                             // The card goes to the front before the handler runs, so its chosen
                             // tween plays above the neighbouring cards.
                             bringToFront();
                             tapped(this->choiceIndex);
                           }));
}

void ChoiceOptionUI::bringToFront() {
  DisplayTreeUtil::moveChildToFront(*displaySprite);
}

void ChoiceOptionUI::resetPose() {
  // The running tween is ended first; otherwise it could write over the position, scale and alpha
  // set below.
  TweenAnimator::finishItself(displaySprite);
  displaySprite->setX(homeX);
  displaySprite->setY(homeY);
  displaySprite->setScale(1);
  displaySprite->setAlpha(1);
}

void ChoiceOptionUI::startTweenWithoutFinish(std::string_view twname, bool once, const TweenCallback& callback) {
  // A supplied card may still be where its last chosen or removed tween left it, so it starts from
  // its home pose. Other tweens go on from the present pose.
  if (twname == "supplied") resetPose();
  QuestUIBase::startTweenWithoutFinish(twname, once, callback);
}

std::string ChoiceOptionUI::shortQuestion(const std::string& question) {
  // The dots are added whatever the length: a question of ten characters keeps the first seven,
  // and one of three keeps all three, both followed by the dots.
  return question.substr(0, utf8Prefix(question, QUESTION_PREVIEW_CHARACTERS)) + "...";
}

void ChoiceOptionUI::setDifficulty(const QuizData& quiz) {
  const auto level = static_cast<std::size_t>(VyxUtil::getQuizDifficulty(quiz.correctPercent));
  // A level outside the textures, or one whose texture is not loaded, leaves the former picture in
  // place. A negative level becomes a huge number in the cast and fails the same test.
  if (level < params->difficultyTextures.size() && params->difficultyTextures[level]) {
    difficultyImage->setTexture(params->difficultyTextures[level]);
    // The image takes the size of its new texture, since the levels need not share one.
    difficultyImage->readjustSize();
  }
}

void ChoiceOptionUI::setQuiz(const Ref<QuizData>& quiz) {
  currentQuiz = quiz;
  // A null quiz only clears the reference; the texts and pictures on the card stay as they were.
  if (!quiz) return;
  const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(quiz->genre);
  // For an unknown genre the name is blank and the outline keeps its former colour.
  if (genre) genreText->setOutlineColor(genreColor(*genre));
  genreText->setText(genre ? genre->name : "");
  tintGenreBand(*displaySprite, genre.get());
  genreText->setVisible(true);
  setDifficulty(*quiz);
  if (questionField) questionField->setText(shortQuestion(quiz->question));
}

// The info is made at first need and then kept, so setQuiz can compare and reuse its line. The
// reference is valid until onDispose drops the object.
SkillEffectInfoUI& ChanceChoiceOptionUI::effectInfo() {
  if (!skillEffectInfo) {
    std::optional<SkillEffectInfoUI::Textures> textures;
    if (control) textures = control->getUILayer().getStatusEffectTextures();
    skillEffectInfo =
        make<SkillEffectInfoUI>(DisplayTreeUtil::get<Sprite>(*displaySprite, "skillEffectInfo"), textures);
  }
  return *skillEffectInfo;
}

const std::string& ChanceChoiceOptionUI::getEffectText() const {
  // A static empty text lets the method return a reference even while there is no info.
  static const std::string none;
  return skillEffectInfo ? skillEffectInfo->getText() : none;
}

void ChanceChoiceOptionUI::setQuiz(const Ref<QuizData>& chanceQuiz) {
  // Must be worked out before currentQuiz is overwritten. It compares references, so an equal quiz
  // in another object counts as new.
  const bool same = chanceQuiz == currentQuiz;
  currentQuiz = chanceQuiz;
  if (!chanceQuiz) return;
  const Ref<ChanceQuizParam>& param = chanceQuiz->chanceQuizParam;
  const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(chanceQuiz->genre);
  genreText->setText(genre ? genre->name : "");
  tintGenreBand(*displaySprite, genre.get());
  genreText->setVisible(true);
  setDifficulty(*chanceQuiz);
  SkillEffectInfoUI& info = effectInfo();
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  // A dead player sees the dying text in place of the effect. Otherwise the line is rebuilt when
  // the quiz is new, when the dying text stood there, or when resetImagePosX reports false; in the
  // remaining case the present line is kept. The order matters, as resetImagePosX is called only
  // for an unchanged quiz that still shows its effect.
  if (own && !own->isAlive()) {
    info.setDiyingChanceQuizText();
    showsDying = true;
  } else if (!same || showsDying || !info.resetImagePosX()) {
    // A new line, whose icons are laid out afresh.
    info.finish();
    if (param) info.createSkillInfoChanceQuizOption(*param);
    showsDying = false;
  }
  const Ref<Sprite> infoSprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "skillEffectInfo");
  // Centres the line on the button: a width of 300 and a text of 200 give x = 50. A text wider
  // than the button gives a negative x and hangs over equally on both sides.
  infoSprite->setX((button->width() - info.getTextBound()) / 2);
  // Stays blank when the quiz has no chance parameters or no player in the list has the giver's
  // index.
  std::string giver;
  if (param) {
    for (const Ref<PlayerModel>& player : control->getPlayerModels()) {
      if (player && player->getPlayerIndex() == param->fromIndex) giver = plainText(player->getPlayerName());
    }
  }
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "givePlayerName")->setText(giver);
}

void ChanceChoiceOptionUI::setVisible(bool visible) {
  ChoiceOptionUI::setVisible(visible);
  // The light's tween is started on every call with true, even if the card was already visible.
  if (visible) TweenAnimator::startItself(DisplayTreeUtil::get<DisplayObject>(*displaySprite, "light"), "start", true);
}

void ChanceChoiceOptionUI::finishSkillEffectInfo() {
  if (skillEffectInfo) skillEffectInfo->finish();
}

void ChanceChoiceOptionUI::onDispose() {
  if (skillEffectInfo) skillEffectInfo->dispose();
  // From here on getEffectText returns the empty text and finishSkillEffectInfo does nothing.
  skillEffectInfo = nullptr;
  ChoiceOptionUI::onDispose();
}

QuizChoicePhase::QuizChoicePhase(QuestSceneControl& control) : Phase(control) {
  // One place per difficulty border is made here, before loading, because the load callbacks write
  // by index. All cards share this params object, so a texture that arrives after the cards are
  // built still reaches them.
  params->difficultyTextures.resize(GameSetting::rule()->difficultyBorders.size());
  packetHandlers[P::QUEST_S_QUIZ_CHOSEN] = bind(&QuizChoicePhase::onQuizChosen);
  packetHandlers[P::QUEST_S_QUIZ_REMOVE] = bind(&QuizChoicePhase::onQuizRemove);
  packetHandlers[P::QUEST_S_QUIZ_SUPPLIED] = bind(&QuizChoicePhase::onQuizSupplied);
}

void QuizChoicePhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(LAYOUT_NAME), bind(&QuizChoicePhase::onBuilt));
  for (std::size_t level = 0; level < params->difficultyTextures.size(); ++level) {
    TextureCollector::loadTextureForTask(
        queue, "quest0@difficulty_" + std::to_string(level),
        bind([this, level](const Ref<Texture>& texture) { params->difficultyTextures[level] = texture; }));
  }
}

void QuizChoicePhase::onBuilt(const Ref<BuiltLayout>& layout) {
  displayLayout = layout;
  displaySprite = layout->root();
  for (std::int32_t n = 0; n < NUM_SLOTS; ++n) {
    const std::string slot = std::to_string(n);
    const auto index = static_cast<std::size_t>(n);
    choiceOptions[index] = make<ChoiceOptionUI>(layout->get<Sprite>("choice" + slot), *control, n, params,
                                                bind(&QuizChoicePhase::onChoiceTapped));
    chanceChoiceOptions[index] = make<ChanceChoiceOptionUI>(layout->get<Sprite>("choiceSP" + slot), *control, n, params,
                                                            bind(&QuizChoicePhase::onChanceChoiceTapped));
    // Chance cards start hidden, and start relies on that to see which of them are new and need
    // their supplied tween.
    chanceChoiceOptions[index]->setVisible(false);
  }
  choicesMask = layout->get<DisplayObject>("unTouchable");
}

void QuizChoicePhase::start(const QuestSceneControl::PhaseArgs& /*args*/) {
  // When the own player's death is decided, the former phase's sprite stays and no request goes to
  // the server.
  if (control->isDecidedMyPlayerDie()) return;
  hideChoicesMask();
  QuestUILayer& ui = control->getUILayer();
  ui.setPlayerUIMode(0);
  ui.setEnemyUIMode(2);
  const Ref<PlayerModel> own = control->getMyPlayerModel();
  const auto& quizzes = control->getChoosableQuizzes();
  ui.changePhaseSprite(displayLayout);
  for (std::size_t n = 0; n < NUM_SLOTS; ++n) {
    // The own player's chance quizzes are read for every slot and must have an entry for each,
    // null where there is none; the choosable quizzes may be fewer than the slots.
    const Ref<QuizData> chance = own ? own->getChanceQuizzes()[n] : nullptr;
    const Ref<QuizData> quiz = n < quizzes.size() ? quizzes[n] : nullptr;
    if (chance) {
      choiceOptions[n]->setVisible(false);
      // Only a chance card that was hidden gets the supplied tween. One left from an earlier turn
      // stays still and merely has its content refreshed.
      if (!chanceChoiceOptions[n]->isVisible()) {
        chanceChoiceOptions[n]->setVisible(true);
        chanceChoiceOptions[n]->startTweenWithoutFinish("supplied", true);
      }
      chanceChoiceOptions[n]->setQuiz(chance);
    } else if (!quiz) {
      choiceOptions[n]->setVisible(false);
      chanceChoiceOptions[n]->setVisible(false);
    } else {
      // Brings back a card that its chosen tween moved or faded in the last turn, before it is
      // shown again.
      choiceOptions[n]->resetPose();
      choiceOptions[n]->setQuiz(quiz);
      choiceOptions[n]->setVisible(true);
      chanceChoiceOptions[n]->setVisible(false);
    }
  }
  // Gallery mode neither locks input here nor tells the server. Otherwise the lock holds through
  // the wait, the request and the hooks 0, 3, 12 and 9, each asked for only in the callback of the
  // one before. Input opens in the last callback, so a step that does not call back leaves the
  // cards locked.
  if (!control->isGalleryMode()) {
    control->lockInputForPhase();
    control->getPhaseJuggler().delayCall(
        bind([this] {
          control->sendChangeQuizChoicePhase(bind([this] {
            QuestProxy& proxy = control->getProxy();
            proxy.delegate(0, bind([this, &proxy] {
                             proxy.delegate(3, bind([this, &proxy] {
                                              proxy.delegate(12, bind([this, &proxy] {
                                                               proxy.delegate(
                                                                   9, bind([this] { control->unlockInputForPhase(); }));
                                                             }));
                                            }));
                           }),
                           FIRST_HOOK_DELAY);
          }));
        }),
        CHANGE_REQUEST_DELAY);
  }
  if (const Ref<StatusBarUI>& bar = ui.getStatusBarUI()) {
    bar->showSkillButton();
    bar->showBattleItemButton();
  }
  if (const Ref<QuizBackgroundUI>& background = ui.getQuizBackground()) background->showQuizBackground();
  if (const Ref<StatusBarUI>& bar = ui.getStatusBarUI()) bar->showExitButton();
}

void QuizChoicePhase::finish() {
  QuestUILayer& ui = control->getUILayer();
  ui.hideSkillButtonAndList();
  ui.hideBattleItem();
  // Takes away again what start put on the status bar, where there is one.
  const Ref<StatusBarUI>& bar = ui.getStatusBarUI();
  if (bar) bar->hideBattleItemButton();
  // The background itself stays when another quiz follows.
  if (const Ref<QuizBackgroundUI>& background = ui.getQuizBackground()) background->hideQuizBackground();
  if (bar) bar->hideExitButton();
}

void QuizChoicePhase::choiceQuiz(std::int32_t choiceIndex) {
  if (choiceIndex < 0 || choiceIndex >= NUM_SLOTS) return;
  // The button's listener does not run for a direct call, so the card is brought to the front
  // here.
  choiceOptions[static_cast<std::size_t>(choiceIndex)]->bringToFront();
  onChoiceTapped(choiceIndex);
}

void QuizChoicePhase::choicechanceQuiz(std::int32_t choiceIndex) {
  if (choiceIndex < 0 || choiceIndex >= NUM_SLOTS) return;
  chanceChoiceOptions[static_cast<std::size_t>(choiceIndex)]->bringToFront();
  onChanceChoiceTapped(choiceIndex);
}

void QuizChoicePhase::onChoiceTapped(std::int32_t choiceIndex) {
  if (isPhaseChanged()) return;
  // The lock prevents a second choice while the reply is awaited. Only a refusal releases it here;
  // after a success it stays until the answer phase opens input itself.
  control->lockInputForPhase();
  control->sendChooseQuiz(choiceIndex, bind([this, choiceIndex](std::int32_t result, std::int32_t delay,
                                                                const Ref<QuizData>& quiz, const IntList& incorrect) {
                            if (!control) return;
                            if (result != P::RESPONSE_SUCCESS) {
                              control->unlockInputForPhase();
                              return;
                            }
                            const Ref<ChoiceOptionUI>& card = choiceOptions[static_cast<std::size_t>(choiceIndex)];
                            SoundManager::playEffect("quiz_choice");
                            card->startTweenWithoutFinish("chosenMyself");
                            card->setTweenLocked(true);
                            control->getPhaseJuggler().delayCall(
                                bind([this, card, delay, quiz, incorrect] {
                                  // QuizAnswerPhase::start reads these by position and exact type:
                                  // a 32-bit delay, the quiz reference, the list of incorrect
                                  // options. Another order or type would reach it as null. The
                                  // rule's start delay is in milliseconds, so 800 lets the tween
                                  // play for 0.8 s before this runs.
                                  control->changePhase(PHASE_QUIZ_ANSWER, {delay, quiz, incorrect});
                                  card->setTweenLocked(false);
                                }),
                                GameSetting::rule()->normalQuizStartDelayTime * 0.001);
                          }));
}

void QuizChoicePhase::onChanceChoiceTapped(std::int32_t choiceIndex) {
  if (isPhaseChanged()) return;
  control->lockInputForPhase();
  control->sendChooseChanceQuiz(
      choiceIndex, bind([this, choiceIndex](std::int32_t result, std::int32_t delay, const Ref<QuizData>& quiz,
                                            const IntList& incorrect) {
        if (!control) return;
        if (result != P::RESPONSE_SUCCESS) {
          control->unlockInputForPhase();
          return;
        }
        const auto slot = static_cast<std::size_t>(choiceIndex);
        const Ref<ChanceChoiceOptionUI>& card = chanceChoiceOptions[slot];
        SoundManager::playEffect("quiz_choice");
        card->startTweenWithoutFinish("chosenMyself");
        card->setTweenLocked(true);
        control->getPhaseJuggler().delayCall(bind([this, slot, card, delay, quiz, incorrect] {
                                               // The change comes first, so the chosen card is not
                                               // reset while its own phase is still current. Then
                                               // the spent chance card goes back to its home pose
                                               // and is hidden, ready for another quiz.
                                               control->changePhase(PHASE_QUIZ_ANSWER, {delay, quiz, incorrect});
                                               card->setTweenLocked(false);
                                               card->resetPose();
                                               card->setVisible(false);
                                               card->finishSkillEffectInfo();
                                               const Ref<ChoiceOptionUI>& normal = choiceOptions[slot];
                                               // Undoes the lock, the hiding and the touch block
                                               // that setChanceQuiz or onQuizSupplied put on the
                                               // normal card of this slot.
                                               normal->setTweenLocked(false);
                                               normal->setTouchable(true);
                                               normal->setVisible(true);
                                             }),
                                             GameSetting::rule()->normalQuizStartDelayTime * 0.001);
      }));
}

void QuizChoicePhase::setChanceQuiz(std::int32_t suppliedIndex, const Ref<QuizData>& chanceQuiz) {
  // The cards exist only once the layout has been built, so an earlier call is dropped like one
  // with a slot out of range.
  if (suppliedIndex < 0 || suppliedIndex >= NUM_SLOTS || !displayLayout) return;
  const auto slot = static_cast<std::size_t>(suppliedIndex);
  chanceChoiceOptions[slot]->setQuiz(chanceQuiz);
  chanceChoiceOptions[slot]->setVisible(true);
  chanceChoiceOptions[slot]->startTweenWithoutFinish("supplied", true);
  // The covered normal card is locked, hidden and closed to touch together; onChanceChoiceTapped
  // reverses all three when the chance card is used.
  choiceOptions[slot]->setTweenLocked(true);
  choiceOptions[slot]->setVisible(false);
  choiceOptions[slot]->setTouchable(false);
}

void QuizChoicePhase::showChoicesMask() {
  if (!choicesMask) return;
  TweenAnimator::startTween(choicesMask, "CHANGE_ALPHA", {{"delta", 1}, {"time", 0.3}});
  // While touchable, the mask can take the touches meant for what lies beneath it; hideChoicesMask
  // must give back both this and the alpha.
  choicesMask->setTouchable(true);
}

void QuizChoicePhase::hideChoicesMask() {
  if (!choicesMask) return;
  TweenAnimator::startTween(choicesMask, "CHANGE_ALPHA", {{"delta", -1}, {"time", 0.3}});
  choicesMask->setTouchable(false);
}

ChoiceOptionUI* QuizChoicePhase::slotCard(const Ref<Packet>& packet) const {
  // A packet without a slot reads as -1 and so falls under the range check. Callers get null for
  // it, as they do before the layout is built, and ignore the packet.
  const std::int32_t slot = packet->payloadInt.getOr(0, -1);
  if (slot < 0 || slot >= NUM_SLOTS || !displayLayout) return nullptr;
  return choiceOptions[static_cast<std::size_t>(slot)].get();
}

void QuizChoicePhase::onQuizChosen(const Ref<Packet>& packet) {
  if (ChoiceOptionUI* card = slotCard(packet)) card->startTweenWithoutFinish("chosen", true);
}

void QuizChoicePhase::onQuizRemove(const Ref<Packet>& packet) {
  if (ChoiceOptionUI* card = slotCard(packet)) card->startTweenWithoutFinish("removed", true);
}

void QuizChoicePhase::onQuizSupplied(const Ref<Packet>& packet) {
  ChoiceOptionUI* card = slotCard(packet);
  if (!card) return;
  // The quiz is stored even when a chance card covers the slot, because onChanceChoiceTapped later
  // shows the normal card without setting its quiz again.
  card->setQuiz(packet->payloadObj0.record<QuizData>());
  const auto slot = static_cast<std::size_t>(packet->payloadInt.getOr(0));
  // The new card stays covered and makes neither tween nor sound until the chance card is spent.
  if (chanceChoiceOptions[slot]->isVisible()) {
    card->setTweenLocked(true);
    card->setVisible(false);
    card->setTouchable(false);
    return;
  }
  card->setVisible(true);
  card->startTweenWithoutFinish("supplied", true);
  SoundManager::playEffect("quiz_get");
}

void QuizChoicePhase::onDispose() {
  for (auto& card : choiceOptions) {
    // The slots are null if the phase is disposed before its layout was built.
    if (card) card->dispose();
  }
  for (auto& card : chanceChoiceOptions) {
    if (card) card->dispose();
  }
  choicesMask = nullptr;
  Phase::onDispose();
}

}  // namespace vyx
