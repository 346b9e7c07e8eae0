/*
 * Fixes three address strings at compile time, each from its build macro or a fallback.
 */
#include "core/project_links.h"

#ifndef KRONAVELL_WEB_PAGE
#define KRONAVELL_WEB_PAGE "https://kronavell.example.org"
#endif
#ifndef KRONAVELL_CONTACT_EMAIL
#define KRONAVELL_CONTACT_EMAIL "kronavell@example.org"
#endif
#ifndef KRONAVELL_HOSTING_SITE
#define KRONAVELL_HOSTING_SITE "https://git.example.org/kronavell"
#endif

namespace kv {

// The header's extern declarations give these constants external linkage; without the include they
// would be internal.
const char* const projectWebPage = KRONAVELL_WEB_PAGE;
const char* const contactEmail = KRONAVELL_CONTACT_EMAIL;
const char* const projectHostingSite = KRONAVELL_HOSTING_SITE;

} // namespace kv
