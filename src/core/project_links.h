#pragma once
// The project's addresses shown to the player. They are set when the plug-in is built (CMake
// variables KRONAVELL_WEB_PAGE, KRONAVELL_CONTACT_EMAIL and KRONAVELL_HOSTING_SITE).

namespace kv {

extern const char* const projectWebPage;     // where the instructions are
extern const char* const contactEmail;       // the maintainer's mail address
extern const char* const projectHostingSite; // the site that hosts the project

} // namespace kv
