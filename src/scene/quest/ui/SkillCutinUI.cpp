/*
 * Carries one skill's cut-in from setup to the end of its movie. A setup call stores the book,
 * writes the texts and marks and queues the model's load; the stored book then decides which movie
 * is prepared and whether it counts as small. The skill movie has to be set up before it is
 * started, since starting without one goes down the error path. A movie can end in several ways
 * (its own report, the end of the small movie's tween, a failed start, a cut-in finished with
 * false), and a shared ticket lets at most one of them send the restore request. The chance
 * skill's movie runs beside this with its own player and callback.
 */
#include "scene/quest/ui/SkillCutinUI.h"

#include "base/Logger.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/EngineCore.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr std::int32_t SMALL_MOVIE_TYPE = 1;
constexpr std::int32_t VOICE_SKILL_CUTIN = 10;
// The power is a percentage: 100 is an unchanged skill, for which no power text is shown.
constexpr std::int32_t FULL_POWER = 100;
constexpr int SHAKE_REPEATS = 20;
constexpr double SHAKE_DISTANCE = 4;
constexpr double SHAKE_TIME = 0.05;

/// Only the first placeholder of its kind takes the argument.
std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view argument) {
  // A text without the placeholder comes back unchanged, so a message that leaves it out is still
  // shown.
  if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), argument);
  return text;
}

}  // namespace

// Looks up the layout's children once and keeps them for the later calls. With a control the
// display joins the skill container right away, hidden until startCutin; with a null control it
// stays unattached.
SkillCutinUI::SkillCutinUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  flat = DisplayTreeUtil::get<Sprite>(root, "flat");
  book = DisplayTreeUtil::get<Sprite>(root, "book");
  ownerInfo = DisplayTreeUtil::get<ColorTextField>(root, "ownerInfo");
  skillName = DisplayTreeUtil::get<ColorTextField>(root, "skillname");
  detailedComment = DisplayTreeUtil::get<ColorTextField>(root, "detailedComment");
  fill0 = DisplayTreeUtil::get<DisplayObject>(root, "fill0");
  fill1 = DisplayTreeUtil::get<DisplayObject>(root, "fill1");
  const auto mismatch = DisplayTreeUtil::get<Sprite>(root, "mismatch");
  levelShortageImage = DisplayTreeUtil::get<DisplayObject>(*mismatch, "0");
  jobMismatchImage = DisplayTreeUtil::get<DisplayObject>(*mismatch, "1");
  powerText = DisplayTreeUtil::get<ColorTextField>(*mismatch, "power");
  if (control) control->getUILayer().getSkillContainer()->addChild(displaySprite);
  displaySprite->setVisible(false);
}

// Also false while no book has been set, so callers then take the full movie's path.
bool SkillCutinUI::isSmallMovie() const {
  return bookDef && bookDef->skillMovieType == SMALL_MOVIE_TYPE;
}

double SkillCutinUI::getMoviePlayTime() const {
  return skillMovie ? skillMovie->getPlayTime() : 0;
}

void SkillCutinUI::setupForTask(const Ref<TaskQueue>& queue, const PlayerModel& ownerPlayer, std::int32_t skillIndex) {
  const Ref<SkillBook>& skillBook = ownerPlayer.getSkillBook(skillIndex);
  // Stored before anything else uses it: isSmallMovie, setupSkillMoviePlayer and the error log all
  // read this field later.
  bookDef = skillBook->getBookDef();
  const std::string color = VyxUtil::getPlayerMessageColor(control->getPlayerPosition(ownerPlayer.getPlayerIndex()));
  // The colour goes in first and the player's name last, so a name that happens to contain "%1$s"
  // is shown as typed and not filled in.
  ownerInfo->setText(replaceFirst(replaceFirst(GameSetting::getUIText("skill.cutin.message.player"), "%1$s", color),
                                  "%2$s", plainText(ownerPlayer.getPlayerName())));
  writeTexts(*skillBook->getSkillDef());
  loadModel(queue, bookDef->id, bookDef->rsrc);
  // A book counts as short of level only when it is strictly below the deck: book level 3 in a
  // deck of level 5 is marked, 5 in 5 is not.
  writeMarks(ownerPlayer.getSkillPowerPercent(skillIndex), ownerPlayer.isSkillJobMismatch(skillIndex),
             ownerPlayer.getSkillBookLevel(skillIndex) < ownerPlayer.getDeckLevel());
}

// An enemy's skill has no job or level to compare, so its marks are always hidden. The target
// player plays no part in the texts.
void SkillCutinUI::setupForTaskForEnemy(const Ref<TaskQueue>& queue, std::int32_t ownerEnemyIndex,
                                        std::int32_t /*targetPlayerIndex*/) {
  const Ref<EnemyModel> enemy = control->getEnemyModel(ownerEnemyIndex);
  bookDef = enemy->getBookDef();
  ownerInfo->setText(replaceFirst(GameSetting::getUIText("skill.cutin.message.enemy"), "%1$s", bookDef->name));
  writeTexts(*enemy->getSkillDef());
  loadModel(queue, bookDef->id, bookDef->rsrc);
  hideMarks();
}

void SkillCutinUI::writeTexts(const SkillDef& skill) {
  skillName->setText(skill.name);
  detailedComment->setText(skill.detailedComment);
}

void SkillCutinUI::writeMarks(std::int32_t power, bool mismatch, bool levelShortage) {
  // Without a job mismatch, a power of exactly 100 hides every mark, even when levelShortage is
  // true.
  if (!mismatch && power == FULL_POWER) return hideMarks();
  levelShortageImage->setVisible(levelShortage);
  jobMismatchImage->setVisible(mismatch);
  // Each visible mark first goes to its place for standing alone; when both are visible they are
  // then both started on "pos1".
  for (const Ref<DisplayObject>& mark : {levelShortageImage, jobMismatchImage}) {
    if (mark->visible()) TweenAnimator::startItself(mark, "pos0");
  }
  if (levelShortage && mismatch) {
    TweenAnimator::startItself(levelShortageImage, "pos1");
    TweenAnimator::startItself(jobMismatchImage, "pos1");
  }
  powerText->setVisible(power != FULL_POWER);
  // The text gives the distance from 100, not the power itself: 80 reads "威力20%減" and 130 reads
  // "威力30%増". At 100 neither line runs, and the old text stays hidden.
  if (power < FULL_POWER) powerText->setText("威力" + std::to_string(FULL_POWER - power) + "%減");
  if (power > FULL_POWER) powerText->setText("威力" + std::to_string(power - FULL_POWER) + "%増");
}

void SkillCutinUI::hideMarks() {
  levelShortageImage->setVisible(false);
  jobMismatchImage->setVisible(false);
  powerText->setVisible(false);
}

// The new model becomes skillModel at once, before the queue has started its load, so other
// methods may meet a model that is not yet on the book.
void SkillCutinUI::loadModel(const Ref<TaskQueue>& queue, std::int32_t /*bookId*/, std::int32_t rsrc) {
  auto model = make<SkeletonModel>();
  skillModel = model;
  queue->addTask(bind([this, model, rsrc, done = queue->doneCallback()] {
    model->load(VyxUtil::getBookSkillSkeletonName(rsrc), bind([this, model, done] {
                  // A later setup may have replaced the model while this one was loading; the
                  // outdated model must not be added to the book.
                  if (model == skillModel) {
                    model->changeAnimation("def");
                    book->addChild(model);
                    model->setPosition(EngineCore::designWidth / 2.0, EngineCore::designHeight / 2.0);
                  }
                  // Reported for an outdated model too, since otherwise the queue would go on
                  // waiting for this task.
                  done();
                }));
  }));
}

void SkillCutinUI::startCutin() {
  if (!control) return;
  displaySprite->setVisible(true);
  if (skillModel) skillModel->show();
  TweenAnimator::startItselfWithoutFinish(displaySprite, "start");
  // The name of the side that owns the skill is also the name of the tween that both fills play.
  const std::string_view owner = control->isSkillByEnemy() ? "enemy" : "player";
  TweenAnimator::startItself(fill0, owner);
  TweenAnimator::startItself(fill1, owner);
}

void SkillCutinUI::doCollaboQuiz(Action callback) {
  if (skillModel) skillModel->changeAnimation("closeEyes");
  TweenAnimator::startItself(flat, "finish");
  // The book's endless sway is left out of the wait.
  TweenAnimator::startItselfWithoutFinish(book, "thinking");
  // The skill's texts and marks give way to the quiz's options, which lie over them.
  for (const std::string_view name : {"texts", "mismatch"}) {
    TweenAnimator::startItselfWithoutFinish(DisplayTreeUtil::get<DisplayObject>(*displaySprite, name), "thinking");
  }
  TweenAnimator::startItselfWithoutFinish(fill0, "thinking");
  // The callback hangs on the tween of fill1 alone, so it is called once and not once for each
  // tween started here. It may be empty.
  TweenAnimator::startItselfWithoutFinish(fill1, "thinking", false, bind([callback](DisplayObject&) {
                                            if (callback) callback();
                                          }));
}

// Hides the cut-in whatever the result; only false also stops the model and the movie. The ticket
// is closed before the movie is stopped because the stop runs the finished callback at once, and
// an open ticket there would send a restore request.
void SkillCutinUI::finishCutin(bool result) {
  displaySprite->setVisible(false);
  TweenAnimator::finishItself(displaySprite);
  if (skillModel) skillModel->removeFromParent();
  if (!result) {
    // Ended by the battle: what the movie reports now is no reason to restore.
    if (restoreTicket) restoreTicket->done = true;
    if (skillModel) skillModel->finish(true);
    // The stop reports at once, and what it sets off may let go of the movie.
    if (const Ref<MoviePlayer> movie = skillMovie) {
      movie->forceStop();
      if (isSmallMovie()) {
        movie->removeFromParent();
        movie->dispose();
      }
    }
  }
  // A full movie is let go of with either result. A small one is left to the tween's end in
  // startSkitMovie, which still compares it with skillMovie.
  if (!isSmallMovie()) letGoOfSkillMovie("finishCutin");
}

// Needs a book from one of the setup calls and does nothing without one. The player gets a timeout
// of 3 seconds for a small movie and 15 for a full one.
void SkillCutinUI::setupSkillMoviePlayer() {
  if (!bookDef) return;
  skillMovie = make<MoviePlayer>(isSmallMovie() ? SMALL_MOVIE_TIMEOUT : FULL_MOVIE_TIMEOUT);
  skillMovie->setup(VyxUtil::getSkillMovieName(bookDef->rsrc));
  movieTrace = "setupSkillMoviePlayer";
}

void SkillCutinUI::startSkitMovie(const EntrantModel& model, std::int32_t skillIndex) {
  if (!control) return;
  // The ticket belongs to this start only. The callbacks below hold it by shared pointer, so a
  // late report from an earlier movie meets its own ticket and not the current one.
  auto ticket = std::make_shared<RestoreTicket>();
  restoreTicket = ticket;
  try {
    QuestUILayer& layer = control->getUILayer();
    layer.setPhaseVisible(false);
    displaySprite->setVisible(false);
    if (skillModel) skillModel->finish(true);
    const Ref<MoviePlayer> movie = skillMovie;
    // Thrown into the handler below, so a missing movie still leads to a restore request after the
    // phase has been hidden.
    if (!movie) throw std::runtime_error("no skill movie was set up");
    layer.getSkillContainer()->addChild(movie);
    layer.startSkillPerformance();
    // Set before play, so that an end reported early is not missed. A closed ticket means that the
    // battle or another path has already dealt with the end.
    movie->setFinishedCallback(bind([this, ticket] {
      if (ticket->done) return;
      control->getUILayer().finishSkillCutin(true);
      requestRestore(ticket);
    }));
    if (auto* voices = BattleVoiceManager::getInstance()) {
      // The model's real type picks the voice; a model that is neither enemy nor player plays
      // none. The skill index matters only for a player.
      if (const auto* enemy = dynamic_cast<const EnemyModel*>(&model)) {
        voices->playEnemySkillVoice(*enemy, VOICE_SKILL_CUTIN);
      } else if (const auto* player = dynamic_cast<const PlayerModel*>(&model)) {
        voices->playSkillVoice(*player, skillIndex, VOICE_SKILL_CUTIN);
      }
    }
    movie->play();
    if (isSmallMovie()) {
      TweenAnimator::startTween(movie, "SMALL_MOVIE_SCALE_AND_ALPHA", {}, bind([this, movie, ticket](DisplayObject&) {
                                  movie->removeFromParent();
                                  movie->dispose();
                                  // Another movie may have been set up since this tween began, and
                                  // that one must be kept.
                                  if (movie == skillMovie) letGoOfSkillMovie("SMALL_MOVIE_SCALE_AND_ALPHA");
                                  // The movie is gone before it could report its end.
                                  requestRestore(ticket);
                                }));
    }
  } catch (const std::exception& error) {
    Logger::error("[SkillCutinUI] the skill movie of {} did not start: {} (last let go at {})",
                  bookDef ? bookDef->name : std::string("no book"), std::string(error.what()), movieTrace);
    requestRestore(ticket);
  }
}

// The ticket is closed before the packet goes out, so a second call with it sends nothing.
void SkillCutinUI::requestRestore(const std::shared_ptr<RestoreTicket>& ticket) {
  if (ticket->done || !control) return;
  ticket->done = true;
  control->sendPacket(PacketUtil::create(P::QUEST_C_REQUEST_RESTORE_PHASE));
}

void SkillCutinUI::letGoOfSkillMovie(std::string_view where) {
  // The place is noted only if a movie was held; a repeated call keeps the earlier place for the
  // error log.
  if (skillMovie) movieTrace = where;
  skillMovie = nullptr;
}

void SkillCutinUI::loadChanceSkillMovie(std::int32_t bookId, Action callback) {
  const Ref<BookDef> chanceBook = GameSetting::getBook(bookId);
  // Stored before the book is checked: for an unknown book the callback runs at once, before this
  // method returns.
  chanceMovieCallback = std::move(callback);
  if (!chanceBook) return onChanceMovieGone();
  chanceSkillMovie = make<MoviePlayer>(SMALL_MOVIE_TIMEOUT);
  chanceSkillMovie->setup(VyxUtil::getSkillMovieName(chanceBook->rsrc));
  chanceSkillMovie->setFinishedCallback(bind(&SkillCutinUI::onChanceMovieGone));
}

void SkillCutinUI::onChanceMovieGone() {
  // Whichever comes first, the end or the disposal, reports; the other finds nothing to do.
  Action callback = std::move(chanceMovieCallback);
  // A moved-from callback has no guaranteed state, so it is emptied. That happens before the call,
  // so a callback that loads another chance movie keeps the one it has just stored.
  chanceMovieCallback = {};
  if (callback) callback();
}

void SkillCutinUI::startChanceSkillMovie() {
  if (!chanceSkillMovie || !control) return;
  // The local reference keeps the player alive for the tween's end, even if the field has been
  // replaced or cleared by then.
  const Ref<MoviePlayer> movie = chanceSkillMovie;
  // The band of a skill that takes effect at once crosses everything, an open skill list and the status bar too, while
  // the screen shakes. It takes no touch, so what lies under it keeps taking its taps.
  control->getUILayer().getFrontestContainer()->addChild(movie);
  control->getUILayer().makeWayForSkill();
  TweenAnimator::startTween(movie, "SMALL_MOVIE_SCALE_AND_ALPHA", {}, bind([this, movie](DisplayObject&) {
                              movie->removeFromParent();
                              movie->dispose();
                              if (movie == chanceSkillMovie) chanceSkillMovie = nullptr;
                              onChanceMovieGone();
                            }));
  TweenAnimator::shake(Ref<DisplayObject>(&Engine::getSceneContainer()), SHAKE_REPEATS, SHAKE_DISTANCE, SHAKE_DISTANCE,
                       SHAKE_TIME);
  movie->play();
}

bool SkillCutinUI::isMovieOnScreen() const {
  // A movie that is only set up has no parent yet and does not count.
  return (skillMovie && skillMovie->parent()) || (chanceSkillMovie && chanceSkillMovie->parent());
}

void SkillCutinUI::onDispose() {
  if (chanceSkillMovie) chanceSkillMovie->dispose();
  if (skillMovie) {
    skillMovie->dispose();
    letGoOfSkillMovie("dispose");
  }
  if (skillModel) skillModel->dispose();
  chanceSkillMovie = nullptr;
  skillModel = nullptr;
  // Emptied so that a tween ending after the disposal finds nothing to call.
  chanceMovieCallback = {};
  QuestUIBase::onDispose();
}

}  // namespace vyx
