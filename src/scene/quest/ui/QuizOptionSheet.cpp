#include "scene/quest/ui/QuizOptionSheet.h"

#include <algorithm>

#include "platform/display/Display.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/TileSheet.h"

namespace vyx {
namespace {

/// The four options of a turn, with room for the options of a party quiz built beside them.
constexpr int SLOTS = 8;

struct Sheets {
  std::vector<Weak<QuizOptionSheet>> list;
};

}  // namespace

Ref<QuizOptionSheet> QuizOptionSheet::forSize(Point size) {
  std::vector<Weak<QuizOptionSheet>>& sheets = runLong<Sheets>().list;
  std::erase_if(sheets, [](const Weak<QuizOptionSheet>& sheet) { return !sheet || sheet->isDisposed(); });
  for (const Weak<QuizOptionSheet>& sheet : sheets) {
    if (sheet->tileSize() == size) return sheet.lock();
  }
  auto made = make<QuizOptionSheet>(size);
  sheets.emplace_back(made);
  return made;
}

QuizOptionSheet::QuizOptionSheet(Point size)
    : size_(size), sheet_(make<TileSheet>(size, SLOTS, TileSheet::Look::Still)) {
  holders_.reserve(SLOTS);
  Display::onBeforeDraw().add(bind(&QuizOptionSheet::drawAsked));
}

std::optional<int> QuizOptionSheet::acquire(ContainerButton& button) {
  const std::optional<int> slot = sheet_->acquire();
  if (slot) holders_.push_back({*slot, Weak<ContainerButton>(&button)});
  return slot;
}

void QuizOptionSheet::release(int slot) {
  std::erase_if(holders_, [slot](const Holder& holder) { return holder.slot == slot; });
  sheet_->release(slot);
}

void QuizOptionSheet::ask(int slot) {
  for (Holder& holder : holders_) {
    if (holder.slot == slot) holder.asked = anyAsked_ = true;
  }
}

void QuizOptionSheet::drawAsked() {
  // A sheet whose pixels were lost with a change of the window's scale pictures its buttons again.
  for (Holder& holder : holders_) {
    if (!holder.asked && !sheet_->isDrawn(holder.slot)) holder.asked = anyAsked_ = true;
  }
  if (!std::exchange(anyAsked_, false)) return;
  for (const Holder& holder : holders_) {
    const Ref<ContainerButton> button = holder.button.lock();
    if (!holder.asked || !button || button->isDisposed()) continue;
    // Live for the pass, so that the sheet pictures the button and not its last picture.
    button->enableDrawCache(false);
    sheet_->ask(holder.slot, button);
  }
  sheet_->drawAsked();
  for (Holder& holder : holders_) {
    const Ref<ContainerButton> button = holder.button.lock();
    if (!std::exchange(holder.asked, false) || !button || button->isDisposed()) continue;
    button->useDrawCache(sheet_->picture(holder.slot));
  }
}

void QuizOptionSheet::onDispose() {
  sheet_->dispose();
  holders_.clear();
  Object::onDispose();
}

}  // namespace vyx
