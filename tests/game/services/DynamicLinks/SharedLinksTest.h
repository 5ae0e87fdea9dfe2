#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameFlow/RadaLink/RadaLinkData.h"
#include "game/GameTest.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"

namespace game {

/// The link service and the shared puzzles over the word database, the remote defaults and the
/// pop-up service, with the splash over unless a test says otherwise. What is delivered is kept.
class SharedLinksTest : public GameTest {
 protected:
  SharedLinksTest();

  /// A puzzle of these words, made as the send pop-up makes it on a phone in that language.
  static std::string SentSignature(const std::vector<std::string>& words, int seed = 1234,
                                   const std::string& language = "EN");
  /// The link that the game makes for this record, as the player would share it.
  std::string MadeLink(const RadaLinkData& data);
  /// A link that carries any text under the shared puzzles' prefix.
  static std::string LinkCarrying(std::string_view payload);
  /// Hands the link over as the phone would, and runs a frame.
  void Receive(const std::string& link);

  std::vector<RadaLinkData> delivered;
};

}  // namespace game
