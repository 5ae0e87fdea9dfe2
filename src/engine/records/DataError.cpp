#include "engine/records/DataError.h"

#include <fmt/core.h>

#include <mutex>
#include <set>

namespace engine {

Place Place::In(std::string_view file, int line) {
  static std::mutex mutex;
  static std::set<std::string> names;
  const std::scoped_lock lock(mutex);
  return {&*names.emplace(file).first, line};
}

DataError::DataError(Place place, std::string problem)
    : place_(place), problem_(std::move(problem)) {
  Compose();
}

void DataError::AddOuter(std::string_view name) {
  trail_ = trail_.empty() ? std::string(name) : fmt::format("{} > {}", name, trail_);
  Compose();
}

void DataError::Compose() {
  message_.clear();
  if (place_.file) {
    message_ = place_.line > 0 ? fmt::format("{}:{}: ", *place_.file, place_.line)
                               : fmt::format("{}: ", *place_.file);
  }
  if (!trail_.empty()) message_ += trail_ + ": ";
  message_ += problem_;
}

}  // namespace engine
