#include "display/notice_box.h"

namespace kv {

// Not built yet.
void drawNoticeBox() {}

} // namespace kv
