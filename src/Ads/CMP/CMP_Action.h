#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Ads/CMP/CMP_ActionData.h"
#include "Ads/CMP/CMP_Response.h"

namespace game {

/// One thing that a consent answer makes happen, made from its record for the answer that chose it.
class CMP_Action {
 public:
  CMP_Action(CMP_ActionData data, CMP_Response response)
      : ActionData(std::move(data)), Response(std::move(response)) {}
  virtual ~CMP_Action() = default;

  CMP_ActionData ActionData;
  CMP_Response Response;

  virtual bool Equals(const CMP_Action& other) const { return ActionData == other.ActionData; }
  virtual std::size_t GetHashCode() const { return ActionData.Hash(); }
  std::string ToString() const { return "Action with " + ActionData.ToString(); }

  /// Runs the effect with a new answer, and with an old one as the record's `repeatable` or, when
  /// that is below 0, the action's own default allows.
  void DoAction();
  /// Whether, by default, it runs again at later starts.
  virtual bool Repeatable() const = 0;

 protected:
  virtual void doAction() = 0;

  static void Log(const std::string& text);
  static void LogError(const std::string& text);
  /// "true", "false" in any case, or a whole number (true above 0); none for anything else.
  static std::optional<bool> ReadFlag(const std::string& text);
  /// The age actions: marks the flag as in use, then sets it and the ad service's from
  /// parameter 1.
  void SetAgeRestriction(bool& active, bool& value) const;
};

inline bool operator==(const CMP_Action& left, const CMP_Action& right) {
  return left.Equals(right);
}

/// An action of which a list holds at most one of each type.
class CMP_Action_Exclusive : public CMP_Action {
 public:
  using CMP_Action::CMP_Action;

  bool Equals(const CMP_Action& other) const override {
    return ActionData.ActionType == other.ActionData.ActionType;
  }
  std::size_t GetHashCode() const override {
    return std::hash<std::string>{}(ActionData.ActionType);
  }
};

}  // namespace game
