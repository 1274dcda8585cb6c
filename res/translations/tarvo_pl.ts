<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Gra Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Gra karciana przeciwko komputerowi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>O grze Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Komputer wychodzi kartą %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Komputer dokłada kartę %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Komputer bije kartę %1 kartą %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Komputer bierze karty.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Karta atutowa to %1.</translation>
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
        <translation>W</translation>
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
        <translation>kier</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>rewers karty</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>puste miejsce</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>brak obrazka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>król</translation>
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
        <translation>Skończyły się karty na ręce</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Dobrze, teraz twój ruch</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Spróbuj pobić tę kartę...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Naciśnij OK, aby zakończyć ruch, albo dołóż kolejną kartę</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Komputer nie zdołał pobić kart, więc znowu twój ruch</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Komputer wygrał</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Wygrywasz</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Tym razem nikt nie wygrał</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Twój ruch...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Niedozwolony ruch: %1 %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Tu nie ma karty!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Niestety, to jeszcze niedostępne :(</translation>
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
        <translation>Historia zmian</translation>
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
        <translation>1 listopada 2001: wersja 0.2<byte value="xd"/>
Zmiany:<byte value="xd"/>
* Poprawiono błędy wyświetlania kart gracza.<byte value="xd"/>
* Dodano: tę historię, odnośniki w oknie „O programie”, polecenie „Nowa gra” i nową ikonę. <byte value="xd"/>
* Komputer stał się sprytniejszy.<byte value="xd"/>
* Karty gracza są sortowane<byte value="xd"/>
* Poprawiono błąd wyłączania przycisków.<byte value="xd"/>
<byte value="xd"/>
30 października 2001: wersja 0.1</translation>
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
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Grasz przeciwko komputerowi talią 36 kart: od szóstki do asa w czterech kolorach. Przed każdą grą talia jest tasowana, jej spodnia karta zostaje odkryta (karta atutowa), a jej kolor jest atutem przez całą grę. Każda strona dostaje sześć kart.

Gra toczy się w turach. W pierwszej turze każdej gry wychodzisz ty. Wychodzący kładzie kartę, a druga strona bije ją wyższą kartą w tym samym kolorze albo, jeśli nie jest ona atutem, dowolnym atutem. Atut można pobić tylko wyższym atutem.

Po pierwszej karcie wychodzący może dokładać karty o wartościach, które już leżą na stole, do sześciu kart w turze, a każdą z nich bije się tak samo. Aby zagrać kartę, kliknij ją.

Gdy komputer pobije twoje karty, naciśnij OK, aby zakończyć ruch. Gdy nie możesz lub nie chcesz pobić karty komputera, naciśnij Weź: bierzesz wszystkie karty ze stołu, a komputer znowu wychodzi. Jeśli komputer nie pobije twojej karty, bierze karty ze stołu, a ty znowu wychodzisz. Gdy wszystkie karty są pobite, karty ze stołu trafiają do odrzuconych, a broniący się wychodzi w następnej turze.

Po każdej turze obie ręce są uzupełniane z talii do sześciu kart, najpierw ręka wychodzącego; po wzięciu kart dobiera tylko wychodzący. Odkryta karta jest dobierana jako ostatnia.

Gdy talia się skończy, wygrywa ten, kto pierwszy zostanie bez kart; gdy obie strony zostaną bez kart w tej samej turze, nikt nie wygrywa. Po ogłoszeniu wyniku program się kończy.

Widzisz naraz sześć swoich kart. Gdy masz ich więcej, Przewiń pokazuje następne sześć, a po ostatnich znowu pierwsze sześć.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>W systemie operacyjnym zabrakło
pamięci lub zasobów.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Nie znaleziono podanego pliku.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Nie znaleziono podanej ścieżki.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>System operacyjny odmówił
dostępu do podanego pliku.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Zabrakło pamięci, aby ukończyć operację.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Plik .EXE jest nieprawidłowy
(nie jest to .EXE Win32 lub obraz .EXE zawiera błąd).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Wystąpiło naruszenie udostępniania. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Skojarzenie nazwy pliku jest
niekompletne lub nieprawidłowe.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Nie można było ukończyć
transakcji DDE, ponieważ upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakcja DDE nie powiodła się.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Nie można było ukończyć
transakcji DDE, ponieważ trwało przetwarzanie
innych transakcji DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Z podanym rozszerzeniem nazwy pliku
nie skojarzono żadnej aplikacji.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Nie znaleziono podanej biblioteki dołączanej dynamicznie.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Wystąpił nieznany błąd (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Nie można otworzyć odnośnika:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>ręka komputera, miejsce %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>twoja ręka, miejsce %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>stół, atak %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>stół, obrona %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>karta atutowa</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>talia</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>karta atutowa, atutem jest %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>karty w ręce komputera</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>karty pozostałe w talii</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>karty odrzucone</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>karty w twojej ręce</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Komputer ma</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>karta</numerusform>
            <numerusform>karty</numerusform>
            <numerusform>kart</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Masz</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>w talii</numerusform>
            <numerusform>w talii</numerusform>
            <numerusform>w talii</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewiń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Weź</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- karta atutowa</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>odrzucona</numerusform>
            <numerusform>odrzucone</numerusform>
            <numerusform>odrzuconych</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Gra Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Zasady</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
</TS>
