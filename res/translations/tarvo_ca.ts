<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Joc Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Un joc de cartes contra l&apos;ordinador.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Quant al joc Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>L&apos;ordinador ataca amb %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>L&apos;ordinador afegeix %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>L&apos;ordinador mata %1 amb %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>L&apos;ordinador s&apos;emporta les cartes.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>La carta de trumfo és %1.</translation>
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
        <translation>cors</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamants</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèvols</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>piques</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>revers de la carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>posició buida</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sense imatge</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>as</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>No queden cartes a les mans</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Molt bé, ara us toca a vós</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Proveu de matar aquesta...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Premeu D&apos;acord per a acabar la jugada, o afegiu-hi una altra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>L&apos;ordinador no ha pogut matar les cartes, així que us torna a tocar</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Ha guanyat l&apos;ordinador</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Heu guanyat</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Aquesta vegada no guanya ningú</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Us toca...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Jugada no vàlida: %1 de %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Aquí no hi ha cap carta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Ho sentim, encara no està disponible :(</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <translation>Historial de canvis</translation>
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
        <translation>1 de novembre de 2001: versió 0.2<byte value="xd"/>
Canvis:<byte value="xd"/>
* S&apos;han corregit els errors en mostrar les cartes del jugador.<byte value="xd"/>
* Afegits: aquest historial, enllaços a la finestra «Quant a», el menú «Partida nova» i una icona nova. <byte value="xd"/>
* L&apos;ordinador s&apos;ha tornat més llest.<byte value="xd"/>
* Les cartes del jugador s&apos;ordenen<byte value="xd"/>
* S&apos;ha corregit l&apos;error en desactivar els botons.<byte value="xd"/>
<byte value="xd"/>
30 d&apos;octubre de 2001: versió 0.1</translation>
    </message>
</context>
<context>
    <name>HowToPlayDialog</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Com es juga</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Jugueu contra l&apos;ordinador amb una baralla de 36 cartes: del 6 a l&apos;as en quatre colls. Les cartes es barregen a cada partida, l&apos;última carta del munt es gira cara amunt (la carta de trumfo) i el seu coll és trumfo durant tota la partida. Cada jugador rep sis cartes.

Es juga per rondes. En la primera ronda de cada partida ataqueu vós. Qui ataca posa una carta, i l&apos;altre la mata amb una carta més alta del mateix coll o, si no és de trumfo, amb qualsevol trumfo. Un trumfo només el mata un trumfo més alt.

Després de la primera carta, qui ataca pot afegir cartes d&apos;un valor que ja sigui a la taula, fins a sis cartes per ronda, i cadascuna es mata de la mateixa manera. Per a jugar una carta, feu-hi clic.

Quan l&apos;ordinador hagi matat les vostres cartes, premeu D&apos;acord per a acabar la jugada. Si no podeu o no voleu matar la carta de l&apos;ordinador, premeu Agafa: agafeu totes les cartes de la taula i l&apos;ordinador torna a atacar. Si l&apos;ordinador no mata la vostra carta, s&apos;emporta les cartes de la taula i torneu a atacar vós. Quan s&apos;han matat totes les cartes, les de la taula van al descart i qui defensava ataca en la ronda següent.

Després de cada ronda, les dues mans es completen amb cartes del munt fins a tenir-ne sis, primer la de qui ha atacat; quan algú s&apos;emporta les cartes de la taula, només roba qui ha atacat. La carta girada es roba l&apos;última.

Quan s&apos;acaba el munt, guanya el primer que es queda sense cartes; si tots dos es queden sense cartes en la mateixa ronda, no guanya ningú. El programa s&apos;acaba després del resultat.

Veieu sis de les vostres cartes alhora. Si en teniu més, Desplaça mostra les sis següents i, després de les últimes, una altra vegada les sis primeres.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operatiu s&apos;ha quedat
sense memòria o sense recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No s&apos;ha trobat el fitxer especificat.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No s&apos;ha trobat el camí especificat.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operatiu ha denegat
l&apos;accés al fitxer especificat.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No hi havia prou memòria per a completar l&apos;operació.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El fitxer .EXE no és vàlid
(no és un .EXE Win32 o hi ha un error a la imatge .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>S&apos;ha produït una violació de compartició. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associació del nom de fitxer
és incompleta o no és vàlida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>No s&apos;ha pogut completar la transacció
DDE perquè la sol·licitud ha excedit el temps d&apos;espera.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Ha fallat la transacció DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>No s&apos;ha pogut completar la transacció
DDE perquè s&apos;estaven processant
altres transaccions DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hi ha cap aplicació associada
a l&apos;extensió de nom de fitxer indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No s&apos;ha trobat la biblioteca d&apos;enllaç dinàmic especificada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>S&apos;ha produït un error desconegut (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>No es pot obrir l&apos;enllaç:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>mà de l&apos;ordinador, posició %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>la vostra mà, posició %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>taula, atac %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>taula, defensa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>carta de trumfo</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>munt</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>descart</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>carta de trumfo, el trumfo són %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>cartes a la mà de l&apos;ordinador</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>cartes que queden al munt</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>cartes al descart</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>cartes a la vostra mà</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>L&apos;ordinador té</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>cart.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Teniu</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>carta al munt</numerusform>
            <numerusform>cartes al munt</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplaça</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Agafa</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- el trumfo</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>descartada</numerusform>
            <numerusform>descartades</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Joc Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Partida nova</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regles</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
</TS>
