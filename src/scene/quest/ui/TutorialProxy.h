#pragma once

#include <deque>
#include <map>
#include <optional>

#include "scene/quest/QuestProxy.h"

namespace vyx {

/// The hook of a tutorial quest. The server sends each paragraph ahead, tagged with the point of the battle where it
/// belongs; asking that point plays it, one paragraph at a time, the most recently asked first. While any paragraph
/// waits, the battle screen is held.
class TutorialProxy : public QuestProxy {
public:
  /// Between two looks at whether the player is free.
  static constexpr double RECHECK_DELAY = 0.1;

  using QuestProxy::QuestProxy;

  void pool(std::int32_t type, const Ref<ProxyParagraphParam>& paragraph) override;
  bool delegate(std::int32_t type, Action callback = {}, double delay = 0) override;
  void delegateAll(Action callback = {}) override;
  void finish() override;

protected:
  void onDispose() override;

private:
  struct Request {
    Ref<ProxyParagraphParam> paragraph;
    Action callback;
    double delay = 0;
  };

  void dispatch();
  void scheduleRecheck();
  void play(const Ref<ProxyParagraphParam>& paragraph, Action then);

  std::map<std::int32_t, Ref<ProxyParagraphParam>> byType_;
  std::deque<Ref<ProxyParagraphParam>> arrived_;
  std::deque<Request> pending_;
  bool playing_ = false;
  std::int32_t suspendCount_ = 0;
  bool waiting_ = false;
  /// The battle is over: nothing more is played.
  bool finished_ = false;
};

}  // namespace vyx
