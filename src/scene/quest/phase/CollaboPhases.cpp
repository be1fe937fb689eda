/*
 * Turns a phase id into a newly made cooperative quiz phase bound to the given control. The switch
 * holds the whole mapping, so another kind needs its own case here.
 */
#include "scene/quest/phase/CollaboPhases.h"

#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "scene/quest/phase/CollaboCommonQuestionPhase.h"
#include "scene/quest/phase/CollaboEliminationQuizPhase.h"
#include "scene/quest/phase/CollaboFillLettersPhase.h"
#include "scene/quest/phase/CollaboSurvivalQuizPhase.h"
#include "scene/quest/phase/CollaboTwoChoicePhase.h"

namespace vyx {

Ref<Phase> CollaboPhases::create(std::int32_t phaseId, QuestSceneControl& control) {
  switch (phaseId) {
    // Two ids share this class: the flag is true for the owner's id and false for the other one.
    case Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER: return make<CollaboCollectLettersPhase>(control, true);
    case Phase::PHASE_COLLABO_COLLECTLETTERS: return make<CollaboCollectLettersPhase>(control, false);
    case Phase::PHASE_COLLABO_COMMON_QUESTION: return make<CollaboCommonQuestionPhase>(control);
    case Phase::PHASE_COLLABO_SPEED_ANSWER: return make<CollaboSpeedAnswerPhase>(control);
    case Phase::PHASE_COLLABO_ELIMINATION: return make<CollaboEliminationQuizPhase>(control);
    case Phase::PHASE_COLLABO_FILL_LETTERS: return make<CollaboFillLettersPhase>(control);
    case Phase::PHASE_COLLABO_TWO_CHOICE: return make<CollaboTwoChoicePhase>(control);
    case Phase::PHASE_COLLABO_SURVIVAL: return make<CollaboSurvivalQuizPhase>(control);
    // An unknown id gives null and does not throw, so the caller has to check the result.
    default: return nullptr;
  }
}

}  // namespace vyx
