<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Hra Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Karetní hra proti počítači.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>O hře Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Počítač vynáší kartu %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Počítač přikládá kartu %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Počítač přebíjí kartu %1 kartou %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Počítač bere karty.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Trumfová karta je %1.</translation>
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
        <translation>srdce</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>káry</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>kříže</translation>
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
        <translation>prázdné místo</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>bez obrázku</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>kluk</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>král</translation>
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
        <translation>Karty v ruce došly</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Dobře, teď jsi na tahu ty</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Zkus tuhle kartu přebít...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Stiskni OK a ukonči tah, nebo přilož další kartu</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Počítač karty nepřebil, takže jsi znovu na tahu ty</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Vyhrál počítač</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Vítězství je tvoje</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Tentokrát nikdo nevyhrál</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Jsi na tahu...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Chybný tah: %1 %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Tady žádná karta není!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Promiň, tohle ještě není hotové :(</translation>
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
        <translation>Historie změn</translation>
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
        <translation>1. listopadu 2001: verze 0.2<byte value="xd"/>
Změny:<byte value="xd"/>
* Opraveny chyby v zobrazení karet hráče.<byte value="xd"/>
* Přidáno: tato historie, odkazy v okně „O hře“, nabídka „Nová hra“ a nová ikona. <byte value="xd"/>
* Počítač je chytřejší.<byte value="xd"/>
* Karty hráče jsou seřazené<byte value="xd"/>
* Opravena chyba se zakazováním tlačítek.<byte value="xd"/>
<byte value="xd"/>
30. října 2001: verze 0.1</translation>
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
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Hraješ proti počítači s balíčkem 36 karet: od šestky po eso ve čtyřech barvách. Před každou hrou se balíček zamíchá, jeho spodní karta se otočí lícem nahoru (trumfová karta) a její barva je trumfová po celou hru. Každá strana dostane šest karet.

Hraje se na kola. V prvním kole každé hry vynášíš ty. Kdo vynáší, vyloží kartu, a druhá strana ji přebije vyšší kartou stejné barvy, nebo, není-li to trumf, jakýmkoli trumfem. Trumf přebije jen vyšší trumf.

Po první kartě smí ten, kdo vynáší, přikládat karty, jejichž hodnota už na stole leží, až šest karet v kole, a každá se přebíjí stejně. Kartu zahraješ tak, že na ni klikneš.

Když počítač přebije tvoje karty, stiskni OK a ukonči tah. Když kartu počítače přebít nemůžeš nebo nechceš, stiskni Vzít: vezmeš si všechny karty ze stolu a počítač vynáší znovu. Když počítač tvou kartu nepřebije, vezme si karty ze stolu a ty vynášíš znovu. Když je každá karta přebitá, karty ze stolu jdou do odhozených a v dalším kole vynáší ten, kdo se bránil.

Po každém kole se obě ruce doplní z balíčku na šest karet, nejdřív ruka toho, kdo vynášel; když se karty braly, dobírá jen ten, kdo vynášel. Otočená karta se dobírá jako poslední.

Když balíček dojde, vyhrává ten, kdo se první zbaví karet; když obě strany zůstanou bez karet ve stejném kole, nevyhrává nikdo. Po výsledku program skončí.

Vidíš najednou šest svých karet. Když jich máš víc, Listovat ukáže dalších šest a po posledních znovu prvních šest.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operační systém nemá dost
paměti nebo prostředků.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Zadaný soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Zadaná cesta nebyla nalezena.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operační systém odepřel
přístup k zadanému souboru.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>K dokončení operace nebylo dost paměti.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Soubor .EXE je neplatný
(nejde o .EXE pro Win32 nebo je v obrazu .EXE chyba).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Došlo k narušení sdílení. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Přiřazení názvu souboru je
neúplné nebo neplatné.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Transakci DDE nebylo možné
dokončit, protože vypršel časový limit požadavku.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakce DDE se nezdařila.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Transakci DDE nebylo možné
dokončit, protože se zpracovávaly
jiné transakce DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>K zadané příponě názvu souboru
není přiřazena žádná aplikace.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Zadaná dynamická knihovna nebyla nalezena.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Došlo k neznámé chybě (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Odkaz nelze otevřít:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>ruka počítače, místo %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>tvoje ruka, místo %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>stůl, útok %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>stůl, obrana %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>trumfová karta</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>balíček</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>odhozené</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>trumfová karta, trumfy jsou %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>karty v ruce počítače</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>karty zbývající v balíčku</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>odhozené karty</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>karty ve tvé ruce</translation>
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
            <numerusform>karet</numerusform>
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
        <translation>Listovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Vzít</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- trumf</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>odhozená</numerusform>
            <numerusform>odhozené</numerusform>
            <numerusform>odhozených</numerusform>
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
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Pravidla</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
</TS>
