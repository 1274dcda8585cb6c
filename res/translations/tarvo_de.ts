<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo-Spiel v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Ein Kartenspiel gegen den Computer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Über das Tarvo-Spiel</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Der Computer spielt %1 aus.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Der Computer legt %1 nach.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Der Computer schlägt %1 mit %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Der Computer nimmt die Karten auf.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Die Trumpfkarte ist %1.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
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
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>leerer Platz</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Falscher Zug: %2 %1</translation>
    </message>
    <message>
        <source>No more cards on hands</source>
        <translation>Keine Karten mehr auf der Hand</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Gut, jetzt bist du am Zug</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Versuch, diese Karte zu schlagen...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Drück OK, um deinen Zug zu beenden, oder leg noch eine Karte dazu</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Der Computer konnte die Karten nicht schlagen, du bist wieder am Zug</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Der Computer hat gewonnen</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Du hast gewonnen</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Diesmal gewinnt keiner</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Du bist am Zug...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Hier liegt keine Karte!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Leider noch nicht eingebaut :(</translation>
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
        <translation>Änderungen</translation>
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
        <translation>1. November 2001: Version 0.2<byte value="xd"/>
Änderungen:<byte value="xd"/>
* Fehler bei der Anzeige der Karten des Spielers behoben.<byte value="xd"/>
* Neu: diese Liste der Änderungen, Links im Fenster „Über“, der Menüpunkt „Neues Spiel“ und ein neues Symbol. <byte value="xd"/>
* Der Computer spielt klüger.<byte value="xd"/>
* Die Karten des Spielers werden sortiert<byte value="xd"/>
* Fehler beim Sperren der Knöpfe behoben.<byte value="xd"/>
<byte value="xd"/>
30. Oktober 2001: Version 0.1</translation>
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
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Du spielst gegen den Computer mit 36 Karten: 6 bis Ass in vier Farben. Vor jedem Spiel wird gemischt, die unterste Karte des Stapels wird aufgedeckt (die Trumpfkarte), und ihre Farbe ist Trumpf für das ganze Spiel. Jede Seite bekommt sechs Karten.

Gespielt wird in Runden. Die erste Runde jedes Spiels spielst du aus. Wer ausspielt, legt eine Karte, und die andere Seite schlägt sie mit einer höheren Karte derselben Farbe oder, wenn sie kein Trumpf ist, mit einem beliebigen Trumpf. Ein Trumpf wird nur von einem höheren Trumpf geschlagen.

Nach der ersten Karte darf, wer ausspielt, Karten nachlegen, deren Rang schon auf dem Tisch liegt, bis zu sechs in einer Runde; jede wird ebenso geschlagen. Um eine Karte zu spielen, klick sie an.

Hat der Computer deine Karten geschlagen, drück OK, um deinen Zug zu beenden. Kannst oder willst du die Karte des Computers nicht schlagen, drück Nehmen: Du nimmst alle Karten vom Tisch auf, und der Computer spielt wieder aus. Schlägt der Computer deine Karte nicht, nimmt er den Tisch auf, und du spielst wieder aus. Ist jede Karte geschlagen, kommt der Tisch auf die Ablage, und wer abgewehrt hat, spielt die nächste Runde aus.

Nach jeder Runde werden beide Hände aus dem Stapel auf sechs Karten aufgefüllt, zuerst die dessen, der ausgespielt hat; nach dem Aufnehmen zieht nur, wer ausgespielt hat. Die aufgedeckte Karte wird zuletzt gezogen.

Ist der Stapel leer, gewinnt, wer zuerst keine Karten mehr hat; haben beide in derselben Runde keine mehr, gewinnt keiner. Nach dem Ergebnis endet das Programm.

Du siehst sechs deiner Karten auf einmal. Hast du mehr, zeigt Blättern die nächsten sechs und nach den letzten wieder die ersten sechs.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlt
es an Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem verweigert
den Zugriff auf die angegebene Datei.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der Speicher reichte nicht, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Zuordnung des Dateinamens ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil andere DDE-Transaktionen
bearbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateiendung ist
keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene dynamische Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Der Link lässt sich nicht öffnen:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>Hand des Computers, Platz %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>deine Hand, Platz %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>Tisch, Angriff %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>Tisch, Abwehr %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>Trumpfkarte</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>Trumpfkarte, %1 ist Trumpf</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>Karten in der Hand des Computers</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>Karten noch im Stapel</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>Karten in der Ablage</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>Karten in deiner Hand</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Computer hat</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>Blatt</numerusform>
            <numerusform>Blatt</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Du hast</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>im Stapel</numerusform>
            <numerusform>im Stapel</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- Trumpfkarte</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>abgelegt</numerusform>
            <numerusform>abgelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo-Spiel</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
