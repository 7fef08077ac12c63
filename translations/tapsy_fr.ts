<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>jouer&#xa0;: plein écran&#xa0;; Ctrl+Alt+Q quitte le jeu</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, rien</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>afficher la fenêtre «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;fenêtre&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>aperçu de l&apos;économiseur d&apos;écran&#xa0;: n&apos;affiche rien</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;fenêtre&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>changer le mot de passe de l&apos;économiseur d&apos;écran (non proposé sous Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>sous GNOME&#xa0;: permettre au jeu de retenir les raccourcis du bureau, pour que GNOME ne pose pas la question (l&apos;accord d&apos;un adulte, donné une fois pour toutes)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Utilisation&#xa0;: tapsy [/s | /c | /p &lt;fenêtre&gt; | /a &lt;fenêtre&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Jeu de clavier pour les tout-petits, et économiseur d&apos;écran.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy garde un petit enfant dans le jeu. Sous GNOME (Wayland), il demande à GNOME de transmettre au jeu les raccourcis clavier du bureau (Super, Alt+Tab, Alt+F4 et les autres) tant qu&apos;il tourne. GNOME pose la question une fois, dans une boîte de dialogue «&#xa0;Permettre de neutraliser les raccourcis&#xa0;» à laquelle un enfant répond «&#xa0;Refuser&#xa0;» d&apos;une touche ou deux (Échap, ou Tab puis Entrée), et retient cette réponse.

Ceci donne à GNOME la réponse «&#xa0;Autoriser&#xa0;» pour Tapsy (%1), pour votre utilisateur seulement, dans le magasin d&apos;autorisations du bureau, afin que GNOME ne pose pas la question. Pendant le jeu, Tapsy désactive aussi Super+Échap, la touche de GNOME qui réactive les raccourcis, et la rétablit à la fin du jeu. Un adulte quitte le jeu avec Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>C&apos;est fait&#xa0;: GNOME laisse Tapsy retenir ses raccourcis clavier pendant le jeu (GRANTED pour %1 dans la table gnome du magasin d&apos;autorisations, identifiant shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Rien n&apos;a été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Il active aussi l&apos;extension GNOME Shell de Tapsy (%1). Seulement pendant que le jeu est à l&apos;écran, elle désactive les balayages de GNOME à trois ou quatre doigts sur un écran tactile ou un pavé tactile (vue d&apos;ensemble, espaces de travail) et rend le focus au jeu quand autre chose le prend.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Terminé : GNOME Shell exécute l&apos;extension de Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>L&apos;extension GNOME Shell de Tapsy n&apos;est pas activée : %1. Donnez à nouveau votre accord dans une session GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>Le dossier n&apos;a pas de TapsyV.ini, le fichier qui dit ce que montre chaque touche.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini n&apos;a pas de section pour ces touches : %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>L&apos;image %1 de [%2] n&apos;est pas dans le dossier TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Le son %1 de [%2] n&apos;est pas dans le dossier TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>L&apos;image %1 de [%2] ne peut pas être affichée : %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Le son %1 de [%2] ne peut pas être joué : %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Et %1 autres.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Courriel d&apos;assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Autoriser le blocage...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Images et mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Aucune image ni aucun mot n&apos;est installé.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
        <translation>Remarque&#xa0;:<byte value="xd"/>
<byte value="xd"/>
1. Ne laissez pas votre bébé jouer à ce jeu <byte value="xd"/>
     plus de 15 minutes d&apos;affilée.<byte value="xd"/>
<byte value="xd"/>
2. Appuyez sur Ctrl + Alt + Q pour quitter.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Comme chacun sait, la capacité d&apos;attention d&apos;un enfant est limitée. Ne laissez pas votre bébé jouer à ce jeu plus de 15 minutes d&apos;affilée. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Description...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Un enfant joue</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Pour les adultes : maintenez Ctrl et Alt enfoncées et cliquez.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Ces réglages sont lus à chaque démarrage du jeu.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Jouer les sons</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Langue des images et des mots</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Langues installées</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Aucun jeu d&apos;images n&apos;est installé.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Jeux d&apos;images installés : %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Images et sons personnels</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Dossier des images et sons personnels</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>C&amp;hoisir un dossier...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Utiliser les images par &amp;défaut</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Utiliser les images par défaut</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Vérification du dossier</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Arrêter le jeu après :</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Le jeu dit alors au revoir et ne répond plus aux touches. Il reste verrouillé jusqu&apos;à ce qu&apos;un adulte appuie sur Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Montrer une lettre toute seule après 4 secondes sans &amp;touche</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Lettres automatiques</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Lettres en &amp;majuscules (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Lettres en majuscules</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Lettres en m&amp;inuscules (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Lettres en minuscules</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installée)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Les images par défaut</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Ce dossier ne peut pas être utilisé :</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Le dossier convient : le jeu montrera ses images.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Choisir un dossier d&apos;images et de sons personnels</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
</context>
</TS>
