// The texts in Japanese (日本語, the game's language 10).
#include "text/tables.h"

namespace kv {

namespace {

// Named places may stand wherever the sentence needs them: {version} comes before the word for
// menu here, and errorText opens with {path}. The names inside the braces stay in ASCII and
// untranslated, because formatText compares them byte by byte. Neighbouring literals are joined
// with nothing between them, so a word split across two source lines, as in errorText, reads on
// unbroken. The key in welcomeLine9 is plain text, not a named place, and does not follow the
// player's settings.
constexpr TextEntry entries[] = {
    {Text::menuTitle, "Kronavell {version} メニュー"},
    {Text::rowModSettings, "MOD設定"},
    {Text::rowKeySettings, "キー設定"},
    {Text::rowFlashSettings, "Flash設定"},
    {Text::rowResetConfig, "設定をリセット"},
    {Text::rowContact, "連絡先・バグ報告"},
    {Text::rowMainMenu, "メインメニュー"},
    {Text::rowSlowmoStep, "スロー変化幅:"},
    {Text::rowKeySensitivity, "キー入力間隔:"},
    {Text::rowSoundVolume, "音量:"},
    {Text::rowEffectIntensity, "エフェクト強度:"},
    {Text::rowFlashSprintOnly, "ダッシュ時のみ:"},
    {Text::rowParticleEffects, "パーティクル:"},
    {Text::rowRunOnWater, "水上走行:"},
    {Text::rowWallRunning, "壁走り:"},
    {Text::rowTurnWithCamera, "カメラ追従:"},
    {Text::rowTurnWithCameraFlipped, "カメラ追従:"},
    {Text::answerYes, "オン"},
    {Text::answerNo, "オフ"},
    {Text::keyToggleSlowmo, "スロー切替:"},
    {Text::keySlowDown, "減速:"},
    {Text::keyFaster, "加速:"},
    {Text::keyToggleIndicator, "表示切替:"},
    {Text::keyMenu, "メニュー:"},
    {Text::keyFlashMode, "Flashモード:"},
    {Text::keyWaiting, "><"},
    {Text::indicatorStrength, "スロー：{percent}%"},
    {Text::indicatorEnabled, "有効"},
    {Text::indicatorDisabled, "無効"},
    {Text::indicatorEnabledFlash, "有効 (Flash)"},
    {Text::indicatorDisabledFlash, "無効 (Flash)"},
    {Text::controllerTitle, "複数のコントローラーを検出！"},
    {Text::controllerLine2, "複数のコントローラーが接続されているようです。"},
    {Text::controllerLine4,
     "Kronavellは、XInputポート{port}に接続されたコントローラーのみを使用します。"},
    {Text::controllerLine6, "正しいコントローラーがこのポートに接続されているか確認してください。"},
    {Text::controllerLine9, "コントローラーが振動します！"},
    {Text::controllerLine16, "いずれかのキーを押すと警告を閉じます。"},
    {Text::welcomeTitle, "Kronavellへようこそ！"},
    {Text::welcomeLine1,
     "このメッセージが表示されていれば、Kronavellは正しくインストールされています。"},
    {Text::welcomeLine3, "まずは{webPage}の説明をよくお読みください。"},
    {Text::welcomeLine4, "このMODの実行中に問題が起きた場合は、以下を確認してください："},
    {Text::welcomeLine5, "1. 最新版のScriptHookVプラグインを使っていること。"},
    {Text::welcomeLine6, "2. 競合するMODがないこと。"},
    {Text::welcomeLine7, "3. パニクるな！（タオルも忘れずに。）"},
    {Text::welcomeLine9,
     "さっそく「O」キー（初期設定）でメニューを開いてみましょう。ここでMODのほとんどの項目を"},
    {Text::welcomeLine10, "設定できます。"},
    {Text::welcomeLine12, "ご質問やバグ報告は、お気軽にご連絡ください：{email}"},
    {Text::welcomeLine13, "または{hostingSite}まで。"},
    {Text::welcomeLine16, "いずれかのキーを押して、さあアクションへ…"},
    {Text::unsavedTitle, "設定が保存されていません！"},
    {Text::unsavedLine2, "Kronavellは最新の変更を設定ファイルに保存できませんでした"},
    {Text::unsavedHeldReason, "ファイルが別のアプリで使用中です。"},
    {Text::unsavedHeldHint,
     "ウイルス対策、クラウド同期アプリ、エディターが開いている可能性があります。"},
    {Text::unsavedHeldPromise, "Kronavellは再試行を続け、ファイルが解放され次第保存します。"},
    {Text::unsavedFolderReason, "フォルダーに書き込めません。"},
    {Text::unsavedFolderHint, "フォルダーが存在し、書き込み権限があるか確認してください。"},
    {Text::unsavedFolderPromise, "Kronavellは次回の変更時とゲーム終了時に再試行します。"},
    {Text::unsavedDiskReason, "ディスクがいっぱいです。"},
    {Text::unsavedDiskHint, "空き容量を確保してください。"},
    {Text::unsavedDiskPromise, "Kronavellは再試行を続け、可能になり次第保存します。"},
    {Text::unsavedFileReason, "ファイルに書き込めません。"},
    {Text::unsavedFileHint, "書き込み可能な通常のファイルか確認してください。"},
    {Text::unsavedStayInForce, "それまでの間も、変更は今回のプレイ中は有効です。"},
    {Text::unsavedDismiss, "いずれかのキーを押して閉じてください。"},
    {Text::errorTitle, "Kronavell - エラー"},
    {Text::errorText, "{path}を開けません！({error})"
                      "\r\n\r\nKronavellが正しくインストールされているか確認してください。\r\n詳し"
                      "くはreadme.txtを参照してください！"},
};

} // namespace

// textTable returns a reference to this table for Language::japanese, and setLanguage keeps its
// address in the language state, which is valid for the whole run because the table is a static
// object. Adding an id to Text without an entry above stops the build at this line, as the slot
// would still be null.
constinit const TextTable japaneseTexts = makeTextTable(entries);

} // namespace kv
