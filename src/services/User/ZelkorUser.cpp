/*
 * Builds players, lists the fields they are stored with and converts the last connection between
 * date and text. LastConnectionRaw is the only copy of that date: SetLastConnection writes it, and
 * LastConnection parses it anew on each call.
 */
#include "services/User/ZelkorUser.h"

#include <algorithm>
#include <utility>

#include "core/Time/DateText.h"
#include "progression/Experience/ExperienceManager.h"

namespace game {

ZelkorUser_Template::ZelkorUser_Template(std::string username, std::string email)
    : Username(std::move(username)), Email(std::move(email)) {}

ZelkorUser ZelkorUser_Template::GetAnonymousUser(int score, int level, std::int64_t lastIndex) {
  // This constructor also stamps the present time as the last connection, so an anonymous opponent
  // appears to be connected now.
  ZelkorUser user("Anonymous", "anonymous@example.com");
  user.UserId = "00000000000000000";
  user.PhotoURL = "https://images.example.com/anonymous.png";
  user.Score = score;
  user.Level = level;
  user.LastIndex = lastIndex;
  return user;
}

void ZelkorUser_Template::ListFields(engine::FieldList& list) {
  list("uid", UserId);
  list("username", Username);
  list("photoURL", PhotoURL);
}

ZelkorUser::ZelkorUser(std::string username, std::string email)
    : ZelkorUser_Template(std::move(username), std::move(email)) {
  SetLastConnection(DateTime::Now());
}

// The date text is taken unparsed; if it is no date, that shows only later, when LastConnection
// falls back to DateTime().
ZelkorUser::ZelkorUser(std::string username, std::string email, int score, int level,
                       std::string lastConnection)
    : ZelkorUser_Template(std::move(username), std::move(email)),
      Score(score),
      Level(level),
      LastConnectionRaw(std::move(lastConnection)) {}

int ZelkorUser::CurrentPlayerRank() { return ExperienceManager::GetLevel(ExperienceType::Rank); }

DateTime ZelkorUser::LastConnection() const {
  return ParseDateText(LastConnectionRaw).value_or(DateTime());
}

void ZelkorUser::SetLastConnection(DateTime date) { LastConnectionRaw = ToDateText(date); }

void ZelkorUser::ListFields(engine::FieldList& list) {
  ZelkorUser_Template::ListFields(list);
  list("score", Score);
  list("level", Level);
  list("lastConnection", LastConnectionRaw);
  list("lastIndex", LastIndex);
}

int Extensions::FindUserIndex(const std::vector<ZelkorUser>& list, std::string_view userID) {
  // With the ids "a", "b" and "b", a search for "b" gives 1. An empty userID matches the first
  // user without an account.
  const auto found = std::ranges::find(list, userID, &ZelkorUser::UserId);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace game
