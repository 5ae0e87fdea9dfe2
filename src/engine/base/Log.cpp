/*
 * Rethrows the exception being handled to read its message, so call it only while handling one.
 */
#include "engine/base/Log.h"

namespace engine {

std::string CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

}  // namespace engine
