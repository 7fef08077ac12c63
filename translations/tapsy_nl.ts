<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>spelen: volledig scherm; Ctrl+Alt+Q verlaat het spel</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, niets</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>het venster ‘Over’ tonen</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;venster&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>voorbeeld van de schermbeveiliging: toont niets</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;venster&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>het wachtwoord van de schermbeveiliging wijzigen (niet beschikbaar op Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>op GNOME: het spel de sneltoetsen van het bureaublad laten vasthouden, zodat GNOME er niet om vraagt (toestemming van een volwassene, eenmalig gegeven)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>deze tekst tonen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>de versie tonen</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Gebruik: tapsy [/s | /c | /p &lt;venster&gt; | /a &lt;venster&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Toetsenbordspel voor peuters, en een schermbeveiliging.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy houdt een klein kind binnen het spel. Op GNOME (Wayland) vraagt het GNOME om de sneltoetsen van het bureaublad (Super, Alt+Tab, Alt+F4 en de andere) aan het spel door te geven zolang het draait. GNOME vraagt dat één keer, in een venster ‘Blokkeren van sneltoetsen toestaan’ dat een kind met een toets of twee (Escape, of Tab en Enter) met ‘Weigeren’ beantwoordt, en onthoudt dat antwoord.

Hiermee krijgt GNOME het antwoord ‘Toestaan’ voor Tapsy (%1), alleen voor uw gebruiker, in de toestemmingenopslag van het bureaublad, zodat GNOME het niet vraagt. Terwijl het spel draait, schakelt het ook Super+Escape uit, de toets waarmee GNOME de sneltoetsen weer aanzet, en zet die terug als het spel stopt. Een volwassene verlaat het spel met Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Klaar: GNOME laat Tapsy zijn sneltoetsen vasthouden zolang het spel draait (GRANTED voor %1 in de tabel gnome van de toestemmingenopslag, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Er is niets opgeslagen: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Het zet ook de GNOME Shell-uitbreiding van Tapsy aan (%1). Alleen zolang het spel op het scherm staat, zet die de veegbewegingen van GNOME met drie of vier vingers op een aanraakscherm of touchpad uit (overzicht, werkbladen) en geeft de focus terug aan het spel als iets anders die neemt.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Klaar: GNOME Shell draait de uitbreiding van Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>De GNOME Shell-uitbreiding van Tapsy staat niet aan: %1. Geef opnieuw toestemming in een GNOME-sessie.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>De map heeft geen TapsyV.ini, het bestand dat zegt wat elke toets toont.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini heeft geen sectie voor deze toetsen: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Het plaatje %1 van [%2] staat niet in de map TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Het geluid %1 van [%2] staat niet in de map TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>Het plaatje %1 van [%2] kan niet worden getoond: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Het geluid %1 van [%2] kan niet worden afgespeeld: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>En nog %1.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Support-e-mail:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Blokkeren toestaan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Plaatjes en woorden: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Er zijn geen plaatjes en woorden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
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
        <translation>Let op:<byte value="xd"/>
<byte value="xd"/>
1. Laat uw kindje dit spel niet langer <byte value="xd"/>
     dan 15 minuten achter elkaar spelen.<byte value="xd"/>
<byte value="xd"/>
2. Druk op Ctrl + Alt + Q om te stoppen.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Zoals iedereen weet, kan een kind zich maar kort concentreren. Laat uw kindje dit spel niet langer dan 15 minuten achter elkaar spelen. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Beschrijving...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Er speelt een kind</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Voor volwassenen: houd Ctrl en Alt ingedrukt en klik.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Deze instellingen worden gelezen telkens als het spel start.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Geluiden a&amp;fspelen</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Geluiden afspelen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Taal van de plaatjes en woorden</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Zoals het bureaublad</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Geïnstalleerde talen</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Er zijn geen plaatjessets geïnstalleerd.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Geïnstalleerde plaatjessets: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Eigen plaatjes en geluiden</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Map met eigen plaatjes en geluiden</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Map &amp;kiezen...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>&amp;Standaardplaatjes gebruiken</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Standaardplaatjes gebruiken</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Controle van de map</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tijdslimiet</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>Spel &amp;stoppen na:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Dan neemt het spel afscheid en reageert het niet meer op toetsen. Het blijft vergrendeld tot een volwassene op Ctrl + Alt + Q drukt.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Na 4 seconden zonder &amp;toets vanzelf een letter tonen</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Automatische letters</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Letters als &amp;hoofdletters (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Letters als hoofdletters</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Letters als &amp;kleine letters (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Letters als kleine letters</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>De standaardplaatjes</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Deze map kan niet worden gebruikt:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>De map is in orde: het spel toont de plaatjes eruit.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Kies een map met eigen plaatjes en geluiden</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>T&amp;aal:</translation>
    </message>
</context>
</TS>
