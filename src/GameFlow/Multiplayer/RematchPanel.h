#pragma once

#include <functional>
#include <memory>

#include "engine/objects/Component.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/LocalizationText.h"

namespace game {

class MatchData;
class MatchUI;
class Template_Animation_UIPanel;

/// One match and what can be done with it: play what is left of it, decline it, or ask the same
/// opponent for another. A choice sends its request to the match service and covers the panel
/// until the service answers.
class RematchPanel : public engine::Component {
 public:
  engine::Handle<Template_Animation_UIPanel> animator;
  engine::Handle<MatchUI> matchUI;
  engine::Handle<LocalizationText> titleText;
  engine::Handle<LocalizationText> opponentText;
  /// Over the panel while an answer is awaited.
  engine::Handle<engine::Object> loadingPanel;
  engine::Handle<LocalizationText> acceptBtnText;
  engine::Handle<TButton> acceptBtn;
  engine::Handle<TButton> declineBtn;
  /// What the two buttons do; each keeps the match of the opening that set it, since an opening
  /// that sets none leaves them as they were.
  std::function<void()> rematchAction;
  std::function<void()> declineRematchAction;
  /// Run once the panel has gone; the opener sets it after Initialize.
  std::function<void()> DoOnClose;
  /// False while the panel comes and goes.
  bool Interactable = false;

  /// Shows the match; `hasRemaining` says that another match still waits for the player.
  void Initialize(std::shared_ptr<MatchData> match, bool hasRemaining);
  void Rematch();
  void DeclineRematch();
  void Close();

  // The match service's answers to a request.
  /// On failure the panel stays, with a toast.
  void OnCompletedUpdateMatchData(bool success);
  void OnCompletedNotification();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void ShowAcceptButton(bool shown);
  void ShowLoading(bool shown);

  std::shared_ptr<MatchData> match_;
};

}  // namespace game
