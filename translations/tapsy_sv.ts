<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>spela: helskärm; Ctrl+Alt+Q avslutar spelet</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, inget</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>visa fönstret ”Om”</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;fönster&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>förhandsvisning av skärmsläckaren: visar ingenting</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;fönster&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>ändra skärmsläckarens lösenord (finns inte på Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>i GNOME: låt spelet hålla skrivbordets kortkommandon, så att GNOME inte frågar (en vuxens samtycke, som ges en gång)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>visa den här texten</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>visa versionen</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Användning: tapsy [/s | /c | /p &lt;fönster&gt; | /a &lt;fönster&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Tangentbordsspel för småbarn, och en skärmsläckare.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy håller kvar ett litet barn i spelet. I GNOME (Wayland) ber det GNOME att skicka skrivbordets kortkommandon (Super, Alt+Tab, Alt+F4 och de andra) till spelet medan det körs. GNOME frågar en gång, i en dialog ”Tillåt förhindrande av kortkommandon” som ett barn svarar ”Neka” på med en eller två tangenter (Escape, eller Tab och Enter), och kommer ihåg svaret.

Detta ger GNOME svaret ”Tillåt” för Tapsy (%1), bara för din användare, i skrivbordets behörighetslager, så att GNOME inte frågar. Medan spelet körs stänger det också av Super+Escape, tangenten som slår på GNOME:s kortkommandon igen, och återställer den när spelet slutar. En vuxen lämnar spelet med Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Klart: GNOME låter Tapsy hålla dess kortkommandon medan spelet körs (GRANTED för %1 i behörighetslagrets tabell gnome, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Inget sparades: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Det slår också på Tapsys GNOME Shell-tillägg (%1). Bara medan spelet är på skärmen stänger det av GNOMEs svepningar med tre eller fyra fingrar på en pekskärm eller styrplatta (översikt, arbetsytor) och ger tillbaka fokus till spelet när något annat tar det.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Klart: GNOME Shell kör Tapsys tillägg (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>Tapsys GNOME Shell-tillägg är inte påslaget: %1. Ge ditt medgivande igen i en GNOME-session.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>Mappen saknar TapsyV.ini, filen som säger vad varje tangent visar.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini saknar avsnitt för de här tangenterna: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Bilden %1 i [%2] finns inte i mappen TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Ljudet %1 i [%2] finns inte i mappen TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>Bilden %1 i [%2] kan inte visas: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Ljudet %1 i [%2] kan inte spelas: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Och %1 till.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>E-post för support:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Hemsida</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Tillåt låsning...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Bilder och ord: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Inga bilder och ord är installerade.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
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
        <translation>Obs!<byte value="xd"/>
<byte value="xd"/>
1. Låt inte ditt barn spela det här spelet <byte value="xd"/>
     mer än 15 minuter åt gången.<byte value="xd"/>
<byte value="xd"/>
2. Tryck Ctrl + Alt + Q för att avsluta.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Som alla vet är ett barns koncentrationsförmåga begränsad. Låt inte ditt barn spela det här spelet mer än 15 minuter åt gången. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Beskrivning...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Hemsida</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Ett barn leker</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>För vuxna: håll ned Ctrl och Alt och klicka.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Inställningarna läses varje gång spelet startar.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Spela ljud</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Spela ljud</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volym:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Språk för bilder och ord</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Som skrivbordet</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Installerade språk</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Inga bilduppsättningar är installerade.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Installerade bilduppsättningar: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Egna bilder och ljud</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Mapp med egna bilder och ljud</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Väl&amp;j en mapp...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Använd &amp;standardbilderna</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Använd standardbilderna</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Kontroll av mappen</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tidsgräns</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Avsluta spelet efter:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Då säger spelet hej då och svarar inte längre på tangenter. Det förblir låst tills en vuxen trycker Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bokstäver</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Visa en bokstav av sig själv efter 4 sekunder utan &amp;tangent</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Automatiska bokstäver</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Bokstäver som &amp;versaler (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Bokstäver som versaler</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Bokstäver som &amp;gemener (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Bokstäver som gemener</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (inte installerat)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Standardbilderna</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Den här mappen kan inte användas:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Mappen är bra: spelet visar dess bilder.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Välj en mapp med egna bilder och ljud</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;pråk:</translation>
    </message>
</context>
</TS>
