/*
 * Finds the file of a movie, hands it to an `Mp4S` or an `Mp4`, and controls when that movie
 * shows, plays and stops. `setup` opens it and keeps the player hidden, `play` shows it, and its
 * end leads to the finished callback. When no file is found, `missing_` remembers that the end is
 * still to be reported. The display must draw unchanged frames too while a movie is open, so
 * `setup` and `play` turn the skipping off, and `debugStop` and `onDispose` turn it on again.
 */
#include "effects/movie/MoviePlayer.h"

#include "base/ClientState.h"
#include "base/Logger.h"
#include "effects/movie/Mp4.h"
#include "effects/movie/Mp4S.h"
#include "platform/display/Display.h"
#include "platform/host/Files.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

// The name "intro" gives the path for "intro_s" with ".mp4".
std::string smallPath(const std::string& name) {
  return makePathFromName(name + "_s", ".mp4");
}

bool isFile(const std::optional<std::string>& file) {
  return file && Files::exists(*file) && !Files::isFolder(*file);
}

struct Found {
  std::string file;
  /// How log lines name it.
  std::string resourceName;
};

std::optional<Found> find(const std::string& path) {
  const RsrcManager& resources = RsrcManager::getInstance();
  // The package wins over the cache when both hold the file.
  if (const auto file = resources.getPackageFile(path); isFile(file)) return Found{*file, path};
  if (const auto file = resources.getCacheFile(path); isFile(file)) return Found{*file, "file://" + *file};
  return std::nullopt;
}

}  // namespace

const PropertyList& MoviePlayer::classProperties() {
  static const PropertyList list(Sprite::classProperties(),
                                 {property<&MoviePlayer::resource, &MoviePlayer::setResource>("resource")});
  return list;
}

MoviePlayer::MoviePlayer(double forceFinishTime) : forceFinishTime_(forceFinishTime) {
  Sprite::setTouchable(SorvGlobal::isBuilderMode());
}

// Looks in the package alone, so it can be false for a movie whose small variant `setup` then
// finds in the cache.
bool MoviePlayer::isSmallMovie(const std::string& fileName) {
  return isFile(RsrcManager::getInstance().getPackageFile(smallPath(fileName)));
}

bool MoviePlayer::setup(const std::string& fileName) {
  // The old movie is disposed before the search, so a `setup` that finds nothing leaves no movie
  // open.
  if (movie_) std::exchange(movie_, nullptr)->dispose();
  missing_ = false;
  const std::optional<Found> small = find(smallPath(fileName));
  const std::optional<Found> found = small ? small : find(makePathFromName(fileName, ".mp4"));
  if (!found) {
    Logger::error("not found resource video file : {} !!!", fileName);
    missing_ = true;
    return false;
  }

  resourceName_ = found->resourceName;
  if (small) {
    movie_ = make<Mp4S>(*this, found->file);
  } else {
    movie_ = make<Mp4>(*this, found->file);
    // Only a full movie gets the time limit, and it must be set before `connect`, which starts the
    // count. Fractions are cut off: 15.9 becomes 15 seconds.
    movie_->setForceStopCallback(bind(&MoviePlayer::forceStop), std::trunc(forceFinishTime_));
  }
  movie_->finishedCallback = callback_;
  movie_->connect();
  Display::setSkipUnchangedFrames(false);
  setVisible(false);
  log("setup(path)");
  return small.has_value();
}

void MoviePlayer::play(std::optional<MovieTrim> trimData) {
  if (!movie_) return reportMissing();
  log("play()");
  Display::setSkipUnchangedFrames(false);
  setVisible(true);
  setAlpha(1);
  movie_->play(trimData);
  setRequiresRedraw();
}

void MoviePlayer::reportMissing() {
  if (!missing_) return;
  // Cleared before the callback runs, so a `play` or `forceStop` made from within it does not
  // report again.
  missing_ = false;
  setVisible(false);
  // The copy keeps the callback alive while it runs, even if it disposes this player, which clears
  // the member.
  const Action callback = callback_;
  if (callback) callback();
}

// While a movie is open the callback goes to that movie alone. `callback_` keeps the one set when
// there was none, and each `setup` hands that to its new movie.
void MoviePlayer::setFinishedCallback(Action callback) {
  (movie_ ? movie_->finishedCallback : callback_) = std::move(callback);
}

void MoviePlayer::forceStop() {
  if (!movie_) return reportMissing();
  log("forceStop()");
  debugStop();
}

void MoviePlayer::debugStop() {
  if (!movie_) return;
  // Hiding comes before `stop`, because the stop of a full movie removes and disposes this player.
  // What follows `stop` uses no member.
  setVisible(false);
  movie_->stop();
  Display::setSkipUnchangedFrames(true);
}

bool MoviePlayer::isPlaying() const {
  return movie_ && movie_->isPlaying();
}

double MoviePlayer::getPlayTime() const {
  return movie_ ? movie_->getPlayTime() : 0;
}

void MoviePlayer::setResource(std::string name) {
  if (name == resourceName_) return;
  resourceName_ = name;
  // Outside builder mode the name is only stored, and code has to call `setup`.
  if (!name.empty() && name != "null" && SorvGlobal::isBuilderMode()) setup(name);
}

void MoviePlayer::log(std::string_view operation) const {
  Logger::debug("MoviePlayer {} uid : {} resourceName : {}", operation, ClientState::get().getUid(), resourceName_);
}

void MoviePlayer::onDispose() {
  if (movie_) std::exchange(movie_, nullptr)->dispose();
  Sprite::onDispose();
  Display::setSkipUnchangedFrames(true);
  callback_ = nullptr;
  log("dispose()");
}

}  // namespace vyx
