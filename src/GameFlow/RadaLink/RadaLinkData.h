#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What a shared puzzle's link carries: who sent it and the recipe that rebuilds its grid. The
/// receiving level keeps it in memory only.
struct RadaLinkData {
  std::string senderUsername;
  /// The recipe's text signature, seed included.
  std::string puzzleSignature;
  /// Carried unchanged; what this game sends is 0.
  int originalTime = 0;

  RadaLinkData() = default;
  RadaLinkData(std::string sender, std::string signature)
      : senderUsername(std::move(sender)), puzzleSignature(std::move(signature)) {}

  /// One compact object with the three members in this order.
  std::string ToJson() const;
  /// Members are matched by name; one that is missing stays empty or 0, others are ignored. Null
  /// for text that is not such an object.
  static std::optional<RadaLinkData> FromJson(std::string_view json);
};

}  // namespace game
