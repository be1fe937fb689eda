#pragma once

#include <vector>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class Image;
class Texture;
class TypingTextField;
struct CollaboQuizDef;

/// The title card of a party quiz: the kind's title, its rule typed out letter by letter over a full-screen backdrop,
/// and the notice that an enemy prepares one.
class CollaboQuizTitleUI : public QuestUIBase {
public:
  static constexpr double RULE_DELAY = 1;

  CollaboQuizTitleUI(Ref<Sprite> display, QuestSceneControl* control);

  /// One title for each party quiz of the master data, from "collaboQuizTitle_10" on.
  void setupLoadTexture();
  void setupAndShow(const CollaboQuizDef& collaboQuizDef);
  void moveCollaboQuizTitle();
  void scaleChangeCollaboQuizTitle();
  void hideCollaboQuizTitle();
  void hideCollaboQuizTitleBackground();
  void playCollaboQuizPrepareNoticeByEnemy();

  const std::vector<Ref<Texture>>& getTitleTextures() const { return titleTextures; }

protected:
  void onDispose() override;

private:
  void setTitle(const Ref<Image>& image, const Ref<Texture>& texture);

  Ref<Sprite> card;
  Ref<Image> collaboQuizName;
  Ref<Image> light;
  Ref<TypingTextField> quizRule;
  Ref<DisplayObject> white;
  Ref<DisplayObject> enemySprite;
  std::vector<Ref<Texture>> titleTextures;
};

}  // namespace vyx
