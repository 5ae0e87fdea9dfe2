#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

/// Where a value was written.
struct Place {
  /// Lives for the whole run; null for a text that came from no file.
  const std::string* file = nullptr;
  int line = 0;

  /// A place in the file of that name. Equal names give the same `file` pointer.
  static Place In(std::string_view file, int line = 0);
};

/// Data that cannot be used. Reads like "scenes/Menu.json:14: Play > Image > color: what is wrong".
class DataError : public std::exception {
 public:
  DataError(Place place, std::string problem);

  const char* what() const noexcept override { return message_.c_str(); }
  /// Names the member, element or object inside which the problem lies, from the inside out.
  void AddOuter(std::string_view name);

 private:
  void Compose();

  Place place_;
  std::string trail_;
  std::string problem_;
  std::string message_;
};

/// Runs `read`, adding `name` to any DataError that it throws.
template <class Read>
void Within(std::string_view name, Read&& read) {
  try {
    read();
  } catch (DataError& error) {
    error.AddOuter(name);
    throw;
  }
}

}  // namespace engine
