// Every text the player reads fits its box in every language, at the size the English text uses:
// the menu's title and rows, the notice box's title and lines, the indicator's two lines. Measured
// with the sandbox's faces on a 1920 x 1080 screen (DejaVu stands in for the game's fonts; Chinese,
// Japanese and Korean come from the CJK face). The failures name the language and the text.
#include "core/project_links.h"
#include "core/version.h"
#include "render/font.h"
#include "render/screen.h"
#include "text/language.h"
#include "text/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv::sandbox::test {
namespace {

// Where a text is drawn: its font and scale, and the width it has, in pixels of a 1920-wide screen.
struct Box {
    const char* name;
    int font;
    float scale;
    float width;
};

// The title bar (0.2 of the screen), a menu row (0.19), a value row's room between its arrows
// (0.18, less an arrow's half each side), the notice box (0.75) and the indicator's backing (0.1).
constexpr Box titleBar{"the menu's title bar", 1, 0.5f, 0.2f * 1920};
constexpr Box menuRow{"a menu row", 0, 0.5f, 0.19f * 1920};
constexpr Box valueRow{"a value row between its arrows", 0, 0.5f, 0.18f * 1920 - 16};
constexpr Box noticeTitle{"the notice's title bar", 0, 0.75f, 0.75f * 1920};
constexpr Box noticeLine{"a notice line", 0, 0.5f, 0.75f * 1920};
constexpr Box indicatorLine{"an indicator line", 0, 0.35f, 0.1f * 1920};

float widthOf(const std::string& text, const Box& box) {
    const GameFont font = fonts().forGameFont(box.font);
    return static_cast<float>(
               font.face->set(text, textLineHeight(box.scale, screenHeight), font.widthFactor)
                   .width) -
           2.0f;
}

struct Drawn {
    std::string text;
    const Box* box;
};

// Every text of the language in use as it is drawn at its widest: values at their widest
// numbers, on/off rows with the wider answer, key rows with a long key name.
std::vector<Drawn> drawnTexts() {
    std::vector<Drawn> drawn;
    const auto t = [](Text id) { return std::string(text(id)); };
    drawn.push_back({formatText(Text::menuTitle, {{"version", versionText}}), &titleBar});
    for (Text id : {Text::rowModSettings, Text::rowKeySettings, Text::rowFlashSettings,
                    Text::rowResetConfig, Text::rowContact, Text::rowMainMenu}) {
        drawn.push_back({t(id), &menuRow});
    }
    for (Text id : {Text::rowSlowmoStep, Text::rowKeySensitivity, Text::rowSoundVolume,
                    Text::rowEffectIntensity}) {
        drawn.push_back({t(id) + " 200", &valueRow});
    }
    const std::string yes = t(Text::answerYes), no = t(Text::answerNo);
    const std::string answer = widthOf(yes, menuRow) > widthOf(no, menuRow) ? yes : no;
    for (Text id :
         {Text::rowFlashSprintOnly, Text::rowParticleEffects, Text::rowRunOnWater,
          Text::rowWallRunning, Text::rowTurnWithCamera, Text::rowTurnWithCameraFlipped}) {
        drawn.push_back({t(id) + " " + answer, &menuRow});
    }
    for (Text id : {Text::keyToggleSlowmo, Text::keySlowDown, Text::keyFaster,
                    Text::keyToggleIndicator, Text::keyMenu, Text::keyFlashMode}) {
        drawn.push_back({t(id) + " Numpad 8", &menuRow});
        drawn.push_back({t(id) + " " + t(Text::keyWaiting), &menuRow});
    }
    drawn.push_back({formatText(Text::indicatorStrength, {{"percent", "100"}}), &indicatorLine});
    for (Text id : {Text::indicatorEnabled, Text::indicatorDisabled, Text::indicatorEnabledFlash,
                    Text::indicatorDisabledFlash}) {
        drawn.push_back({t(id), &indicatorLine});
    }
    for (Text id : {Text::controllerTitle, Text::welcomeTitle, Text::unsavedTitle}) {
        drawn.push_back({t(id), &noticeTitle});
    }
    drawn.push_back({formatText(Text::controllerLine4, {{"port", "3"}}), &noticeLine});
    drawn.push_back({formatText(Text::welcomeLine3, {{"webPage", projectWebPage}}), &noticeLine});
    drawn.push_back({formatText(Text::welcomeLine12, {{"email", contactEmail}}), &noticeLine});
    drawn.push_back(
        {formatText(Text::welcomeLine13, {{"hostingSite", projectHostingSite}}), &noticeLine});
    for (Text id : {Text::controllerLine2,      Text::controllerLine6,     Text::controllerLine9,
                    Text::controllerLine16,     Text::welcomeLine1,        Text::welcomeLine4,
                    Text::welcomeLine5,         Text::welcomeLine6,        Text::welcomeLine7,
                    Text::welcomeLine9,         Text::welcomeLine10,       Text::welcomeLine16,
                    Text::unsavedLine2,         Text::unsavedHeldReason,   Text::unsavedHeldHint,
                    Text::unsavedHeldPromise,   Text::unsavedFolderReason, Text::unsavedFolderHint,
                    Text::unsavedFolderPromise, Text::unsavedDiskReason,   Text::unsavedDiskHint,
                    Text::unsavedDiskPromise,   Text::unsavedFileReason,   Text::unsavedFileHint,
                    Text::unsavedStayInForce,   Text::unsavedDismiss}) {
        drawn.push_back({t(id), &noticeLine});
    }
    return drawn;
}

class TextFitTest : public ::testing::TestWithParam<std::int32_t> {
  protected:
    ~TextFitTest() override { resetLanguage(); }
};

TEST_P(TextFitTest, EveryTextFitsItsBox) {
    const auto language = static_cast<Language>(GetParam());
    const bool cjk = language == Language::korean || language == Language::traditionalChinese ||
                     language == Language::japanese || language == Language::simplifiedChinese;
    if (cjk && !fonts().hasCjk()) {
        GTEST_SKIP() << "no CJK face on this machine (Debian package fonts-wqy-microhei)";
    }
    resetLanguage();
    part::language::record.inUse = language;
    part::language::record.table = &textTable(language);
    for (const Drawn& drawn : drawnTexts()) {
        const float width = widthOf(drawn.text, *drawn.box);
        EXPECT_LE(width, drawn.box->width)
            << "\"" << drawn.text << "\" is " << width << " pixels wide, " << drawn.box->name
            << " has " << drawn.box->width;
    }
}

std::string languageName(const ::testing::TestParamInfo<std::int32_t>& info) {
    static const char* const names[] = {"English",          "French",
                                        "German",           "Italian",
                                        "Spanish",          "BrazilianPortuguese",
                                        "Polish",           "Russian",
                                        "Korean",           "TraditionalChinese",
                                        "Japanese",         "MexicanSpanish",
                                        "SimplifiedChinese"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Range(0, languageCount), languageName);

} // namespace
} // namespace kv::sandbox::test
