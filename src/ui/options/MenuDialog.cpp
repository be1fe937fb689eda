/*
 * Runs a modal options menu whose rows are pairs of a label key and an action. The dialog's layout
 * and the row template load through one task queue; when it completes, the rows are gathered and
 * handed to a two-column list. The list's renderers copy the template and run the action of the
 * entry they hold at that moment. Some actions open another dialog or a page, others first ask the
 * server and go on in the callback of its answer.
 */
#include "ui/options/MenuDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "resources/RsrcManager.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/UIBase.h"
#include "ui/WebViewDialog.h"
#include "ui/mail/MailLinks.h"
#include "ui/takeover/TakeOverCodeIssueDialog.h"
#include "ui/takeover/TakeOverPasswordDialog.h"

namespace vyx {
namespace {

using Ids = VyxServletConstants;

// Compared with the first element of the answer to the takeover check. Any other number, or the -1
// that stands in for a missing one, ends the process without a dialog.
constexpr std::int32_t CODE_NONE = 0;
constexpr std::int32_t CODE_EXPIRED = 1;
constexpr std::int32_t CODE_ISSUED = 2;
constexpr double TOP_GAP = 10;
constexpr double COLUMN_GAP = 10;
constexpr double ROW_GAP = 5;

/// The label and the action of one row.
class MenuItemUI : public UIBase {
public:
  explicit MenuItemUI(const Ref<Sprite>& sprite)
      : UIBase(sprite), text_(DisplayTreeUtil::get<ColorTextField>(*sprite, "text")) {}

  // Label and action are replaced together, so a renderer that is given another entry never shows
  // one row and runs another.
  void updateData(const MenuDialog::Entry& entry) {
    text_->setText(GameSetting::getUIText(entry.text));
    action_ = entry.callback;
  }
  void trigger() const {
    // Tested before the sound, so a row without an action stays silent as well as idle.
    if (!action_) return;
    SoundManager::playEffect(SoundEffectConstants::BUTTON_NORMAL);
    action_();
  }

private:
  Ref<ColorTextField> text_;
  Action action_;
};

bool flag(int index) {
  return GameSetting::hasScreeningFlag(index);
}

/// A link of the master data, when it is there and not empty.
std::optional<std::string> linkOf(std::string_view key) {
  auto link = GameSetting::getOtherTextWithOutKey(key);
  return link && !link->empty() ? link : std::nullopt;
}

}  // namespace

/// A row of the menu, over a copy of "_MenuItem".
class MenuItemRenderer : public ItemRenderer {
public:
  // The menu is held by plain reference and must outlive its renderers.
  explicit MenuItemRenderer(MenuDialog& menu) : menu_(menu) {}

protected:
  void initialize() override {
    // Needs the row template, which is why the list gets its factory and data only after the queue
    // has completed. Each renderer works on its own copy.
    const auto sprite = menu_.rowTemplate_->duplicateAll<Sprite>();
    addChild(sprite);
    button_ = DisplayTreeUtil::get<ContainerButton>(*sprite, "sprite");
    item_ = make<MenuItemUI>(sprite);
    // Registered once per renderer. The listener goes through item_ at the time of the tap, so a
    // change of entry needs no new listener.
    button_->addEventListener(Event::TRIGGERED, bind([this] { item_->trigger(); }));
  }
  void commitData() override {
    if (const auto* entry = data().get<MenuDialog::Entry>()) item_->updateData(*entry);
  }
  void onDispose() override {
    // The listener captures this renderer, so it goes before the base class is disposed. The
    // button is null if initialize() has not run.
    if (button_) button_->removeEventListeners(Event::TRIGGERED);
    ItemRenderer::onDispose();
  }

private:
  MenuDialog& menu_;
  Ref<ContainerButton> button_;
  Ref<MenuItemUI> item_;
};

void MenuDialog::show() {
  Engine::pushScene(make<MenuDialog>());
}

MenuDialog::MenuDialog() : BaseScene(TYPE_MODAL) {}

void MenuDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "MenuDialog", bind([this](const Ref<BuiltLayout>& layout) {
                               displaySprite = layout->root();
                               // Stays hidden until addedToContainer(), so that nothing is seen
                               // before the show tween starts.
                               displaySprite->setVisible(false);
                               list_ = layout->get<List>("list");
                               layout->get<ColorTextField>("version")->setText(
                                   GameSetting::getUIText("option.version") + Engine::applicationVersion());
                               layout->get("btn_back")->addEventListener(Event::TRIGGERED, bind(&MenuDialog::close));
                               addChild(displaySprite);
                             }));
  Engine::setupLayoutForTask(queue, "_MenuItem", bind([this](const Ref<BuiltLayout>& layout) {
                               rowTemplate_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  // The rows are built before the final ratio is passed on, so whoever waits for the completion
  // finds the list filled. By then both callbacks above must have run: init() uses list_, and the
  // renderers use rowTemplate_.
  queue->startTask(bind([this, onProgress](double ratio) {
    if (ratio >= 1) init();
    onProgress(ratio);
  }));
}

void MenuDialog::makeData(std::string text, Action callback) {
  entries_.push_back(make<Entry>(std::move(text), std::move(callback)));
}

// The order of the calls is the order of the rows. Conditions are evaluated once, here; a flag or
// link that changes later does not alter a menu that is already open.
void MenuDialog::init() {
  const bool review = flag(ScreeningDef::FLAG_FOR_APPLE_REVIEW);
  makeData("option.menu.to.title", bindStatic([] { Navigator::get().toTitle(); }));
  // The profile data is fetched on the tap, not when the row is made.
  makeData("option.player",
           bindStatic([] { Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData()); }));
  // The row exists only if the link does. The link is copied into the action because `info` ends
  // with this statement.
  if (const auto info = linkOf("url.info"); !review && info)
    makeData("option.menu.info", bindStatic([link = *info] { WebViewDialog::show(link); }));
  if (!review) {
    makeData("option.menu.help", bindStatic([] { WebViewDialog::show(GameSetting::getOtherText("url.help")); }));
    // The player's friend key takes the place of "%1" in the address when the row is tapped.
    makeData("option.menu.contact", bindStatic([] {
               WebViewDialog::show(StringUtil::replaceFirst(GameSetting::getOtherText("url.contact"), "%1",
                                                            UserDataWrapper::wrapper().getFriendKey()));
             }));
  }
  // Actions that call a method of the dialog go through bind; those that need nothing of it go
  // through bindStatic.
  makeData("option.menu.metal", bind(&MenuDialog::showBalance));
  if (!review) makeData("option.menu.cache", bind(&MenuDialog::clearCache));
  makeData("option.menu.credit", bindStatic([] {
             MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("option.menu.credit.brennaut"),
                                 {});
           }));
  makeData("%takeover.btn.desc", bind(&MenuDialog::processTakeOver));
  // Each of the two rows depends on its own link, so one can appear without the other.
  for (const auto& [label, key] : {std::pair{"option.menu.option.facebook", "url.facebook"},
                                   std::pair{"option.menu.option.twitter", "url.twitter.menu"}}) {
    if (const auto link = linkOf(key); !review && link)
      makeData(label, bindStatic([url = *link] { MailLinks::openOutside(url); }));
  }
  if (flag(ScreeningDef::FLAG_FOR_TV_PLAY)) makeData(std::string(FULL_DATA_LABEL), bind(&MenuDialog::loadFullData));

  auto tiles = make<TiledRowsLayout>();
  tiles->setRequestedColumnCount(2);
  // Lets a tile's width and height differ, as a wide label row needs.
  tiles->setUseSquareTiles(false);
  tiles->setHorizontalAlign(HAlign::Left);
  tiles->setTileVerticalAlign(VAlign::Center);
  tiles->setPadding({TOP_GAP, 0, 0, 0});
  tiles->setHorizontalGap(COLUMN_GAP);
  tiles->setVerticalGap(ROW_GAP);
  list_->setLayout(tiles);
  list_->setHasElasticEdges(false);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> { return make<MenuItemRenderer>(*this); }));
  // Set last, once layout and factory are in place. The collection is built from a copy of the
  // references, so an entry added to entries_ afterwards would not reach the list.
  list_->setDataProvider(make<ListCollection>(std::vector<ListItem>(entries_.begin(), entries_.end())));
}

void MenuDialog::addedToContainer() {
  displaySprite->setVisible(true);
  TweenAnimator::startItself(displaySprite, "show");
}

// Reads both amounts from the player data held locally, without a request, and joins them as two
// lines of one message, the free amount first.
void MenuDialog::showBalance() {
  const auto& player = UserDataWrapper::wrapper();
  const auto line = [](std::string_view key, std::int32_t amount) {
    return StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", std::to_string(amount));
  };
  MessageDialog::show(MessageDialog::TYPE_MESSAGE,
                      line("option.menu.metal.free", player.getFreeMetal()) + "\n" +
                          line("option.menu.metal.charge", player.getChargeMetal()),
                      {});
}

void MenuDialog::clearCache() {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("option.message.cache.confirm"),
                      bindStatic([](int button) {
                        // Only button 0 confirms; any other leaves the cache as it is.
                        if (button != 0) return;
                        RsrcManager::clearFileCache();
                        MessageDialog::show(MessageDialog::TYPE_MESSAGE,
                                            GameSetting::getUIText("option.message.cache.deleted"), {});
                      }));
}

// Checks for an existing code before asking for a password. An answer of [0] or [1] leads straight
// to the password; [2, code] first shows that code and goes on only if the player confirms with
// button 0.
void MenuDialog::processTakeOver() {
  HttpConnector::main().sendRequest(
      PacketUtil::create(Ids::GENERAL_CHECK_TAKEOVER_CODE), bind([this](const Value& answer) {
        const std::int32_t result = answer.getOr(0).integerOr(-1);
        if (result == CODE_NONE || result == CODE_EXPIRED) return askPassword();
        if (result != CODE_ISSUED) return;
        MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM2,
                            StringUtil::replaceFirst(GameSetting::getUIText("takeover.pass.code.alreadyissuance"), "%1",
                                                     answer.getOr(1).textOr()),
                            bind([this](int button) {
                              if (button == 0) askPassword();
                            }));
      }));
}

// Second step of the takeover: the password entered is handed to issueCode().
void MenuDialog::askPassword() {
  TakeOverPasswordDialog::show(bind([this](const std::string& password) { issueCode(password); }));
}

// The password is captured by value, since the answer arrives after this call has returned and the
// result dialog shows it beside the code. An answer that is not text opens nothing.
void MenuDialog::issueCode(const std::string& password) {
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Ids::GENERAL_REQUEST_TAKEOVER_CODE, password),
                                    bindStatic([password](const Value& answer) {
                                      if (answer.isText()) TakeOverCodeIssueDialog::show(answer.text(), password);
                                    }));
}

void MenuDialog::loadFullData() {
  Engine::showLoading();
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Ids::DEBUG_SET_USER_BOOKDATA, FULL_DATA_SET),
                                    bindStatic([](const Value& answer) {
                                      // Without data the overlay goes, and nothing else happens.
                                      const auto player = answer.isNull() ? nullptr : answer.getOr(0).as<UserData>();
                                      if (!player) return Engine::hideLoading();
                                      // The player data is replaced first, so that the title is
                                      // entered with the new player already in place.
                                      UserDataWrapper::init(player);
                                      Navigator::get().toTitle();
                                    }));
}

void MenuDialog::close() {
  // The dialog stays on screen during the hide tween; without this guard a second tap would start
  // another tween and pop the scene twice.
  if (closing_) return;
  closing_ = true;
  // The scene is popped from the tween's end callback, since popping at once would cut the
  // animation off.
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { Engine::popScene(this); }));
}

}  // namespace vyx
