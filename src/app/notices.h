#pragma once
// The two notices that can greet the player at start-up.

namespace kv {

void showControllerWarning();
void showWelcomeNotice();

} // namespace kv
