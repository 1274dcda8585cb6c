<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo-játék v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Kártyajáték a számítógép ellen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>A Tarvo-játék névjegye</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>A számítógép hív: %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>A számítógép hozzátesz: %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>A számítógép üti ezt: %1, ezzel: %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>A számítógép felveszi a lapokat.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Az adukártya: %1.</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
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
        <translation>kőr</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>káró</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>treff</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pikk</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>a kártya hátoldala</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>üres hely</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>nincs kép</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>bubi</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>király</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ász</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Nincs több lap a kézben</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Rendben, most te jössz</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Próbáld meg ütni ezt...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Nyomd meg az OK gombot a lépésed befejezéséhez, vagy tegyél még egy lapot</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>A gép nem tudta ütni a lapokat, így újra te jössz</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>A gép nyert</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Te nyertél</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Ezúttal nincs győztes</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Te jössz...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Hibás lépés: %2 %1</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Itt nincs lap!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Sajnos ez még nincs kész :(</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <translation>Változások</translation>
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
        <translation>2001. november 1.: 0.2-es verzió<byte value="xd"/>
Változások:<byte value="xd"/>
* A játékos lapjainak megjelenítési hibái javítva.<byte value="xd"/>
* Új: ez a verziótörténet, hivatkozások a „névjegy” ablakban, „új játék” menüpont és új ikon. <byte value="xd"/>
* A gép okosabb lett.<byte value="xd"/>
* A játékos lapjai rendezve jelennek meg<byte value="xd"/>
* A gombok letiltásának hibája javítva.<byte value="xd"/>
<byte value="xd"/>
2001. október 30.: 0.1-es verzió</translation>
    </message>
</context>
<context>
    <name>HowToPlayDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>A játék menete</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>A számítógép ellen játszol egy 36 lapos paklival: hatostól ászig, négy színben. A gép minden játék előtt megkeveri a paklit, a legalsó lapját felfordítja (ez az adukártya), és ennek színe az adu az egész játék során. Mindkét fél hat lapot kap.

A játék körökből áll. Minden játék első körében te hívsz. A hívó letesz egy lapot, a másik fél pedig üti egy azonos színű, magasabb lappal, vagy ha a lap nem adu, bármelyik aduval. Adut csak magasabb adu üthet.

Az első lap után a hívó további lapokat tehet le, ha ugyanolyan értékű lap már van az asztalon, egy körben legfeljebb hat lapot, és mindegyiket ugyanígy kell ütni. Egy lap kijátszásához kattints rá.

Ha a gép ütötte a lapjaidat, nyomd meg az OK gombot a lépésed befejezéséhez. Ha nem tudod vagy nem akarod ütni a gép lapját, nyomd meg a Felvesz gombot: felveszed az asztalon lévő összes lapot, és a gép hív újra. Ha a gép nem üti a lapodat, felveszi az asztalon lévő lapokat, és te hívsz újra. Ha minden lap ütve van, az asztal lapjai a dobott lapok közé kerülnek, és a védekező hív a következő körben.

Minden kör után mindkét kéz hat lapra egészül ki a pakliból, előbb a hívóé; felvétel után csak a hívó húz. A felfordított lapot húzzák utoljára.

Ha a pakli elfogyott, az nyer, akinek előbb fogynak el a lapjai; ha mindkét félnek ugyanabban a körben fogynak el, senki sem nyer. Az eredmény után a program véget ér.

Egyszerre hat lapodat látod. Ha több van, a Lapoz megmutatja a következő hatot, az utolsók után pedig újra az első hatot.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Az operációs rendszernek elfogyott
a memóriája vagy az erőforrásai.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>A megadott fájl nem található.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>A megadott elérési út nem található.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Az operációs rendszer megtagadta
a hozzáférést a megadott fájlhoz.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Nem volt elég memória a művelet befejezéséhez.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Az .EXE-fájl érvénytelen
(nem Win32-es .EXE, vagy hibás az .EXE-kép).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Megosztási hiba történt. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A fájlnév társítása
hiányos vagy érvénytelen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>A DDE-tranzakciót nem sikerült
befejezni, mert a kérés túllépte az időkorlátot.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A DDE-tranzakció sikertelen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>A DDE-tranzakciót nem sikerült
befejezni, mert más DDE-tranzakciók
feldolgozása folyt.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nincs alkalmazás társítva
a megadott fájlkiterjesztéshez.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A megadott dinamikus csatolású könyvtár nem található.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ismeretlen hiba (%1) történt.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Nem sikerült megnyitni a hivatkozást:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>a gép keze, %1. hely</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>a kezed, %1. hely</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>asztal, %1. támadó lap</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>asztal, %1. védő lap</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>adukártya</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>pakli</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>dobott lapok</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>adukártya, %1 az adu</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>lapok a számítógép kezében</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>a pakliban maradt lapok</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>lapok a dobott lapok között</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>lapok a kezedben</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>A gépnél</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>lap</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Nálad</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>lap a pakliban</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Lapoz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Felvesz</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- adukártya</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>dobott lap</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo-játék</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Szabályok</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verziótörténet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
</TS>
