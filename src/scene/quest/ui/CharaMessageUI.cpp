/*
 * Shows a character's picture, a typed line and an optional voice for an answer. setup chooses the
 * three by the answer index, loads picture and voice through a queue and reports when done; show
 * then plays the timed sequence with what setup left in the text field and voicePath. The sequence
 * hides itself at its end.
 */
#include "scene/quest/ui/CharaMessageUI.h"

#include "base/TaskQueue.h"
#include "data/master/GameSetting.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "resources/ResourcePath.h"
#include "runtime/JugglerEx.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

CharaMessageUI::CharaMessageUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  group = DisplayTreeUtil::get<Sprite>(*displaySprite, "chara");
  chara = DisplayTreeUtil::get<Image>(*group, "chara");
  bubble = DisplayTreeUtil::get<Sprite>(*group, "sprite");
  text = DisplayTreeUtil::get<TypingTextField>(*bubble, "text");
}

void CharaMessageUI::setup(std::int32_t charaId, std::int32_t correct, Action callback) {
  const Ref<CharaMessageDef> def = GameSetting::getCharaMessage(charaId);
  // Entry 0 serves the case where no option is told, so the options are shifted by one: -1 gives
  // 0, option 0 gives 1 and option 2 gives 3.
  const std::int32_t index = correct >= 0 ? correct + 1 : 0;
  // Cleared first, so that a message without a voice does not replay the path of the one before.
  voicePath.clear();
  auto queue = make<TaskQueue>();
  if (def) {
    const std::string message = def->message.getOr(index);
    bubble->setVisible(!message.empty());
    text->setText(message);
    text->setTypingSpeed(TYPING_SPEED);
    const std::string animation = def->animation.getOr(index);
    // Character 7 with the animation name "a" loads "fkds_chara7@a". If the texture comes back
    // null, the present picture stays.
    TextureCollector::loadTextureForTask(queue, "fkds_chara" + std::to_string(charaId) + "@" + animation,
                                         bind([this](const Ref<Texture>& texture) {
                                           if (texture) chara->setTexture(texture);
                                         }));
    if (const std::int32_t voice = def->voice.getOr(index); voice > 0) {
      voicePath = makePathFromVoiceName(charaId, voice);
      // The task ends only when loadVoice calls back, whatever arguments that passes, so the setup
      // callback also waits for the voice.
      queue->addTask(bind([path = voicePath, done = queue->doneCallback()] {
        SoundManager::loadVoice(SoundManager::getVoiceId(path), path, bindStatic([done](auto&&...) { done(); }));
      }));
    }
  }
  queue->startTask(bind([callback](double progress) {
    if (progress >= 1 && callback) callback();
  }));
}

void CharaMessageUI::show() {
  TweenAnimator::startItself(
      group, "answerShow", true, bind([this](DisplayObject&) {
        text->startText(TYPING_SPEED);
        // Both delays start when the show tween's callback runs, not when show is called: the
        // voice follows after 0.5 and the hide tween after 2.8.
        JugglerEx& clock = control->getPhaseJuggler();
        if (!voicePath.empty()) {
          // The path is copied into the call, so a new setup that clears voicePath does not change
          // a voice already scheduled.
          clock.delayCall(bind([path = voicePath] { SoundManager::playVoice(path, true); }), VOICE_DELAY);
        }
        clock.delayCall(bind([this] { TweenAnimator::startItself(group, "answerHide", true); }), SHOW_TIME);
      }));
}

void CharaMessageUI::onDispose() {
  group = nullptr;
  chara = nullptr;
  bubble = nullptr;
  text = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
