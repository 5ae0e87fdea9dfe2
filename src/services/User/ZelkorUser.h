#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Time/DateTime.h"

namespace engine {
class Sprite;
}

namespace game {

struct ZelkorUser;

/// Who a player is.
struct ZelkorUser_Template {
  /// Empty for a player without an account.
  std::string UserId;
  std::string Username;
  /// Never stored.
  std::string Email;
  std::string PhotoURL;

  ZelkorUser_Template() = default;
  ZelkorUser_Template(std::string username, std::string email);

  /// An opponent whose identity is not shown. It has an id, so IsAnonymous() is false for it.
  static ZelkorUser GetAnonymousUser(int score, int level, std::int64_t lastIndex);

  void ListFields(engine::FieldList& list);
};

/// A player, as matches and rankings show one.
struct ZelkorUser : ZelkorUser_Template {
  int Score = 0;
  int Level = 1;
  /// The picture at PhotoURL once it has been fetched, and the place in a ranking. Not stored.
  std::shared_ptr<engine::Sprite> Photo;
  int Position = 0;
  std::string LastConnectionRaw;
  std::int64_t LastIndex = 0;

  ZelkorUser() = default;
  /// A newcomer, connected now.
  ZelkorUser(std::string username, std::string email);
  ZelkorUser(std::string username, std::string email, int score, int level,
             std::string lastConnection);

  /// Both are the rank of whoever plays on this device.
  static int CurrentPlayerRank();
  static int ScoreOffline() { return CurrentPlayerRank(); }

  bool IsAnonymous() const { return UserId.empty(); }
  /// The earliest date there is, if the text is no date.
  DateTime LastConnection() const;
  void SetLastConnection(DateTime date);

  void ListFields(engine::FieldList& list);
};

namespace Extensions {

/// Of the first user with that id; -1 if there is none.
int FindUserIndex(const std::vector<ZelkorUser>& list, std::string_view userID);

}  // namespace Extensions

}  // namespace game
