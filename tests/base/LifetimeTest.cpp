/*
 * Exercises the reference-counted objects and what is built on them: strong and weak references,
 * callbacks bound to an owner, and event listeners. An object whose last reference goes is dead to
 * weak references and callbacks at once, but its memory stays until Object::collect() runs, so the
 * tests call that explicitly and compare liveCount() around it. The dispatcher tests then change
 * listeners and parents in the middle of a dispatch and record who was still called.
 */
#include <gmock/gmock.h>

#include "base/EventDispatcher.h"

namespace vyx {
namespace {

using testing::ElementsAre;

// Counts what reaches it. The parent is a plain pointer that keeps nothing alive, and it is the
// next stop of a bubbling event.
struct Node : EventDispatcher {
  Node* parent = nullptr;
  int pokes = 0;
  int disposals = 0;

  void poke() { ++pokes; }
  void other(Event&) {}
  EventDispatcher* eventParent() const override { return parent; }
  void onDispose() override {
    ++disposals;
    EventDispatcher::onDispose();
  }
};

TEST(Ref, ThrowsWhenNullAndNamesTheClass) {
  const Ref<Node> none;
  EXPECT_THAT([&] { none->poke(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Node")));
  EXPECT_THROW(Weak<Node>()->poke(), Error);
  EXPECT_TRUE(none == nullptr);
  EXPECT_FALSE(Ref<Object>(make<Object>()).as<Node>());
}

TEST(Object, KeepsItsMemoryUntilCollectedAndCanBeTakenBack) {
  const auto before = Object::liveCount();
  // The temporary reference ends with this statement, so the count is back at zero while the
  // memory is still there.
  Node* node = make<Node>().get();
  const Weak<Node> weak = node;
  EXPECT_FALSE(weak);

  // A new reference made before the collection takes the object back, and the weak reference sees
  // it again.
  Ref<Node> revived = node;
  Object::collect();
  EXPECT_EQ(weak.get(), node);

  revived = nullptr;
  // Dropping the last reference does not free the object yet; the collection below does.
  EXPECT_EQ(Object::liveCount(), before + 1);
  Object::collect();
  EXPECT_EQ(Object::liveCount(), before);
  EXPECT_FALSE(weak);
}

TEST(Object, MayReferToItselfWhileItIsMadeAndDestroyed) {
  struct Selfish : Object {
    // The count goes from 0 to 1 and back to 0 before the constructor has returned. That must not
    // mark the half-made object as dead, and the same turn in the destructor must not free it
    // twice.
    Selfish() { const Ref<Selfish> self = this; }
    ~Selfish() override { const Ref<Selfish> self = this; }
  };
  const auto before = Object::liveCount();
  EXPECT_EQ(make<Selfish>()->refCount(), 1U);
  Object::collect();
  EXPECT_EQ(Object::liveCount(), before);
}

TEST(Callback, IsCutByDisposalAndByTheLossOfItsOwner) {
  auto disposed = make<Node>();
  auto dropped = make<Node>();
  const Callback<int(int)> twice = disposed->bind([](int n) { return 2 * n; });
  const Callback<int(int)> seven = dropped->bind([] { return 7; });
  // 2 * 4 + 7 = 15. The second function takes no argument although its callback type passes one.
  EXPECT_EQ(twice(4) + seven(0), 15);

  disposed->dispose();
  disposed->dispose();
  // Not collected yet, but losing the last reference already cuts the callback.
  dropped = nullptr;
  // A cut callback returns a zero value instead of running.
  EXPECT_EQ(twice(4) + seven(0), 0);
  EXPECT_EQ(disposed->disposals, 1);
  Object::collect();
  // The owner's memory is gone now, and the callback must still notice that without touching it.
  EXPECT_EQ(seven(0), 0);
}

TEST(Callback, SurvivesDroppingItselfAndItsOwner) {
  auto owner = make<Node>();
  Action callback;
  std::string seen;
  // Everything the function uses is dropped while it runs: its callback, its captures' holder and
  // its owner. The running call has to hold them until it returns, or the last two lines would
  // read freed memory.
  callback = owner->bind([&, node = owner.get(), text = std::string(100, 'x')] {
    callback = nullptr;
    owner = nullptr;
    Object::collect();
    node->poke();
    seen = text;
  });
  callback();
  EXPECT_EQ(seen.size(), 100U);
}

TEST(EventDispatcher, KnowsAMethodListenerWithoutItBeingKept) {
  Node source;
  Node first;
  Node second;
  // The first node is added twice but is called once per event, because two bindings of the same
  // method on the same object count as equal.
  for (Node* node : {&first, &first, &second}) source.addEventListener("a", node->bind(&Node::poke));
  // Same object but another method, so nothing is removed.
  source.removeEventListener("a", first.bind(&Node::other));
  source.dispatchEventWith("a");
  source.removeEventListener("a", first.bind(&Node::poke));
  source.dispatchEventWith("a");
  EXPECT_EQ(first.pokes, 1);
  EXPECT_EQ(second.pokes, 2);
}

TEST(EventDispatcher, ToleratesChangeDuringItsPass) {
  Node node;
  std::vector<int> calls;
  const EventListener removed = bindStatic([&] { calls.push_back(2); });
  const EventListener added = bindStatic([&] { calls.push_back(3); });
  // The first pass calls only this listener: the removed one is skipped although its turn was
  // still to come, and the added one waits for the next pass. The second pass calls 1 and 3, and
  // adding 3 again changes nothing.
  node.addEventListener("a", bindStatic([&] {
                          calls.push_back(1);
                          node.removeEventListener("a", removed);
                          node.addEventListener("a", added);
                        }));
  node.addEventListener("a", removed);
  node.dispatchEventWith("a");
  node.dispatchEventWith("a");
  EXPECT_THAT(calls, ElementsAre(1, 1, 3));
}

TEST(EventDispatcher, CallsAOneTimeListenerOnceAndCanRemoveItBeforehand) {
  Node node;
  Node other;
  std::vector<int> calls;
  const EventListener kept = bindStatic([&] { calls.push_back(1); });
  const EventListener withdrawn = bindStatic([&] { calls.push_back(9); });
  // It is taken off before it is called, so the dispatch from inside reaches only the kept
  // listener. That gives 2, 1 from the inner pass, 1 from the rest of the outer one, and 1 from
  // the second dispatch.
  node.addEventListenerOnce("a", bindStatic([&] {
                              calls.push_back(2);
                              node.dispatchEventWith("a");
                            }));
  node.addEventListener("a", kept);
  node.addEventListenerOnce("a", withdrawn);
  node.addEventListenerOnce("b", other.bind(&Node::poke));
  node.removeEventListener("a", withdrawn);
  node.dispatchEventWith("a");
  node.dispatchEventWith("a");
  node.dispatchEventWith("b");
  node.dispatchEventWith("b");
  EXPECT_THAT(calls, ElementsAre(2, 1, 1, 1));
  EXPECT_EQ(other.pokes, 1);
  EXPECT_FALSE(node.hasEventListener("b"));
}

TEST(EventDispatcher, BubblesAlongTheChainAsItStoodUntilStopped) {
  Node top;
  Node middle;
  Node leaf;
  middle.parent = &top;
  leaf.parent = &middle;
  // The chain is fixed before the first listener runs, so the middle node is still reached after
  // the leaf has left it.
  leaf.addEventListener("a", bindStatic([&] { leaf.parent = nullptr; }));
  middle.addEventListener("a", bindStatic([&](Event& event) {
                            EXPECT_EQ(event.target(), &leaf);
                            EXPECT_EQ(*event.data<int>(), 5);
                            event.stopPropagation();
                          }));
  // Stopping the event spares the nodes further up, not the remaining listeners of the same node:
  // the middle one is still poked.
  for (Node* node : {&middle, &top}) node->addEventListener("a", node->bind(&Node::poke));
  leaf.dispatchEventWith("a", true, 5);
  EXPECT_EQ(middle.pokes, 1);
  EXPECT_EQ(top.pokes, 0);
}

}  // namespace
}  // namespace vyx
