<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Tarvo-peli v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Korttipeli tietokonetta vastaan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Tietoja Tarvo-pelistä</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Tietokone aloittaa kortilla %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Tietokone lisää kortin %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Tietokone kaataa kortin %1 kortilla %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Tietokone nostaa kortit.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Valttikortti on %1.</translation>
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
        <translation>hertta</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruutu</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>risti</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pata</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>kortin selkäpuoli</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>tyhjä paikka</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>ei kuvaa</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>jätkä</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>rouva</translation>
    </message>
    <message>
        <source>King</source>
        <translation>kuningas</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ässä</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Kädessä ei ole enää kortteja</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Hyvä, nyt on sinun vuorosi</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Yritä kaataa tämä...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Paina OK lopettaaksesi vuorosi tai lisää vielä kortti</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Tietokone ei pystynyt kaatamaan kortteja, joten on taas sinun vuorosi</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Tietokone voitti</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Sinä voitit</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Tällä kertaa ei voittajaa</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Sinun vuorosi...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Väärä siirto: %2 %1</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Tässä ei ole korttia!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Valitettavasti tätä ei ole vielä tehty :(</translation>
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
        <translation>Muutokset</translation>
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
        <translation>1. marraskuuta 2001: versio 0.2<byte value="xd"/>
Muutokset:<byte value="xd"/>
* Pelaajan korttien näyttämisen virheet on korjattu.<byte value="xd"/>
* Lisätty: tämä historia, linkit ”tietoja”-ikkunaan, ”uusi peli” -valikko ja uusi kuvake. <byte value="xd"/>
* Tietokone on viisastunut.<byte value="xd"/>
* Pelaajan kortit lajitellaan<byte value="xd"/>
* Painikkeiden käytöstä poistamisen virhe on korjattu.<byte value="xd"/>
<byte value="xd"/>
30. lokakuuta 2001: versio 0.1</translation>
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
        <translation>Näin pelataan</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Pelaat tietokonetta vastaan 36 kortin pakalla: kuutosesta ässään neljässä maassa. Pakka sekoitetaan jokaista peliä varten, sen alin kortti käännetään esiin (valttikortti) ja sen maa on valttia koko pelin ajan. Kumpikin saa kuusi korttia.

Peli etenee kierroksittain. Sinä aloitat jokaisen pelin ensimmäisen kierroksen. Aloittaja pelaa kortin ja toinen kaataa sen saman maan korkeammalla kortilla tai, jos kortti ei ole valtti, millä tahansa valtilla. Valtin kaataa vain korkeampi valtti.

Ensimmäisen kortin jälkeen aloittaja saa lisätä kortteja, joiden arvo on jo pöydässä, enintään kuusi korttia kierroksessa. Jokainen niistä kaadetaan samalla tavalla. Pelaa kortti napsauttamalla sitä.

Kun tietokone on kaatanut korttisi, lopeta vuorosi painamalla OK. Kun et voi tai et halua kaataa tietokoneen korttia, paina Nosta: nostat kaikki pöydän kortit käteesi ja tietokone aloittaa uudelleen. Jos tietokone ei kaada korttiasi, se nostaa pöydän kortit ja sinä aloitat uudelleen. Kun jokainen kortti on kaadettu, pöydän kortit menevät poistopakkaan ja puolustaja aloittaa seuraavan kierroksen.

Jokaisen kierroksen jälkeen kummankin käsi täydennetään pakasta kuuteen korttiin, aloittajan ensin; pöydän noston jälkeen vain aloittaja ottaa kortteja pakasta. Esiin käännetty kortti otetaan viimeisenä.

Kun pakka on loppunut, voittaa se, jolta kortit loppuvat ensin; jos kummaltakin loppuvat kortit samalla kierroksella, kukaan ei voita. Ohjelma päättyy tuloksen jälkeen.

Näet kuusi korttiasi kerrallaan. Jos sinulla on niitä enemmän, Selaa näyttää seuraavat kuusi ja viimeisten jälkeen taas ensimmäiset kuusi.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Käyttöjärjestelmän muisti
tai resurssit ovat lopussa.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Määritettyä tiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Määritettyä polkua ei löytynyt.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Käyttöjärjestelmä esti pääsyn
määritettyyn tiedostoon.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Muisti ei riittänyt toiminnon suorittamiseen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-tiedosto ei kelpaa
(ei Win32-.EXE tai virhe .EXE-tiedoston kuvassa).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Tapahtui jakorikkomus. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Tiedostonimen kytkentä on
epätäydellinen tai virheellinen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-tapahtumaa ei voitu
suorittaa, koska pyyntö aikakatkaistiin.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-tapahtuma epäonnistui.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-tapahtumaa ei voitu
suorittaa, koska muita DDE-tapahtumia
käsiteltiin.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Annettuun tiedostotunnisteeseen
ei ole liitetty sovellusta.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Määritettyä dynaamista kirjastoa ei löytynyt.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Tapahtui tuntematon virhe (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Linkkiä ei voi avata:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>tietokoneen käsi, paikka %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>sinun kätesi, paikka %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>pöytä, hyökkäys %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>pöytä, puolustus %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>valttikortti</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>pakka</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>poistopakka</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>valttikortti, %1 on valttia</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>kortteja tietokoneen kädessä</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>kortteja jäljellä pakassa</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>kortteja poistopakassa</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>kortteja kädessäsi</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Tietokoneella</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kpl</numerusform>
            <numerusform>kpl</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Sinulla on</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>kortti pakassa</numerusform>
            <numerusform>korttia pakassa</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Nosta</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- valttikortti</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>poistopakassa</numerusform>
            <numerusform>poistopakassa</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Tarvo-peli</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Säännöt</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
</context>
</TS>
