#pragma once

#include <memory>

#include "base/TaskQueue.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class EntrantModel;
class MoviePlayer;
class PlayerModel;
class SkeletonModel;

/// The full cut-in of a skill that starts a party quiz: the book slides in over a backdrop with its owner, name,
/// comment and the marks of a weakened skill; it closes its eyes while the party plays; then the skill's movie plays
/// with its voice and the battle server is asked to restore the battle. It also plays a chance skill's small movie.
class SkillCutinUI : public QuestUIBase {
public:
  static constexpr double SMALL_MOVIE_TIMEOUT = 3;
  static constexpr double FULL_MOVIE_TIMEOUT = 15;

  SkillCutinUI(Ref<Sprite> display, QuestSceneControl* control);

  bool isSmallMovie() const;
  /// Seconds; 0 without a movie.
  double getMoviePlayTime() const;
  /// Fills the cut-in for a player's skill; the model loads as a task of the queue.
  void setupForTask(const Ref<TaskQueue>& queue, const PlayerModel& ownerPlayer, std::int32_t skillIndex);
  void setupForTaskForEnemy(const Ref<TaskQueue>& queue, std::int32_t ownerEnemyIndex, std::int32_t targetPlayerIndex);
  void startCutin();
  /// The thinking pose; the callback comes when its tweens have ended.
  void doCollaboQuiz(Action callback);
  /// False also stops the model and the movie: the quiz failed or the battle ended.
  void finishCutin(bool result = false);
  /// Plays the prepared skill movie, and asks once for the battle's restore when it can no longer end otherwise.
  void startSkitMovie(const EntrantModel& model, std::int32_t skillIndex = 0);
  void setupSkillMoviePlayer();
  /// `callback` comes once, when the movie has ended or has been taken away before it could.
  void loadChanceSkillMovie(std::int32_t bookId, Action callback = {});
  void startChanceSkillMovie();
  /// A skill movie or a chance skill's movie has been put on the screen and not yet taken off.
  bool isMovieOnScreen() const;

  const Ref<MoviePlayer>& getSkillMovie() const { return skillMovie; }
  const Ref<SkeletonModel>& getSkillModel() const { return skillModel; }

protected:
  void onDispose() override;

private:
  /// One request per started movie.
  struct RestoreTicket {
    bool done = false;
  };

  void loadModel(const Ref<TaskQueue>& queue, std::int32_t bookId, std::int32_t rsrc);
  void writeTexts(const SkillDef& skill);
  void writeMarks(std::int32_t power, bool mismatch, bool levelShortage);
  void hideMarks();
  void requestRestore(const std::shared_ptr<RestoreTicket>& ticket);
  void letGoOfSkillMovie(std::string_view where);
  void onChanceMovieGone();

  Ref<Sprite> flat;
  Ref<Sprite> book;
  Ref<ColorTextField> ownerInfo;
  Ref<ColorTextField> skillName;
  Ref<ColorTextField> detailedComment;
  Ref<DisplayObject> fill0;
  Ref<DisplayObject> fill1;
  Ref<DisplayObject> levelShortageImage;
  Ref<DisplayObject> jobMismatchImage;
  Ref<ColorTextField> powerText;
  Ref<SkeletonModel> skillModel;
  Ref<MoviePlayer> skillMovie;
  Ref<MoviePlayer> chanceSkillMovie;
  Ref<BookDef> bookDef;
  std::shared_ptr<RestoreTicket> restoreTicket;
  Action chanceMovieCallback;
  /// Where the skill movie was last let go of, for the error log.
  std::string movieTrace;
};

}  // namespace vyx
