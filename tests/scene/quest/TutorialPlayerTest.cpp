/*
 * Plays tutorial paragraphs over the battle screen and checks what the player sees, what can be
 * touched and when each paragraph completes. One fixture hands paragraphs straight to the tutorial
 * UI over a hand-made layout and drives time by explicit frames. The other builds a battle screen
 * with an enemy and a running question, and sends paragraphs through the proxy: pooled first, then
 * delegated by type, with the end seen as an acknowledging packet. In both, a control and a layer
 * are shared by the whole test, and time must be advanced before the effect of a call or a tap is
 * checked.
 */
#include "base/TaskQueue.h"
#include "effects/skeleton/SkeletonModel.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/FrameLoop.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/EnemyAttackTimer.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/MainCharacterUI.h"
#include "scene/quest/ui/QuizQuestionUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/platform/display/Named.h"
#include "support/scene/quest/FakeQuestControl.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

// The defaults give a sentence that only carries words. An event is described by its number, its
// integer arguments in order, and a path naming the element it acts on, so a test spells out just
// the parts it needs.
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
  // The names given here are the ones that the tests and the tutorial UI look elements up by, so
  // they must stay as they are. "info" and "info2" each have a child called "text", which is why
  // each is added under its own named parent.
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
    // Index 0 puts the button beneath the overlay and the guide. A hit test that returns the
    // button therefore shows that neither of them took the touch.
    layer->addChildAt(target, 0);
    show(layer);
  }

  /// Plays the paragraph and counts its completions.
  void play(std::int32_t quadType, std::vector<Ref<ProxySentenceParam>> sentences) {
    auto paragraph = make<ProxyParagraphParam>();
    paragraph->quadType = quadType;
    for (auto& one : sentences) paragraph->sentences.push_back(one);
    // The count rises once for each paragraph that ends, and not for each sentence, so the tests
    // tell "still waiting" from "finished" by it.
    layer->getTutorialUI()->show(paragraph, bind([this] { ++completed; }));
  }

  /// The scene's clock by hand; the tweens move with each frame, as the fixture has them.
  void frames(double seconds) {
    // Adding up 1/FRAME_RATE gathers rounding errors, and the small tolerance keeps them from
    // causing one frame too many. At 60 frames a second, frames(0.5) makes 30 steps: the juggler
    // gets the full half second, while the engine clock moves by 30 times 16, which is 480 ms.
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / FrameLoop::FRAME_RATE) {
      EngineCore::now += 16;
      control->sceneJuggler->advanceTime(1.0 / FrameLoop::FRAME_RATE);
      step();
    }
  }

  // Call this only while a sentence is current, since the result is dereferenced without a check.
  // The reference points into that sentence, so compare it at once and don't keep it across
  // frames.
  const std::string& currentWords() const { return layer->getTutorialUI()->currentSentence()->words; }

  // The control must be declared before the layer, because members are initialised in this order
  // and the layer is built from the control.
  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<Quad> target;
  int completed = 0;
};

TEST_F(TutorialPlayer, TheFocusHoleFollowsItsElementAndLetsTouchesThrough) {
  const Ref<FocusOverlaySprite>& focus = layer->getFocusOverlay();
  layer->showFocusOverlay(target);
  // The hole leaves a margin of 5 on each side: the button at (200, 900) with a size of 100 by 40
  // gives (195, 895) and 110 by 50.
  EXPECT_EQ(focus->getHole(), Rect(195, 895, 110, 50));
  target->setScale(1.2);
  frames(1.0 / 60);
  // The margin grows along with the element: 110 times 1.2 is 132 and 50 times 1.2 is 60, while
  // the corner stays at (195, 895). The frame before this check is needed because the hole is
  // brought up to date as time passes.
  EXPECT_EQ(focus->getHole(), Rect(195, 895, 132, 60));
  // The overlay takes no touch, in the hole or beside it.
  EXPECT_EQ(layer->hitTest({250, 920}), target.get());
  EXPECT_NE(layer->hitTest({100, 300}), static_cast<DisplayObject*>(focus.get()));
  layer->hideFocusOverlay();
  EXPECT_FALSE(focus->visible());

  // A figure drawn around its origin, as the enemies are, has the hole around it all the same.
  const auto figure = make<Sprite>();
  const auto body = make<Quad>(100, 40);
  body->setPosition(-50, -20);
  figure->addChild(body);
  figure->setPosition(320, 330);
  layer->addChild(figure);
  layer->showFocusOverlay(figure);
  // The body's corner lies at 320 - 50 = 270 and 330 - 20 = 310. With the margin of 5 that gives
  // (265, 305), so the hole follows the drawn bounds and not the figure's own position.
  EXPECT_EQ(focus->getHole(), Rect(265, 305, 110, 50));
}

TEST_F(TutorialPlayer, SentencesWithoutWordsOrWithoutAPanelActAndGoOnWithoutATouch) {
  // No tap is sent here, so the paragraph can only complete if each of the four sentences passes
  // on by itself. The first and the last prove that their events were still carried out: the
  // argument 0 turns the button's touch off, and 1 shows the focus.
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
  // Paths that name nothing leave the element map without them, and their events act on no element.
  const Ref<Quad> unnamed = make<Quad>(10, 10);
  // This element has no name on purpose. If a failed lookup fell back to some nameless child, the
  // event would switch off its touch, and the last check of the test would notice.
  layer->addChildAt(unnamed, 0);
  play(ProxyDef::QUAD_TYPE_DISABLED,
       {
           sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_TOUCHABLE_SPRITE, {0}, "-target"),
           sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_TOUCHABLE_SPRITE, {0}, "missing-target"),
       });
  frames(0.5);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(layer->getTutorialUI()->getQuestUI("-target"));
  EXPECT_FALSE(layer->getTutorialUI()->getQuestUI("missing-target"));
  EXPECT_TRUE(unnamed->touchable());
}

TEST_F(TutorialPlayer, ABalloonMovedOnByATouchIsNotMovedOnAgainByItsForcedTime) {
  auto first = sentence(ProxyDef::PANEL_INFO, "Tap the button", ProxyDef::TUTORIAL_EVENT_TOUCH, {1});
  // The tap comes at 0.6 seconds and the last check at about 2.2, so the first sentence's 1500
  // would have run out in between. Were its timer still alive, it would push "Well done" aside
  // although nobody tapped.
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
  // The line has to be long enough to be still typing after half a second. With a short one the
  // first tap would already find the whole text shown and would end the paragraph.
  play(ProxyDef::QUAD_TYPE_NORMAL, {sentence(ProxyDef::PANEL_MAIN, "A long line that takes a while to type out")});
  frames(0.5);
  tap(Point(320, 300));
  frames(0.1);
  EXPECT_EQ(completed, 0);
  tap(Point(320, 300));
  frames(0.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TutorialPlayer, ASentenceThatWaitsForATapGetsOneWhereTheParagraphLeavesTheDimLayerHidden) {
  const Ref<DisplayObject> quad = DisplayTreeUtil::get(*layer->getTutorialUI()->getDisplaySprite(), "quad");
  // Read before the paragraph starts, because the waiting sentence sets the alpha to 0 and the end
  // of the paragraph has to bring this value back.
  const double dim = quad->alpha();
  play(ProxyDef::QUAD_TYPE_DISABLED, {sentence(ProxyDef::PANEL_MAIN, "Short")});
  frames(1);
  ASSERT_EQ(currentWords(), "Short");
  // Clear, and over the battle screen only while the sentence waits.
  EXPECT_EQ(quad->alpha(), 0);
  // The point (250, 920) lies inside the button, which spans 200 to 300 across and 900 to 940
  // down. A layer with alpha 0 still catches the touch here, and that is how the waiting sentence
  // gets its tap instead of the button.
  EXPECT_NE(layer->hitTest({250, 920}), target.get());
  tap(Point(320, 300));
  frames(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(quad->visible());
  EXPECT_EQ(quad->alpha(), dim);
  EXPECT_EQ(layer->hitTest({250, 920}), target.get());
}

TEST_F(TutorialPlayer, WhatTheGuidePointsAtGivesWayToAPartyQuiz) {
  // The order matters: the balloon is first connected to the target, then locked, and only then
  // given its words. Because of the lock, the paragraph completes within the second without any
  // tap, while the balloon stays on the screen.
  play(ProxyDef::QUAD_TYPE_NORMAL,
       {
           sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_FOCUS, {1}, "target"),
           sentence(ProxyDef::PANEL_INFO, "", ProxyDef::TUTORIAL_EVENT_CONNECT, {0, -70}, "target"),
           sentence(ProxyDef::PANEL_INFO, "", ProxyDef::TUTORIAL_EVENT_LOCK, {1}),
           sentence(ProxyDef::PANEL_INFO, "Tap the target"),
       });
  frames(1);
  ASSERT_EQ(completed, 1);
  const Ref<DisplayObject> balloon = DisplayTreeUtil::get(*layer->getTutorialUI()->getDisplaySprite(), "info2");
  // The locked balloon and the focus wait for the player's tap, past the paragraph's end.
  ASSERT_TRUE(balloon->visible());
  ASSERT_TRUE(layer->getFocusOverlay()->visible());
  layer->showCollaboQuizTitle(make<CollaboQuizDef>());
  frames(0.5);
  EXPECT_FALSE(balloon->visible());
  EXPECT_FALSE(layer->getFocusOverlay()->visible());
}

TEST(TutorialSpeaker, TheMovingMouthOfAnAnimationIsFoundFromItOrFromItsOwnMovingMouth) {
  // Each result ends in exactly one "_speak_loop". A plain name gets both parts, a looping one
  // gets "_speak" put before "_loop", a name in the reverse order is put right, and a name that is
  // already correct comes back unchanged, so applying the function twice does no harm.
  const std::pair<const char*, const char*> cases[] = {
      {"idle", "idle_speak_loop"},
      {"idle_speak_loop", "idle_speak_loop"},
      {"happy_loop", "happy_speak_loop"},
      {"talk_idle_loop_speak", "talk_idle_speak_loop"},
  };
  for (const auto& [animation, speaking] : cases) EXPECT_EQ(MainCharacterUI::speakingName(animation), speaking);
}

/// The sample game's battle screen with its guide, an own player of four skill books, one enemy whose circle fills in
/// ten seconds and a question of twenty. The scene's clock goes with the frames.
class TutorialOnTheBattleScreen : public UiTest {
protected:
  TutorialOnTheBattleScreen() {
    control->addOwnSkillPlayer(40, 1);
    const Ref<TaskQueue> queue = control->setUpLayer(layer, *proxy);
    // Setting up the layer goes through a queue, so the steps below must wait for it to finish
    // before they use the skill list and the enemy group.
    waitUntil("the battle screen", [&] { return queue->isFinished(); });
    layer->getSkillListUI()->initSkillBooks(control->players[0]->getSkillBooks());

    auto enemy = make<BattleEnemyInfo>();
    enemy->bookId = 9031;
    enemy->status = make<StatusParam>();
    enemy->status->maxHp = enemy->hp = 500;
    // The rest time equals the whole interval, so the gauge starts out empty. After two seconds it
    // stands near 0.2, which the tests rely on when they ask for more than 0.1.
    enemy->attackInterval = enemy->attackRestTime = 10000;
    control->enemies.push_back(make<EnemyModel>(enemy, 0));
    bool loaded = false;
    // The callback writes to a local variable by reference, so the constructor must not go on
    // until it has run. The wait below ensures that, and also that the enemy exists before it is
    // shown and its battle started.
    layer->getEnemyGroup()->initEnemies(control->enemies, bindStatic([&loaded] { loaded = true; }));
    waitUntil("the enemy", [&] { return loaded; });
    layer->getEnemyGroup()->showEnemies(0);
    layer->getEnemyGroup()->startBattle(0);

    const auto panel = make<Sprite>();
    panel->addChild(named(make<TypingTextField>(560, 120, ""), "questionText"));
    panel->addChild(named(make<ColorTextField>(200, 30, ""), "difficulty"));
    panel->addChild(named(make<ColorTextField>(100, 30, ""), "timer"));
    panel->addChild(named(make<Image>(Texture::empty(100, 10)), "timeGauge"));
    layer->addChild(panel);
    question = make<QuizQuestionUI>(panel, control.get());
    auto quiz = make<QuizData>();
    quiz->question = "Q";
    question->setQuestion(*quiz);
    question->start(20000, 0, -1, 0);
    control->phaseJuggler->advanceTime(0);
    // Tied to the scene, so that it stops with the test.
    FakeQuestControl* scene = control.get();
    layer->addEventListener(Event::ENTER_FRAME, control->bind([scene] {
      // The elapsed time is in milliseconds and the jugglers count in seconds. Both are moved by
      // the same amount, which keeps the question's timer and the rest of the scene in step.
      scene->sceneJuggler->advanceTime(EngineCore::elapsed / 1000.0);
      scene->phaseJuggler->advanceTime(EngineCore::elapsed / 1000.0);
    }));
  }

  static Ref<ProxyParagraphParam> paragraph(std::int32_t type, std::vector<Ref<ProxySentenceParam>> sentences,
                                            std::int32_t quadType = ProxyDef::QUAD_TYPE_NORMAL) {
    auto made = make<ProxyParagraphParam>();
    made->type = type;
    made->quadType = quadType;
    for (auto& one : sentences) made->sentences.push_back(one);
    return made;
  }
  static Ref<ProxySentenceParam> spoken(std::int32_t speaker, std::string words, std::int32_t voiceId = 0) {
    auto made = sentence(ProxyDef::PANEL_MAIN, std::move(words));
    made->speaker = speaker;
    made->voiceId = voiceId;
    made->layout = ProxyDef::LAYOUT_BOTTOM;
    return made;
  }

  std::string timer() const {
    return DisplayTreeUtil::get<ColorTextField>(*question->getDisplaySprite(), "timer")->text();
  }
  double gauge() const { return layer->getEnemyGroup()->getEnemyUI(0)->getAttackTimer()->attackRatio(); }
  // Each comparison adds 0 or 1 to the count. The tests take the first such packet as the sign
  // that a delegated paragraph has been played to its end.
  std::size_t acknowledged() const {
    std::size_t count = 0;
    for (const auto& sent : control->sent) count += sent.packet->type == VyxPacketConstants::QUEST_C_PROXY;
    return count;
  }
  TutorialUI& guide() const { return *layer->getTutorialUI(); }
  // The cast is to a reference, so a main panel of another type throws at once instead of yielding
  // a null pointer.
  MainCharacterUI& window() const { return dynamic_cast<MainCharacterUI&>(*guide().getPanel(ProxyDef::PANEL_MAIN)); }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<TutorialProxy> proxy = make<TutorialProxy>(*control);
  Ref<QuizQuestionUI> question;
};

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

TEST_F(TutorialOnTheBattleScreen, APooledParagraphFreezesTheQuestionTimerAndTheEnemyGauges) {
  wait(2);
  ASSERT_GT(gauge(), 0.1);
  ASSERT_NE(timer(), "20.0");
  auto line = spoken(1, "Careful now.");
  line->forceTime = 500;
  // Pooling alone must stop the battle; nothing is played until the paragraph is delegated further
  // down. The short wait that follows lets the pause take hold before the values to compare are
  // read.
  proxy->pool(ProxyDef::TYPE_ENEMY_ATTACK, paragraph(ProxyDef::TYPE_ENEMY_ATTACK, {line}));
  wait(0.1);
  const double before = gauge();
  const std::string shown = timer();
  wait(3);
  EXPECT_DOUBLE_EQ(gauge(), before);
  EXPECT_EQ(timer(), shown);

  proxy->delegate(ProxyDef::TYPE_ENEMY_ATTACK);
  // Played to its end, it lets the battle go on from where it stood.
  waitUntil("the paragraph's end", [&] { return acknowledged() == 1; });
  // A gauge of ten seconds moves by 0.002 in 20 ms, so the tolerance allows for roughly one frame
  // of battle between the paragraph's end and this check.
  EXPECT_NEAR(gauge(), before, 0.002);
  wait(1);
  // One second should add about 0.1. Half of that is asked for, so that uneven frames don't fail
  // the test.
  EXPECT_GT(gauge(), before + 0.05);
  EXPECT_NE(timer(), shown);
}

TEST_F(TutorialOnTheBattleScreen, TheSpeakersFigureMovesItsMouthOnlyWhileItsWordsAreTyped) {
  // Read before any voice plays. While the voiced line runs, the volume must be this value times
  // the share, and afterwards this value again.
  const double music = SoundManager::musicVolume();
  proxy->pool(ProxyDef::TYPE_START, paragraph(ProxyDef::TYPE_START, {spoken(1, "Welcome, reader, to the library.", 1),
                                                                     sentence(ProxyDef::PANEL_MAIN, "And on we go.")}));
  proxy->delegate(ProxyDef::TYPE_START);
  const Ref<SkeletonModel> model = window().getModel();
  ASSERT_TRUE(model);
  // A line with a speaker is typed into "text2", while the narration after it uses "text". Waiting
  // on the wrong field would never see any typing.
  const auto& words = *DisplayTreeUtil::get<TypingTextField>(*guide().getDisplaySprite(), "text2");
  waitUntil("the speaker's words", [&] { return words.getTyping(); });
  EXPECT_TRUE(model->isLoaded());
  EXPECT_NEAR(SoundManager::musicVolume(), music * TutorialUI::VOICE_MUSIC_SHARE, 1e-9);
  std::set<std::string> states;
  // The bound of 240 frames, about four seconds, ends the loop even if the typing never stops. The
  // set keeps each state once, so it shows which states occurred but not how often.
  for (int frame = 0; frame < 240 && words.getTyping(); ++frame) {
    wait(1.0 / 60);
    states.insert(model->state());
  }
  // It rests at the commas.
  EXPECT_EQ(states, (std::set<std::string>{"idle", "idle_speak_loop"}));
  wait(0.2);
  EXPECT_EQ(model->state(), "idle");
  EXPECT_TRUE(model->visible());
  shot("tutorial-speaker");

  // The narration that follows in the same place has no figure, and the music is as it was.
  tap(Point(320, 300));
  waitUntil("the narration", [&] { return guide().currentSentence()->speaker == 0; });
  wait(0.5);
  EXPECT_FALSE(model->isLoaded());
  EXPECT_EQ(DisplayTreeUtil::get<TypingTextField>(*guide().getDisplaySprite(), "text")->text(), "And on we go.");
  EXPECT_NEAR(SoundManager::musicVolume(), music, 1e-9);
}

TEST_F(TutorialOnTheBattleScreen, OnlyTheSkillRowsOfTheNamedBooksStayEnabled) {
  waitUntil("the rows", [&] { return layer->getSkillListUI()->getRows().size() == 4; });
  proxy->pool(
      ProxyDef::TYPE_USE_SKILL,
      paragraph(ProxyDef::TYPE_USE_SKILL,
                {sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_DISABLE_SKILL_ITEM_OTHER, {1001, 1002})},
                ProxyDef::QUAD_TYPE_DISABLED));
  proxy->delegate(ProxyDef::TYPE_USE_SKILL);
  waitUntil("the paragraph's end", [&] { return acknowledged() == 1; });
  for (const Ref<SkillUI>& row : layer->getSkillListUI()->getRows()) {
    // The comparison works both ways: rows 1001 and 1002 must be enabled, and the other two must
    // be disabled. The book's id is printed to tell which row failed.
    EXPECT_EQ(row->buttonSprite->enabled(), row->bookId == 1001 || row->bookId == 1002) << row->bookId;
  }
}

TEST_F(TutorialOnTheBattleScreen, TheNamesThatTheGuidePointsAtAreTheWidgetsMeant) {
  std::vector<Ref<ProxySentenceParam>> lines;
  for (const char* path : {"skillButton", "stampButton"}) {
    // The sentences are there to have their paths looked up, since that lookup fills the element
    // map that the checks below read.
    lines.push_back(sentence(ProxyDef::PANEL_NONE, "", ProxyDef::TUTORIAL_EVENT_FOCUS, {0}, path));
  }
  proxy->pool(ProxyDef::TYPE_CORRECT, paragraph(ProxyDef::TYPE_CORRECT, lines, ProxyDef::QUAD_TYPE_DISABLED));
  proxy->delegate(ProxyDef::TYPE_CORRECT);
  waitUntil("the paragraph's end", [&] { return acknowledged() == 1; });
  EXPECT_EQ(guide().getQuestUI("skillButton"), layer->getSkillButtonUI()->getDisplaySprite());
  // The cast gives null for an element of another type, so the check after it covers both a
  // missing element and a wrong one.
  const auto stamps = guide().getQuestUI("stampButton").as<ContainerButton>();
  ASSERT_TRUE(stamps);
  EXPECT_TRUE(layer->getStatusBarUI()->getDisplaySprite()->contains(stamps));
}

}  // namespace
}  // namespace vyx
