/*
 * Shows a pop-up that plays an entrance and an exit animation and, on the action "Retry", hands
 * the stored parameters to whatever OnRetry holds.
 */
#pragma once

#include <functional>

#include "core/Modules/ZelkorInitializer.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// Offers to start the time system again. Whoever opens it sets OnRetry and initParameters.
class TimeSystemFailInitPopUp final : public AdvancedPopUp {
 public:
  static inline ZelkorInitParameters initParameters;
  static inline std::function<void(const ZelkorInitParameters&)> OnRetry;
  /// The one that was opened last.
  static inline engine::Handle<TimeSystemFailInitPopUp> instance;

  engine::Handle<Template_Animation_UIPanel> animator;

  void InitializePopUp() override {
    instance = this;
    animator->StartEnterAnimation([] {});
  }
  void ClosePopUp() override {
    // The callback holds a handle to the object, and not `this`, so it does not rely on the pop-up
    // still being there. Switching the object off right here would cut the exit animation short.
    animator->StartExitAnimation(
        [object = engine::Handle<engine::Object>(Owner())] { object->SetActive(false); });
  }
  void Retry() {
    if (OnRetry) OnRetry(initParameters);
  }

  void ListFields(engine::FieldList& list) override {
    AdvancedPopUp::ListFields(list);
    list("animator", animator);
  }
  void ListActions(engine::ActionTable& table) override {
    AdvancedPopUp::ListActions(table);
    table("Retry", this, &TimeSystemFailInitPopUp::Retry);
  }
};

}  // namespace game
