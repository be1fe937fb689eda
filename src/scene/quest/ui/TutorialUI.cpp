/*
 * Plays one tutorial paragraph, sentence by sentence, on top of the battle screen. show leads to
 * preload and begin, and then a loop runs: nextSentence picks a sentence, cleanup clears the panel
 * and applies the event, setupSentence prepares the panel, and startSentence waits for touches or
 * moves on by itself. Stages that take time collect their waits in a TutorialSteps and go on when
 * it is done. finishParagraph closes the panels, clears the state and calls the completion.
 * bindLayout must have run for the dim quad and the main and info panels to exist.
 */
#include "scene/quest/ui/TutorialUI.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/LayoutLoader.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "protocol/records/BookRecords.h"
#include "resources/ResourcePath.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/InformationUI.h"
#include "scene/quest/ui/MainCharacterUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr const char* LAYOUT = "_BattleInfoDialog";
constexpr char PATH_SEPARATOR = '-';

// The events for which preload resolves paramStr. applyEvent finds elements just through that
// result, so an event that newly needs an element has to be listed here as well.
bool namesElement(std::int32_t event) {
  return event == ProxyDef::TUTORIAL_EVENT_CHANGE_BUTTON_ENABLE || event == ProxyDef::TUTORIAL_EVENT_CONNECT ||
         event == ProxyDef::TUTORIAL_EVENT_TOUCHABLE_SPRITE || event == ProxyDef::TUTORIAL_EVENT_FOCUS;
}

/// The resource number that names the speaker's art and voices; 0 for none.
std::int32_t speakerResource(std::int32_t speaker) {
  const Ref<Record> def = speaker > 0 ? GameSetting::getCharaOrBook(speaker) : nullptr;
  if (const auto* chara = dynamic_cast<const CharaDef*>(def.get())) return chara->rsrc;
  if (const auto* book = dynamic_cast<const BookDef*>(def.get())) return book->rsrc;
  return 0;
}

/// The voice's folder: the one that the preload filled, which is the speaker's own number when the master data does not
/// know the speaker.
std::int32_t voiceFolder(std::int32_t speaker) {
  const std::int32_t rsrc = speakerResource(speaker);
  return rsrc > 0 ? rsrc : speaker;
}

/// Plays the element's own tween of that name and then `then`; at once when it has none.
void tweenThen(const Ref<DisplayObject>& element, std::string_view name, const Action& then) {
  if (!element || !TweenAnimator::startItself(element, name, true, TweenCallback(then))) then();
}

}  // namespace

TutorialUI::TutorialUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  // These two panels need no layout and exist from the start; bindLayout adds the others.
  const auto empty = make<EmptyUI>(control, *this);
  panels_[ProxyDef::PANEL_NONE] = empty;
  panels_[ProxyDef::PANEL_QUAD] = make<EmptyUI>(control, *this);
}

void TutorialUI::setupForTask(const Ref<TaskQueue>& queue) {
  LayoutLoader::setupLayoutForTask(
      queue, LAYOUT, bind([this](const Ref<BuiltLayout>& layout) { bindLayout(layout->object.as<Sprite>()); }));
}

void TutorialUI::bindLayout(const Ref<Sprite>& root) {
  getDisplaySprite()->addChild(root);
  quad_ = DisplayTreeUtil::get(*root, "quad");
  quad_->setVisible(false);
  panels_[ProxyDef::PANEL_MAIN] = make<MainCharacterUI>(DisplayTreeUtil::get<Sprite>(*root, "info"), control, *this);
  panels_[ProxyDef::PANEL_INFO] = make<InformationUI>(DisplayTreeUtil::get<Sprite>(*root, "info2"), control, *this);
}

// A missing parameter reads as 0, so a button event without parameters disables its button.
std::int32_t TutorialUI::getParamInt(const ProxySentenceParam& sentence, std::size_t index) {
  return index < static_cast<std::size_t>(sentence.paramInt.size())
             ? sentence.paramInt[static_cast<std::int32_t>(index)]
             : 0;
}

// The map holds weak references: an element destroyed since preload comes back as null, as does a
// path that was never resolved.
Ref<DisplayObject> TutorialUI::getQuestUI(const std::string& path) const {
  const auto found = elements_.find(path);
  return found == elements_.end() ? nullptr : found->second.lock();
}

PanelUIBase* TutorialUI::panelOf(const ProxySentenceParam& sentence) const {
  return getPanel(sentence.panel);
}

PanelUIBase* TutorialUI::getPanel(std::int32_t id) const {
  const auto found = panels_.find(id);
  return found == panels_.end() ? nullptr : found->second.get();
}

void TutorialUI::show(const Ref<ProxyParagraphParam>& paragraph, Action completion) {
  if (!control || !paragraph) return;
  paragraph_ = paragraph;
  completion_ = std::move(completion);
  next_ = 0;
  musicVolume_ = SoundManager::musicVolume();
  for (const auto& [id, panel] : panels_) panel->init();
  // From the next frame of the scene, so that whoever asked has finished its own step first.
  control->getSceneJuggler().delayCall(bind(&TutorialUI::preload), 0);
}

/// The loading overlay shows only while something is still on its way: what was at hand has already come.
void TutorialUI::preload() {
  const auto steps = make<TutorialSteps>();
  for (const Ref<ProxySentenceParam>& sentence : paragraph_->sentences) {
    if (!sentence) continue;
    if (PanelUIBase* panel = panelOf(*sentence)) panel->preload(*steps, *sentence);
    if (const std::int32_t rsrc = speakerResource(sentence->speaker); rsrc > 0 && sentence->voiceId > 0) {
      const std::string path = makePathFromVoiceName(rsrc, sentence->voiceId);
      SoundManager::loadVoice(SoundManager::getVoiceId(path), path,
                              bindStatic([done = steps->add()](std::int32_t) { done(); }));
    }
    // Resolved against the screen as it stands before the paragraph, so an element created later
    // is not found.
    if (namesElement(sentence->event)) resolvePath(sentence->paramStr);
  }
  const bool loads = steps->waiting() > 0;
  if (loads) Engine::showLoading();
  // The flag is captured, not asked again, so that hideLoading is called exactly when showLoading
  // was.
  steps->start(bind([this, loads] {
    if (loads) Engine::hideLoading();
    begin();
  }));
}

/// Each name is looked for inside what the one before it found, from the battle screen down. An empty name names
/// nothing, though many elements have no name.
void TutorialUI::resolvePath(const std::string& path) {
  if (!control || path.empty()) return;
  Ref<DisplayObject> found(&control->getUILayer());
  // For a-b the first round finds a and the second looks for b inside it; start then passes the
  // end and the loop stops. The test is <= so that a trailing separator counts as an empty name
  // and the search fails.
  for (std::size_t start = 0; found && start <= path.size();) {
    const std::size_t end = std::min(path.find(PATH_SEPARATOR, start), path.size());
    if (!DisplayTreeUtil::contentOf(*found)) break;
    found = end > start ? DisplayTreeUtil::find(*found, std::string_view(path).substr(start, end - start)) : nullptr;
    start = end + 1;
  }
  if (found) elements_[path] = found;
}

void TutorialUI::begin() {
  if (!paragraph_) return;
  for (const auto& [id, panel] : panels_) panel->setup();
  const std::int32_t type = paragraph_->quadType;
  if (quad_) quad_->setTouchable(true);
  // A disabled quad stays hidden and a clear one appears without its tween; in both cases the
  // first sentence starts at once, while otherwise it waits for the show tween.
  if (type == ProxyDef::QUAD_TYPE_DISABLED || !quad_) return nextSentence();
  quad_->setVisible(true);
  if (type == ProxyDef::QUAD_TYPE_CLEAR) return nextSentence();
  tweenThen(quad_, "show", bind(&TutorialUI::nextSentence));
}

void TutorialUI::nextSentence() {
  if (!paragraph_) return;
  // Touches stop before the sentence changes, so a tap between two sentences reaches no panel.
  listen(false);
  if (next_ >= static_cast<std::size_t>(paragraph_->sentences.size())) return finishParagraph();
  sentence_ = paragraph_->sentences[static_cast<std::int32_t>(next_++)];
  panel_ = sentence_ ? panelOf(*sentence_) : nullptr;
  // An empty entry is skipped; next_ has already moved on, so the recursion stops at the end of
  // the list.
  if (!sentence_) return nextSentence();
  if (panel_) panel_->initSentence(sentence_);
  cleanup();
}

void TutorialUI::cleanup() {
  const auto steps = make<TutorialSteps>();
  if (panel_) panel_->cleanupSentence(*steps);
  steps->start(bind([this, sentence = sentence_] {
    // The wait may end after another sentence has begun or the paragraph has closed; the stale
    // step then stops here instead of driving the new one.
    if (sentence != sentence_) return;
    // The event comes before the panel's setup, so a lock, timeout or touch mode is already set
    // when the sentence is prepared.
    applyEvent(*sentence);
    if (sentence->panel == ProxyDef::PANEL_QUAD && quad_) {
      const bool shows = getParamInt(*sentence, 0) == 1;
      if (shows) quad_->setVisible(true);
      TweenAnimator::startItself(quad_, shows ? "show" : "hide", true);
    }
    if (panel_) panel_->startEventAfterCleanup();
    setupSentence();
  }));
}

void TutorialUI::applyEvent(const ProxySentenceParam& sentence) {
  if (!control) return;
  const std::int32_t first = getParamInt(sentence, 0);
  const Ref<DisplayObject> element = getQuestUI(sentence.paramStr);
  switch (sentence.event) {
    case ProxyDef::TUTORIAL_EVENT_CHANGE_BUTTON_ENABLE:
      // A cast of a missing element gives null, so an unresolved path changes nothing.
      if (auto* image = dynamic_cast<ImageButton*>(element.get())) image->setEnabled(first != 0);
      if (auto* container = dynamic_cast<ContainerButton*>(element.get()))
        container->setEnableWithDrawCache(first != 0);
      break;
    case ProxyDef::TUTORIAL_EVENT_LOCK:
      if (panel_) panel_->setLock(first == 1);
      break;
    case ProxyDef::TUTORIAL_EVENT_TIMEOUT:
      if (panel_) panel_->setTimeout(first);
      break;
    case ProxyDef::TUTORIAL_EVENT_TOUCH:
      if (panel_) panel_->setTouchMode(first == 1);
      break;
    case ProxyDef::TUTORIAL_EVENT_DISABLE_SKILL_ITEM_OTHER:
      if (const Ref<SkillListUI>& skills = control->getUILayer().getSkillListUI()) {
        skills->disableOtherListItems(std::vector<std::int32_t>(sentence.paramInt.begin(), sentence.paramInt.end()));
      }
      break;
    case ProxyDef::TUTORIAL_EVENT_TOUCHABLE_SPRITE:
      if (element) element->setTouchable(first != 0);
      break;
    case ProxyDef::TUTORIAL_EVENT_QUIZ_CHOICE_MASK:
      first == 1 ? control->showQuizChoicesMask() : control->hideQuizChoicesMask();
      break;
    case ProxyDef::TUTORIAL_EVENT_FOCUS:
      first == 1 ? control->getUILayer().showFocusOverlay(element) : control->getUILayer().hideFocusOverlay();
      break;
    case ProxyDef::TUTORIAL_EVENT_DISABLE_SKILL_CANCEL: control->disableSkillCancelButton(); break;
    default: break;
  }
}

void TutorialUI::setupSentence() {
  const auto steps = make<TutorialSteps>();
  if (panel_) panel_->setupSentence(*steps);
  steps->start(bind([this, sentence = sentence_] {
    if (sentence != sentence_) return;
    if (panel_) panel_->startEventAfterSetup();
    startSentence();
  }));
}

/// A sentence without words, or whose panel shows none, is done once its event has acted.
void TutorialUI::startSentence() {
  if (sentence_->words.empty() || !panel_ || !panel_->hasDisplay()) return nextSentence();
  listen(true);
  panel_->startSentence();
}

void TutorialUI::finishParagraph() {
  // Just the normal type fades out here; with the others the quad goes when the panels are done.
  if (paragraph_->quadType == ProxyDef::QUAD_TYPE_NORMAL && quad_) TweenAnimator::startItself(quad_, "hide", true);
  // The paragraph has had its last touch: while the layer fades with the panels, a tap is meant for the battle.
  if (quad_) quad_->setTouchable(false);
  const auto steps = make<TutorialSteps>();
  for (const auto& [id, panel] : panels_) panel->finishParagraph(*steps);
  steps->start(bind([this] {
    if (quad_) quad_->setVisible(false);
    // All of this is cleared before the completion runs, because it may call show for the next
    // paragraph, as TutorialProxy::delegateAll does through play, and clearing afterwards would
    // wipe that one. The exchange empties completion_ for the same reason.
    sentence_ = nullptr;
    panel_ = nullptr;
    paragraph_ = nullptr;
    if (const Action then = std::exchange(completion_, nullptr)) then();
  }));
}

void TutorialUI::finish() {
  for (const auto& [id, panel] : panels_) panel->finish();
}

void TutorialUI::listen(bool on) {
  // Repeated calls with the same value do nothing, which keeps the listener single and the loan of
  // the quad paired with its return.
  if (!quad_ || on == listening_) return;
  listening_ = on;
  if (on) {
    lendQuad();
    quad_->addEventListener(TouchEvent::TOUCH, bind(&TutorialUI::onQuadTouch));
  } else {
    quad_->removeEventListener(TouchEvent::TOUCH, bind(&TutorialUI::onQuadTouch));
    takeBackQuad();
  }
}

/// A sentence that waits for a tap must be able to get one: where the paragraph leaves the dim layer hidden, it
/// catches the sentence's touches clear, and is hidden again once the sentence is over.
void TutorialUI::lendQuad() {
  if (quad_->visible()) return;
  // The saved alpha also marks the loan: takeBackQuad does nothing without it, so a quad that the
  // paragraph itself shows stays visible.
  lentQuadAlpha_ = quad_->alpha();
  quad_->setAlpha(0);
  quad_->setVisible(true);
}

void TutorialUI::takeBackQuad() {
  if (!lentQuadAlpha_) return;
  quad_->setVisible(false);
  quad_->setAlpha(*std::exchange(lentQuadAlpha_, std::nullopt));
}

void TutorialUI::onQuadTouch(Event& event) {
  if (panel_) panel_->onTouch(event.as<TouchEvent>());
}

void TutorialUI::playVoice() {
  if (!sentence_ || sentence_->voiceId <= 0) return;
  const std::string path = makePathFromVoiceName(voiceFolder(sentence_->speaker), sentence_->voiceId);
  SoundManager::playVoice(path, true, 0, 0, bind([this](const SoundHandle& handle) { voice_ = handle; }));
  // Read just when no voice is playing. Otherwise the music is already lowered, and saving that
  // volume would sink it further: at a share of one half, 0.8 would become 0.4, then 0.2, and
  // stopVoice would restore 0.4.
  if (!voicePlaying_) musicVolume_ = SoundManager::musicVolume();
  voicePlaying_ = true;
  SoundManager::setMusicVolume(musicVolume_ * VOICE_MUSIC_SHARE);
}

void TutorialUI::stopVoice() {
  if (voice_) SoundManager::stopVoice(std::exchange(voice_, {}));
  // Tested apart from the handle, which the callback may not have delivered yet; the volume is
  // restored either way.
  if (std::exchange(voicePlaying_, false)) SoundManager::setMusicVolume(musicVolume_);
}

void TutorialUI::stopVoiceIfFinished() {
  // Without a handle the voice cannot be asked, so one still starting is not taken for finished.
  if (voice_ && !SoundManager::isPlayingVoice(voice_)) stopVoice();
}

void TutorialUI::onDispose() {
  listen(false);
  // The map is emptied first, so a panel that calls back while being disposed finds no panels.
  for (const auto& [id, panel] : std::exchange(panels_, {})) panel->dispose();
  elements_.clear();
  voice_ = {};
  paragraph_ = nullptr;
  completion_ = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
