#pragma once

#include "engine/records/Record.h"

namespace game {

/// What a busy channel does with a request.
enum class QueueBehaviour {
  /// Whatever the system's default says when the channel receives the request.
  Use_Default = 0,
  /// Wait behind what is playing.
  Queue = 1,
  /// Cut off what is playing.
  NoQueue = 2,
  /// Drop the request.
  Discard = 3,
};

/// The system's default, which cannot itself defer.
enum class QueueBehaviour_default { Queue = 1, NoQueue = 2, Discard = 3 };

enum class LoopBehaviour { Use_Default = 0, Loop = 1, NoLoop = 2 };

inline engine::EnumNames<QueueBehaviour> NamesOf(QueueBehaviour) {
  return {{"Use_Default", QueueBehaviour::Use_Default},
          {"Queue", QueueBehaviour::Queue},
          {"NoQueue", QueueBehaviour::NoQueue},
          {"Discard", QueueBehaviour::Discard}};
}

inline engine::EnumNames<QueueBehaviour_default> NamesOf(QueueBehaviour_default) {
  return {{"Queue", QueueBehaviour_default::Queue},
          {"NoQueue", QueueBehaviour_default::NoQueue},
          {"Discard", QueueBehaviour_default::Discard}};
}

inline engine::EnumNames<LoopBehaviour> NamesOf(LoopBehaviour) {
  return {{"Use_Default", LoopBehaviour::Use_Default},
          {"Loop", LoopBehaviour::Loop},
          {"NoLoop", LoopBehaviour::NoLoop}};
}

}  // namespace game
