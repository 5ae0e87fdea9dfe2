/*
 * Orders texts by their code points with accents folded, and turns to the unfolded code points
 * only to break a tie.
 */
#include "core/Extensions/TextOrder.h"

#include "engine/base/Utf8.h"

namespace game::Extensions {

std::strong_ordering CompareTexts(std::string_view a, std::string_view b) {
  using engine::utf8::Decode;
  using engine::utf8::FoldAccents;
  if (const auto folded = Decode(FoldAccents(a)) <=> Decode(FoldAccents(b)); folded != 0) {
    return folded;
  }
  return Decode(a) <=> Decode(b);
}

}  // namespace game::Extensions
