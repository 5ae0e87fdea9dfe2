#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/objects/Object.h"

namespace game::Extensions {

inline bool IsParameter(const engine::Animator* anim, std::string_view parameterName) {
  return anim && anim->HasParameter(parameterName);
}

/// An object is not its own ancestor.
inline bool isAncestor(const engine::Object& t, const engine::Object& ancestor) {
  return &t != &ancestor && t.IsWithin(ancestor);
}

/// The path by which `ancestor` finds `t`, such as "Card/Title"; empty if it is no ancestor.
inline std::string GetPathToAncestor(const engine::Object& t, const engine::Object& ancestor) {
  return isAncestor(t, ancestor) ? t.Path().substr(ancestor.Path().size() + 1) : "";
}

}  // namespace game::Extensions
