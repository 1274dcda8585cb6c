<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Hra Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Kartová hra proti počítaču.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>O hre Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Počítač vynáša kartu %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Počítač prikladá kartu %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Počítač prebíja kartu %1 kartou %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Počítač berie karty.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Tromfová karta je %1.</translation>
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
        <translation>srdca</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>káry</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>kríža</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>piky</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>rub karty</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>prázdne miesto</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>bez obrázka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>dolník</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>kráľ</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>eso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Karty v ruke sa minuli</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Dobre, teraz si na ťahu ty</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Skús túto kartu prebiť...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Stlač OK a ukonči ťah, alebo prilož ďalšiu kartu</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Počítač karty neprebil, takže si znova na ťahu ty</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Vyhral počítač</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Víťazstvo je tvoje</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Tentoraz nikto nevyhral</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Si na ťahu...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Chybný ťah: %1 %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Tu nie je žiadna karta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Prepáč, toto ešte nie je hotové :(</translation>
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
        <translation>História zmien</translation>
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
        <translation>1. novembra 2001: verzia 0.2<byte value="xd"/>
Zmeny:<byte value="xd"/>
* Opravené chyby v zobrazení kariet hráča.<byte value="xd"/>
* Pridané: táto história, odkazy v okne „O hre“, ponuka „Nová hra“ a nová ikona. <byte value="xd"/>
* Počítač je múdrejší.<byte value="xd"/>
* Karty hráča sú zoradené<byte value="xd"/>
* Opravená chyba so zakazovaním tlačidiel.<byte value="xd"/>
<byte value="xd"/>
30. októbra 2001: verzia 0.1</translation>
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
        <translation>Ako hrať</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Hráš proti počítaču s balíčkom 36 kariet: od šestky po eso v štyroch farbách. Pred každou hrou sa balíček zamieša, jeho spodná karta sa otočí lícom nahor (tromfová karta) a jej farba je tromfová počas celej hry. Každá strana dostane šesť kariet.

Hrá sa na kolá. V prvom kole každej hry vynášaš ty. Kto vynáša, vyloží kartu, a druhá strana ju prebije vyššou kartou rovnakej farby, alebo, ak to nie je tromf, akýmkoľvek tromfom. Tromf prebije iba vyšší tromf.

Po prvej karte smie ten, kto vynáša, prikladať karty, ktorých hodnota už na stole leží, až šesť kariet v kole, a každá sa prebíja rovnako. Kartu zahráš tak, že na ňu klikneš.

Keď počítač prebije tvoje karty, stlač OK a ukonči ťah. Keď kartu počítača prebiť nemôžeš alebo nechceš, stlač Zobrať: zoberieš si všetky karty zo stola a počítač vynáša znova. Keď počítač tvoju kartu neprebije, zoberie si karty zo stola a ty vynášaš znova. Keď je každá karta prebitá, karty zo stola idú do odhodených a v ďalšom kole vynáša ten, kto sa bránil.

Po každom kole sa obe ruky doplnia z balíčka na šesť kariet, najprv ruka toho, kto vynášal; keď sa karty brali, dobiera iba ten, kto vynášal. Otočená karta sa dobiera ako posledná.

Keď sa balíček minie, vyhráva ten, kto sa prvý zbaví kariet; keď obe strany zostanú bez kariet v tom istom kole, nevyhráva nikto. Po výsledku sa program skončí.

Vidíš naraz šesť svojich kariet. Keď ich máš viac, Listovať ukáže ďalších šesť a po posledných znova prvých šesť.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operačný systém nemá dosť
pamäte alebo prostriedkov.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Zadaný súbor sa nenašiel.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Zadaná cesta sa nenašla.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operačný systém odmietol
prístup k zadanému súboru.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Na dokončenie operácie nebolo dosť pamäte.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Súbor .EXE je neplatný
(nejde o .EXE pre Win32 alebo je v obraze .EXE chyba).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Došlo k porušeniu zdieľania. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Priradenie názvu súboru je
neúplné alebo neplatné.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Transakciu DDE nebolo možné
dokončiť, pretože vypršal časový limit požiadavky.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakcia DDE zlyhala.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Transakciu DDE nebolo možné
dokončiť, pretože sa spracúvali
iné transakcie DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>K zadanej prípone názvu súboru
nie je priradená žiadna aplikácia.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Zadaná dynamická knižnica sa nenašla.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Došlo k neznámej chybe (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Odkaz sa nedá otvoriť:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>ruka počítača, miesto %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>tvoja ruka, miesto %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>stôl, útok %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>stôl, obrana %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>tromfová karta</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>balíček</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>odhodené</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>tromfová karta, tromfom je farba %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>karty v ruke počítača</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>karty zostávajúce v balíčku</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>odhodené karty</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>karty v tvojej ruke</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Počítač má</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>karta</numerusform>
            <numerusform>karty</numerusform>
            <numerusform>kariet</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Máš</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>v balíčku</numerusform>
            <numerusform>v balíčku</numerusform>
            <numerusform>v balíčku</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Listovať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Zobrať</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- tromf</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>odhodená</numerusform>
            <numerusform>odhodené</numerusform>
            <numerusform>odhodených</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Hra Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Pravidlá</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;História</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
</context>
</TS>
