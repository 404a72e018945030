#pragma once
// Keeps the held-key table in step with the keyboard.

namespace tesk::qtbackend {

// Installs the application-wide watch of key events; once is enough.
void WatchHeldKeys();

}  // namespace tesk::qtbackend
