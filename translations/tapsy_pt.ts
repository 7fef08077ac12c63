<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>jogar: ecrã inteiro; Ctrl+Alt+Q sai do jogo</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, nada</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>mostrar a janela «Acerca de»</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;janela&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>pré-visualização da proteção de ecrã: não mostra nada</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;janela&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>alterar a palavra-passe da proteção de ecrã (não disponível em Linux)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>no GNOME: deixar o jogo reter os atalhos do ambiente de trabalho, para que o GNOME não pergunte (o consentimento de um adulto, dado uma só vez)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar a versão</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Uso: tapsy [/s | /c | /p &lt;janela&gt; | /a &lt;janela&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Jogo de teclado para crianças pequenas e proteção de ecrã.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>O Tapsy mantém uma criança pequena dentro do jogo. No GNOME (Wayland), pede ao GNOME que passe ao jogo os atalhos de teclado do ambiente de trabalho (Super, Alt+Tab, Alt+F4 e os outros) enquanto está a correr. O GNOME pergunta uma vez, numa caixa de diálogo «Permitir inibição de atalhos» a que uma criança responde «Negar» com uma ou duas teclas (Escape, ou Tab e Enter), e memoriza essa resposta.

Isto dá ao GNOME a resposta «Permitir» para o Tapsy (%1), apenas para o seu utilizador, no armazém de permissões do ambiente de trabalho, para que o GNOME não pergunte. Enquanto o jogo corre, também desativa Super+Escape, a tecla do GNOME que volta a ativar os atalhos, e repõe-na quando o jogo termina. Um adulto sai do jogo com Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Feito: o GNOME deixa o Tapsy reter os seus atalhos de teclado enquanto o jogo corre (GRANTED para %1 na tabela gnome do armazém de permissões, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Nada foi guardado: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Também ativa a extensão do GNOME Shell do Tapsy (%1). Só enquanto o jogo está na tela, ela desativa os gestos do GNOME com três ou quatro dedos em uma tela sensível ao toque ou touchpad (visão geral, áreas de trabalho) e devolve o foco ao jogo quando outra coisa o toma.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Pronto: o GNOME Shell executa a extensão do Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>A extensão do GNOME Shell do Tapsy não está ativada: %1. Dê o consentimento novamente dentro de uma sessão do GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>A pasta não tem TapsyV.ini, o ficheiro que diz o que cada tecla mostra.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini não tem secção para estas teclas: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>A imagem %1 de [%2] não está na pasta TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>O som %1 de [%2] não está na pasta TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>A imagem %1 de [%2] não pode ser mostrada: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>O som %1 de [%2] não pode ser reproduzido: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>E mais %1.</translation>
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
        <translation>Site:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>E-mail de apoio:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Permitir bloqueio...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Imagens e palavras: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Não há imagens nem palavras instaladas.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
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
1. Não deixe o seu bebé jogar este jogo <byte value="xd"/>
     mais de 15 minutos de cada vez.<byte value="xd"/>
<byte value="xd"/>
2. Prima Ctrl + Alt + Q para sair do jogo.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Como todos sabem, a capacidade de atenção de uma criança é limitada. Não deixe o seu bebé jogar este jogo mais de 15 minutos de cada vez. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Descrição...</translation>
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
        <translation>Uma criança está a jogar</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Para adultos: segure Ctrl e Alt e clique.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Estas definições são lidas sempre que o jogo começa.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Re&amp;produzir sons</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproduzir sons</translation>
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
        <translation>Língua das imagens e das palavras</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como o ambiente de trabalho</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Línguas instaladas</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Não está instalado nenhum conjunto de imagens.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Conjuntos de imagens instalados: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Imagens e sons próprios</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Pasta de imagens e sons próprios</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>Escol&amp;her uma pasta...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Usar as imagens pre&amp;definidas</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Usar as imagens predefinidas</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Verificação da pasta</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de tempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Parar o jogo após:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Depois o jogo despede-se e não responde a mais teclas. Fica bloqueado até um adulto premir Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Mostrar uma letra sozinha após 4 segundos sem &amp;tecla</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Letras automáticas</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Letras &amp;maiúsculas (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Letras maiúsculas</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Letras m&amp;inúsculas (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Letras minúsculas</translation>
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
        <translation>%1 (não instalada)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>As imagens predefinidas</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Esta pasta não pode ser usada:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>A pasta está bem: o jogo vai mostrar as suas imagens.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Escolher uma pasta de imagens e sons próprios</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Língua:</translation>
    </message>
</context>
</TS>
