<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Gioco Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Un gioco di carte contro il computer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Informazioni sul gioco Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Il computer attacca con %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Il computer aggiunge %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Il computer batte %1 con %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Il computer prende le carte.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>La carta di briscola è %1.</translation>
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
        <translation>cuori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>dorso della carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>posto vuoto</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>re</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>asso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Non ci sono più carte in mano</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Bene, ora tocca a te</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Prova a battere questa...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Premi OK per chiudere il tuo turno, o aggiungi un&apos;altra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Il computer non è riuscito a battere le carte, quindi tocca di nuovo a te</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Ha vinto il computer</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Hai vinto</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Stavolta non vince nessuno</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Tocca a te...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Mossa non valida: %1 di %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Qui non c&apos;è nessuna carta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Spiacenti, non ancora disponibile :(</translation>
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
        <translation>Cronologia delle modifiche</translation>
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
        <translation>1 novembre 2001: versione 0.2<byte value="xd"/>
Modifiche:<byte value="xd"/>
* Corretti gli errori nella visualizzazione delle carte del giocatore.<byte value="xd"/>
* Aggiunti: questa cronologia, i collegamenti nella finestra «informazioni», il menu «nuova partita» e una nuova icona. <byte value="xd"/>
* Il computer è diventato più furbo.<byte value="xd"/>
* Le carte del giocatore sono ordinate<byte value="xd"/>
* Corretto l&apos;errore nella disattivazione dei pulsanti.<byte value="xd"/>
<byte value="xd"/>
30 ottobre 2001: versione 0.1</translation>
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
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Giochi contro il computer con un mazzo di 36 carte: dal 6 all&apos;asso in quattro semi. Il mazzo viene mescolato a ogni partita, la carta in fondo viene scoperta (la carta di briscola) e il suo seme è briscola per tutta la partita. Ciascuno riceve sei carte.

Si gioca a turni. Nel primo turno di ogni partita attacchi tu. Chi attacca mette giù una carta, e l&apos;altro la batte con una carta più alta dello stesso seme o, se non è una briscola, con una briscola qualsiasi. Una briscola si batte solo con una briscola più alta.

Dopo la prima carta chi attacca può aggiungere carte di un valore già presente sul tavolo, fino a sei carte per turno, e ognuna si batte allo stesso modo. Per giocare una carta, fai clic su di essa.

Quando il computer ha battuto le tue carte, premi OK per chiudere il tuo turno. Se non puoi o non vuoi battere la carta del computer, premi Prendi: raccogli tutte le carte in tavola e il computer attacca di nuovo. Se il computer non batte la tua carta, prende lui le carte in tavola e attacchi di nuovo tu. Quando tutte le carte sono battute, le carte in tavola vanno negli scarti e chi ha difeso attacca nel turno successivo.

Dopo ogni turno entrambe le mani vengono completate dal mazzo fino a sei carte, prima quella di chi ha attaccato; dopo una presa pesca solo chi ha attaccato. La carta scoperta viene pescata per ultima.

Quando il mazzo è finito, vince il primo che resta senza carte; se entrambi restano senza carte nello stesso turno, non vince nessuno. Il programma termina dopo il risultato.

Vedi sei delle tue carte alla volta. Se ne hai di più, Scorri mostra le sei successive e, dopo le ultime, di nuovo le prime sei.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Impossibile trovare il file specificato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Impossibile trovare il percorso specificato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file specificato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associazione del nome di file è
incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Impossibile completare la transazione
DDE perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Impossibile completare la transazione
DDE perché erano in corso
altre transazioni DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all&apos;estensione del nome di file indicata.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Impossibile trovare la libreria a collegamento dinamico specificata.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Impossibile aprire il collegamento:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>mano del computer, posto %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>la tua mano, posto %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>tavolo, attacco %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>tavolo, difesa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>carta di briscola</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>mazzo</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>scarti</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>carta di briscola, briscola a %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>carte in mano al computer</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>carte rimaste nel mazzo</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>carte negli scarti</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>carte nella tua mano</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Il computer ha</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>carte</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Hai</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>carta nel mazzo</numerusform>
            <numerusform>carte nel mazzo</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendi</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- la briscola</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>carta scartata</numerusform>
            <numerusform>carte scartate</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Gioco Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Cronologia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
</TS>
