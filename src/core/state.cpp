#include "core/state.h"

namespace kv {

ScriptState state;

} // namespace kv
