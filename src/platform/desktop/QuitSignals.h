#pragma once

namespace platform {

/// From now on SIGTERM, SIGINT and SIGHUP are only noted, so that the game can quit in good order.
/// They interrupt a read that is waiting.
void CatchQuitSignals();
bool QuitSignalArrived();

}  // namespace platform
