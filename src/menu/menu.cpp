#include "menu/menu.h"

#include "core/version.h"
#include "draw/draw.h"
#include "text/language.h"

#include <optional>
#include <utility>

namespace kv {

using part::menu::record;

namespace {

std::int32_t itemCount() {
    return static_cast<std::int32_t>(record.menuItems.size());
}

// The title in the language in use, with the version filled in; made again only when the language
// (and with it the title's text) changes, so drawing it allocates nothing.
const std::string& menuTitle() {
    static std::optional<std::uint32_t> madeAt;
    static std::string title;
    if (madeAt != textGeneration()) {
        title = formatText(Text::menuTitle, {{"version", versionText}});
        madeAt = textGeneration();
    }
    return title;
}

bool selectionInList() {
    return record.menuSelection >= 0 && record.menuSelection < itemCount();
}

void drawItem(const MenuItem& item, std::int32_t index) {
    const bool selected = index == record.menuSelection;
    const std::int32_t red = selected ? 255 : 0;
    const std::int32_t rowAlpha = selected ? 200 : 150;
    const float d = static_cast<float>(index + 1) * 0.05f;
    drawText(item.label, 0, 0.5f, red, 0, 0, 0.5f, 0.185f + d);
    drawRect(0.5f, 0.2f + d, 0.19f, 0.04f, 255, 255, 255, rowAlpha);
    if (item.adjustable()) {
        drawText("<", 0, 0.6f, red, 0, 0, 0.41f, 0.177f + d);
        drawText(">", 0, 0.6f, red, 0, 0, 0.59f, 0.177f + d);
    }
}

} // namespace

void addMenuItem(MenuItem item) {
    record.menuItems.push_back(std::move(item));
}

void startMenuPage() {
    record.menuItems.clear();
    record.menuSelection = 0;
}

void relabelSelectedItem(std::string_view label) {
    if (!selectionInList()) {
        return;
    }
    // The label is written over in place: its string keeps its capacity, so relabelling a row
    // on every tick does not allocate.
    record.menuItems[static_cast<std::size_t>(record.menuSelection)].label.assign(label);
}

void setMenuItemLabel(std::size_t index, std::string_view label) {
    if (index < record.menuItems.size()) {
        record.menuItems[index].label.assign(label);
    }
}

void replaceSelectedItem(MenuItem item) {
    if (selectionInList()) {
        record.menuItems[static_cast<std::size_t>(record.menuSelection)] = std::move(item);
    }
}

void drawMenu() {
    drawRect(0.5f, 0.2f, 0.2f, 0.025f, 0, 0, 0, 200);
    drawText(menuTitle(), 1, 0.5f, 255, 255, 255, 0.5f, 0.185f);
    for (std::int32_t index = 0; index < itemCount(); ++index) {
        drawItem(record.menuItems[static_cast<std::size_t>(index)], index);
    }
}

const MenuItem* selectedMenuItem() {
    return selectionInList() ? &record.menuItems[static_cast<std::size_t>(record.menuSelection)]
                             : nullptr;
}

void resetMenu() {
    record = part::menu::MenuState{};
}

} // namespace kv
