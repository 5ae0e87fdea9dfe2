#pragma once

#include <string>
#include <vector>

namespace game {

/// While one lives, it stands between the program and the system calls on files, notes each, and
/// makes one of them go wrong. Writes take a few bytes at a time, so a fault can fall within a
/// file.
class FaultyDisk {
 public:
  enum class Fault {
    None,
    FailsOnce,
    /// That call fails, and so does every later one.
    BreaksDown,
    /// A signal interrupts the call, if it is of a kind that can be.
    Interrupted,
    /// The process dies in place of making the call.
    Killed,
  };

  /// Calls count from 0.
  explicit FaultyDisk(Fault fault = Fault::None, int atCall = 0);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;

  /// Such as "fsync notes.dat", in order.
  const std::vector<std::string>& Calls() const;
};

}  // namespace game
