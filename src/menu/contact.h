#pragma once
// "Contact / Bug Reporting": hands a mail link to the maintainer to the user's mail program.

namespace kv {

void openContact();

} // namespace kv
