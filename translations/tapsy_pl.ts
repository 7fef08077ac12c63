<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>graj: pełny ekran; Ctrl+Alt+Q kończy grę</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, nic</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>pokaż okno „O programie”</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;okno&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>podgląd wygaszacza ekranu: nic nie pokazuje</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;okno&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>zmień hasło wygaszacza ekranu (niedostępne w systemie Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>w GNOME: pozwól grze przejmować skróty klawiszowe pulpitu, aby GNOME nie pytał (zgoda dorosłego, udzielana raz)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>pokaż ten tekst</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>pokaż wersję</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Użycie: tapsy [/s | /c | /p &lt;okno&gt; | /a &lt;okno&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Gra klawiaturowa dla maluchów, a także wygaszacz ekranu.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy zatrzymuje małe dziecko w grze. W GNOME (Wayland) prosi GNOME o przekazywanie grze skrótów klawiszowych pulpitu (Super, Alt+Tab, Alt+F4 i innych), dopóki gra działa. GNOME pyta raz, w oknie „Zezwolenie na wyłączenie skrótów”, na które dziecko odpowiada „Odmów” jednym lub dwoma klawiszami (Escape albo Tab i Enter), i zapamiętuje tę odpowiedź.

Ten przycisk zapisuje dla GNOME odpowiedź „Zezwól” dla Tapsy (%1), tylko dla Twojego użytkownika, w magazynie uprawnień pulpitu, aby GNOME nie pytał. Podczas gry Tapsy wyłącza też Super+Escape, klawisz, którym GNOME z powrotem włącza skróty, i przywraca go po zakończeniu gry. Dorosły wychodzi z gry klawiszami Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Gotowe: GNOME pozwala Tapsy przejmować swoje skróty klawiszowe podczas gry (GRANTED dla %1 w tabeli gnome magazynu uprawnień, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Nic nie zapisano: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Włącza też rozszerzenie GNOME Shell gry Tapsy (%1). Tylko gdy gra jest na ekranie, wyłącza gesty GNOME trzema lub czterema palcami na ekranie dotykowym lub touchpadzie (podgląd, obszary robocze) i oddaje fokus grze, gdy coś innego go przejmie.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Gotowe: GNOME Shell uruchamia rozszerzenie gry Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>Rozszerzenie GNOME Shell gry Tapsy nie jest włączone: %1. Wyraź zgodę ponownie w sesji GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>W folderze brak pliku TapsyV.ini, który mówi, co pokazuje każdy klawisz.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini nie ma sekcji dla tych klawiszy: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Obrazka %1 z [%2] nie ma w folderze TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Dźwięku %1 z [%2] nie ma w folderze TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>Obrazka %1 z [%2] nie można pokazać: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Dźwięku %1 z [%2] nie można odtworzyć: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>I jeszcze %1.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Strona WWW:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>E-mail wsparcia:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Zezwól na blokadę...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Obrazki i słowa: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Nie zainstalowano obrazków ani słów.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>Uwaga:<byte value="xd"/>
<byte value="xd"/>
1. Nie pozwalaj dziecku grać w tę grę <byte value="xd"/>
     dłużej niż 15 minut naraz.<byte value="xd"/>
<byte value="xd"/>
2. Naciśnij Ctrl + Alt + Q, aby wyjść z gry.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Jak wszyscy wiedzą, dziecko potrafi skupić uwagę tylko przez krótki czas. Nie pozwalaj dziecku grać w tę grę dłużej niż 15 minut naraz. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Opis...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Dziecko się bawi</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Dla dorosłych: przytrzymaj Ctrl i Alt i kliknij.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Te ustawienia są odczytywane przy każdym uruchomieniu gry.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Głośność:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Język obrazków i słów</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Jak pulpit</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Zainstalowane języki</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Nie zainstalowano żadnych zestawów obrazków.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Zainstalowane zestawy obrazków: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Własne obrazki i dźwięki</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Folder z własnymi obrazkami i dźwiękami</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>&amp;Wybierz folder...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Użyj obrazków &amp;domyślnych</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Użyj obrazków domyślnych</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Sprawdzenie folderu</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limit czasu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Zatrzymaj grę po:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Wtedy gra się żegna i nie reaguje już na klawisze. Pozostaje zablokowana, dopóki dorosły nie naciśnie Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Pokaż literę samoczynnie po 4 sekundach bez &amp;klawisza</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Automatyczne litery</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Litery &amp;wielkie (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Litery wielkie</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Litery &amp;małe (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Litery małe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nie zainstalowany)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Obrazki domyślne</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Tego folderu nie można użyć:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Folder jest w porządku: gra pokaże jego obrazki.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Wybierz folder z własnymi obrazkami i dźwiękami</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
</context>
</TS>
