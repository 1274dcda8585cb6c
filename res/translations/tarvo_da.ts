<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo-spil v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Et kortspil mod computeren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Om Tarvo-spil</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Computeren spiller %1 ud.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Computeren lægger %1 til.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Computeren stikker %1 med %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Computeren tager kortene.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Trumfkortet er %1.</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>hjerter</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruder</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klør</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>spar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>bagsiden af et kort</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>tom plads</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>intet billede</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>knægt</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>konge</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Ikke flere kort på hånden</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Godt, nu er det din tur</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Prøv at stikke det her...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Tryk på OK for at afslutte dit træk, eller læg et kort mere</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Computeren kunne ikke stikke kortene, så det er din tur igen</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Computeren har vundet</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Du har vundet</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Ingen vinder denne gang</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Din tur...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Forkert træk: %2 %1</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Her er ikke noget kort!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Beklager, det er ikke lavet endnu :(</translation>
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
        <translation>Ændringer</translation>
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
        <translation>1. november 2001: version 0.2<byte value="xd"/>
Ændringer:<byte value="xd"/>
* Fejl ved visning af spillerens kort er rettet.<byte value="xd"/>
* Tilføjet: denne historik, links i vinduet »om«, menuen »nyt spil« og et nyt ikon. <byte value="xd"/>
* Computeren er blevet klogere.<byte value="xd"/>
* Spillerens kort bliver sorteret<byte value="xd"/>
* Fejl ved deaktivering af knapper er rettet.<byte value="xd"/>
<byte value="xd"/>
30. oktober 2001: version 0.1</translation>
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
        <translation>Sådan spiller du</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Du spiller mod computeren med et spil på 36 kort: 6 til es i fire kulører. Kortene blandes før hvert spil, bunkens nederste kort vendes op (trumfkortet), og dets kulør er trumf i hele spillet. Hver spiller får seks kort.

Der spilles i runder. Du spiller ud i første runde af hvert spil. Den, der spiller ud, lægger et kort, og modstanderen stikker det med et højere kort i samme kulør eller, hvis det ikke er trumf, med en hvilken som helst trumf. En trumf kan kun stikkes af en højere trumf.

Efter det første kort må den, der spiller ud, lægge flere kort til med en værdi, der allerede ligger på bordet, op til seks kort i en runde, og hvert af dem stikkes på samme måde. Klik på et kort for at spille det.

Når computeren har stukket dine kort, trykker du på OK for at afslutte dit træk. Kan eller vil du ikke stikke computerens kort, trykker du på Tag: Du tager alle kortene på bordet op, og computeren spiller ud igen. Stikker computeren ikke dit kort, tager den kortene på bordet, og du spiller ud igen. Når alle kort er stukket, lægges kortene i afkastbunken, og forsvareren spiller ud i næste runde.

Efter hver runde fyldes begge hænder op til seks kort fra bunken, først hos den, der spillede ud; når der er taget op, trækker kun den, der spillede ud. Det opvendte kort trækkes sidst.

Når bunken er tom, vinder den, der først ikke har flere kort; løber begge tør for kort i samme runde, vinder ingen. Programmet slutter efter resultatet.

Du ser seks af dine kort ad gangen. Har du flere, viser Bladr de næste seks og efter de sidste igen de første seks.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operativsystemet mangler
hukommelse eller ressourcer.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Den angivne fil blev ikke fundet.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Den angivne sti blev ikke fundet.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operativsystemet nægtede
adgang til den angivne fil.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der var ikke nok hukommelse til at fuldføre handlingen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-filen er ugyldig
(ikke en Win32-.EXE eller fejl i .EXE-billedet).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Der opstod en delingsfejl. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Filnavnets tilknytning er
ufuldstændig eller ugyldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-transaktionen kunne ikke
fuldføres, fordi anmodningen tog for lang tid.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaktionen mislykkedes.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-transaktionen kunne ikke
fuldføres, fordi andre DDE-transaktioner
var under behandling.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der er ikke knyttet noget program
til det angivne filtypenavn.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Det angivne dynamiske bibliotek blev ikke fundet.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Der opstod en ukendt fejl (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Linket kan ikke åbnes:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>computerens hånd, plads %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>din hånd, plads %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>bord, angreb %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>bord, forsvar %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>trumfkort</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>bunke</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>afkastbunke</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>trumfkort, %1 er trumf</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>kort på computerens hånd</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>kort tilbage i bunken</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>kort i afkastbunken</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>kort på din hånd</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Computeren</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kort</numerusform>
            <numerusform>kort</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Du har</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>kort i bunken</numerusform>
            <numerusform>kort i bunken</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Bladr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- trumfkort</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>kort i afkastet</numerusform>
            <numerusform>kort i afkastet</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo-spil</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historik</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
</context>
</TS>
