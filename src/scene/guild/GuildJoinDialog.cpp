/*
 * Asks whether to join a guild, with one dialog object that is made once and reused for each
 * question. createSingleton() makes it and loads its layout, show() fills it for a guild and lays
 * it over the screen, and close() plays the hide animation before handing the answer to the
 * callback. Two flags guard the cycle: showing_ holds from opening until the animation has ended,
 * and closing_ from the first answer on.
 */
#include "scene/guild/GuildJoinDialog.h"

#include "data/PlainText.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/guild/GuildScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/MessageDialog.h"
#include "ui/SheetCloseUp.h"

namespace vyx {
namespace {

struct State {
  Ref<GuildJoinDialog> dialog;
};

/// Puts an element at once where the layout's entry of that name has it.
void arrange(const Ref<DisplayObject>& element, std::string_view twname) {
  TweenAnimator::startItself(element, twname);
  TweenAnimator::finishItself(element);
}

}  // namespace

void GuildJoinDialog::createSingleton() {
  State& state = runLong<State>();
  if (state.dialog) return;
  // Stored before the layout is asked for, so further calls return above and load nothing twice.
  // Until bindLayout() has run, root_ is null and show() does nothing.
  state.dialog = make<GuildJoinDialog>();
  // The message dialog keeps the dialogs' font.
  MessageDialog::createSingleton();
  Engine::setupLayout("GuildJoinDialog", state.dialog->bind(&GuildJoinDialog::bindLayout),
                      TextureCollector::CACHEMODE_GLOBAL);
}

GuildJoinDialog& GuildJoinDialog::instance() {
  createSingleton();
  return *runLong<State>().dialog;
}

bool GuildJoinDialog::isShowing() {
  const Ref<GuildJoinDialog>& dialog = runLong<State>().dialog;
  // Only reads the state and doesn't create the dialog, hence the null check.
  return dialog && dialog->showing_;
}

void GuildJoinDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  panel_ = layout->get<Sprite>("dialogSprite");
  guildName_ = DisplayTreeUtil::get<ColorTextField>(*panel_, "guild_name");
  masterName_ = DisplayTreeUtil::get<ColorTextField>(*panel_, "master_name");
  message_ = DisplayTreeUtil::get<ColorTextField>(*panel_, "message");
  keyword_ = DisplayTreeUtil::get<TextInput>(*panel_, "passwdInput");
  icon_ = DisplayTreeUtil::get<Image>(*panel_, "icon");
  for (const int result : {RESULT_POSITIVE, RESULT_NEGATIVE}) {
    // The result code is both the end of the button's name and its place in the array: 0 is
    // "btn0", 1 is "btn1". Changing a code means changing the layout's names too.
    const auto button = DisplayTreeUtil::get<ContainerButton>(*panel_, "btn" + std::to_string(result));
    button->addEventListener(Event::TRIGGERED, bind([this, result] { close(result); }));
    buttons_.at(static_cast<std::size_t>(result)) = button;
  }
  // Without a keyword the sheet ends above the room of its field.
  keywordField_ = SheetCloseUp(panel_, {DisplayTreeUtil::get(*panel_, "keywordField"), keyword_},
                               {DisplayTreeUtil::get(*panel_, "btn0"), DisplayTreeUtil::get(*panel_, "btn1")});
}

void GuildJoinDialog::show(GuildScene& scene, const Ref<GuildData>& guild, const std::string& message,
                           Answer callback) {
  GuildJoinDialog& dialog = instance();
  // A question dropped here never calls its callback, so a caller must not count on an answer.
  if (dialog.showing_ || !dialog.root_ || !guild) return;
  dialog.open(scene, guild, message, std::move(callback));
}

void GuildJoinDialog::open(GuildScene& scene, const Ref<GuildData>& guild, const std::string& message,
                           Answer callback) {
  showing_ = true;
  closing_ = false;
  callback_ = std::move(callback);
  // Copied, because close() needs it later, when the guild is no longer at hand.
  useKeyWord_ = guild->useKeyWord;
  message_->setText(message);
  const std::string font(MessageDialog::DIALOG_FONT_NAME);
  message_->setFontName(font);
  for (const auto& button : buttons_) DisplayTreeUtil::get<ColorTextField>(*button, "text")->setFontName(font);
  // The panel may still be as the last "hide" left it, so it is put back in place before it is
  // shown again.
  arrange(panel_, "def");
  // The answer that joins stands on the right on iOS, as in every dialog of the platform.
  for (const auto& button : buttons_) arrange(button, Engine::isIosPlatform() ? "ios" : "android");
  guildName_->setText(plainText(guild->guildName));
  const Ref<UserProfileData> leader = guild->leader();
  // A guild without a known leader shows a blank name and no icon, which also clears what the
  // previous guild left there.
  masterName_->setText(leader ? plainText(leader->playerName) : std::string());
  const Ref<Texture> icon = leader ? scene.getIconOf(leader->leaderBookId) : nullptr;
  icon_->setVisible(static_cast<bool>(icon));
  if (icon) icon_->setTexture(icon);
  keywordField_.setShown(useKeyWord_);
  Engine::addPopUp(root_);
  TweenAnimator::startItself(root_, "show");
}

void GuildJoinDialog::close(int result) {
  // A second tap during the hide animation is ignored, so one question gets one answer.
  if (!showing_ || closing_) return;
  closing_ = true;
  keyword_->clearFocus();
  TweenAnimator::startItself(panel_, "hide", false, bind([this, result] {
                               // A guild without a keyword yields an empty Value; one with a
                               // keyword yields the typed text, even if nothing was typed.
                               const Value keyword = useKeyWord_ ? Value(keyword_->text()) : Value();
                               const Answer callback = std::exchange(callback_, nullptr);
                               Engine::removePopUp(root_, false);
                               for (const auto& text : {guildName_, masterName_, message_}) text->flush();
                               panel_->setScale(1);
                               // The dialog is free again and callback_ already emptied before the
                               // answer is given, so the callback can open the next question at
                               // once.
                               showing_ = false;
                               if (callback) callback(result, keyword);
                             }));
}

}  // namespace vyx
