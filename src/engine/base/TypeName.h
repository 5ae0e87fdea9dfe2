#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces, as content files and messages spell it.
std::string TypeName(const std::type_info& type);

}  // namespace engine
