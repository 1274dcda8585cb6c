<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo-spel v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Een kaartspel tegen de computer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Over het Tarvo-spel</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>De computer komt uit met %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>De computer legt %1 bij.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>De computer slaat %1 met %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>De computer pakt de kaarten.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>De troefkaart is %1.</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>K</source>
        <translation>H</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>achterkant van een kaart</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>lege plaats</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>aas</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Geen kaarten meer in de hand</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Goed, nu ben jij aan zet</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Probeer deze maar eens te slaan...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Druk op OK om je zet te beëindigen, of leg nog een kaart bij</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>De computer kon de kaarten niet slaan, dus je bent weer aan zet</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>De computer heeft gewonnen</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Je hebt gewonnen</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Deze keer geen winnaar</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Jij bent aan zet...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Ongeldige zet: %2 %1</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Hier ligt geen kaart!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Sorry, nog niet ingebouwd :(</translation>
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
        <translation>Wijzigingen</translation>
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
        <translation>1 november 2001: versie 0.2<byte value="xd"/>
Wijzigingen:<byte value="xd"/>
* Fouten bij het tonen van de kaarten van de speler zijn verholpen.<byte value="xd"/>
* Nieuw: deze geschiedenis, koppelingen in het venster ‘over’, het menu ‘nieuw spel’ en een nieuw pictogram. <byte value="xd"/>
* De computer is slimmer geworden.<byte value="xd"/>
* De kaarten van de speler worden gesorteerd<byte value="xd"/>
* De fout bij het uitschakelen van de knoppen is verholpen.<byte value="xd"/>
<byte value="xd"/>
30 oktober 2001: versie 0.1</translation>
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
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Je speelt tegen de computer met een spel van 36 kaarten: 6 tot en met aas in vier kleuren. Voor elk spel worden de kaarten geschud, de onderste kaart van de stapel wordt opengelegd (de troefkaart), en de kleur daarvan is troef voor het hele spel. Elke speler krijgt zes kaarten.

Er wordt in rondes gespeeld. In de eerste ronde van elk spel kom jij uit. Wie uitkomt, legt een kaart, en de ander slaat die met een hogere kaart van dezelfde kleur of, als het geen troef is, met een willekeurige troef. Een troef wordt alleen door een hogere troef geslagen.

Na de eerste kaart mag wie uitkomt kaarten bijleggen met een waarde die al op tafel ligt, tot zes kaarten per ronde, en elke kaart wordt op dezelfde manier geslagen. Klik op een kaart om die te spelen.

Heeft de computer je kaarten geslagen, druk dan op OK om je zet te beëindigen. Kun of wil je de kaart van de computer niet slaan, druk dan op Pakken: je pakt alle kaarten van tafel en de computer komt opnieuw uit. Slaat de computer je kaart niet, dan pakt hij de kaarten van tafel en kom jij opnieuw uit. Is elke kaart geslagen, dan gaan de kaarten naar de aflegstapel en komt de verdediger in de volgende ronde uit.

Na elke ronde worden beide handen uit de stapel aangevuld tot zes kaarten, eerst die van wie uitkwam; na het pakken trekt alleen wie uitkwam. De opengelegde kaart wordt als laatste getrokken.

Is de stapel op, dan wint wie als eerste geen kaarten meer heeft; raken beiden in dezelfde ronde door hun kaarten heen, dan wint niemand. Na de uitslag stopt het programma.

Je ziet zes van je kaarten tegelijk. Heb je er meer, dan toont Bladeren de volgende zes, en na de laatste weer de eerste zes.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Het besturingssysteem heeft onvoldoende
geheugen of bronnen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Het opgegeven bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Het opgegeven pad is niet gevonden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Het besturingssysteem heeft de toegang
tot het opgegeven bestand geweigerd.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Er was onvoldoende geheugen om de bewerking te voltooien.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Het .EXE-bestand is ongeldig
(geen Win32-.EXE of een fout in de .EXE-image).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Er is een schending van gedeelde toegang opgetreden. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>De koppeling van de bestandsnaam is
onvolledig of ongeldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>De DDE-transactie kon niet
worden voltooid, omdat de aanvraag te lang duurde.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>De DDE-transactie is mislukt.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>De DDE-transactie kon niet
worden voltooid, omdat er andere DDE-transacties
werden verwerkt.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Er is geen toepassing gekoppeld
aan de opgegeven bestandsextensie.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>De opgegeven dynamische bibliotheek is niet gevonden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Er is een onbekende fout (%1) opgetreden.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Kan de koppeling niet openen:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>hand van de computer, plaats %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>jouw hand, plaats %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>tafel, aanval %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>tafel, verdediging %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>troefkaart</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>stapel</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>aflegstapel</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>troefkaart, %1 is troef</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>kaarten in de hand van de computer</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>kaarten over in de stapel</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>kaarten op de aflegstapel</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>kaarten in je hand</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Computer</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>stuk</numerusform>
            <numerusform>stuks</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Jij hebt</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>in de stapel</numerusform>
            <numerusform>in de stapel</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Pakken</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- troefkaart</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>afgelegd</numerusform>
            <numerusform>afgelegd</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo-spel</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regels</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
