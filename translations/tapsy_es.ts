<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>jugar: pantalla completa; Ctrl+Alt+Q sale del juego</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, nada</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>mostrar la ventana «Acerca de»</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;ventana&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>vista previa del salvapantallas: no muestra nada</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;ventana&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>cambiar la contraseña del salvapantallas (no disponible en Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>en GNOME: dejar que el juego retenga los atajos del escritorio, para que GNOME no pregunte (el consentimiento de un adulto, dado una sola vez)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Uso: tapsy [/s | /c | /p &lt;ventana&gt; | /a &lt;ventana&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Juego de teclado para niños pequeños, y salvapantallas.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy mantiene a un niño pequeño dentro del juego. En GNOME (Wayland) pide a GNOME que pase al juego los atajos de teclado del escritorio (Super, Alt+Tab, Alt+F4 y los demás) mientras se ejecuta. GNOME pregunta una vez, en un diálogo «Permitir inhibir los atajos» al que un niño responde «Denegar» con una o dos teclas (Escape, o Tab e Intro), y recuerda esa respuesta.

Esto da a GNOME la respuesta «Permitir» para Tapsy (%1), solo para su usuario, en el almacén de permisos del escritorio, para que GNOME no pregunte. Mientras el juego se ejecuta, también desactiva Super+Escape, la tecla de GNOME que vuelve a activar los atajos, y la restablece cuando el juego termina. Un adulto sale del juego con Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Hecho: GNOME deja que Tapsy retenga sus atajos de teclado mientras el juego se ejecuta (GRANTED para %1 en la tabla gnome del almacén de permisos, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>No se guardó nada: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>También activa la extensión de GNOME Shell de Tapsy (%1). Solo mientras el juego está en la pantalla, desactiva los gestos de GNOME con tres o cuatro dedos en una pantalla táctil o un panel táctil (vista general, áreas de trabajo) y devuelve el foco al juego cuando otra cosa lo toma.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Hecho: GNOME Shell ejecuta la extensión de Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>La extensión de GNOME Shell de Tapsy no está activada: %1. Vuelva a dar su consentimiento dentro de una sesión de GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>La carpeta no tiene TapsyV.ini, el archivo que dice qué muestra cada tecla.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini no tiene sección para estas teclas: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>La imagen %1 de [%2] no está en la carpeta TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>El sonido %1 de [%2] no está en la carpeta TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>La imagen %1 de [%2] no se puede mostrar: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>El sonido %1 de [%2] no se puede reproducir: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Y %1 más.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Correo de soporte:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Permitir bloqueo...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Imágenes y palabras: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>No hay imágenes ni palabras instaladas.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
1. No deje que su bebé juegue con este juego <byte value="xd"/>
     más de 15 minutos seguidos.<byte value="xd"/>
<byte value="xd"/>
2. Pulse Ctrl + Alt + Q para salir del juego.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Como todo el mundo sabe, la capacidad de atención de un niño es limitada. No deje que su bebé juegue con este juego más de 15 minutos seguidos. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Descripción...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Un niño está jugando</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Para adultos: mantenga pulsadas Ctrl y Alt y haga clic.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Estos ajustes se leen cada vez que empieza el juego.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Idioma de las imágenes y las palabras</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Idiomas instalados</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>No hay ningún juego de imágenes instalado.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Juegos de imágenes instalados: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Imágenes y sonidos propios</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Carpeta de imágenes y sonidos propios</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Ele&amp;gir una carpeta...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Usar las imágenes pre&amp;determinadas</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Usar las imágenes predeterminadas</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Comprobación de la carpeta</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Detener el juego tras:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Entonces el juego se despide y ya no responde a las teclas. Sigue bloqueado hasta que un adulto pulse Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Mostrar una letra sola tras 4 segundos sin pulsar una &amp;tecla</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Letras automáticas</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Letras en &amp;mayúsculas (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Letras en mayúsculas</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Letras en m&amp;inúsculas (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Letras en minúsculas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalado)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Las imágenes predeterminadas</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Esta carpeta no se puede usar:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>La carpeta está bien: el juego mostrará sus imágenes.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Elegir una carpeta de imágenes y sonidos propios</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idi&amp;oma:</translation>
    </message>
</context>
</TS>
