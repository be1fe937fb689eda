#pragma once

#include <array>

#include "platform/controls/text/TextInput.h"
#include "platform/display/Sprite.h"

namespace vyx {

class MatchingScene;

/// The fold-out menu of the party room: a chat line and five stamps, each paced by the rule's interval. Nothing shows
/// on sending: a line or a stamp appears in a seat when the server tells the room of it, the sender's own too.
class CommunityMenu : public Object {
public:
  static constexpr int STAMPS = 5;
  static constexpr int MAX_CHARS = 28;

  CommunityMenu(Ref<Sprite> displaySprite, MatchingScene& scene);

  void switchMenu();
  void hideMenu();
  bool isShown() const { return shown_; }
  void sendChat();
  void sendEmotion(int index);

protected:
  void onDispose() override;

private:
  double interval() const;

  const Ref<Sprite> displaySprite_;
  MatchingScene& scene_;
  const Ref<TextInput> textInput_;
  bool shown_ = false;
  bool chatSendabled_ = true;
  bool emotionSendabled_ = true;
};

}  // namespace vyx
