/*
 * Lends effect players by name and takes them back. A request is met from the idle players first;
 * otherwise build() loads the layout and returns either the finished player or, when the layout is
 * still on its way, a wrapper that receives the player later. The callback of a new player goes
 * through LoadingObserver, which holds the player until it has loaded. On completion a cached
 * player comes back through releaseEffectPlayer(), filed under its effectName.
 */
#include "effects/player/EffectPlayerManager.h"

#include <deque>

#include "base/Checked.h"
#include "base/Logger.h"
#include "effects/player/EffectPlayerWrapper.h"
#include "effects/player/LoadingObserver.h"
#include "layout/LayoutLoader.h"

namespace vyx {
namespace {

struct Pool : StringMap<std::deque<Ref<EffectPlayer>>> {};

std::uint64_t builds = 0;

enum class Take { OLDEST, NEWEST };

Ref<EffectPlayer> takeIdle(const std::string& name, Take which, const EffectPlayerCallback& callback) {
  // The lookup leaves an entry even for a name that has no players, which is how pooledNames()
  // also lists effects that were only asked for.
  auto& idle = runLong<Pool>()[name];
  // A former user may have disposed a player after it had completed.
  std::erase_if(idle, [](const Ref<EffectPlayer>& player) { return player->isDisposed(); });
  if (idle.empty()) return nullptr;
  // Players come back at the end of the queue, so the first has been idle longest.
  const auto place = which == Take::OLDEST ? idle.begin() : idle.end() - 1;
  Ref<EffectPlayer> player = *place;
  // It leaves the pool before the callback runs, so that a callback asking for the same effect
  // cannot be handed this very player.
  idle.erase(place);
  callback(player);
  return player;
}

Ref<EffectPlayer> playerOf(const BuiltLayout& layout, const std::string& name) {
  auto player = layout.root()->getChildAt(0).as<EffectPlayer>();
  if (!player) throw Error("the first element of " + name + " is no effect player");
  player->removeFromParent();
  // The pool files a released player under this name, so it must equal the name that was asked
  // for.
  player->effectName = name;
  player->setup(at(layout.data["layout"]["children"].items(), 0));
  return player;
}

Ref<EffectPlayer> build(const std::string& name, bool pooled, EffectPlayerCallback callback,
                        const Ref<TaskQueue>& queue) {
  ++builds;
  // Empty until the layout has been built or, failing that, until the request returns.
  const auto result = std::make_shared<Ref<EffectPlayer>>();
  const BuiltLayoutCallback handler = bindStatic([=, callback = std::move(callback)](const Ref<BuiltLayout>& layout) {
    const Ref<EffectPlayer> player = playerOf(*layout, name);
    // A wrapper here means that the layout arrived after build() had returned; otherwise the
    // player itself becomes the result. Either way the callback gets the object that the caller
    // holds.
    if (const auto wrapper = result->as<EffectPlayerWrapper>()) {
      wrapper->wrap(player);
    } else {
      player->cacheEnabled = pooled;
      *result = player;
    }
    if (callback) runLong<LoadingObserver>().addObservetion(*result, callback);
  });
  queue ? LayoutLoader::setupLayoutForTask(queue, name, handler) : LayoutLoader::setupLayout(name, handler);
  if (!*result) *result = make<EffectPlayerWrapper>(name, pooled);
  return *result;
}

}  // namespace

std::uint64_t EffectPlayerManager::buildCount() {
  return builds;
}

void EffectPlayerManager::setup() {
  runLong<LoadingObserver>();
}

Ref<EffectPlayer> EffectPlayerManager::acquireEffectPlayer(const std::string& effectName, bool enableCache,
                                                           EffectPlayerCallback loadedLayoutCallback) {
  if (auto idle = takeIdle(effectName, Take::OLDEST, loadedLayoutCallback)) return idle;
  Logger::debug("acquireEffectPlayer create: {}", effectName);
  return build(effectName, enableCache, std::move(loadedLayoutCallback), nullptr);
}

Ref<EffectPlayer> EffectPlayerManager::acquireEffectPlayerForTask(const Ref<TaskQueue>& queue,
                                                                  const std::string& effectName, bool enableCache,
                                                                  EffectPlayerCallback loadedLayoutCallback) {
  if (auto idle = takeIdle(effectName, Take::NEWEST, loadedLayoutCallback)) return idle;
  return build(effectName, enableCache, std::move(loadedLayoutCallback), queue);
}

void EffectPlayerManager::prepareEffectPlayersForTask(const Ref<TaskQueue>& queue,
                                                      const std::vector<std::string>& effectNames) {
  // Nobody keeps the results: the observer holds each player until it has loaded, and the callback
  // then puts it into the pool.
  for (const std::string& name : effectNames) build(name, true, bindStatic(&releaseEffectPlayer), queue);
}

void EffectPlayerManager::releaseEffectPlayer(const Ref<EffectPlayer>& ep) {
  if (const auto wrapper = ep.as<EffectPlayerWrapper>()) {
    // Only real players are pooled. A wrapper passes on the one it holds, and without one there is
    // nothing to release.
    if (wrapper->wrappee) releaseEffectPlayer(wrapper->wrappee);
  } else {
    // Whoever takes it next places it anew.
    ep->setTransformationParent(nullptr);
    runLong<Pool>()[ep->effectName].push_back(ep);
  }
}

std::vector<std::string> EffectPlayerManager::pooledNames() {
  std::vector<std::string> names;
  for (const auto& [name, idle] : runLong<Pool>()) names.push_back(name);
  return names;
}

void EffectPlayerManager::disposeCache() {
  // The pool is emptied before the first dispose, so that a player released meanwhile lands in the
  // new pool and does not disturb the loop.
  for (const auto& [name, idle] : std::exchange(runLong<Pool>(), {})) {
    for (const Ref<EffectPlayer>& player : idle) player->dispose();
  }
  runLong<LoadingObserver>().clear();
}

}  // namespace vyx
