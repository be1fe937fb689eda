/*
 * Fills one seat of the party room from a member's profile and answers the taps on it. `setup`
 * shows either the empty sprite or the member's details, and leaves the book icon to the queue.
 * The profile it keeps is what the tap handlers read, so they act on whoever sits here now.
 * `showMessage` opens the balloon and sets a closing time, which `onFrame` compares with the
 * engine's clock. The player's own seat trades the deck check for the way to the formation.
 */
#include "scene/matching/PlayerSprite.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxConstants.h"
#include "scene/matching/MatchingMemberDeckDialog.h"
#include "scene/matching/MatchingScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/Navigator.h"
#include "ui/book/AbilityCalculatdInfoCallout.h"
#include "ui/room/RoomDetail.h"

namespace vyx {

// Members are initialised in the order of the header, so `displaySprite_` must stay declared
// before `playerInfo_`, and that before the parts looked up in it. The parameter itself has been
// moved from by then.
PlayerSprite::PlayerSprite(Ref<Sprite> displaySprite, MatchingScene& scene)
    : displaySprite_(std::move(displaySprite)),
      scene_(scene),
      playerInfo_(DisplayTreeUtil::get<Sprite>(*displaySprite_, "playerInfo")),
      emptySprite_(DisplayTreeUtil::get(*displaySprite_, "emptySprite")),
      nameMat_(DisplayTreeUtil::get<Image>(*playerInfo_, "mat0")),
      name_(DisplayTreeUtil::get<ColorTextField>(*playerInfo_, "name")),
      level_(DisplayTreeUtil::get<ColorTextField>(*playerInfo_, "level")),
      baseLevel_(DisplayTreeUtil::get<ColorTextField>(*playerInfo_, "baseLevel")),
      genre_(DisplayTreeUtil::get<ColorTextField>(*playerInfo_, "genre")),
      book_(DisplayTreeUtil::get<ImageButton>(*playerInfo_, "book")),
      ready_(DisplayTreeUtil::get<Image>(*playerInfo_, "ready")),
      balloon_(DisplayTreeUtil::get<Sprite>(*DisplayTreeUtil::get(*playerInfo_, "fukidasi"), "fukidasi")),
      friendButton_(DisplayTreeUtil::get<ImageButton>(*playerInfo_, "btn_friend")),
      guildButton_(DisplayTreeUtil::get<ImageButton>(*playerInfo_, "btn_unionMember")) {
  displaySprite_->addEventListener(Event::ENTER_FRAME, bind(&PlayerSprite::onFrame));
  book_->addEventListener(Event::TRIGGERED, bind([this] { scene_.showUserProfile(profile_); }));
  // A seat's layout may lack this button and the check button, so both are tested before use.
  organizeButton_ = DisplayTreeUtil::find<ContainerButton>(*playerInfo_, "btn_organize");
  if (organizeButton_) {
    organizeButton_->setVisible(false);
    // The call is virtual and made at the tap, so the override of the player's own seat runs
    // although the base constructor adds the listener.
    organizeButton_->addEventListener(Event::TRIGGERED, bind([this] { onOrganize(); }));
  }
  checkButton_ = DisplayTreeUtil::find<ContainerButton>(*playerInfo_, "btn_check");
  if (checkButton_) checkButton_->addEventListener(Event::TRIGGERED, bind(&PlayerSprite::onCheck));
  // Each shows only for a member who is a friend or in the player's guild, and tells that member's board cell.
  friendButton_->setVisible(false);
  guildButton_->setVisible(false);
  friendButton_->addEventListener(Event::TRIGGERED, bind(&PlayerSprite::showFriendAbility));
  guildButton_->addEventListener(Event::TRIGGERED, bind(&PlayerSprite::showGuildAbility));
}

void PlayerSprite::showFriendAbility() {
  if (!callout_ || !profile_) return;
  const Ref<BoardData> cell = UserDataWrapper::friendPart().getFriendData(profile_->encodedUid);
  // Without a board cell the ability is null, yet the callout still gets its list of one entry.
  const Ref<FriendAbilityDef> ability = cell ? GameSetting::def()->friendAbilityMap.get(cell->boardIndex) : nullptr;
  auto entries = ValueList::makeEmpty();
  entries.push_back(Value(ability));
  callout_->show(friendButton_, entries, 0);
}

// Same steps as for a friend, but with the cell from the guild's board, the ability from the
// guild's table, and the callout at the guild button.
void PlayerSprite::showGuildAbility() {
  if (!callout_ || !profile_) return;
  const Ref<BoardData> cell = UserDataWrapper::guildPart().getGuildBoardData(profile_->encodedUid);
  const Ref<GuildAbilityDef> ability = cell ? GameSetting::def()->guildAbilityMap.get(cell->boardIndex) : nullptr;
  auto entries = ValueList::makeEmpty();
  entries.push_back(Value(ability));
  callout_->show(guildButton_, entries, 0);
}

void PlayerSprite::showBook(const Ref<Texture>& icon, std::int32_t bookId) {
  // A book without a picture shows the button bare rather than the book of whoever sat here before.
  book_->setTopImage(icon ? icon : book_->background());
  // Noted only once the button shows the result, so a book still loading does not count as shown.
  currentLeaderBookId_ = bookId;
  book_->setVisible(true);
}

void PlayerSprite::setup(const Ref<TaskQueue>& queue, const Ref<UserProfileData>& profile, std::int32_t state,
                         std::int32_t syncLevel) {
  profile_ = profile;
  // Only the visibility changes here. The book and its id stay, so if the next member to sit here
  // has the same leader book, no icon is loaded again.
  if (!profile) {
    playerInfo_->setVisible(false);
    emptySprite_->setVisible(true);
    return;
  }
  name_->setText(plainText(profile->playerName));
  if (profile->leaderBookId != currentLeaderBookId_) {
    const Ref<BookDef> book = GameSetting::getBook(profile->leaderBookId);
    const std::int32_t wanted = profile->leaderBookId;
    if (book) {
      // `done` runs when the icon's callback comes, with or without a texture; without it the
      // queue's task would never be reported as finished.
      queue->addTask(bind([this, done = queue->doneCallback(), book, wanted] {
        // Hides the previous member's book until the new icon is there.
        book_->setVisible(false);
        BookImageCreator::createIconTexture(book, bind([this, done, wanted](const Ref<Texture>& texture) {
                                              showBook(texture, wanted);
                                              done();
                                            }));
      }));
    } else {
      showBook(nullptr, wanted);
    }
  }
  // A sync level of 50 shows a deck of level 80 as 50, with the 80 in the base level text; a deck
  // of level 40 shows just 40. A sync level of zero sets no cap.
  const bool capped = syncLevel > 0 && syncLevel < profile->deckLevel;
  level_->setText(std::to_string(capped ? syncLevel : profile->deckLevel));
  baseLevel_->setVisible(capped);
  if (capped) {
    baseLevel_->setText(
        StringUtil::format(GameSetting::getUIText("%matching.level.paren.format"), std::to_string(profile->deckLevel)));
  }
  const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(profile->highestRatingGenreIndex);
  genre_->setText(genre ? genre->name : "");
  // A member in the prepare state gets the same lit mark as a ready one.
  const bool ready = state == VyxConstants::STATE_MEMBER_READY || state == VyxConstants::STATE_MEMBER_PREPARE;
  TextureCollector::loadTexture(ready ? "matching0@ready1" : "matching0@ready0", bind([this](const Ref<Texture>& t) {
                                  if (t) ready_->setTexture(t);
                                }));
  const std::string_view label = jobLabel(profile->job);
  // The label is part of the texture's name, so plate and outline change only for a job that has
  // one.
  if (!label.empty()) {
    TextureCollector::loadTexture("matching0@mat_playername_" + std::string(label), bind([this](const Ref<Texture>& t) {
                                    if (t) nameMat_->setTexture(t);
                                  }));
    name_->setOutlineColor(jobOutlineColor(profile->job));
  }
  const std::int32_t uid = profile->encodedUid;
  friendButton_->setVisible(UserDataWrapper::friendPart().isFriend(uid));
  // The player can be a member of the guild too, so the player's own seat is ruled out by its uid.
  guildButton_->setVisible(uid != UserDataWrapper::data()->encodedUid &&
                           UserDataWrapper::guildPart().isGuildMember(uid));
  playerInfo_->setVisible(true);
  emptySprite_->setVisible(false);
}

void PlayerSprite::showMessage(const std::string& message) {
  const auto text = DisplayTreeUtil::get<ColorTextField>(*balloon_, "text");
  const auto mat = DisplayTreeUtil::get(*balloon_, "mat");
  // What another player writes shows as plain text: no markup of it is read, and no text of the game is named by it.
  text->setText(plainText(message));
  // Counted from now, so a new message in an open balloon replaces the old closing time.
  closeBalloonTime_ = balloonCloseTime(Engine::now, message);
  // One line picks "size0", three lines "size2". The lines are counted after the text is set,
  // since the new text decides their number.
  const std::string size = "size" + std::to_string(text->lineCount() - 1);
  TweenAnimator::startItself(text, size, true);
  // The balloon opens when the mat has reached its size, or at once if the mat has no such tween;
  // otherwise the message would stay unseen.
  if (!TweenAnimator::startItself(mat, size, true,
                                  bind([this] { TweenAnimator::startItself(balloon_, "show", true); }))) {
    TweenAnimator::startItself(balloon_, "show", true);
  }
}

void PlayerSprite::onFrame() {
  // Zero means that no balloon is open. Resetting the time below makes "hide" start once and not
  // on every later frame.
  if (closeBalloonTime_ == 0 || Engine::now < closeBalloonTime_) return;
  closeBalloonTime_ = 0;
  TweenAnimator::startItself(balloon_, "hide", true);
}

void PlayerSprite::setEnabledOrganizeButton(bool enabled) {
  // Callers may repeat the same state; the button is touched only when it changes.
  if (organizeButton_ && organizeButton_->enabled() != enabled) organizeButton_->setEnableWithDrawCache(enabled);
}

void PlayerSprite::onCheck() {
  if (profile_) MatchingMemberDeckDialog::show(profile_);
}

void PlayerSprite::onDispose() {
  // Ends the frame checks on the sprite. With callout and profile gone, taps on the ability and
  // check buttons do nothing.
  displaySprite_->removeEventListeners(Event::ENTER_FRAME);
  callout_ = nullptr;
  profile_ = nullptr;
}

MyPlayerSprite::MyPlayerSprite(Ref<Sprite> displaySprite, MatchingScene& scene)
    : PlayerSprite(std::move(displaySprite), scene) {
  // Runs after the base constructor, which has just hidden this button.
  if (organizeButton_) organizeButton_->setVisible(true);
  if (checkButton_) checkButton_->setVisible(false);
}

void MyPlayerSprite::onOrganize() {
  Navigator::get().pushFormation();
}

}  // namespace vyx
