<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>играть: во весь экран; Ctrl+Alt+Q — выход из игры</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, ничего</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>показать окно «О программе»</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;окно&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>предпросмотр заставки: ничего не показывает</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;окно&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>сменить пароль заставки (в Linux недоступно)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>в GNOME: разрешить игре перехватывать сочетания клавиш рабочего стола, чтобы GNOME не спрашивал (согласие взрослого, даётся один раз)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>показать этот текст</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Использование: tapsy [/s | /c | /p &lt;окно&gt; | /a &lt;окно&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Клавиатурная игра для малышей, а также заставка экрана.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy удерживает маленького ребёнка внутри игры. В GNOME (Wayland) она просит GNOME передавать игре сочетания клавиш рабочего стола (Super, Alt+Tab, Alt+F4 и другие), пока игра идёт. GNOME спрашивает один раз, в окне «Разрешить замену комбинации клавиш», на которое ребёнок отвечает «Отказать» одной-двумя клавишами (Escape или Tab и Enter), и запоминает этот ответ.

Это сохраняет для GNOME ответ «Разрешить» для Tapsy (%1), только для вашего пользователя, в хранилище разрешений рабочего стола, чтобы GNOME не спрашивал. Пока игра идёт, она также отключает Super+Escape — клавишу, которой GNOME снова включает сочетания клавиш, — и возвращает её, когда игра заканчивается. Взрослый выходит из игры с помощью Ctrl+Alt+Q.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Готово: GNOME разрешает Tapsy перехватывать сочетания клавиш, пока идёт игра (GRANTED для %1 в таблице gnome хранилища разрешений, id shortcuts-inhibitor).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Ничего не сохранено: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Также включается расширение GNOME Shell для Tapsy (%1). Только пока игра на экране, оно отключает жесты GNOME тремя или четырьмя пальцами на сенсорном экране или тачпаде (обзор, рабочие столы) и возвращает фокус игре, когда его забирает что-то другое.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Готово: GNOME Shell выполняет расширение Tapsy (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>Расширение GNOME Shell для Tapsy не включено: %1. Дайте согласие ещё раз в сеансе GNOME.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Папки %1 нет.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>В папке нет TapsyV.ini — файла, который говорит, что показывает каждая клавиша.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>В TapsyV.ini нет раздела для этих клавиш: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Картинки %1 из [%2] нет в папке TapsyData.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>Звука %1 из [%2] нет в папке TapsyData.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>Картинку %1 из [%2] нельзя показать: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>Звук %1 из [%2] нельзя воспроизвести: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>И ещё %1.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Эл. почта поддержки:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>На сайт</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Блокировка клавиш...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Картинки и слова: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Картинки и слова не установлены.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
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
        <translation>Внимание:<byte value="xd"/>
<byte value="xd"/>
1. Не позволяйте малышу играть в эту игру <byte value="xd"/>
     больше 15 минут подряд.<byte value="xd"/>
<byte value="xd"/>
2. Выход из игры — Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Как известно, внимание ребёнка держится недолго. Не позволяйте малышу играть в эту игру больше 15 минут подряд. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Описание...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Играет ребёнок</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Для взрослых: удерживайте Ctrl и Alt и щёлкните.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Эти настройки читаются при каждом запуске игры.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Воспроизводить звуки</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Воспроизводить звуки</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Громкость:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Язык картинок и слов</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Как на рабочем столе</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Установленные языки</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Наборы картинок не установлены.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Установленные наборы картинок: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Свои картинки и звуки</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Папка со своими картинками и звуками</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>&amp;Выбрать папку...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>Картинки по &amp;умолчанию</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Использовать картинки по умолчанию</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Проверка папки</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Ограничение времени</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 минут</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>&amp;Остановить игру через:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Затем игра прощается и больше не отвечает на клавиши. Она остаётся заблокированной, пока взрослый не нажмёт Ctrl + Alt + Q.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>Показывать букву сама по себе через 4 секунды без &amp;нажатий</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Автоматические буквы</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Буквы &amp;заглавные (А Б В)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Буквы заглавные</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Буквы &amp;строчные (а б в)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Буквы строчные</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (не установлен)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Картинки по умолчанию</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Эту папку нельзя использовать:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Папка подходит: игра будет показывать её картинки.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Выберите папку со своими картинками и звуками</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
</context>
</TS>
