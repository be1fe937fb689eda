#include "platform/display/Quad.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/text/TypingTextField.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

template <class T>
Ref<T> named(Ref<T> object, const char* name) {
  object->setName(name);
  return object;
}

Ref<ProxySentenceParam> sentence(std::int32_t panel, std::string words, std::int32_t event = -1,
                                 std::vector<std::int32_t> ints = {}, std::string path = {}) {
  auto made = make<ProxySentenceParam>();
  made->panel = panel;
  made->words = std::move(words);
  made->event = event;
  for (const std::int32_t value : ints) made->paramInt.push_back(value);
  made->paramStr = std::move(path);
  return made;
}

/// The battle screen's layer with a tutorial player over it, built from a hand-made layout, and a target button.
class TutorialPlayer : public LayoutFixture {
protected:
  TutorialPlayer() {
    useMasterData();
    control->layer = layer.get();
    const auto root = make<Sprite>();
    root->addChild(named(make<Quad>(700, 1136, 0), "quad"));
    const auto info = named(make<Sprite>(), "info");
    info->addChild(named(make<TypingTextField>(540, 160, ""), "text"));
    info->addChild(named(make<TypingTextField>(540, 160, ""), "text2"));
    info->addChild(named(make<Quad>(20, 20), "arrow"));
    root->addChild(info);
    const auto info2 = named(make<Sprite>(), "info2");
    info2->addChild(named(make<TypingTextField>(360, 60, ""), "text"));
    root->addChild(info2);
    layer->getTutorialUI()->bindLayout(root);
    layer->addChild(layer->getFocusOverlay());
    layer->addChild(layer->getTutorialUI()->getDisplaySprite());
    target = named(make<Quad>(100, 40), "target");
    target->setPosition(200, 900);
    layer->addChildAt(target, 0);
    show(layer);
  }

  /// Plays the paragraph and counts its completions.
  void play(std::int32_t quadType, std::vector<Ref<ProxySentenceParam>> sentences) {
    auto paragraph = make<ProxyParagraphParam>();
    paragraph->quadType = quadType;
    for (auto& one : sentences) paragraph->sentences.push_back(one);
    layer->getTutorialUI()->show(paragraph, bind([this] { ++completed; }));
  }

  void frames(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) {
      EngineCore::now += 16;
      control->sceneJuggler->advanceTime(1.0 / 60);
      advanceTweens(1.0 / 60);
      step();
    }
  }

  const std::string& currentWords() const { return layer->getTutorialUI()->currentSentence()->words; }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<Quad> target;
  int completed = 0;
};

TEST_F(TutorialPlayer, TheFocusHoleFollowsItsElementAndLetsTouchesThrough) {
  const Ref<FocusOverlaySprite>& focus = layer->getFocusOverlay();
  layer->showFocusOverlay(target);
  EXPECT_EQ(focus->getHole(), Rect(195, 895, 110, 50));
  target->setScale(1.2);
  frames(1.0 / 60);
  EXPECT_EQ(focus->getHole(), Rect(195, 895, 132, 60));
  // The overlay takes no touch, in the hole or beside it.
  EXPECT_EQ(layer->hitTest({250, 920}), target.get());
  EXPECT_NE(layer->hitTest({100, 300}), static_cast<DisplayObject*>(focus.get()));
  layer->hideFocusOverlay();
  EXPECT_FALSE(focus->visible());
}

TEST_F(TutorialPlayer, SentencesWithoutWordsOrWithoutAPanelActAndGoOnWithoutATouch) {
  play(ProxyDef::QUAD_TYPE_DISABLED,
       {
           sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_TOUCHABLE_SPRITE, {0}, "target"),
           sentence(ProxyDef::PANEL_QUAD, "Words that no panel shows"),
           sentence(ProxyDef::PANEL_SUB, "Neither here"),
           sentence(ProxyDef::PANEL_INFO, "", ProxyDef::TUTORIAL_EVENT_FOCUS, {1}, "target"),
       });
  frames(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(target->touchable());
  EXPECT_TRUE(layer->getFocusOverlay()->visible());
}

TEST_F(TutorialPlayer, ABalloonMovedOnByATouchIsNotMovedOnAgainByItsForcedTime) {
  auto first = sentence(ProxyDef::PANEL_INFO, "Tap the button", ProxyDef::TUTORIAL_EVENT_TOUCH, {1});
  first->forceTime = 1500;
  play(ProxyDef::QUAD_TYPE_CLEAR,
       {first, sentence(ProxyDef::PANEL_MAIN, "Well done"), sentence(ProxyDef::PANEL_MAIN, "Now the next")});
  frames(0.6);
  ASSERT_EQ(currentWords(), "Tap the button");
  tap(Point(320, 300));
  frames(0.1);
  EXPECT_EQ(currentWords(), "Well done");
  frames(1.5);
  EXPECT_EQ(currentWords(), "Well done");
  EXPECT_EQ(completed, 0);
}

TEST_F(TutorialPlayer, TheWindowShowsItsWholeLineAtTheFirstTouchAndMovesOnAtTheNext) {
  play(ProxyDef::QUAD_TYPE_NORMAL, {sentence(ProxyDef::PANEL_MAIN, "A long line that takes a while to type out")});
  frames(0.5);
  tap(Point(320, 300));
  frames(0.1);
  EXPECT_EQ(completed, 0);
  tap(Point(320, 300));
  frames(0.5);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace vyx
