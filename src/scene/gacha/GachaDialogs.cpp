/*
 * Puts up the modal dialogs around a draw: the confirmation of its cost, the result with one book
 * or several, and the list for picking another offer. They share one path: show pushes the scene,
 * setupProgress loads the layout and keeps its root hidden, addedToContainer fills it and leads to
 * the show animation, and leaving plays a hide animation before the scene is popped, or pops at
 * once if none starts. A closing flag lets a dialog leave only once. The two result dialogs take
 * this path from a common base, which calls back into them to bind controls, fill in books and
 * react to showing and closing.
 */
#include "scene/gacha/GachaDialogs.h"

#include "base/Checked.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Hub.h"
#include "ui/book/BookDetailDialog.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

constexpr double ROW_GAP = 10;
constexpr double FIRST_ROW_GAP = 5;
/// The callout text of the way home, among the tutorial guide's.
constexpr int CALLOUT_HOME = 2;

std::string uiText(const std::string& key, const std::string& value) {
  return StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", value);
}

bool atTutorial(std::int32_t step) {
  return UserDataWrapper::wrapper().equalsTutorialProgress(step);
}

/// The book of a drawn item, which the answer has to name.
Ref<BookDef> drawnBook(const GachaResult& reward, int index) {
  const Ref<ItemParam> item = at(reward.items, index);
  // A missing item and an id without a book both end in the exception below, so callers may use
  // the returned book unchecked.
  const Ref<BookDef> def = item ? GameSetting::getBook(item->id) : nullptr;
  if (!def) throw ResponseMismatchError("a drawn item is no known book");
  return def;
}

}  // namespace

// The confirmation.

Ref<GachaConfirmDialog> GachaConfirmDialog::show(std::int32_t playNum, const ItemParam& payItem,
                                                 const Action& callback) {
  auto dialog = make<GachaConfirmDialog>(playNum, payItem, callback);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

GachaConfirmDialog::GachaConfirmDialog(std::int32_t playNum, ItemParam payItem, Action callback)
    : BaseScene(TYPE_MODAL), playNum_(playNum), payItem_(std::move(payItem)), callback_(std::move(callback)) {}

void GachaConfirmDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(
      queue, "GachaConfirmDialogLayout", bind([this](const Ref<BuiltLayout>& layout) {
        layout_ = layout;
        root_ = layout->root();
        layout->get("btn_start")->addEventListener(Event::TRIGGERED, bind(&GachaConfirmDialog::start));
        layout->get("btn_close")->addEventListener(Event::TRIGGERED, bind(&GachaConfirmDialog::close));
        // Any platform other than iOS plays the "android" variant of the button animations.
        const char* look = Engine::platform == Engine::PLATFORM_IOS ? "ios" : "android";
        TweenAnimator::startItself(layout->get("btn_start"), look);
        TweenAnimator::startItself(layout->get("btn_close"), look);
        // Stays hidden until reveal in addedToContainer, which may have to wait for the icon.
        root_->setVisible(false);
      }));
  queue->startTask(onProgress);
}

void GachaConfirmDialog::addedToContainer() {
  addChild(root_);
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  // Both amounts are 64 bits wide, so the subtraction cannot overflow for 32-bit amounts. With
  // 1200 held and a cost of 300, the dialog shows the 1200 before and 900 after.
  const std::int64_t held = player.hasItemNum(payItem_);
  const std::int64_t cost = GameSetting::getItemNum(payItem_);
  layout_->get<ColorTextField>("before")->setText(StringUtil::getNumStringCommas(static_cast<double>(held)));
  layout_->get<ColorTextField>("after")->setText(StringUtil::getNumStringCommas(static_cast<double>(held - cost)));
  layout_->get<ColorTextField>("desc")->setText(playNum_ > 1
                                                    ? uiText("gacha.confirm.desc.multi", std::to_string(playNum_))
                                                    : GameSetting::getUIText("gacha.confirm.desc.single"));
  // At this tutorial step the start button is the one exempted from the disabling, so that the
  // draw remains the way on.
  if (atTutorial(Progress::PROGRESS_FIRST_GACHA_PLAY)) {
    Engine::setDisabledExceptSpecificButton(*root_, false, {layout_->get("btn_start")});
  }
  const auto reveal = [this] {
    root_->setVisible(true);
    TweenAnimator::startItself(root_, "show");
  };
  const std::string icon = payIconOf(payItem_.kind);
  // A kind without an icon has no texture to wait for, so the dialog is revealed at once;
  // otherwise the reveal waits in the texture callback and the dialog never appears with its icon
  // missing.
  if (icon.empty()) return reveal();
  const auto image = layout_->get<Image>("icon");
  TextureCollector::loadTexture(icon, bind([image, reveal](const Ref<Texture>& texture) {
                                  image->setTexture(texture);
                                  reveal();
                                }));
}

// The draw goes on at once; the dialog leaves behind it.
void GachaConfirmDialog::start() {
  // The flag is shared with close, so a second tap, or a tap on the other button while the dialog
  // leaves, does nothing and the draw starts once.
  if (closing_) return;
  closing_ = true;
  // Touches stay locked while the hide animation plays, because the draw has already begun
  // underneath. Each path that pops the scene below has to release this lock.
  Engine::lockTouchInput(HIDE_LOCK);
  // Keeps the dialog in memory until the animation has ended, and also for the callback_ call at
  // the end of this method, which in the branch without an animation comes after the pop.
  const Ref<GachaConfirmDialog> self(this);
  // bindStatic rather than bind: a callback bound to the dialog is skipped once the dialog is
  // disposed, and the touch lock would then never be released.
  if (!TweenAnimator::startItself(root_, "hide", false, bindStatic([self] {
                                    Engine::unlockTouchInput(HIDE_LOCK);
                                    Engine::popScene(self);
                                  }))) {
    // No animation has started, so its end callback will not run; the unlock and the pop have to
    // happen here.
    Engine::unlockTouchInput(HIDE_LOCK);
    Engine::popScene(this);
  }
  callback_();
}

// Leaves without calling callback_, so whoever opened the dialog is not told that the draw was
// declined.
void GachaConfirmDialog::close() {
  if (closing_) return;
  closing_ = true;
  if (!TweenAnimator::startItself(root_, "hide", false, bind([this] { Engine::popScene(this); })))
    Engine::popScene(this);
}

// A drawn book.

GachaResultBookSprite::GachaResultBookSprite(Ref<Sprite> sprite, PressFunc press)
    : UIBase(std::move(sprite)), press_(std::move(press)) {
  const auto button = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "bookSprite");
  book_ = DisplayTreeUtil::get<Image>(*button, "book");
  // index_ is read at the moment of the tap, so the value from the latest setup is the one
  // reported.
  button->addEventListener(Event::TRIGGERED, bind([this] { press_(index_); }));
}

// Points and the new mark exclude each other: with ulp 30 the points show and "new" is hidden,
// with 0 it is the other way round.
void GachaResultBookSprite::setup(const Ref<TaskQueue>& queue, int index, const Ref<BookDef>& book, std::int32_t ulp) {
  index_ = index;
  DisplayTreeUtil::get(*displaySprite, "ulpGet")->setVisible(ulp > 0);
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "point")
      ->setText(uiText("gacha.result.ulp", std::to_string(ulp)));
  DisplayTreeUtil::get(*displaySprite, "new")->setVisible(ulp <= 0);
  // The task counts as done only when the texture has been set. The result dialogs wait for this
  // queue before they show, so their books appear with their images in place.
  queue->addTask(bind([this, book, done = queue->doneCallback()] {
    BookImageCreator::createIconTexture(book, bind([this, done](const Ref<Texture>& texture) {
                                          book_->setTexture(texture);
                                          done();
                                        }));
  }));
}

// What both result dialogs share.

std::int32_t GachaDialogUIBase::gainedPoints(const Value& param) {
  // The points are the second element of the array. Anything else, such as a shorter array or a
  // value that is no integer, gives 0, and setup then marks the book as new.
  const Value points = param.isObjectArray() ? param.getOr(1) : Value();
  return points.isInteger() ? points.integer() : 0;
}

GachaDialogUIBase::GachaDialogUIBase(Ref<GachaResult> result, std::vector<Ref<BookData>> updatedBooks,
                                     VisibleFunc sceneVisibleFunc, std::string layoutName)
    : BaseScene(TYPE_MODAL),
      reward(std::move(result)),
      books(std::move(updatedBooks)),
      layoutName_(std::move(layoutName)),
      sceneVisibleFunc_(std::move(sceneVisibleFunc)) {
  for (const auto& book : books) {
    if (book) uniqueKeys_.push_back(book->uniqueKey);
  }
}

void GachaDialogUIBase::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, layoutName_, bind([this](const Ref<BuiltLayout>& layout) {
                               root = layout->root();
                               closeButton = layout->get<ContainerButton>("btn_close");
                               // The pop disposes the dialog, which would skip a bound callback after it.
                               closeButton->addEventListener(
                                   Event::TRIGGERED, bind([this] { hide(bindStatic([this] { onClosed(); })); }));
                               // The subclass looks up its own controls here, because its setup
                               // uses them as soon as the scene is added.
                               bindLayout(*layout);
                               root->setVisible(false);
                             }));
  queue->startTask(onProgress);
}

void GachaDialogUIBase::addedToContainer() {
  addChild(root);
  // A second queue, apart from the one for the layout: it loads the book images once the scene has
  // been added, and the dialog shows when it completes. The listener is registered before the
  // start so that a queue that finishes at once is still noticed.
  loads_ = make<TaskQueue>();
  setup(loads_);
  loads_->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) show();
  }));
  loads_->startTask();
}

void GachaDialogUIBase::show() {
  // Runs while the root is still hidden, so changes made by a subclass are in place when the
  // animation starts.
  onShown();
  root->setVisible(true);
  TweenAnimator::startItself(root, "show");
}

void GachaDialogUIBase::hide(const Action& callback) {
  if (closing_) return;
  closing_ = true;
  // The closure holds this reference, which keeps the dialog alive through the animation, the pop
  // and the callback after it.
  const Ref<GachaDialogUIBase> self(this);
  const auto pop = [self, callback] {
    // The pop comes first, so the callback finds the dialog already off the stack and can act on
    // the scene below.
    Engine::popScene(self);
    if (callback) callback();
  };
  // When no animation starts, nothing would ever call pop, so it is called directly.
  if (!TweenAnimator::startItself(root, "hide", false, bindStatic(pop))) pop();
}

void GachaDialogUIBase::onTriggered(int index) {
  // A book tapped as the dialog leaves would open its detail over a scene that is gone, and the dialog's end disposes
  // of that detail: nothing would be left on show that leads anywhere.
  if (closing_ || index < 0 || static_cast<std::size_t>(index) >= uniqueKeys_.size()) return;
  // The last detail dialog is handed back for reuse only if it is a permanent scene; otherwise
  // show gets null.
  const Ref<BookDetailDialog> cached = detail_ && detail_->isPermanentScene() ? detail_ : nullptr;
  detail_ = BookDetailDialog::show(uniqueKeys_[index], index, uniqueKeys_, cached);
  // The scene behind is hidden only when the detail is fully created, so that no gap shows while
  // it loads, and it returns when the detail closes. Both listeners fire once, because a reused
  // detail gets new ones with each tap and old ones would pile up.
  detail_->addEventListenerOnce(BookDetailDialog::CREATE_COMPLETED_EVENT, bind([this] { sceneVisibleFunc_(false); }));
  detail_->addEventListenerOnce(BookDetailDialog::CLOSED_EVENT, bind([this] { sceneVisibleFunc_(true); }));
}

void GachaDialogUIBase::onDispose() {
  // The detail dialog belongs to this one and has to go with it, since the member may still hold
  // it after it was closed.
  if (detail_) detail_->dispose();
  BaseScene::onDispose();
}

// One book.

Ref<GachaSingleResultDialog> GachaSingleResultDialog::show(const Ref<GachaResult>& reward,
                                                           std::vector<Ref<BookData>> updatedBooks,
                                                           const VisibleFunc& sceneVisibleFunc) {
  auto dialog = make<GachaSingleResultDialog>(reward, std::move(updatedBooks), sceneVisibleFunc);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

GachaSingleResultDialog::GachaSingleResultDialog(Ref<GachaResult> reward, std::vector<Ref<BookData>> updatedBooks,
                                                 VisibleFunc visible)
    : GachaDialogUIBase(std::move(reward), std::move(updatedBooks), std::move(visible), "GachaResultDialogLayout") {}

void GachaSingleResultDialog::bindLayout(const BuiltLayout& layout) {
  const auto dialog = layout.get<Sprite>("dialogSprite");
  name_ = DisplayTreeUtil::get<ColorTextField>(*dialog, "name");
  // The whole dialog sprite doubles as the sprite of the single book; only the name field is
  // handled apart from it.
  book_ = make<GachaResultBookSprite>(dialog, bind([this](int index) { onTriggered(index); }));
}

void GachaSingleResultDialog::setup(const Ref<TaskQueue>& queue) {
  // Throws when the answer names no known book, before any text is set or any image is queued.
  const Ref<BookDef> def = drawnBook(*reward, 0);
  name_->setText(def->name);
  book_->setup(queue, 0, def, gainedPoints(reward->param.getOr(0)));
}

void GachaSingleResultDialog::onShown() {
  // At this tutorial step the close button is enabled explicitly, because closing is what leads on
  // to onClosed.
  if (atTutorial(Progress::PROGRESS_THIRD_STORY)) closeButton->setEnabled(true);
}

// Called after the pop, when the dialog is already disposed. It therefore works through the Hub
// alone, and the inner callback uses bindStatic, since one bound to this dialog would be skipped.
void GachaSingleResultDialog::onClosed() {
  if (!atTutorial(Progress::PROGRESS_THIRD_STORY)) return;
  Hub::get().setDisableButtonsForTutorial(1);
  // Home is now the one way on: once the cleared mission has been told, the pointer shows the way there.
  Hub::get().showClearMissionSkit(
      bindStatic([] { Hub::get().showGuideCalloutAtId(Hub::BTN_HOME, CALLOUT_HOME, "top"); }));
}

// Several books.

Ref<GachaResultDialog> GachaResultDialog::show(const Ref<GachaResult>& reward, std::vector<Ref<BookData>> updatedBooks,
                                               const VisibleFunc& sceneVisibleFunc) {
  auto dialog = make<GachaResultDialog>(reward, std::move(updatedBooks), sceneVisibleFunc);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

GachaResultDialog::GachaResultDialog(Ref<GachaResult> reward, std::vector<Ref<BookData>> updatedBooks,
                                     VisibleFunc visible)
    : GachaDialogUIBase(std::move(reward), std::move(updatedBooks), std::move(visible), "GachaResultDialog2Layout") {}

void GachaResultDialog::bindLayout(const BuiltLayout& layout) {
  const auto dialog = layout.get<Sprite>("dialogSprite");
  for (int i = 0; i < SLOTS; ++i) {
    // The layout has to name its slots book0, book1 and so on, up to SLOTS - 1.
    slotSprites_[i] = DisplayTreeUtil::get<Sprite>(*dialog, "book" + std::to_string(i));
    slots_[i] = make<GachaResultBookSprite>(slotSprites_[i], bind([this](int index) { onTriggered(index); }));
  }
}

void GachaResultDialog::setup(const Ref<TaskQueue>& queue) {
  const int drawn = reward->items.isNull() ? 0 : reward->items.size();
  for (int i = 0; i < SLOTS; ++i) {
    // Three drawn items fill slots 0 to 2 and hide the ones after them. Hidden slots are not set
    // up, so they add no image task to wait for.
    slotSprites_[i]->setVisible(i < drawn);
    if (i < drawn) slots_[i]->setup(queue, i, drawnBook(*reward, i), gainedPoints(reward->param.getOr(i)));
  }
}

// Counts the visible slot sprites themselves, so the number matches the draw only after setup has
// run.
int GachaResultDialog::visibleSlots() const {
  int shown = 0;
  for (const auto& slot : slotSprites_) shown += slot->visible() ? 1 : 0;
  return shown;
}

// The list.

namespace {

/// One row of the list, a copy of the row layout.
class GachaListItemRenderer : public ItemRenderer {
public:
  GachaListItemRenderer(Ref<SpriteExtractor> rows, const GachaListDialog& dialog)
      : rows_(std::move(rows)), dialog_(dialog) {}

  void updateSelect() {
    const GachaData* entry = data().get<GachaData>();
    const bool selected = entry && entry->id() == dialog_.selectedGachaId();
    // The callback holds the image itself instead of the row, so it needs nothing else from the
    // renderer when the texture arrives.
    const auto image = select_;
    TextureCollector::loadTexture(selected ? "gacha0@pochi0" : "gacha0@pochi1",
                                  bind([image](const Ref<Texture>& texture) { image->setTexture(texture); }));
  }

protected:
  void initialize() override {
    ItemRenderer::initialize();
    row_ = rows_->duplicateAll<Sprite>();
    banner_ = DisplayTreeUtil::get<Image>(*row_, "banner");
    select_ = DisplayTreeUtil::get<Image>(*row_, "select");
    tickets_ = DisplayTreeUtil::get(*row_, "gachaTicketNum");
    num_ = DisplayTreeUtil::get<ColorTextField>(*tickets_, "num");
    caption_ = DisplayTreeUtil::get<ColorTextField>(*tickets_, "caption");
    limit_ = DisplayTreeUtil::get<ColorTextField>(*row_, "limit");
    addChild(row_);
  }

  void commitData() override {
    const GachaData* entry = data().get<GachaData>();
    // A row can be given no entry; it is then hidden and its old contents are left alone.
    row_->setVisible(entry != nullptr);
    if (!entry) return;
    // Hidden until the new texture is there, so a row that gets another entry does not show the
    // previous banner.
    banner_->setVisible(false);
    const std::int32_t id = entry->id();
    TextureCollector::loadTexture("bnr-" + StringUtil::decimalFormat("000", entry->bannerId()),
                                  bind([this, id](const Ref<Texture>& texture) {
                                    // The texture may arrive after the row has moved on to another
                                    // entry. Comparing the id with the one the load was started
                                    // for drops such a late banner.
                                    const GachaData* shown = data().get<GachaData>();
                                    if (!shown || shown->id() != id) return;
                                    banner_->setTexture(texture);
                                    banner_->setVisible(true);
                                  }));
    num_->setText(std::to_string(entry->numTicket()));
    caption_->setText(entry->abbreviation());
    caption_->setOutlineColor(entry->captionOutlineColor());
    tickets_->setVisible(entry->existsTicketSetting());
    // The normal term takes precedence while its period runs, then the ticket term while that one
    // runs. Otherwise the text is cleared, as the row may still hold the line of an earlier entry.
    if (!entry->term().empty() && entry->isInPeriod()) {
      limit_->setText(uiText("gacha.term", entry->term()));
    } else if (!entry->ticketTerm().empty() && entry->isInTicketPeriod()) {
      limit_->setText(uiText("gacha.term.ticket", entry->ticketTerm()));
    } else {
      limit_->setText("");
    }
    updateSelect();
  }

private:
  Ref<SpriteExtractor> rows_;
  // Held by reference to read the current selection, so the dialog has to outlive its rows.
  const GachaListDialog& dialog_;
  Ref<Sprite> row_;
  Ref<Image> banner_;
  Ref<Image> select_;
  Ref<DisplayObject> tickets_;
  Ref<ColorTextField> num_;
  Ref<ColorTextField> caption_;
  Ref<ColorTextField> limit_;
};

}  // namespace

Ref<GachaListDialog> GachaListDialog::show(GachaData::List list, std::int32_t currentGachaId,
                                           const CloseCallback& callback) {
  auto dialog = make<GachaListDialog>(std::move(list), currentGachaId, callback);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

GachaListDialog::GachaListDialog(GachaData::List list, std::int32_t currentGachaId, CloseCallback callback)
    : BaseScene(TYPE_MODAL),
      gachaList_(std::move(list)),
      currentGachaId_(currentGachaId),
      closeCallback_(std::move(callback)) {}

void GachaListDialog::setupProgress(const ProgressCallback& onProgress) {
  // The row layout and the dialog layout load in the same queue, so both rows_ and list_ are ready
  // before addedToContainer builds the list.
  Engine::setupLayoutForTask(queue, "_GachaListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               rows_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  Engine::setupLayoutForTask(
      queue, "GachaListDialogLayout", bind([this](const Ref<BuiltLayout>& layout) {
        root_ = layout->root();
        list_ = layout->get<List>("list");
        layout->get("btn_close")->addEventListener(Event::TRIGGERED, bind(&GachaListDialog::close));
        root_->setVisible(false);
      }));
  queue->startTask(onProgress);
}

void GachaListDialog::addedToContainer() {
  addChild(root_);
  const auto layout = make<VerticalLayout>();
  layout->setVerticalGap(ROW_GAP);
  layout->setPadding({FIRST_ROW_GAP, 0, 0, 0});
  list_->setLayout(layout);
  list_->setItemRendererFactory(bind([this] {
    auto renderer = make<GachaListItemRenderer>(rows_, *this);
    renderer->addEventListener(Event::TRIGGERED, bind([this](Event& event) {
                                 // The entry is taken from the tapped row at the time of the
                                 // event, so a row that has changed its data since it was made
                                 // still selects what it shows.
                                 const auto* row = dynamic_cast<GachaListItemRenderer*>(event.target());
                                 const GachaData* entry = row ? row->data().get<GachaData>() : nullptr;
                                 if (entry) select(entry->id());
                               }));
    return Ref<ItemRenderer>(renderer);
  }));
  collection_ = make<ListCollection>();
  for (const auto& entry : gachaList_) collection_->data().emplace_back(entry);
  const bool known = currentGachaId_ > 0 && std::ranges::any_of(gachaList_, [this](const auto& entry) {
                       return entry->id() == currentGachaId_;
                     });
  // An id that is not in the list gives way to the first entry, or to 0 for an empty list: with 12
  // current and offers 10 and 11, it becomes 10. As the current id changes too, closing without a
  // choice does not count as a change.
  if (!known) currentGachaId_ = gachaList_.empty() ? 0 : gachaList_.front()->id();
  selectedGachaId_ = currentGachaId_;
  // Comes after the selection is set, because rows read selectedGachaId_ when they draw their
  // mark.
  list_->setDataProvider(collection_);
  root_->setVisible(true);
  TweenAnimator::startItself(root_, "show");
}

void GachaListDialog::select(std::int32_t id) {
  selectedGachaId_ = id;
  // All rows are refreshed, so the old mark goes as the new one appears. Nothing is reported yet;
  // that waits for close.
  if (collection_) collection_->updateAll();
}

void GachaListDialog::close() {
  if (closing_) return;
  closing_ = true;
  // An unchanged selection skips the callback and just leaves.
  if (selectedGachaId_ == currentGachaId_) return hideAndPop();
  currentGachaId_ = selectedGachaId_;
  // The receiver gets the new id together with the means to finish: the dialog stays up until the
  // receiver calls hideAndPop, which leaves it time to prepare the chosen offer.
  closeCallback_(selectedGachaId_, bind(&GachaListDialog::hideAndPop));
}

// Does not look at closing_, which close has already set by the time this runs.
void GachaListDialog::hideAndPop() {
  if (!TweenAnimator::startItself(root_, "hide", false, bind([this] { Engine::popScene(this); })))
    Engine::popScene(this);
}

}  // namespace vyx
