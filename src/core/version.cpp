/*
 * Defines the version string; the header's extern declaration gives this const external linkage.
 */
#include "core/version.h"

namespace kv {

const char* const versionText = KRONAVELL_VERSION_TEXT;

} // namespace kv
