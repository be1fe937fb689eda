/*
 * Takes a name, a comment and an optional keyword, checks them and asks the server to found the
 * guild. show() pushes the scene, bindLayout() wires the inputs and buttons, and create() sends
 * the request when check() finds no fault. onAnswer() then either reports a refusal and leaves the
 * dialog open, or enters the new guild into the player's data, reports success and closes. The
 * sending_ flag spans the time between request and answer and blocks both a second request and the
 * back button.
 */
#include "scene/guild/GuildCreateDialog.h"

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

// Fills the lower limit into %1 and the upper into %2: a text "%1 to %2" with 2 and 10 becomes "2
// to 10".
std::string withLimits(std::string_view key, int min, int max) {
  const std::string text = StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", std::to_string(min));
  return StringUtil::replaceFirst(text, "%2", std::to_string(max));
}

bool fits(const std::string& text, int min, int max) {
  // Counted in UTF-16 units and not in bytes: an accented letter such as é is 1 unit though 2
  // bytes in UTF-8, while most emoji count as 2. Both limits are themselves allowed.
  const auto length = static_cast<int>(utf::length16(text));
  return length >= min && length <= max;
}

}  // namespace

// Returns as soon as the scene is pushed. The outcome comes through the callback, which isn't
// called when the player leaves by the back button.
Ref<GuildCreateDialog> GuildCreateDialog::show(Callback<void(int)> callback) {
  auto dialog = make<GuildCreateDialog>(std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

GuildCreateDialog::GuildCreateDialog(Callback<void(int)> callback)
    : BaseScene(TYPE_CAPTURED_COVER), callback_(std::move(callback)) {}

void GuildCreateDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "GuildCreateDialog", bind(&GuildCreateDialog::bindLayout));
  // bindLayout() hides the sprite; it appears only when the whole queue is done, so no half-loaded
  // dialog is seen.
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) displaySprite->setVisible(true);
  }));
  queue->startTask(onProgress);
}

void GuildCreateDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  const auto panel = layout->get<Sprite>("dialogSprite");
  name_ = DisplayTreeUtil::get<TextInput>(*panel, "nameInput");
  comment_ = DisplayTreeUtil::get<TextInput>(*panel, "commentInput");
  keyword_ = DisplayTreeUtil::get<TextInput>(*panel, "passInput");
  for (const auto& input : {name_, comment_, keyword_}) input->setBackgroundSkin(nullptr);
  // The captions name these limits: what lies past them is never taken, as in every other input of the game.
  name_->setMaxChars(Servlet::GUILDNAME_LENGTH_MAX);
  comment_->setMaxChars(Servlet::GUILDCOMMENT_LENGTH_MAX);
  keyword_->setMaxChars(Servlet::GUILDKEY_LENGTH_MAX);
  checkImage_ = DisplayTreeUtil::get(*panel, "checkImg");
  DisplayTreeUtil::get(*panel, "check")->addEventListener(Event::TRIGGERED, bind([this] {
                                                            // The flag flips first and the tick is then drawn
                                                            // from it, so the two can't drift apart. create()
                                                            // copies the flag into the request.
                                                            upload_ = !upload_;
                                                            checkImage_->setVisible(upload_);
                                                          }));
  const auto createButton = DisplayTreeUtil::get<ContainerButton>(*panel, "create");
  createButton->enableDrawCache();
  createButton->addEventListener(Event::TRIGGERED, bind(&GuildCreateDialog::create));
  DisplayTreeUtil::get(*panel, "btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                                               // Leaving is refused while a request is under way,
                                                               // so the dialog is still there to take the answer.
                                                               if (!sending_ && Engine::isOnSceneStack(*this))
                                                                 Engine::popScene(this);
                                                             }));
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void GuildCreateDialog::addedToContainer() {
  TweenAnimator::startItself(displaySprite, "show");
}

// Entries are tested in the order name, comment, keyword, and the first fault ends the check. An
// empty name or comment has its own message, so it is tested before the length. An empty keyword
// passes, as a guild needs none, but one that is filled in must keep its limits.
std::string GuildCreateDialog::check(const std::string& name, const std::string& comment, const std::string& keyword) {
  if (name.empty()) return GameSetting::getUIText("guildCreate.create.worderror.1");
  if (!fits(name, Servlet::GUILDNAME_LENGTH_MIN, Servlet::GUILDNAME_LENGTH_MAX)) {
    return withLimits("guildCreate.create.worderror.2", Servlet::GUILDNAME_LENGTH_MIN, Servlet::GUILDNAME_LENGTH_MAX);
  }
  if (comment.empty()) return GameSetting::getUIText("guildCreate.create.worderror.3");
  if (!fits(comment, Servlet::GUILDCOMMENT_LENGTH_MIN, Servlet::GUILDCOMMENT_LENGTH_MAX)) {
    return withLimits("guildCreate.create.worderror.4", Servlet::GUILDCOMMENT_LENGTH_MIN,
                      Servlet::GUILDCOMMENT_LENGTH_MAX);
  }
  if (!keyword.empty() && !fits(keyword, Servlet::GUILDKEY_LENGTH_MIN, Servlet::GUILDKEY_LENGTH_MAX)) {
    return withLimits("guildCreate.create.worderror.5", Servlet::GUILDKEY_LENGTH_MIN, Servlet::GUILDKEY_LENGTH_MAX);
  }
  return {};
}

void GuildCreateDialog::create() {
  if (sending_) return;
  const std::string fault = check(name_->text(), comment_->text(), keyword_->text());
  if (!fault.empty()) return MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE_CHECK, fault);
  const auto guild = make<GuildData>();
  guild->guildName = name_->text();
  guild->comment = comment_->text();
  guild->keyWord = keyword_->text();
  guild->activate = true;
  guild->uploadToGuildBoard = upload_;
  sending_ = true;
  // The callback holds the same record that is sent. The answer therefore has to bring only the
  // new id, and onAnswer() completes the record with it.
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Servlet::PACKET_CREATE_GUILD, guild),
                                    bind([this, guild](const Value& answer) { onAnswer(answer, guild); }));
}

void GuildCreateDialog::onAnswer(const Value& answer, const Ref<GuildData>& guild) {
  // Cleared before anything else, so that after a refusal the player can change the entries and
  // try again.
  sending_ = false;
  // An answer without an integer in first place reads as 0 and so counts as a refusal, as does any
  // negative number; an id of 1 or more is a success.
  const std::int32_t gid = answer.getOr(0).integerOr(0);
  if (gid <= 0) return callback_(RESULT_REFUSED);
  guild->gid = gid;
  // The keyword was needed for the request only and isn't kept in the player's copy of the guild.
  guild->keyWord.clear();
  // The new guild starts with no members and an empty board; the player is added further down.
  guild->memberProfiles = RecordList<UserProfileData>::makeEmpty();
  GuildPart& part = UserDataWrapper::guildPart();
  part.setGuildData(guild);
  part.setBoardList(RecordMap<BoardData>::makeEmpty());
  const Ref<UserProfileData> me = UserDataWrapper::wrapper().getMyUserProfileData();
  // The profile gets its position and guild id before it is added, so it enters the member list as
  // the leader's.
  me->guildPosition = GuildData::TYPE_GUILD_MEMBER_LEADER;
  me->guildID = gid;
  me->guildDropoutSecs = -1;
  me->lastPlaySecs = TimeZoneUtil::epochMillisToOffsetSecs();
  part.addGuildMember(me);
  // Called once the guild data is complete, so the callback can read the new guild. It may also
  // close this scene itself, which is why the stack is checked before the pop.
  callback_(RESULT_CREATED);
  if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
  SoundManager::playEffect("union_organize");
}

}  // namespace vyx
