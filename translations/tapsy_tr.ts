<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CommandLine</name>
    <message>
        <source>play: full screen; Ctrl+Alt+Q leaves the game</source>
        <translation>oyna: tam ekran; Ctrl+Alt+Q oyundan çıkar</translation>
    </message>
    <message>
        <source>/c, nothing</source>
        <translation>/c, boş</translation>
    </message>
    <message>
        <source>show the About window</source>
        <translation>Hakkında penceresini göster</translation>
    </message>
    <message>
        <source>/p &lt;window&gt;</source>
        <translation>/p &lt;pencere&gt;</translation>
    </message>
    <message>
        <source>screen-saver preview: shows nothing</source>
        <translation>ekran koruyucu önizlemesi: hiçbir şey göstermez</translation>
    </message>
    <message>
        <source>/a &lt;window&gt;</source>
        <translation>/a &lt;pencere&gt;</translation>
    </message>
    <message>
        <source>change the screen-saver password (not offered on Linux)</source>
        <translation>ekran koruyucu parolasını değiştir (Linux&apos;ta sunulmaz)</translation>
    </message>
    <message>
        <source>on GNOME: let the game hold the desktop&apos;s shortcuts, so that GNOME does not ask (a grown-up&apos;s consent, given once)</source>
        <translation>GNOME&apos;da: oyunun masaüstü kısayollarını tutmasına izin ver, böylece GNOME sormaz (bir yetişkinin onayı, bir kez verilir)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>bu metni göster</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>sürümü göster</translation>
    </message>
    <message>
        <source>Usage: tapsy [/s | /c | /p &lt;window&gt; | /a &lt;window&gt;]</source>
        <translation>Kullanım: tapsy [/s | /c | /p &lt;pencere&gt; | /a &lt;pencere&gt;]</translation>
    </message>
    <message>
        <source>Keyboard game for toddlers, and a screen saver.</source>
        <translation>Küçük çocuklar için klavye oyunu ve ekran koruyucu.</translation>
    </message>
</context>
<context>
    <name>LockdownConsent</name>
    <message>
        <source>Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the desktop&apos;s keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while it runs. GNOME asks once, in a dialog &quot;Allow inhibiting shortcuts&quot; that a child answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.

This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop&apos;s permission store, so that GNOME does not ask. While the game runs it also switches off Super+Escape, GNOME&apos;s key that turns the shortcuts on again, and puts it back when the game ends. A grown-up leaves the game with Ctrl+Alt+Q.</source>
        <translation>Tapsy küçük bir çocuğu oyunun içinde tutar. GNOME&apos;da (Wayland) oyun çalıştığı sürece masaüstünün klavye kısayollarını (Super, Alt+Tab, Alt+F4 ve diğerleri) oyuna iletmesini GNOME&apos;dan ister. GNOME bunu bir kez, bir çocuğun bir iki tuşla (Escape ya da Tab ve Enter) “Reddet” diye yanıtladığı “Kısayolları baskılamaya izin ver” iletişim kutusunda sorar ve bu yanıtı hatırlar.

Bu işlem, masaüstünün izin deposuna yalnızca sizin kullanıcınız için Tapsy (%1) adına “İzin Ver” yanıtını kaydeder; böylece GNOME sormaz. Oyun çalışırken GNOME&apos;un kısayolları yeniden açan tuşu Super+Escape&apos;i de kapatır ve oyun bitince geri getirir. Bir yetişkin oyundan Ctrl+Alt+Q ile çıkar.</translation>
    </message>
    <message>
        <source>Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for %1 in the permission store&apos;s table gnome, id shortcuts-inhibitor).</source>
        <translation>Tamam: GNOME, oyun çalışırken Tapsy&apos;nin klavye kısayollarını tutmasına izin veriyor (izin deposunun gnome tablosunda, shortcuts-inhibitor kimliğinde %1 için GRANTED).</translation>
    </message>
    <message>
        <source>Nothing was stored: %1.</source>
        <translation>Hiçbir şey kaydedilmedi: %1.</translation>
    </message>
    <message>
        <source>It also switches on Tapsy&apos;s GNOME Shell extension (%1). Only while the game is on the screen, it turns off GNOME&apos;s swipes with three or four fingers on a touchscreen or touchpad (overview, workspaces) and gives the focus back to the game when something else takes it.</source>
        <translation>Ayrıca Tapsy&apos;nin GNOME Shell uzantısını da açar (%1). Yalnızca oyun ekrandayken, dokunmatik ekranda veya dokunmatik yüzeyde GNOME&apos;un üç ya da dört parmakla kaydırma hareketlerini (genel görünüm, çalışma alanları) kapatır ve başka bir şey odağı aldığında odağı oyuna geri verir.</translation>
    </message>
    <message>
        <source>Done: GNOME Shell runs Tapsy&apos;s extension (%1).</source>
        <translation>Tamam: GNOME Shell, Tapsy&apos;nin uzantısını çalıştırıyor (%1).</translation>
    </message>
    <message>
        <source>Tapsy&apos;s GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME session.</source>
        <translation>Tapsy&apos;nin GNOME Shell uzantısı açılmadı: %1. Onayı bir GNOME oturumunda yeniden verin.</translation>
    </message>
</context>
<context>
    <name>TContentCheck</name>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The folder has no TapsyV.ini, the file that says what each key shows.</source>
        <translation>Klasörde TapsyV.ini yok; her tuşun ne göstereceğini bu dosya söyler.</translation>
    </message>
    <message>
        <source>TapsyV.ini has no section for these keys: %1.</source>
        <translation>TapsyV.ini bu tuşlar için bölüm içermiyor: %1.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] is not in the folder TapsyData.</source>
        <translation>[%2] bölümünün %1 resmi TapsyData klasöründe yok.</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] is not in the folder TapsyData.</source>
        <translation>[%2] bölümünün %1 sesi TapsyData klasöründe yok.</translation>
    </message>
    <message>
        <source>The picture %1 of [%2] cannot be shown: %3</source>
        <translation>[%2] bölümünün %1 resmi gösterilemiyor: %3</translation>
    </message>
    <message>
        <source>The sound %1 of [%2] cannot be played: %3</source>
        <translation>[%2] bölümünün %1 sesi çalınamıyor: %3</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Ve %1 tane daha.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Web sitesi:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Destek e-postası:</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Allow Lock-down...</source>
        <translation>Kilitlemeye izin ver...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Sürüm: </translation>
    </message>
    <message>
        <source>Pictures and words: %1</source>
        <translation>Resimler ve kelimeler: %1</translation>
    </message>
    <message>
        <source>No pictures and words are installed.</source>
        <translation>Hiç resim ve kelime yüklü değil.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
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
        <translation>Not:<byte value="xd"/>
<byte value="xd"/>
1. Bebeğinizin bu oyunu tek seferde <byte value="xd"/>
     15 dakikadan uzun oynamasına izin vermeyin.<byte value="xd"/>
<byte value="xd"/>
2. Oyundan çıkmak için Ctrl + Alt + Q&apos;ya basın.</translation>
    </message>
    <message>
        <source>As everybody knows, a child&apos;s attention span is limited. Don&apos;t let your baby play with this game for more than 15 minutes at a time. </source>
        <translation>Herkesin bildiği gibi, bir çocuğun dikkat süresi sınırlıdır. Bebeğinizin bu oyunu tek seferde 15 dakikadan uzun oynamasına izin vermeyin. </translation>
    </message>
    <message>
        <source>Description...</source>
        <translation>Açıklama...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>A child is playing</source>
        <translation>Bir çocuk oynuyor</translation>
    </message>
    <message>
        <source>For grown-ups: hold Ctrl and Alt and click.</source>
        <translation>Yetişkinler için: Ctrl ve Alt tuşlarını basılı tutup tıklayın.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>These settings are read each time the game starts.</source>
        <translation>Bu ayarlar oyun her başladığında okunur.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Sesleri &amp;çal</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Sesleri çal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>Ses &amp;düzeyi:</translation>
    </message>
    <message>
        <source>Language of the pictures and words</source>
        <translation>Resimlerin ve sözcüklerin dili</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Masaüstündeki gibi</translation>
    </message>
    <message>
        <source>Installed languages</source>
        <translation>Kurulu diller</translation>
    </message>
    <message>
        <source>No picture sets are installed.</source>
        <translation>Kurulu resim takımı yok.</translation>
    </message>
    <message>
        <source>Installed picture sets: %1</source>
        <translation>Kurulu resim takımları: %1</translation>
    </message>
    <message>
        <source>Own pictures and sounds</source>
        <translation>Kendi resimleriniz ve sesleriniz</translation>
    </message>
    <message>
        <source>Folder of own pictures and sounds</source>
        <translation>Kendi resim ve seslerinizin klasörü</translation>
    </message>
    <message>
        <source>C&amp;hoose a folder...</source>
        <translation>&amp;Klasör seç...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Use the &amp;default pictures</source>
        <translation>&amp;Varsayılan resimleri kullan</translation>
    </message>
    <message>
        <source>Use the default pictures</source>
        <translation>Varsayılan resimleri kullan</translation>
    </message>
    <message>
        <source>Folder check</source>
        <translation>Klasör denetimi</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Süre sınırı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 dakika</translation>
    </message>
    <message>
        <source>&amp;Stop the game after:</source>
        <translation>Oyunu şu süre sonra &amp;durdur:</translation>
    </message>
    <message>
        <source>Then the game says goodbye and answers no more keys. It stays locked until a grown-up presses Ctrl + Alt + Q.</source>
        <translation>Sonra oyun hoşça kal der ve artık tuşlara yanıt vermez. Bir yetişkin Ctrl + Alt + Q tuşlarına basana kadar kilitli kalır.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Show a letter by itself after 4 seconds without a &amp;key</source>
        <translation>4 saniye &amp;tuşa basılmazsa kendiliğinden bir harf göster</translation>
    </message>
    <message>
        <source>Automatic letters</source>
        <translation>Otomatik harfler</translation>
    </message>
    <message>
        <source>Letters as c&amp;apitals (A B C)</source>
        <translation>Harfler &amp;büyük (A B C)</translation>
    </message>
    <message>
        <source>Letters as capitals</source>
        <translation>Harfler büyük</translation>
    </message>
    <message>
        <source>Letters as s&amp;mall letters (a b c)</source>
        <translation>Harfler &amp;küçük (a b c)</translation>
    </message>
    <message>
        <source>Letters as small letters</source>
        <translation>Harfler küçük</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (kurulu değil)</translation>
    </message>
    <message>
        <source>The default pictures</source>
        <translation>Varsayılan resimler</translation>
    </message>
    <message>
        <source>This folder cannot be used:</source>
        <translation>Bu klasör kullanılamaz:</translation>
    </message>
    <message>
        <source>The folder is fine: the game will show its pictures.</source>
        <translation>Klasör uygun: oyun bu klasörün resimlerini gösterecek.</translation>
    </message>
    <message>
        <source>Choose a folder of own pictures and sounds</source>
        <translation>Kendi resim ve seslerinizin klasörünü seçin</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>D&amp;il:</translation>
    </message>
</context>
</TS>
