<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo oyunu v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Bilgisayara karşı bir kart oyunu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Tarvo oyunu hakkında</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Bilgisayar %1 ile açıyor.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Bilgisayar bir kart daha ekliyor: %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Bilgisayar %1 kartını %2 ile yeniyor.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Bilgisayar kartları alıyor.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Koz kartı: %1.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kupa</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>sinek</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>maça</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valesi</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>kızı</translation>
    </message>
    <message>
        <source>King</source>
        <translation>papazı</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ası</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>kart arkası</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>boş yer</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>resim yok</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Elde kart kalmadı</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Güzel, şimdi sıra sizde</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Bunu yenmeyi deneyin...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Hamlenizi bitirmek için Tamam’a basın ya da bir kart daha ekleyin</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Bilgisayar kartları yenemedi, sıra yine sizde</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Bilgisayar kazandı</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Kazandınız</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Bu sefer kazanan yok</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Sıra sizde...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Yanlış hamle: %2 %1</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Burada kart yok!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Üzgünüz, bu henüz yapılmadı :(</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <translation>Değişiklik günlüğü</translation>
    </message>
    <message>
        <source>1 November 2001: version 0.2<byte value="xd"/>
Changes:<byte value="xd"/>
* Bugs with displaying player&apos;s cards are fixed.<byte value="xd"/>
* Added: this history, hyperlinks in &quot;about&quot; window, &apos;new game&apos; menu and new icon. <byte value="xd"/>
* Computer became smarter.<byte value="xd"/>
* Player&apos;s cards are sorted<byte value="xd"/>
* Buttons disabling bug is fixed.<byte value="xd"/>
<byte value="xd"/>
30 October 2001: version 0.1</source>
        <translation>1 Kasım 2001: sürüm 0.2<byte value="xd"/>
Değişiklikler:<byte value="xd"/>
* Oyuncunun kartlarının gösterilmesindeki hatalar düzeltildi.<byte value="xd"/>
* Eklendi: bu geçmiş, “Hakkında” penceresinde bağlantılar, “Yeni oyun” menüsü ve yeni simge. <byte value="xd"/>
* Bilgisayar daha akıllı oldu.<byte value="xd"/>
* Oyuncunun kartları sıralanıyor<byte value="xd"/>
* Düğmelerin devre dışı kalma hatası düzeltildi.<byte value="xd"/>
<byte value="xd"/>
30 Ekim 2001: sürüm 0.1</translation>
    </message>
</context>
<context>
    <name>HowToPlayDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Bilgisayara karşı 36 kartlık bir desteyle oynarsınız: dört renkte 6’dan asa kadar. Deste her oyunda karıştırılır, en alttaki kartı açılır (koz kartı) ve onun rengi bütün oyun boyunca kozdur. Her taraf altı kart alır.

Oyun turlar hâlinde oynanır. Her oyunun ilk turunu siz açarsınız. Açan taraf bir kart koyar, öteki taraf onu aynı renkten daha yüksek bir kartla ya da, kart koz değilse, herhangi bir kozla yener. Koz ancak daha yüksek bir kozla yenilir.

İlk karttan sonra açan taraf, değeri masada zaten bulunan kartları ekleyebilir; bir turda en çok altı kart olur ve her biri aynı şekilde yenilir. Bir kartı oynamak için üzerine tıklayın.

Bilgisayar kartlarınızı yendiğinde hamlenizi bitirmek için Tamam’a basın. Bilgisayarın kartını yenemediğinizde ya da yenmek istemediğinizde Al düğmesine basın: masadaki bütün kartları siz alırsınız ve bilgisayar yeniden açar. Bilgisayar kartınızı yenmezse masadaki kartları o alır ve siz yeniden açarsınız. Bütün kartlar yenildiğinde masadaki kartlar atılanlara gider ve sonraki turu savunan taraf açar.

Her turdan sonra iki el de desteden altı karta tamamlanır, önce açan taraf çeker; kartlar alındıktan sonra yalnızca açan taraf çeker. Açık kart en son çekilir.

Deste bittiğinde kartları ilk biten kazanır; ikisinin de kartları aynı turda biterse kimse kazanmaz. Sonuçtan sonra program kapanır.

Kartlarınızın altısını bir arada görürsünüz. Daha fazla kartınız varsa Kaydır düğmesi sonraki altıyı, sonuncusundan sonra da yeniden ilk altıyı gösterir.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>İşletim sisteminin belleği
ya da kaynakları tükendi.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Belirtilen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Belirtilen yol bulunamadı.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>İşletim sistemi belirtilen dosyaya
erişimi reddetti.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>İşlemi tamamlamak için yeterli bellek yoktu.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE dosyası geçersiz
(Win32 .EXE değil ya da .EXE görüntüsünde hata var).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Bir paylaşım ihlali oluştu. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Dosya adı ilişkilendirmesi
eksik ya da geçersiz.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE işlemi tamamlanamadı,
çünkü istek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE işlemi başarısız oldu.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE işlemi tamamlanamadı,
çünkü başka DDE işlemleri
yürütülüyordu.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Verilen dosya adı uzantısıyla
ilişkilendirilmiş bir uygulama yok.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Belirtilen dinamik bağlantı kitaplığı bulunamadı.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Bilinmeyen bir hata (%1) oluştu.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Bağlantı açılamadı:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>bilgisayarın eli, yer %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>eliniz, yer %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>masa, saldırı %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>masa, savunma %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>koz kartı</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>deste</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>atılanlar</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>bilgisayarın elindeki kartlar</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>destede kalan kartlar</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>atılan kartlar</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>elinizdeki kartlar</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>koz kartı, koz %1</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Bilgisayarda</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kart</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Sizde</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>kart destede</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- koz kartı</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>kart atıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo oyunu</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Kurallar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geçmiş</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
</context>
</TS>
