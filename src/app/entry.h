#pragma once
// The library entry's two duties: register with the host on attach, unregister on detach.

namespace kv {

// Binds the host and registers scriptMain and the keyboard handler. Registers nothing when the
// host or one of its functions is missing, so that no call can go through a missing function.
void attachToHost(void* module);
// Unregisters the script and the keyboard handler (only if attach registered them).
void detachFromHost(void* module);

} // namespace kv
