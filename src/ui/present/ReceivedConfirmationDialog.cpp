/*
 * Shows what a set of presents adds up to and asks whether to receive them. The constructor keeps
 * the presents, setupProgress turns them into summed lines through aggregate, and each line
 * becomes one row of text. Both buttons go through close, which plays the hide tween, pops the
 * scene and only then gives the answer, so the caller can lock or load on its own scene.
 */
#include "ui/present/ReceivedConfirmationDialog.h"

#include <algorithm>
#include <map>

#include "base/StringUtil.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MissionRewardItemUI.h"

namespace vyx {
namespace {

constexpr std::uint32_t LINE_COLOR = 0x4C4C4C;
constexpr double LINE_WIDTH = 500;
constexpr double LINE_HEIGHT = 32;
constexpr double LINE_SIZE = 18;

/// One sum: its name, "x" and the amount.
class ReceivedItemRenderer : public ItemRenderer {
protected:
  void initialize() override {
    text_ = make<ColorTextField>(LINE_WIDTH, LINE_HEIGHT, "", "std_thin", LINE_SIZE, LINE_COLOR);
    text_->setBasefont("std_thin");
    addChild(text_);
  }
  void commitData() override {
    if (const auto* line = data().get<ReceivedConfirmationDialog::Line>()) text_->setText(line->text());
  }

private:
  Ref<ColorTextField> text_;
};

/// The id of the key, and whether the amount is in the id; none for a kind that is not listed.
std::optional<std::pair<std::int32_t, bool>> keyOf(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_FREE_METAL:
    // These kinds carry their amount in the id field. The fixed key id 0 puts all presents of one
    // such kind into a single sum, where the real id would split them by amount.
    case ItemParam::KIND_CHARGE_METAL: return std::pair(0, true);
    case ItemParam::KIND_BOOK:
    case ItemParam::KIND_BATTLE:
    case ItemParam::KIND_MATERIAL:
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_TRIGGER:
    case ItemParam::KIND_GACHA_CATEGORY_TICKET: return std::pair(item.id, false);
    // A present of any other kind gets no line, though it is still part of what the caller
    // receives.
    default: return std::nullopt;
  }
}

}  // namespace

// The amount passes through a double, which is exact for whole numbers up to 2^53. An amount of
// 12500 under the name "A" reads "A x12,500".
std::string ReceivedConfirmationDialog::Line::text() const {
  return name + " x" + StringUtil::getNumStringCommas(static_cast<double>(amount));
}

void ReceivedConfirmationDialog::show(const RecordList<SystemMailData>& items, Answer callback) {
  Engine::pushScene(make<ReceivedConfirmationDialog>(items, std::move(callback)));
}

// Adds up the presents under a key of kind and id. Two money presents with ids 500 and 300 give
// one line of 800; two presents of material 7 with num 2 and 3 give one line of 5. Null presents,
// and presents without an item, are skipped.
std::vector<ReceivedConfirmationDialog::Line> ReceivedConfirmationDialog::aggregate(
    const RecordList<SystemMailData>& items) {
  std::map<std::pair<std::int32_t, std::int32_t>, Line> sums;
  for (const auto& present : items) {
    if (!present || !present->item) continue;
    const ItemParam& item = *present->item;
    const auto key = keyOf(item);
    if (!key) continue;
    const std::int64_t amount = key->second ? item.id : item.num;
    // An empty line is put in only if the key is new; fresh then says that kind and name must be
    // set. Later presents of the same key only add to the amount, so the name comes from the first
    // one.
    const auto [line, fresh] = sums.try_emplace({item.kind, key->first});
    if (fresh) line->second = {item.kind, MissionRewardItemUI::nameOf(item), 0};
    line->second.amount += amount;
  }
  std::vector<Line> lines;
  for (auto& [key, line] : sums) lines.push_back(std::move(line));
  // The map runs by kind and then by id, and a stable sort keeps that id order within a kind.
  std::ranges::stable_sort(lines, {}, &Line::kind);
  return lines;
}

ReceivedConfirmationDialog::ReceivedConfirmationDialog(RecordList<SystemMailData> items, Answer callback)
    : BaseScene(TYPE_CAPTURED_COVER), items_(std::move(items)), callback_(std::move(callback)) {}

void ReceivedConfirmationDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(
      queue, "_PresentResultDialog", bind([this](const Ref<BuiltLayout>& layout) {
        displaySprite = layout->root();
        const auto list = layout->get<List>("list");
        auto tiles = make<TiledRowsLayout>();
        tiles->setHorizontalAlign(HAlign::Center);
        tiles->setVerticalAlign(VAlign::Center);
        tiles->setRequestedColumnCount(1);
        list->setLayout(tiles);
        list->setItemRendererFactory(bind([]() -> Ref<ItemRenderer> { return make<ReceivedItemRenderer>(); }));
        std::vector<ListItem> lines;
        // The sums are made once, when the layout is built, from the dialog's own items_.
        for (auto& line : aggregate(items_)) lines.emplace_back(std::move(line));
        list->setDataProvider(make<ListCollection>(lines));
        layout->get("btn0")->addEventListener(Event::TRIGGERED, bind([this] { close(1); }));
        layout->get("btn1")->addEventListener(Event::TRIGGERED, bind([this] { close(0); }));
      }));
  queue->startTask(onProgress);
}

void ReceivedConfirmationDialog::addedToContainer() {
  addChild(displaySprite);
  TweenAnimator::startItself(displaySprite, "show");
}

void ReceivedConfirmationDialog::close(int result) {
  if (closing_) return;
  closing_ = true;
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this, result] {
                               // The callback is copied out first, because the pop may release the
                               // dialog along with its members. After popScene only the local copy
                               // and the captured result are used.
                               const Answer callback = callback_;
                               Engine::popScene(this);
                               if (callback) callback(result);
                             }));
}

}  // namespace vyx
