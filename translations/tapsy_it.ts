<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>gioca: a schermo intero; Ctrl+Alt+Q esce dal gioco</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, niente</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>mostra la finestra «Informazioni»</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;finestra&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>anteprima del salvaschermo: non mostra nulla</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;finestra&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>cambia la password del salvaschermo (non disponibile su Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>su GNOME: lascia che il gioco trattenga le scorciatoie del desktop, così GNOME non lo chiede (il consenso di un adulto, dato una volta sola)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Uso: tapsy [/s | /c | /p &lt;finestra&gt; | /a &lt;finestra&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Gioco di tastiera per bambini piccoli, e salvaschermo.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy tiene un bambino piccolo dentro il gioco. Su GNOME (Wayland) chiede a GNOME di passare al gioco le scorciatoie da tastiera del desktop (Super, Alt+Tab, Alt+F4 e le altre) finché è in esecuzione. GNOME lo chiede una volta, in una finestra «Consenti blocco delle scorciatoie» a cui un bambino risponde «Nega» con un tasto o due (Esc, oppure Tab e Invio), e ricorda quella risposta.

Questo dà a GNOME la risposta «Consenti» per Tapsy (%1), solo per il tuo utente, nell&apos;archivio dei permessi del desktop, così che GNOME non lo chieda. Mentre il gioco è in esecuzione, disattiva anche Super+Esc, il tasto di GNOME che riattiva le scorciatoie, e lo ripristina quando il gioco finisce. Un adulto esce dal gioco con Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Fatto: GNOME lascia che Tapsy trattenga le sue scorciatoie da tastiera mentre il gioco è in esecuzione (GRANTED per %1 nella tabella gnome dell&apos;archivio dei permessi, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Non è stato salvato nulla: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Attiva anche l&apos;estensione di GNOME Shell di Tapsy (%1). Solo mentre il gioco è sullo schermo, disattiva i gesti di GNOME con tre o quattro dita su touchscreen o touchpad (panoramica, spazi di lavoro) e restituisce il focus al gioco quando qualcos&apos;altro lo prende.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Fatto: GNOME Shell esegue l&apos;estensione di Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>L&apos;estensione di GNOME Shell di Tapsy non è attivata: %1. Dai di nuovo il consenso all&apos;interno di una sessione GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>La cartella non ha TapsyV.ini, il file che dice che cosa mostra ogni tasto.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini non ha una sezione per questi tasti: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>L&apos;immagine %1 di [%2] non è nella cartella TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Il suono %1 di [%2] non è nella cartella TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>L&apos;immagine %1 di [%2] non può essere mostrata: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Il suono %1 di [%2] non può essere riprodotto: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>E altri %1.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>E-mail di assistenza:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Consenti blocco...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Immagini e parole: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Nessuna immagine e nessuna parola installata.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>Nota:<byte value="xd"/>
<byte value="xd"/>
1. Non lasciare giocare il tuo bambino <byte value="xd"/>
     per più di 15 minuti alla volta.<byte value="xd"/>
<byte value="xd"/>
2. Premi Ctrl + Alt + Q per uscire dal gioco.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Come tutti sanno, la capacità di attenzione di un bambino è limitata. Non lasciare che il tuo bambino giochi con questo gioco per più di 15 minuti alla volta. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Descrizione...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Un bambino sta giocando</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Per gli adulti: tieni premuti Ctrl e Alt e fai clic.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Queste impostazioni vengono lette a ogni avvio del gioco.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Ri&amp;produci i suoni</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Riproduci i suoni</translation>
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
        <translation>Lingua delle immagini e delle parole</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Lingue installate</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Non è installato alcun set di immagini.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Set di immagini installati: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Immagini e suoni propri</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Cartella di immagini e suoni propri</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Sc&amp;egli una cartella...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Usa le immagini pre&amp;definite</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Usa le immagini predefinite</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Controllo della cartella</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite di tempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Ferma il gioco dopo:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Poi il gioco saluta e non risponde più ai tasti. Resta bloccato finché un adulto non preme Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Mostra una lettera da sola dopo 4 secondi senza &amp;tasti</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Lettere automatiche</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Lettere &amp;maiuscole (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Lettere maiuscole</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Lettere m&amp;inuscole (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Lettere minuscole</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installata)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Le immagini predefinite</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Questa cartella non può essere usata:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>La cartella va bene: il gioco mostrerà le sue immagini.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Scegli una cartella di immagini e suoni propri</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
</context>
</TS>
