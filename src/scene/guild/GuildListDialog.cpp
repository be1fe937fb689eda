/*
 * Shows a list of guilds and lets the player ask to join one. createGuildList() builds the dialog
 * in two loading steps, first the row layout and then the dialog's own, and tells the caller
 * through the complete callback when it can be used. bindLayout() sets the title by mode and
 * fillList() turns the guilds into rows. A tapped row reports to processItemEventHandler(), which
 * puts the question through GuildJoinDialog and, on a yes, passes the join on to the scene and
 * closes the list.
 */
#include "scene/guild/GuildListDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/guild/GuildJoinDialog.h"
#include "scene/guild/GuildListRow.h"
#include "scene/guild/GuildScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

// What a row needs to draw itself and to answer a tap. The mode and the icon travel with each
// guild, so a row never has to ask the dialog.
struct GuildListItem {
  Ref<GuildData> guildData;
  int listMode = 0;
  Ref<Texture> leaderBookIcon;
};

/// One guild: its name, comment, level and leader.
class GuildRow : public GuildListRow {
public:
  using Tap = Callback<void(const std::string&, const Ref<GuildData>&)>;

  GuildRow(Ref<SpriteExtractor> extractor, Tap onTap) : GuildListRow(std::move(extractor)), onTap_(std::move(onTap)) {}

protected:
  void tapped() override {
    // Null when the row holds no item, in which case the tap does nothing.
    if (const GuildListItem* item = data().get<GuildListItem>()) {
      // Only the recommended list reports a join; rows of any other mode report EVENT_STATUS_INFO.
      onTap_(std::string(item->listMode == GuildListDialog::LIST_MODE_RECOMMEND ? GuildListDialog::EVENT_JOIN_GUILD
                                                                                : GuildListDialog::EVENT_STATUS_INFO),
             item->guildData);
    }
  }
  void commitData() override {
    const GuildListItem* item = data().get<GuildListItem>();
    if (!item || !item->guildData) return;
    const GuildData& guild = *item->guildData;
    DisplayTreeUtil::get<ColorTextField>(*button_, "guild_name")->setText(plainText(guild.guildName));
    DisplayTreeUtil::get<ColorTextField>(*button_, "comment")->setText(plainText(guild.comment));
    DisplayTreeUtil::get<ColorTextField>(*button_, "level")
        ->setText(StringUtil::replaceFirst(GameSetting::getUIText("guild.listitem.lv"), "%1",
                                           std::to_string(std::int64_t{guild.guildRank} + 1)));
    showIcon(item->leaderBookIcon);
    button_->enableDrawCache();
  }

private:
  Tap onTap_;
};

}  // namespace

Ref<GuildListDialog> GuildListDialog::createGuildList(GuildScene& scene, const RecordList<GuildData>& list, int mode,
                                                      Action completeCallback, Action cancelCallback) {
  auto dialog = make<GuildListDialog>(scene, list, mode, std::move(completeCallback), std::move(cancelCallback));
  // Runs after construction, when a Ref already holds the dialog that the loading callbacks are
  // bound to.
  dialog->build();
  return dialog;
}

GuildListDialog::GuildListDialog(GuildScene& scene, const RecordList<GuildData>& list, int mode,
                                 Action completeCallback, Action cancelCallback)
    : BaseScene(TYPE_MODAL),
      scene_(scene),
      list_(list),
      mode_(mode),
      complete_(std::move(completeCallback)),
      cancel_(std::move(cancelCallback)) {}

void GuildListDialog::build() {
  // The row layout has to come first: bindLayout() fills the list, and the rows are made from
  // row_.
  Engine::setupLayoutForTask(building_, "_GuildListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               row_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  building_->startTask(bind([this](double ratio) {
    // Progress is also reported on the way; only the final 1 starts the next step.
    if (ratio < 1) return;
    const auto dialog = make<TaskQueue>();
    Engine::setupLayoutForTask(dialog, "GuildListDialog", bind(&GuildListDialog::bindLayout));
    dialog->startTask(bind([this](double done) {
      if (done < 1) return;
      // Set before the callback, which thus meets a finished and visible dialog.
      built_ = true;
      displaySprite->setVisible(true);
      if (complete_) complete_();
    }));
    // The member now holds the second queue in place of the first, which has done its work.
    building_ = dialog;
  }));
}

void GuildListDialog::setupProgress(const ProgressCallback& onProgress) {
  // Loading belongs to build(), so the scene has nothing to wait for and reports itself ready at
  // once.
  onProgress(1);
}

void GuildListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  const auto panel = layout->get<Sprite>("sprite");
  DisplayTreeUtil::get(*panel, "btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                                               // The cancel callback runs before the scene closes.
                                                               // It may close the scene itself, as close() checks
                                                               // the stack first.
                                                               if (cancel_) cancel_();
                                                               close();
                                                             }));
  const auto title = DisplayTreeUtil::get<ColorTextField>(*panel, "title");
  if (mode_ == LIST_MODE_RECOMMEND || mode_ == LIST_MODE_SEARCH) {
    title->setText(GameSetting::getUIText(mode_ == LIST_MODE_RECOMMEND ? "guild.list.recommend.title"
                                                                       : "guild.list.search.title"));
  } else {
    // Modes other than the two above have no title text, so the field is hidden and not left with
    // the layout's own.
    title->setVisible(false);
  }
  listControl_ = DisplayTreeUtil::get<List>(*panel, "list");
  fillList();
  displaySprite->setVisible(false);
  addChild(displaySprite);
  TweenAnimator::startItself(displaySprite, "show");
}

void GuildListDialog::fillList() {
  std::vector<GuildListItem> items;
  for (const Ref<GuildData>& guild : list_) {
    const Ref<UserProfileData> leader = guild ? guild->leader() : nullptr;
    // A missing guild or one without a leader gets no row: five guilds, one of them without a
    // leader, give four rows.
    if (leader) items.push_back({guild, mode_, scene_.getIconOf(leader->leaderBookId)});
  }
  // Nothing to show: the control is hidden and gets neither renderer nor data.
  if (items.empty()) {
    listControl_->setVisible(false);
    return;
  }
  listControl_->setLayout(GuildListRow::tiles());
  listControl_->setHasElasticEdges(false);
  listControl_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  // Called when the list needs a row, not here. Each row takes the shared extractor from row_ and
  // reports its taps back to this dialog.
  listControl_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> {
    return make<GuildRow>(row_, bind([this](const std::string& type, const Ref<GuildData>& guild) {
                            processItemEventHandler(type, guild);
                          }));
  }));
  // The data comes last, when the layout and the factory that it needs are in place.
  listControl_->setDataProvider(make<ListCollection>(items));
}

int GuildListDialog::rowCount() const {
  return GuildListRow::rowCount(listControl_);
}

void GuildListDialog::processItemEventHandler(const std::string& type, const Ref<GuildData>& guild) {
  // A guild found by its name is joined as a suggested one is: the search has no other use for its rows.
  if ((type != EVENT_JOIN_GUILD && type != EVENT_STATUS_INFO) || !guild) return;
  const std::string message =
      StringUtil::replaceFirst(GameSetting::getUIText("guild.join.confirm"), "%1", plainText(guild->guildName));
  // The id is copied out, so the callback depends on neither the guild record nor the row that was
  // tapped.
  const std::int32_t gid = guild->gid;
  GuildJoinDialog::show(scene_, guild, message, bind([this, gid](int result, const Value& keyword) {
                          // A no leaves the list open for another choice. A yes closes it right
                          // after joinGuild() is called.
                          if (result != GuildJoinDialog::RESULT_POSITIVE) return;
                          scene_.joinGuild(gid, keyword);
                          close();
                        }));
}

void GuildListDialog::close() {
  // Does nothing when the scene has already left the stack, so a repeated close can't pop another
  // scene.
  if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
}

}  // namespace vyx
