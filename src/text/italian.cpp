// The texts in Italian (Italiano, the game's language 3).
#include "text/tables.h"

namespace kv {

namespace {

// The order of the entries is free, because makeTextTable places each by its id; answerYes, for
// one, lands in slot 17. Two ids may share the same words, as the two camera rows do, but each
// still needs its own entry. A name in braces has to stay exactly as the code passes it to
// formatText, since an unknown name is shown as written, braces included. Corrections in
// language.txt are looked up by the English text, so rewording an entry here does not stop a
// player's line from matching.
constexpr TextEntry entries[] = {
    {Text::menuTitle, "Menu Kronavell {version}"},
    {Text::rowModSettings, "Impostazioni mod"},
    {Text::rowKeySettings, "Impostazioni tasti"},
    {Text::rowFlashSettings, "Impostazioni Flash"},
    {Text::rowResetConfig, "Ripristina impostazioni"},
    {Text::rowContact, "Contatti / Segnala bug"},
    {Text::rowMainMenu, "Menu principale"},
    {Text::rowSlowmoStep, "Passo rallentatore:"},
    {Text::rowKeySensitivity, "Sensibilità tasti:"},
    {Text::rowSoundVolume, "Volume audio:"},
    {Text::rowEffectIntensity, "Intensità effetto:"},
    {Text::rowFlashSprintOnly, "Solo in sprint:"},
    {Text::rowParticleEffects, "Particelle:"},
    {Text::rowRunOnWater, "Corsa sull'acqua:"},
    {Text::rowWallRunning, "Corsa sui muri:"},
    {Text::rowTurnWithCamera, "Segui la telecamera:"},
    {Text::rowTurnWithCameraFlipped, "Segui la telecamera:"},
    {Text::answerYes, "Sì"},
    {Text::answerNo, "No"},
    {Text::keyToggleSlowmo, "Rallentatore:"},
    {Text::keySlowDown, "Più lento:"},
    {Text::keyFaster, "Più veloce:"},
    {Text::keyToggleIndicator, "Mostra indicatore:"},
    {Text::keyMenu, "Menu:"},
    {Text::keyFlashMode, "Modalità Flash:"},
    {Text::keyWaiting, "><"},
    {Text::indicatorStrength, "Velocità: {percent}%"},
    {Text::indicatorEnabled, "Attivo"},
    {Text::indicatorDisabled, "Inattivo"},
    {Text::indicatorEnabledFlash, "Attivo (Flash)"},
    {Text::indicatorDisabledFlash, "Inattivo (Flash)"},
    {Text::controllerTitle, "Rilevati più controller!"},
    {Text::controllerLine2, "Sembra che ci sia più di un controller collegato."},
    {Text::controllerLine4,
     "Kronavell userà solo il controller collegato alla porta XInput {port}."},
    {Text::controllerLine6, "Assicurati di aver collegato il controller giusto a questa porta."},
    {Text::controllerLine9, "Ora il controller vibrerà!"},
    {Text::controllerLine16, "Premi un tasto per chiudere questo avviso."},
    {Text::welcomeTitle, "Benvenuto in Kronavell!"},
    {Text::welcomeLine1, "Se vedi questo messaggio, hai installato Kronavell correttamente."},
    {Text::welcomeLine3, "Prima di tutto, leggi con attenzione le istruzioni su {webPage}."},
    {Text::welcomeLine4, "Se hai problemi con questa mod, assicurati che: "},
    {Text::welcomeLine5, "1. Stai usando l'ultima versione del plugin ScriptHookV."},
    {Text::welcomeLine6, "2. Non ci sono mod in conflitto."},
    {Text::welcomeLine7, "3. NIENTE PANICO! (E porta un asciugamano.)"},
    {Text::welcomeLine9, "Per iniziare, apri il menu con “O” (predefinito). Lì puoi configurare "
                         "quasi tutti gli aspetti"},
    {Text::welcomeLine10, "della mod."},
    {Text::welcomeLine12, "Per domande o segnalazioni di bug, contattami pure tramite {email}"},
    {Text::welcomeLine13, "o su {hostingSite}."},
    {Text::welcomeLine16, "Premi un tasto qualsiasi e passa all'azione..."},
    {Text::unsavedTitle, "Impostazioni non salvate!"},
    {Text::unsavedLine2, "Kronavell non ha potuto salvare l'ultima modifica nel file impostazioni"},
    {Text::unsavedHeldReason, "Un altro programma usa il file."},
    {Text::unsavedHeldHint,
     "Potrebbe averlo aperto un antivirus, un client di sync cloud o un editor."},
    {Text::unsavedHeldPromise,
     "Kronavell continua a riprovare e salverà la modifica appena il file sarà libero."},
    {Text::unsavedFolderReason, "La cartella non è scrivibile."},
    {Text::unsavedFolderHint, "Assicurati che la cartella esista e che tu possa scriverci."},
    {Text::unsavedFolderPromise,
     "Kronavell riproverà alla prossima modifica e all'uscita dal gioco."},
    {Text::unsavedDiskReason, "Il disco è pieno."},
    {Text::unsavedDiskHint, "Libera spazio sul disco."},
    {Text::unsavedDiskPromise,
     "Kronavell continua a riprovare e salverà la modifica appena possibile."},
    {Text::unsavedFileReason, "Il file non è scrivibile."},
    {Text::unsavedFileHint, "Assicurati che sia un normale file scrivibile."},
    {Text::unsavedStayInForce, "Fino ad allora le modifiche valgono per questa partita."},
    {Text::unsavedDismiss, "Premi un tasto per chiudere il messaggio."},
    {Text::errorTitle, "Kronavell - Errore"},
    {Text::errorText,
     "Impossibile aprire {path}! ({error})\r\n\r\nAssicurati di aver installato Kronavell "
     "correttamente.\r\nConsulta il file readme.txt per maggiori informazioni!"},
};

} // namespace

// constinit makes the table at build time, so it is ready before any start-up code runs, and a
// missing or repeated id stops the build here. The table holds pointers to the string literals
// above, which last as long as the program, so text() can hand them out without copying. A const
// at namespace scope would normally be private to its source file; the extern declaration in
// text/tables.h is what lets textTable refer to this one, so that include has to stay.
constinit const TextTable italianTexts = makeTextTable(entries);

} // namespace kv
