#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/records/Json.h"

namespace engine {
namespace {

// Values are written, compared and destroyed by recursion, and texts can come from strangers.
constexpr std::size_t kMaxDepth = 200;

/// Hands the text to the parser while noting the line of the latest character that is not a blank.
/// The parser looks one character past a number, which may be the line's end.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  LineCountingIterator(const char* at, Place& place) : at_(at), place_(&place) {}

  char operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++line_;
    if (static_cast<unsigned char>(*at_) > ' ') place_->line = line_;
    ++at_;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  Place* place_;
  int line_ = 1;
};

/// Builds a Json from the parser's events; the parser dictates the names.
class Builder {
 public:
  explicit Builder(const Place& place) : place_(place) {}

  Json Take() { return std::move(result_); }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    const bool fits = std::in_range<std::int64_t>(value);
    return fits ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool start_array(std::size_t) { return Open(); }
  bool end_array() { return Close(std::move(open_.back().elements)); }
  bool start_object(std::size_t) { return Open(); }
  bool end_object() { return Close(std::move(open_.back().members)); }
  bool key(std::string& name) {
    open_.back().members.emplace_back(std::move(name), nullptr);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    // The parser's message opens with its own code and position.
    const std::string_view message = error.what();
    const std::size_t dash = message.find(" - ");
    const std::size_t start = dash != std::string_view::npos ? dash + 3 : message.find("] ") + 2;
    throw DataError(place_, "not valid JSON: " + std::string(message.substr(start, 200)));
  }

 private:
  struct Container {
    Place origin;
    Json::Array elements;
    Json::Members members;
  };

  bool Open() {
    if (open_.size() == kMaxDepth) throw DataError(place_, "nested too deeply");
    open_.push_back({place_, {}, {}});
    return true;
  }

  bool Close(Json value) {
    const Place origin = open_.back().origin;
    open_.pop_back();
    return Add(std::move(value), origin);
  }

  bool Add(Json value) { return Add(std::move(value), place_); }
  bool Add(Json value, Place origin) {
    value.SetOrigin(origin);
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (Container& parent = open_.back(); parent.members.empty()) {
      parent.elements.push_back(std::move(value));
    } else {
      parent.members.back().second = std::move(value);
    }
    return true;
  }

  const Place& place_;
  std::vector<Container> open_;
  Json result_;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
  Place place = file.empty() ? Place{} : Place::In(file, 1);
  // The parser would take a NUL for the end of the text.
  if (text.find('\0') != std::string_view::npos) {
    throw DataError(place, "not valid JSON: it holds a NUL character");
  }
  Builder builder(place);
  nlohmann::json::sax_parse(LineCountingIterator(text.data(), place),
                            LineCountingIterator(text.data() + text.size(), place), &builder,
                            nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return builder.Take();
}

}  // namespace engine
