/*
 * Builds a profile dialog in one of three kinds and fills it from a profile record. A new dialog
 * loads its layouts and pictures through the task queue, while a permanent one skips that and
 * composes just the icon again. `bindLayout` collects text fields and buttons by name, and
 * `refresh` later writes the record into them. The kind decides which names are in those maps, so
 * it has to stay the same once the layout is built.
 */
#include "ui/social/UserProfileDialog2.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "ui/social/ElapsedTime.h"

namespace vyx {
namespace {

// These are looked up in the layout of every kind, and `refresh` writes them without asking which
// kind it is.
constexpr auto COMMON_TEXTS =
    std::to_array<std::string_view>({"player_name", "comment", "rankLevel0", "rankLevel1", "rankLevel2", "rankLevel3",
                                     "my_friend_id_text", "quizRate", "genle", "union"});
constexpr auto FRIEND_TEXTS =
    std::to_array<std::string_view>({"friendLevel", "ability", "abilityinfo", "playnum", "lastplay_value"});
constexpr auto OTHER_TEXTS = std::to_array<std::string_view>({"lastplay_value", "request_time_value"});

// Ties the name of a button in the layout to the action word that the callback receives.
struct FollowButton {
  std::string_view name;
  std::string_view action;
};
constexpr auto FOLLOW_ACTIONS = std::to_array<FollowButton>({
    {"btn_approve", "approve"},
    {"btn_reject", "reject"},
    {"btn_request_cancel", "request_cancel"},
    {"btn_request", "request"},
    {"btn_remove", "remove"},
});

constexpr double RATING_ROW = 22;
constexpr int RATING_COLUMNS = 2;
/// The face of the layouts' headings. A genre that fills its row alone heads the branches on the rows below it; in the
/// branches' face it read as one of them, and the row beside it as a hole in a table of two columns.
constexpr const char* HEADING_FONT = "std";
constexpr const char* NONE = "-";

Ref<Sprite> panelOf(const BuiltLayout& layout) {
  return layout.get<Sprite>("dialogSprite");
}

}  // namespace

Ref<UserProfileDialog2> UserProfileDialog2::show(const Ref<UserProfileData>& profile,
                                                 const Ref<UserProfileDialog2>& cachedScene, ActionCallback callback,
                                                 Ref<Texture> icon, std::int32_t friendAbility) {
  Ref<UserProfileDialog2> dialog = cachedScene;
  // The layout of another kind than the one built would miss elements, so a dialog of that kind is made afresh.
  if (dialog && dialog->isPermanentScene() && !dialog->isDisposed()) {
    // `setData` may change the kind, so the old one is noted first. For example, a cached
    // TYPE_OTHER dialog that is handed the player's own profile turns TYPE_OWN, is dropped here,
    // and a new dialog takes its place.
    const int kind = dialog->profileType_;
    dialog->setData(profile);
    if (dialog->profileType_ != kind) dialog = nullptr;
  } else {
    dialog = nullptr;
  }
  if (!dialog) dialog = make<UserProfileDialog2>(profile, std::move(callback), std::move(icon), friendAbility);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

UserProfileDialog2::UserProfileDialog2(const Ref<UserProfileData>& profile, ActionCallback callback, Ref<Texture> icon,
                                       std::int32_t friendAbility)
    : BaseScene(TYPE_MODAL),
      callback_(std::move(callback)),
      iconTexture_(std::move(icon)),
      friendAbility_(friendAbility) {
  // Must come after the initialisers, since `setData` works out the kind from `friendAbility_`.
  setData(profile);
}

// When the friend model has a record, the dialog holds that one and drops the reference passed in,
// so `profile()` may return another object than the caller gave. The text fields are not touched
// here.
void UserProfileDialog2::setData(const Ref<UserProfileData>& profile) {
  const Ref<UserProfileData> known = UserDataWrapper::friendPart().getProfile(profile->encodedUid);
  profile_ = known ? known : profile;
  profileType_ = kindOf(*profile_);
}

// The own player is tested first, so a friend ability cannot turn the own profile into a friend's.
// An ability of 0 already means a friend, while the default of -1 means another player. Until the
// user data is initialised, no profile counts as the own one.
int UserProfileDialog2::kindOf(const UserProfileData& profile) const {
  if (UserDataWrapper::isInitialized() && profile.encodedUid == UserDataWrapper::data()->encodedUid) return TYPE_OWN;
  return friendAbility_ >= 0 ? TYPE_FRIEND : TYPE_OTHER;
}

// Both callers finish their loading step inside the callback, so it has to be called for a missing
// book too; otherwise the dialog would wait without end.
void UserProfileDialog2::composeIcon(const char* stage, Callback<void(const Ref<Texture>&)> callback) {
  const Ref<BookDef> def = GameSetting::getBook(profile_->leaderBookId);
  if (!def) {
    Logger::info("UserProfileDialog2 {} def is null. player:{}, leaderBookId:{},encodedUid:{}", stage,
                 profile_->playerName, profile_->leaderBookId, profile_->encodedUid);
    return callback(nullptr);
  }
  BookImageCreator::createIconTexture(def, std::move(callback));
}

void UserProfileDialog2::setupProgress(const ProgressCallback& onProgress) {
  // An icon given to the constructor saves this task; `bindLayout` puts it in place.
  if (!iconTexture_) {
    queue->addTask(bind([this] {
      // The queue's tasks run side by side, so a layout already built may be in place before the picture is drawn.
      composeIcon("setupProgress", bind([this](const Ref<Texture>& texture) {
                    iconTexture_ = texture;
                    if (icon_) setIcon(texture);
                    queue->taskDone();
                  }));
    }));
  }
  // The editor is built for each kind, though just the own profile gets a button that opens it.
  Engine::setupLayoutForTask(queue, "_EnterComment", bind([this](const Ref<BuiltLayout>& layout) {
                               editor_ = make<EnterCommentUI>(layout->root(), bind(&UserProfileDialog2::saveComment));
                             }));
  Engine::setupLayoutForTask(queue, "UserProfileDialog" + std::to_string(profileType_),
                             bind(&UserProfileDialog2::bindLayout));
  const std::string gender = "dialog0@gender" + std::to_string(UserDataWrapper::wrapper().getGender());
  // A cached picture arrives before the layout is built, so it is kept until both are there.
  TextureCollector::loadTextureForTask(queue, gender, bind([this](const Ref<Texture>& texture) {
                                         genderTexture_ = texture;
                                         setGender();
                                       }));
  queue->registerOnProgress(bind([this](double ratio) {
    // At a ratio of 1 the tasks are done, so `root_` and `editor_` both exist, whichever layout
    // came first. The editor is added last to lie above the panel. From here on `show` can reuse
    // the dialog.
    if (ratio < 1) return;
    scenePermanent = true;
    root_->addChild(editor_->getDisplaySprite());
  }));
  queue->startTask(onProgress);
}

// The order counts: `setIcon` uses `icon_` without a check, and `refresh` looks up texts and
// buttons by name, so both maps must be filled before it runs. The root stays hidden until
// `addedToContainer` starts the show tweens.
void UserProfileDialog2::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  const Ref<Sprite> panel = panelOf(*layout);
  icon_ = DisplayTreeUtil::get<Image>(*panel, "icon");
  gender_ = DisplayTreeUtil::get<Image>(*panel, "gender");
  setGender();
  setIcon(iconTexture_);
  const auto take = [&](const auto& names) {
    for (const std::string_view name : names) texts_.emplace(name, DisplayTreeUtil::get<ColorTextField>(*panel, name));
  };
  take(COMMON_TEXTS);
  if (profileType_ == TYPE_FRIEND) take(FRIEND_TEXTS);
  if (profileType_ == TYPE_OTHER) take(OTHER_TEXTS);
  bindActions(*layout);
  if (profileType_ == TYPE_OWN) buildRatings(*layout);
  refresh();
  setButtonEnabled(true);
  DisplayTreeUtil::get(*panel, "btn_close")
      ->addEventListener(Event::TRIGGERED, bind(&UserProfileDialog2::processCloseDialog));
  root_->setVisible(false);
  addChild(root_);
}

void UserProfileDialog2::bindActions(const BuiltLayout& layout) {
  const Ref<Sprite> panel = panelOf(layout);
  if (const auto talk = DisplayTreeUtil::find(*panel, "btn_talk")) talk->setVisible(false);
  if (profileType_ == TYPE_OWN) {
    DisplayTreeUtil::get(*panel, "btn_comment")->addEventListener(Event::TRIGGERED, bind([this] { editor_->show(); }));
    for (const char* name : {"bondsLv", "friendLevel"}) {
      if (const auto hidden = DisplayTreeUtil::find(*panel, name)) hidden->setVisible(false);
    }
    return;
  }
  for (const FollowButton& follow : FOLLOW_ACTIONS) {
    // A friend's dialog binds just the remove button. Another player's binds all five, and
    // `refreshOther` chooses which of them are seen.
    if (profileType_ == TYPE_FRIEND && follow.name != "btn_remove") continue;
    const auto button = DisplayTreeUtil::get<ContainerButton>(*panel, follow.name);
    buttons_.emplace(follow.name, button);
    const bool closes = profileType_ == TYPE_FRIEND;
    // The captured view of the action stays valid because it points at a string literal. A
    // friend's dialog closes after its action; another player's stays open to show the new follow
    // state.
    button->addEventListener(Event::TRIGGERED, bind([this, action = follow.action, closes] { act(action, closes); }));
  }
}

void UserProfileDialog2::act(std::string_view action, bool close) {
  // A tap during the hide tween is dropped, so a dialog on its way out sends no action.
  if (closing_) return;
  if (callback_) callback_(std::string(action), profile_);
  if (close) processCloseDialog();
}

// Fills a table of two columns with copies of the layout's template items. A parent genre takes a
// row with a blank beside it, its branches follow in the order of their ids, and a blank completes
// an odd last row. With three branches, entry 0 is the heading, 1 a blank, 2 to 4 the branches and
// 5 a blank, so the next parent starts at entry 6, which is row 3 at an offset of 66.
void UserProfileDialog2::buildRatings(const BuiltLayout& layout) {
  const auto container = DisplayTreeUtil::get<DisplayObjectContainer>(*panelOf(layout), "scrollContainer");
  const auto extractor = SpriteExtractor::forScrollContainer(container, Ref(const_cast<BuiltLayout*>(&layout)));
  const GameDef& def = *GameSetting::def();
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  int entry = 0;
  // Entry 3 falls in column 3 % 2 = 1 and, by integer division, in row 3 / 2 = 1, so it copies
  // `key1` and `val1` and moves them down by 22. A colour of 0 keeps that of the template.
  const auto add = [&](const std::string& key, const std::string& value, std::int32_t color, bool heads = false) {
    const std::string column = std::to_string(entry % RATING_COLUMNS);
    const double y = RATING_ROW * (entry / RATING_COLUMNS);
    for (const auto& [name, text] : {std::pair{"key", key}, std::pair{"val", value}}) {
      const auto field = extractor->duplicateScrollContainerItem<ColorTextField>(name + column);
      field->setY(field->y() + y);
      field->setText(text);
      if (color != 0) field->setColor(static_cast<std::uint32_t>(color));
      if (heads) field->setBasefont(HEADING_FONT);
      container->addChild(field);
    }
    ++entry;
  };
  for (const std::int32_t parentId : def.rule->parentQuizGenre) {
    const Ref<QuizGenreDef> parent = GameSetting::getQuizGenre(parentId);
    if (!parent) continue;
    add(parent->name, std::to_string(me.getConvertedQuizGenreRating(parentId)), parent->color, true);
    add("", "", 0);
    // The ids may have gaps, which are passed over. The maximum is itself an id to look at, hence
    // `<=`.
    for (std::int32_t id = 1; id <= def.quizGenreIdMax; ++id) {
      const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(id);
      if (genre && genre->parent == parentId) {
        add(genre->name, std::to_string(me.getConvertedQuizGenreRating(id)), parent->color);
      }
    }
    // Keeps the count even, so that the next heading lands in column 0.
    if (entry % RATING_COLUMNS != 0) add("", "", 0);
  }
}

// Runs when the layout is bound and again when the picture arrives; whichever comes second finds
// both members set and completes the mark.
void UserProfileDialog2::setGender() {
  if (!gender_) return;
  // The mark is the viewer's own gender: another reader's profile carries none, so it would say something false there.
  gender_->setVisible(profileType_ == TYPE_OWN);
  if (genderTexture_) gender_->setTexture(genderTexture_);
}

void UserProfileDialog2::setIcon(const Ref<Texture>& texture) {
  // Without a picture the icon is hidden, so a reused dialog does not go on showing the leader of
  // the player before.
  icon_->setVisible(static_cast<bool>(texture));
  if (!texture) return;
  // The layout's box holds the icon at any of the composer's sizes.
  const double width = icon_->width(), height = icon_->height();
  icon_->setTexture(texture);
  icon_->setWidth(width);
  icon_->setHeight(height);
}

void UserProfileDialog2::refresh() {
  // A caller may refresh before the layout is there. Nothing is lost by leaving, as `bindLayout`
  // refreshes once the fields exist.
  if (!root_) return;
  // Read once, so that the times shown together are measured from the same moment.
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  const UserProfileData& profile = *profile_;
  texts_.at("player_name")->setText(plainText(profile.playerName));
  texts_.at("comment")->setText(plainText(VyxUtil::getProfileComment(profile)));
  for (int job = 0; job < 4; ++job) {
    texts_.at("rankLevel" + std::to_string(job))->setText(std::to_string(VyxUtil::getJobRank(profile, job)));
  }
  texts_.at("my_friend_id_text")->setText(std::to_string(profile.encodedUid));
  // An empty genre text puts a dash in both fields, so no rating is shown without the genre it
  // belongs to.
  const std::string genre = VyxUtil::getGenreText(profile.highestRatingGenreIndex);
  texts_.at("genle")->setText(genre.empty() ? NONE : genre);
  // Grouped by thousands like every number the player reads; only the ratings grid keeps plain digits.
  texts_.at("quizRate")
      ->setText(genre.empty() ? NONE
                              : StringUtil::getNumStringCommas(UserDataWrapper::wrapper().getConvertedQuizGenreRating(
                                    profile.highestRatingGenreIndex)));
  texts_.at("union")->setText(profile.guildID <= 0 ? NONE : std::to_string(profile.guildID));
  if (profileType_ == TYPE_FRIEND) refreshFriend(now);
  if (profileType_ == TYPE_OTHER) refreshOther(now);
}

// The board cell may be missing even for a friend. Level and play count then show a dash, while
// the last play time comes from the profile and is shown either way.
void UserProfileDialog2::refreshFriend(std::int32_t now) {
  const Ref<BoardData> cell = UserDataWrapper::friendPart().getFriendData(profile_->encodedUid);
  texts_.at("friendLevel")->setText(cell ? std::to_string(cell->boardLevel) : NONE);
  texts_.at("playnum")->setText(cell ? std::to_string(cell->playCount) : NONE);
  const Ref<FriendAbilityDef> def = GameSetting::def()->friendAbilityMap.get(friendAbility_);
  texts_.at("ability")->setText(VyxUtil::getFriendAbilityName(def, cell));
  texts_.at("abilityinfo")->setText(VyxUtil::getFriendAbilityDesc(def, cell));
  texts_.at("lastplay_value")->setText(ElapsedTime::convertTimeText(now, profile_->lastPlaySecs));
}

void UserProfileDialog2::refreshOther(std::int32_t now) {
  texts_.at("lastplay_value")->setText(ElapsedTime::convertTimeText(now, profile_->lastPlaySecs));
  texts_.at("request_time_value")->setText(ElapsedTime::convertTimeText(now, profile_->followRequestSecs));
  // Each state shows its own buttons: a request sent can be cancelled, one received approved or
  // rejected, and a mutual follow removed. Any other value falls through to the request button.
  // The request time and its label belong to the two pending states alone.
  const std::int32_t state = profile_->followState;
  const bool sent = state == UserProfileData::FOLLOWSTATE_FOLLOW;
  const bool received = state == UserProfileData::FOLLOWSTATE_FOLLOWER;
  const bool mutual = state == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
  buttons_.at("btn_request_cancel")->setVisible(sent);
  buttons_.at("btn_approve")->setVisible(received);
  buttons_.at("btn_reject")->setVisible(received);
  buttons_.at("btn_remove")->setVisible(mutual);
  buttons_.at("btn_request")->setVisible(!sent && !received && !mutual);
  texts_.at("request_time_value")->setVisible(sent || received);
  DisplayTreeUtil::get(*root_, "label_requestTime")->setVisible(sent || received);
}

// The own profile has no entries in `buttons_`, so this does nothing there.
void UserProfileDialog2::setButtonEnabled(bool enabled) {
  for (const auto& [name, button] : buttons_) button->setEnabled(enabled);
}

void UserProfileDialog2::processCloseDialog() {
  // Leaves when no layout is there to animate or a close is already running, so two quick taps do
  // not pop the scene twice.
  if (!root_ || closing_) return;
  closing_ = true;
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "quad"), "hide");
  // The pop hangs on the panel's tween; the one of `quad` runs beside it and is not waited for.
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "dialogSprite"), "hide", false, bind([this] {
                               // Another scene may have come over it meanwhile: this one leaves all the same.
                               if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
                             }));
}

// Prepares a dialog that was shown before. `closing_` is still set from the last close and would
// block the actions and the next close, so it is cleared first. Progress is reported last, when
// icon, texts and buttons already fit the new profile.
void UserProfileDialog2::setupProgressForPermanent(const ProgressCallback& onProgress) {
  closing_ = false;
  root_->setVisible(false);
  composeIcon("setupProgressForPermanent", bind([this, onProgress](const Ref<Texture>& texture) {
                iconTexture_ = texture;
                setIcon(texture);
                refresh();
                setButtonEnabled(true);
                onProgress(1);
              }));
}

void UserProfileDialog2::addedToContainer() {
  root_->setVisible(true);
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "quad"), "show");
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "dialogSprite"), "show");
}

// The record shown here and the player's own data each hold the comment, so both are written, as
// it was typed. Just the text field gets the form with broken markup.
void UserProfileDialog2::saveComment(const std::string& comment) {
  profile_->comment = comment;
  UserDataWrapper::data()->profileComment = comment;
  texts_.at("comment")->setText(plainText(VyxUtil::getProfileComment(*profile_)));
}

void UserProfileDialog2::onDispose() {
  BaseScene::onDispose();
  // The editor is still null when the dialog goes away before that layout has arrived.
  if (editor_) editor_->dispose();
}

}  // namespace vyx
