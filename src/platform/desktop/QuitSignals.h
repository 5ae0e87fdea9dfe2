#pragma once

namespace platform {

/// From now on SIGTERM, SIGINT, SIGHUP and SIGPIPE are only noted, so that the game can save and
/// quit in good order. They interrupt a read that is waiting.
void CatchQuitSignals();
bool QuitSignalArrived();

}  // namespace platform
