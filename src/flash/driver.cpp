#include "flash/driver.h"

namespace kv {

// Not built yet.
void flashTick() {}

} // namespace kv
