#pragma once

#include "effects/player/EffectPlayer.h"

namespace vyx {

/// Stands in for a player whose layout is still loading, and passes on to it what was asked meanwhile. It stays where
/// its owner has put it when the player leaves.
class EffectPlayerWrapper : public EffectPlayer {
public:
  EffectPlayerWrapper(std::string name, bool enableCache);

  void wrap(const Ref<EffectPlayer>& content);

  void start() override;
  /// Once the player is there, this takes it out of the stand-in, which then no longer moves it: use a plain add.
  void init(const Ref<DisplayObjectContainer>& parent,
            const Ref<DisplayObjectContainer>& targetSpace = nullptr) override;
  bool isLoaded() override { return wrappee && wrappee->isLoaded(); }
  void finishAll() override;
  void changeColor(std::uint32_t color) override;

  /// Has an effect only before the player has arrived.
  void addEventListenerToWrappee(std::string_view type, EventListener callback);
  void removeEventListenerFromWrappee(std::string_view type, const EventListener& callback);

  /// Null until it arrives.
  Ref<EffectPlayer> wrappee;

private:
  std::vector<Action> waiting_;
};

}  // namespace vyx
