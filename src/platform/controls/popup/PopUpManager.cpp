/*
 * Keeps the pop-ups in a list from the bottom up, each with an overlay if it is modal, and shows
 * them on one root. Adding one enters it in the list and then puts it on the display. A removal
 * event heard by the root takes it off the list again and removes its overlay, so the list follows
 * the display whoever did the removing.
 */
#include "platform/controls/popup/PopUpManager.h"

#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"

namespace vyx {
namespace {

/// Takes every touch for as long as its pop-up is alive.
class ModalOverlay : public DisplayObject {
public:
  explicit ModalOverlay(DisplayObject& popUp) : popUp_(&popUp) {}

  void render(Painter& /*painter*/) override {}
  // Empty, although `hitTest` answers at each point: the overlay takes touches without adding an
  // area of its own.
  Rect getBounds(const DisplayObject* space) const override { return getTransformationMatrix(space).apply(Rect()); }
  DisplayObject* hitTest(Point /*localPoint*/) override { return popUp_ && !popUp_->isDisposed() ? this : nullptr; }

private:
  // Weak, so that the overlay does not keep its pop-up alive.
  Weak<DisplayObject> popUp_;
};

struct Entry {
  Ref<DisplayObject> popUp;
  Ref<DisplayObject> overlay;
};

void onRemoved(Event& event);

struct State {
  Ref<DisplayObjectContainer> root = &Display::stage();
  std::vector<Entry> entries;
  EventListener removalListener = bindStatic(&onRemoved);
};

State& state() {
  return runLong<State>();
}

std::vector<Entry>::iterator entryOf(const EventDispatcher* popUp) {
  return std::ranges::find_if(state().entries, [popUp](const Entry& entry) { return entry.popUp.get() == popUp; });
}

void forget(const EventDispatcher* popUp) {
  const auto found = entryOf(popUp);
  if (found == state().entries.end()) return;
  // The copy keeps the overlay alive past the erasure. Erasing comes first, so that listeners that
  // run during the overlay's removal find the list already settled.
  const Entry entry = *found;
  state().entries.erase(found);
  if (entry.overlay) entry.overlay->removeFromParent(true);
}

void onRemoved(Event& event) {
  forget(event.target());
}

}  // namespace

DisplayObjectContainer& PopUpManager::root() {
  return *state().root;
}

void PopUpManager::setRoot(const Ref<DisplayObjectContainer>& root) {
  if (root == state().root) return;
  state().root = &*root;
  // Runs over a copy, since `addPopUp` erases and appends entries. Adding them again from the
  // bottom up restores the order: A, B becomes B, A and then A, B.
  for (const Entry& entry : std::vector(state().entries)) addPopUp(entry.popUp, static_cast<bool>(entry.overlay));
}

void PopUpManager::addPopUp(const Ref<DisplayObject>& popUp, bool isModal, bool isCentered) {
  const Entry entry{&*popUp, isModal ? make<ModalOverlay>(*popUp) : nullptr};
  // A pop-up that is already on the root is not removed first, so raising it does not look like
  // its departure.
  if (entry.popUp->parent() != &root()) entry.popUp->removeFromParent();
  // Drops an earlier entry with its overlay, which would otherwise be there twice.
  forget(entry.popUp.get());
  // The root listens, since a pop-up that is disposed before it is removed has no listeners left.
  root().addEventListener(Event::REMOVED, state().removalListener);
  state().entries.push_back(entry);
  // The overlay goes first, to lie right beneath its own pop-up and above the older ones.
  if (entry.overlay) root().addChild(entry.overlay);
  root().addChild(entry.popUp);
  if (isCentered) centerPopUp(*entry.popUp);
}

void PopUpManager::removePopUp(const Ref<DisplayObject>& popUp, bool dispose) {
  if (!isPopUp(popUp)) return;
  // The argument may be a reference that the removal itself clears; this one keeps the object
  // alive to the end.
  const Ref<DisplayObject> leaving = popUp;
  forget(leaving.get());
  leaving->removeFromParent(dispose);
}

bool PopUpManager::isPopUp(const Ref<DisplayObject>& object) {
  return entryOf(object.get()) != state().entries.end();
}

bool PopUpManager::isTopLevelPopUp(const Ref<DisplayObject>& object) {
  const auto found = entryOf(object.get());
  const auto end = state().entries.end();
  // Looks only past its own entry, so its own overlay does not count against it.
  return found != end && std::none_of(found + 1, end, [](const Entry& entry) { return entry.overlay.get(); });
}

std::vector<Ref<DisplayObject>> PopUpManager::popUps() {
  std::vector<Ref<DisplayObject>> all;
  for (const Entry& entry : state().entries) all.push_back(entry.popUp);
  return all;
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
  if (auto* control = dynamic_cast<Control*>(&popUp)) control->validate();
  const Stage& stage = Display::stage();
  const Point middle = root().globalToLocal({stage.stageWidth() / 2, stage.stageHeight() / 2});
  // Moves by the difference of the middles, as the bounds need not begin at the position: with a
  // position of 10, a middle of 60 and a target of 160, it goes to 110.
  const Point position = popUp.position() + middle - popUp.bounds().center();
  popUp.setPosition(std::round(position.x), std::round(position.y));
}

}  // namespace vyx
