/*
 * Plays the spoken lines of a battle and notices when they end. The manager finds the voice of a
 * leader, a skill book or an enemy, play picks a random line for the situation, and a started
 * voice joins nowPlayList_. advanceTime, driven by the global juggler, polls that list at
 * intervals and drops what has ended; a BookVoice runs its callback then. One shared instance
 * serves from createAndSetup until it is disposed.
 */
#include "scene/quest/BattleVoiceManager.h"

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "engine/SceneControl.h"
#include "platform/host/Random.h"
#include "resources/ResourcePath.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

/// A line whose start the sound layer never reports counts as ended after this many checks.
constexpr int STARTING_CHECKS = 20;

Ref<BattleVoiceManager>& instance() {
  static Ref<BattleVoiceManager> current;
  return current;
}

bool isMuteable(std::int32_t situationId) {
  // Situation 3 tests the bit worth 8. Ids outside 0 to 30 are ruled out first, since a shift by a
  // negative or too large count is undefined.
  return situationId >= 0 && situationId < 31 && (BookDef::BATTLE_VOICE_MUTEABLE_SITUATIONS >> situationId & 1) != 0;
}

}  // namespace

void IVoice::start(std::int32_t rsrc, std::int32_t voiceId, std::int32_t situationId) {
  const std::string path = makePathFromVoiceName(rsrc, voiceId);
  // Set before playVoice: should that report back before it returns, setting the count afterwards
  // would undo the callback's 0. With voices switched off it starts at 0, so the wait for a start
  // is skipped.
  startingChecks = SoundManager::enableVoice() ? STARTING_CHECKS : 0;
  SoundManager::playVoice(path, true, 0, 0, bind([this, path, situationId](const SoundHandle& handle) {
                            startingChecks = 0;
                            if (!handle)
                              Logger::debug("BookVoice play failed. situationId={}, path={}", situationId, path);
                            onStarted(handle);
                          }));
}

bool IVoice::handlePlays(const SoundHandle& handle) {
  return handle && SoundManager::isPlayingVoice(handle);
}

bool BookVoice::play(std::int32_t situationId, Action callback) {
  // A line under way is not cut off: the new one is refused, and its callback is dropped without
  // being run.
  if (playing_ || startingChecks > 0 || voiceSituations_.isNull()) return false;
  const IntList lines = voiceSituations_.getOr(situationId);
  if (lines.empty()) return false;
  // A muteable situation gets one extra outcome that means silence: with 3 lines the draw is from
  // 0 to 3, and 3 plays nothing, one time in four.
  const int choice = Random::below(lines.size() + (isMuteable(situationId) ? 1 : 0));
  if (choice == lines.size()) return false;
  callback_ = std::move(callback);
  start(rsrc_, lines[choice], situationId);
  return true;
}

void BookVoice::onStarted(const SoundHandle& handle) {
  playing_ = static_cast<bool>(handle);
  playingParam_ = handle;
}

bool BookVoice::isPlayCompleted() {
  // Each check uses up one of the 20, so a start that is not reported ends on the twentieth and
  // still runs the callback.
  if (startingChecks > 0) return --startingChecks == 0 ? (complete(), true) : false;
  if (playing_ && handlePlays(playingParam_)) return false;
  complete();
  return true;
}

void BookVoice::complete() {
  playing_ = false;
  playingParam_ = {};
  // The state is cleared and the callback taken out beforehand, so the callback may itself start a
  // new line on this voice.
  if (Action callback = std::exchange(callback_, {})) callback();
}

SkillBookVoice::SkillBookVoice(std::int32_t rsrc, const WireList<IntList>& voiceSituations)
    : rsrc_(rsrc),
      incorrectVoices_(voiceSituations.getOr(BookDef::BATTLE_SITUATION_QUIZ_INCORRECT_SELF)),
      collaboVoices_(voiceSituations.getOr(BookDef::BATTLE_SITUATION_COLLABO_START)),
      collaboFailedVoices_(voiceSituations.getOr(BookDef::BATTLE_SITUATION_COLLABO_FAILED)),
      skillVoices_(voiceSituations.getOr(BookDef::BATTLE_SITUATION_SKILL_CUTIN)) {}

// Answers to four situations, ignores the callback and, unlike BookVoice, does not refuse a line
// while another is under way.
bool SkillBookVoice::play(std::int32_t situationId, Action /*callback*/) {
  const IntList* lines = situationId == BookDef::BATTLE_SITUATION_COLLABO_START         ? &collaboVoices_
                         : situationId == BookDef::BATTLE_SITUATION_SKILL_CUTIN         ? &skillVoices_
                         : situationId == BookDef::BATTLE_SITUATION_QUIZ_INCORRECT_SELF ? &incorrectVoices_
                         : situationId == BookDef::BATTLE_SITUATION_COLLABO_FAILED      ? &collaboFailedVoices_
                                                                                        : nullptr;
  if (!lines || lines->empty()) return false;
  start(rsrc_, (*lines)[Random::below(lines->size())], situationId);
  return true;
}

bool SkillBookVoice::isPlayCompleted() {
  if (startingChecks > 0) return --startingChecks == 0;
  return !handlePlays(playingParam_);
}

void BattleVoiceManager::createAndSetup(const std::vector<Ref<PlayerModel>>& players,
                                        const std::vector<Ref<EnemyModel>>& enemies, SceneControl& control) {
  if (instance()) return;
  const auto manager = make<BattleVoiceManager>(control);
  for (const Ref<PlayerModel>& player : players) {
    const Ref<BattlePlayerInfo>& info = player->getPlayerInfo();
    // A leader whose book is not found gets no voice; playLeaderVoice then does nothing and does
    // not run its callback.
    if (const Ref<BookDef> leader = GameSetting::getBook(info->leaderBookId)) {
      manager->leaderVoiceMap_[info->encodedUid] = make<BookVoice>(leader->rsrc, leader->battleVoices);
    }
    for (const Ref<SkillBook>& book : player->getSkillBooks()) {
      const Ref<BookDef>& def = book->getBookDef();
      // Keyed by the resource, so players who hold the same book share one voice.
      manager->skillVoiceMap_[def->rsrc] = make<SkillBookVoice>(def->rsrc, def->battleVoices);
    }
  }
  for (const Ref<EnemyModel>& enemy : enemies) {
    const Ref<BookDef>& def = enemy->getBookDef();
    manager->enemyVoiceMap_[enemy->getID()] = make<BookVoice>(def->rsrc, def->battleVoices);
  }
  Juggler::global().add(manager);
  instance() = manager;
}

BattleVoiceManager* BattleVoiceManager::getInstance() {
  return instance().get();
}

void BattleVoiceManager::stopAll() {
  SoundManager::stopVoiceAll();
}

void BattleVoiceManager::played(const Ref<IVoice>& voice, bool started) {
  if (started) nowPlayList_.push_back(voice);
}

void BattleVoiceManager::playLeaderVoice(const PlayerModel& player, std::int32_t situationId, Action callback) {
  const auto found = leaderVoiceMap_.find(player.getPlayerInfo()->encodedUid);
  if (found != leaderVoiceMap_.end()) played(found->second, found->second->play(situationId, std::move(callback)));
}

void BattleVoiceManager::playLeaderVoiceWithDelay(const Ref<PlayerModel>& player, std::int32_t situationId,
                                                  double delay) {
  if (!control_) return;
  control_->getSceneJuggler().delayCall(bind([this, player, situationId] { playLeaderVoice(*player, situationId); }),
                                        delay);
}

void BattleVoiceManager::playSkillVoice(const PlayerModel& player, std::int32_t skillIndex, std::int32_t situationId) {
  const auto found = skillVoiceMap_.find(player.getSkillBook(skillIndex)->getBookDef()->rsrc);
  if (found != skillVoiceMap_.end()) played(found->second, found->second->play(situationId));
}

void BattleVoiceManager::playEnemyVoice(const EnemyModel& enemy, std::int32_t situationId) {
  const auto found = enemyVoiceMap_.find(enemy.getID());
  if (found != enemyVoiceMap_.end()) played(found->second, found->second->play(situationId));
}

void BattleVoiceManager::playEnemySkillVoice(const EnemyModel& enemy, std::int32_t situationId) {
  playEnemyVoice(enemy, situationId);
}

void BattleVoiceManager::advanceTime(double seconds) {
  if (seconds >= JugglerEx::COMPLETE_DT) return;
  // Whole milliseconds are counted and the fraction dropped: 0.0167 seconds adds 16. The timer
  // later restarts from 0 instead of carrying the excess.
  timer_ += static_cast<std::int32_t>(seconds * 1000);
  if (timer_ < CHECK_INTERVAL) return;
  timer_ = 0;
  // Backwards, so that an erase does not shift entries still to be visited. A callback may append
  // a line, which waits for the next check, or shorten the list, hence the renewed test of the
  // bound.
  for (auto i = nowPlayList_.size(); i-- > 0;) {
    if (i < nowPlayList_.size() && nowPlayList_[i]->isPlayCompleted())
      nowPlayList_.erase(nowPlayList_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void BattleVoiceManager::onDispose() {
  Juggler::global().remove(this);
  if (instance().get() == this) instance() = nullptr;
  leaderVoiceMap_.clear();
  skillVoiceMap_.clear();
  enemyVoiceMap_.clear();
  // Voices still listed are dropped without being completed here, so this does not run their
  // callbacks.
  nowPlayList_.clear();
  control_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
