#pragma once

#include <string>
#include <vector>

#include "engine/animation/Address.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Slot.h"

namespace engine {

/// What a clip does to one field over time. docs/content.md has the written form.
class Track {
 public:
  /// Throws DataError, as does Bind.
  Track(const std::string& target, const Json& keys);

  const Address& Target() const { return address_; }
  /// The time of the last key.
  float End() const { return curves_.front().Keys().back().at; }
  /// The field's parts below `root`: one for a number or a flag, two for a vector, four for a
  /// colour.
  std::vector<Slot> Bind(Object& root) const;
  /// For a part whose value without any clip is `rest`.
  float ValueAt(float time, std::size_t part, float rest) const;

 private:
  enum class Kind { Number, Flag, Vector, Color };
  enum class Mode { Replace, Add, Multiply };

  static Kind KindOf(const Json& value);
  void ReadCurves(const Json& keys);
  float PartOf(const Json& value, std::size_t part) const;

  std::vector<Slot> BindComponent(Object& object, std::string_view type,
                                  std::string_view rest) const;
  std::vector<Slot> BindField(const Tracked& owner, Field field, std::string_view part) const;
  void Expect(bool fits, std::string_view values) const;

  Address address_;
  Kind kind_ = Kind::Number;
  Mode mode_ = Mode::Replace;
  /// One for each part, or one for them all.
  std::vector<Curve> curves_;
};

}  // namespace engine
