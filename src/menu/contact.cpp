#include "menu/contact.h"

#include "core/project_links.h"
#include "platform/platform.h"

#include <string>

namespace kv {

void openContact() {
    // Nothing is reported when no mail program takes the link.
    platform::shellOpen("open", std::string("mailto:") + contactEmail);
}

} // namespace kv
