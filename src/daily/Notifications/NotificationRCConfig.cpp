/*
 * Turns the remote schedule into a concrete list of notifications. Each entry names either a set,
 * from which the next key of a shuffled queue is drawn, or a single notification key. The key is
 * then looked up among the templates, and a copy is made with the entry's hours.
 */
#include "daily/Notifications/NotificationRCConfig.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/Extensions/Chance.h"
#include "core/Extensions/Texts.h"
#include "core/Trace.h"

namespace game {

std::string NotificationRC_Schedule::ToString() const {
  return std::to_string(TimeToWait) + " hours | " + NotificationReference;
}

std::vector<std::string> NotificationRC_Set::Attached_Notification_IDs() const {
  return Extensions::Split(nots, ',');
}

std::vector<std::string> NotificationRC_Set::GenerateNotsCopy() const {
  std::vector<std::string> keys = Attached_Notification_IDs();
  // Shuffles a fresh list; the stored text keeps its order.
  Extensions::Shuffle(keys);
  return keys;
}

std::vector<std::string> NotificationRCConfig::GetRandomizedListFromGroupID(
    const std::string& id) const {
  if (!NotificationSets) return {};
  const auto set = std::ranges::find(*NotificationSets, id, &NotificationRC_Set::id);
  return set == NotificationSets->end() ? std::vector<std::string>() : set->GenerateNotsCopy();
}

void NotificationRCConfig::SetDefaultSets() {
  NotificationSets =
      std::vector<NotificationRC_Set>{{"i", "Notification_1,Notification_2,Notification_3"},
                                      {"r", "Notification_4,Notification_5,Notification_6"}};
}

std::vector<NotificationParameters> NotificationRCConfig::ResolveNotifications(
    const NotificacionIDDictionary& notDic) const {
  // Only an absent list is an error; an empty one passes and yields no notifications.
  if (!NotificationSets) {
    Trace::LogError(
        "[CONTROLADO] NotificationSets (\"sets\") es NULO ¿Está bien la clave de RC "
        "NOTIFICATIONS_DATA?");
    return {};
  }
  if (!Schedule) {
    Trace::LogError(
        "[CONTROLADO] Schedule (\"schedule\") es NULO ¿Está bien la clave de RC "
        "NOTIFICATIONS_DATA?");
    return {};
  }
  // The first set of each id wins, for the queue and for its refills alike.
  std::map<std::string, std::deque<std::string>> queues;
  for (const NotificationRC_Set& set : *NotificationSets) {
    if (!queues.contains(set.id)) {
      const auto keys = set.GenerateNotsCopy();
      queues.emplace(set.id, std::deque<std::string>(keys.begin(), keys.end()));
    }
  }
  std::vector<NotificationParameters> resolved;
  for (const NotificationRC_Schedule& entry : *Schedule) {
    const std::string& reference = entry.NotificationReference;
    // Set ids are tried first, so a reference that is both a set id and a notification key draws
    // from the set.
    if (const auto queue = queues.find(reference); queue != queues.end()) {
      std::deque<std::string>& keys = queue->second;
      // With three keys in set "i" and four entries for it, the first three use up the queue and
      // the fourth refills it in a new order.
      if (keys.empty()) {
        const auto refill = GetRandomizedListFromGroupID(reference);
        keys.assign(refill.begin(), refill.end());
      }
      // A set may have no keys even after the refill, and front() needs one.
      if (keys.empty()) continue;
      // A key without a template stays at the head, and so blocks its set for this pass.
      if (const NotificationParameters* original = notDic.TryGetValue(keys.front())) {
        // The key is copied into the result before pop_front destroys it.
        resolved.emplace_back(*original, keys.front(), entry.TimeToWait, entry.ToString());
        keys.pop_front();
      }
    } else if (const NotificationParameters* original = notDic.TryGetValue(reference)) {
      resolved.emplace_back(*original, reference, entry.TimeToWait, entry.ToString());
    }
  }
  // Stable, so equal ids keep the schedule's order: ids 3, 1, 3 at 24, 48 and 72 hours become 1 at
  // 48, 3 at 24, 3 at 72.
  std::ranges::stable_sort(resolved, {}, &NotificationParameters::id);
  return resolved;
}

}  // namespace game
