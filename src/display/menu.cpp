#include "display/menu.h"

namespace kv {

// Not built yet.
void addMenuItem(std::string /*label*/, bool /*adjustable*/, MenuAction /*action*/,
                 std::int32_t /*actionArg*/) {}
void startMenuPage() {}
void toggleMenu() {}
void handleMenuNavigation() {}
void drawMenu() {}

} // namespace kv
