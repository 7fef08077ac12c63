<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>spielen: ganzer Bildschirm; Strg+Alt+Q beendet das Spiel</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, nichts</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>das Fenster „Über“ zeigen</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;Fenster&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>Vorschau des Bildschirmschoners: zeigt nichts</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;Fenster&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>Passwort des Bildschirmschoners ändern (unter Linux nicht angeboten)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>unter GNOME: dem Spiel erlauben, die Tastenkombinationen des Desktops abzufangen, damit GNOME nicht nachfragt (die Zustimmung eines Erwachsenen, einmal gegeben)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Aufruf: tapsy [/s | /c | /p &lt;Fenster&gt; | /a &lt;Fenster&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Tastaturspiel für Kleinkinder und Bildschirmschoner.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy hält ein kleines Kind im Spiel. Unter GNOME (Wayland) bittet es GNOME, die Tastenkombinationen des Desktops (Super, Alt+Tab, Alt+F4 und die anderen) an das Spiel weiterzugeben, solange es läuft. GNOME fragt einmal, in einem Dialog „Sperrung von Tastenkombinationen erlauben“, den ein Kind mit ein oder zwei Tasten (Esc, oder Tab und Eingabe) mit „Ablehnen“ beantwortet, und merkt sich diese Antwort.

Hiermit erhält GNOME die Antwort „Zulassen“ für Tapsy (%1), nur für Ihren Benutzer, im Berechtigungsspeicher des Desktops, damit GNOME nicht fragt. Während das Spiel läuft, schaltet es außerdem Super+Esc ab, die Taste, mit der GNOME die Tastenkombinationen wieder einschaltet, und stellt sie wieder her, wenn das Spiel endet. Ein Erwachsener verlässt das Spiel mit Strg+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Erledigt: GNOME lässt Tapsy seine Tastenkombinationen abfangen, solange das Spiel läuft (GRANTED für %1 in der Tabelle gnome des Berechtigungsspeichers, Kennung shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Es wurde nichts gespeichert: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Außerdem schaltet es die GNOME-Shell-Erweiterung von Tapsy ein (%1). Nur solange das Spiel auf dem Bildschirm ist, schaltet sie GNOMEs Wischgesten mit drei oder vier Fingern auf einem Touchscreen oder Touchpad ab (Übersicht, Arbeitsflächen) und gibt dem Spiel den Fokus zurück, wenn etwas anderes ihn nimmt.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Fertig: GNOME Shell führt die Erweiterung von Tapsy aus (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>Die GNOME-Shell-Erweiterung von Tapsy ist nicht eingeschaltet: %1. Geben Sie die Zustimmung noch einmal in einer GNOME-Sitzung.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>Im Ordner fehlt TapsyV.ini, die Datei, die sagt, was jede Taste zeigt.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini hat keinen Abschnitt für diese Tasten: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Das Bild %1 von [%2] ist nicht im Ordner TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Der Ton %1 von [%2] ist nicht im Ordner TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>Das Bild %1 von [%2] kann nicht gezeigt werden: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Der Ton %1 von [%2] kann nicht abgespielt werden: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Support-E-Mail:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Sperre erlauben...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Bilder und Wörter: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Es sind keine Bilder und Wörter installiert.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Note:<byte value="xd"/>
<byte value="xd"/>
1. Don&apos;t let your baby play with this game <byte value="xd"/>
     for more than 15 minutes every time.<byte value="xd"/>
<byte value="xd"/>
2. Press Ctrl + Alt + Q to exit game.</source>
        <translation>Hinweis:<byte value="xd"/>
<byte value="xd"/>
1. Lassen Sie Ihr Kind nicht länger als <byte value="xd"/>
     15 Minuten am Stück spielen.<byte value="xd"/>
<byte value="xd"/>
2. Strg + Alt + Q beendet das Spiel.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Wie jeder weiß, ist die Aufmerksamkeitsspanne eines Kindes begrenzt. Lassen Sie Ihr Kind nicht länger als 15 Minuten am Stück mit diesem Spiel spielen. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Beschreibung...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Ein Kind spielt</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Für Erwachsene: Strg und Alt gedrückt halten und klicken.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Diese Einstellungen gelten ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Töne &amp;abspielen</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Sprache der Bilder und Wörter</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Installierte Sprachen</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Es sind keine Bildersätze installiert.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Installierte Bildersätze: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Eigene Bilder und Töne</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Ordner mit eigenen Bildern und Tönen</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>&amp;Standardbilder verwenden</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Standardbilder verwenden</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Prüfung des Ordners</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>Spiel &amp;beenden nach:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Dann verabschiedet sich das Spiel und reagiert auf keine Taste mehr. Es bleibt gesperrt, bis ein Erwachsener Strg + Alt + Q drückt.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Nach 4 Sekunden ohne &amp;Taste von selbst einen Buchstaben zeigen</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Automatische Buchstaben</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Buchstaben als &amp;Großbuchstaben (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Buchstaben als Großbuchstaben</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Buchstaben als &amp;Kleinbuchstaben (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Buchstaben als Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Die Standardbilder</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Dieser Ordner kann nicht verwendet werden:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Der Ordner ist in Ordnung: Das Spiel zeigt seine Bilder.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Ordner mit eigenen Bildern und Tönen wählen</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
</context>
</TS>
