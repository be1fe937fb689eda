#include "scene/quest/ui/PopupBattleLogManager.h"

#include "base/Event.h"
#include "data/PlainText.h"
#include "data/master/VyxUtil.h"
#include "layout/LayoutLoader.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"
#include "scene/quest/QuestUIBase.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/BattleLogDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

/// One popped-up line, used again once it has hidden.
class PopupBattleLog : public QuestUIBase {
public:
  PopupBattleLog(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
    group = DisplayTreeUtil::get<Sprite>(*displaySprite, "battleLogGroup");
    text = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "battleLog");
    // A tap on a line opens the whole history.
    group->addEventListener(TouchEvent::TOUCH, bind([this](Event& event) {
                              const Touch* touch = event.as<TouchEvent>().getTouch(*group, TouchPhase::Ended);
                              if (touch && !touch->cancelled && this->control)
                                this->control->getUILayer().showBattleLog();
                            }));
  }

  bool isUsed() const { return used; }
  /// A line that is still fading when the next comes in is not drawn any more: one line shows at a time. It stays in
  /// use until its fade ends.
  void giveWay() {
    displaySprite->setVisible(false);
    displaySprite->setTouchable(false);
  }
  ColorTextField& getField() const { return *text; }
  /// With room for the longest line.
  void useFont(const std::string& name) {
    text->setFontName(name);
    text->reserveGlyphs(PopupBattleLogManager::LINE_GLYPHS);
  }

  /// `held` runs once the line has come in and stayed.
  void start(const std::string& line, bool invisible, const Action& held) {
    used = true;
    onHeld = held;
    displaySprite->setVisible(!invisible);
    displaySprite->setTouchable(!invisible);
    text->setText(line);
    TweenAnimator::startItself(group, "show", false, shown);
  }

private:
  // Made once, since every line plays them again.
  void onShown() {
    if (control) control->getSceneJuggler().delayCall(stayed, PopupBattleLogManager::HOLD_TIME);
  }
  void onStayed() {
    std::exchange(onHeld, nullptr)();
    SoundManager::playEffect("battle_log");
    TweenAnimator::startItself(group, "hide", false, hidden);
  }
  void onHidden() {
    used = false;
    displaySprite->setTouchable(false);
  }

  Ref<Sprite> group;
  Ref<ColorTextField> text;
  bool used = false;
  Action onHeld;
  TweenCallback shown = bind(&PopupBattleLog::onShown);
  Action stayed = bind(&PopupBattleLog::onStayed);
  TweenCallback hidden = bind(&PopupBattleLog::onHidden);
};

PopupBattleLogManager::PopupBattleLogManager(QuestSceneControl* control) : control(control) {
  addEventListener(Event::ENTER_FRAME, bind([this] { onEnterFrame(); }));
}

void PopupBattleLogManager::setupForTask(const Ref<TaskQueue>& queue) {
  LayoutLoader::setupLayoutForTask(queue, "_PopupBattleLog", bind([this](const Ref<BuiltLayout>& layout) {
                                     extractor = SpriteExtractor::forGross(layout->object, layout);
                                   }));
}

void PopupBattleLogManager::prepareForBattle(const std::vector<Ref<PlayerModel>>& players,
                                             const std::vector<Ref<EnemyModel>>& enemies) {
  if (!extractor) return;
  while (generatedBattleLogs.size() < READY_POPUPS) addPopup();
  // The numbers and the texts with their placeholders, then every name that can take a placeholder's place.
  std::string letters(PartialBitmapFont::ALPHE_NUMERIC);
  for (std::int32_t type = TYPE_DAMAGE_TO_PLAYER; type <= TYPE_ABILITY_PLAYER; ++type)
    letters += BattleLogDialog::getBattleLog(type);
  for (const Ref<PlayerModel>& player : players) {
    if (!player) continue;
    letters += plainText(player->getPlayerName());
    for (const IntList& ability : player->getPassiveAbilities()) {
      if (!ability.empty()) letters += VyxUtil::getAbilityNameText(ability[0]);
    }
  }
  for (const Ref<EnemyModel>& enemy : enemies) {
    if (enemy && enemy->getBookDef()) letters += enemy->getBookDef()->name;
  }
  letters = ColorTextField::getPlainText(letters);
  // A chain's next wave often brings nobody new.
  if (lettersFont && !lettersFont->isDisposed() && lettersFont->holds(letters)) return;
  releaseLettersFont();
  lettersFont = PartialBitmapFont::createAndRegisterBitmapFont(generatedBattleLogs.front()->getField(), letters);
  for (const Ref<PopupBattleLog>& popup : generatedBattleLogs) popup->useFont(lettersFont->name());
}

Ref<PopupBattleLog> PopupBattleLogManager::addPopup() {
  auto popup = make<PopupBattleLog>(extractor->duplicateAll<Sprite>(), control);
  if (lettersFont) popup->useFont(lettersFont->name());
  addChild(popup->getDisplaySprite());
  generatedBattleLogs.push_back(popup);
  return popup;
}

void PopupBattleLogManager::releaseLettersFont() {
  PartialBitmapFont::unregisterBitmapFont(lettersFont, true);
  lettersFont = nullptr;
}

void PopupBattleLogManager::pushBattleLog(std::int32_t type, const std::string& text) {
  // While the history is open the battle lies under its still picture and would play its popups unseen; they are
  // dropped, as turning the popups invisible drops those already waiting.
  if (type != TYPE_LOSS_HP_TO_PLAYER && !isInvisiblePopupBattleLog) battleLogQueue.push_back(text);
  battleLogList.push_back(text);
}

void PopupBattleLogManager::setInvisiblePopupBattleLog(bool invisible) {
  isInvisiblePopupBattleLog = invisible;
  if (invisible) battleLogQueue.clear();
}

void PopupBattleLogManager::onEnterFrame() {
  if (battleLogQueue.empty() || shown || !extractor) return;
  const std::string text = std::move(battleLogQueue.front());
  battleLogQueue.pop_front();
  shown = true;
  Ref<PopupBattleLog> popup;
  for (const Ref<PopupBattleLog>& pooled : generatedBattleLogs) {
    if (pooled->isUsed()) {
      pooled->giveWay();
    } else if (!popup) {
      popup = pooled;
    }
  }
  if (!popup) popup = addPopup();
  popup->start(text, isInvisiblePopupBattleLog, finishShownCallback);
}

void PopupBattleLogManager::onDispose() {
  for (const Ref<PopupBattleLog>& popup : generatedBattleLogs) popup->dispose();
  generatedBattleLogs.clear();
  battleLogQueue.clear();
  battleLogList.clear();
  releaseLettersFont();
  extractor = nullptr;
  control = nullptr;
  Sprite::onDispose();
}

}  // namespace vyx
