<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Jeu Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Un jeu de cartes contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>À propos du jeu Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>L&apos;ordinateur attaque avec %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>L&apos;ordinateur ajoute %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>L&apos;ordinateur bat %1 avec %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>L&apos;ordinateur ramasse les cartes.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>La carte d&apos;atout est %1.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>R</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>dos de carte</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>place vide</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d&apos;image</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>as</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Coup interdit&#xa0;: %1 de %2</translation>
    </message>
    <message>
        <source>No more cards on hands</source>
        <translation>Plus de cartes en main</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Bien, à vous de jouer</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Essayez de battre celle-ci...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Appuyez sur OK pour finir votre tour, ou ajoutez une autre carte</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>L&apos;ordinateur n&apos;a pas pu battre les cartes, c&apos;est encore à vous</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>L&apos;ordinateur a gagné</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Vous avez gagné</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Pas de gagnant cette fois</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>À vous de jouer...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Il n&apos;y a pas de carte ici&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Désolé, pas encore disponible :(</translation>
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
        <translation>Historique</translation>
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
        <translation>1er novembre 2001&#xa0;: version 0.2<byte value="xd"/>
Modifications&#xa0;:<byte value="xd"/>
* Les erreurs d&apos;affichage des cartes du joueur sont corrigées.<byte value="xd"/>
* Ajouts&#xa0;: cet historique, des liens dans la fenêtre «&#xa0;à propos&#xa0;», le menu «&#xa0;nouvelle partie&#xa0;» et une nouvelle icône. <byte value="xd"/>
* L&apos;ordinateur joue mieux.<byte value="xd"/>
* Les cartes du joueur sont triées<byte value="xd"/>
* L&apos;erreur de désactivation des boutons est corrigée.<byte value="xd"/>
<byte value="xd"/>
30 octobre 2001&#xa0;: version 0.1</translation>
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
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Vous jouez contre l&apos;ordinateur avec un jeu de 36 cartes&#xa0;: du 6 à l&apos;as dans quatre couleurs. Le jeu est battu à chaque partie, sa dernière carte est retournée (la carte d&apos;atout) et sa couleur est l&apos;atout pour toute la partie. Chaque camp reçoit six cartes.

La partie se joue en tours. Vous attaquez au premier tour de chaque partie. L&apos;attaquant pose une carte, et l&apos;autre camp la bat avec une carte plus forte de la même couleur ou, si ce n&apos;est pas un atout, avec n&apos;importe quel atout. Un atout n&apos;est battu que par un atout plus fort.

Après la première carte, l&apos;attaquant peut ajouter des cartes dont la valeur est déjà sur la table, jusqu&apos;à six par tour, et chacune est battue de la même façon. Pour jouer une carte, cliquez dessus.

Quand l&apos;ordinateur a battu vos cartes, appuyez sur OK pour finir votre tour. Si vous ne pouvez ou ne voulez pas battre la carte de l&apos;ordinateur, appuyez sur Prendre&#xa0;: vous ramassez toutes les cartes de la table et l&apos;ordinateur attaque de nouveau. Si l&apos;ordinateur ne bat pas votre carte, il ramasse la table et vous attaquez de nouveau. Quand toutes les cartes sont battues, la table va à la défausse et le défenseur attaque au tour suivant.

Après chaque tour, les deux mains sont complétées à six cartes depuis la pioche, l&apos;attaquant d&apos;abord&#xa0;; après une prise, seul l&apos;attaquant pioche. La carte retournée est piochée en dernier.

Quand la pioche est vide, le premier à ne plus avoir de cartes gagne&#xa0;; si les deux n&apos;en ont plus au même tour, personne ne gagne. Le programme se termine après le résultat.

Vous voyez six de vos cartes à la fois. Si vous en avez plus, Défiler montre les six suivantes, puis après les dernières de nouveau les six premières.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé
l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire ne suffisait pas pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(.EXE non Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car d&apos;autres transactions DDE
étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de nom de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque dynamique indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s&apos;est produite.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>main de l&apos;ordinateur, place %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>votre main, place %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>table, attaque %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>table, défense %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>carte d&apos;atout</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>pioche</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>défausse</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>carte d&apos;atout, atout %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>cartes dans la main de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>cartes restantes dans la pioche</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>cartes dans la défausse</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>cartes dans votre main</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>L&apos;ordinateur a</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carte</numerusform>
            <numerusform>cart.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Vous avez</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>à piocher</numerusform>
            <numerusform>à piocher</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défiler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- carte d&apos;atout</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>en défausse</numerusform>
            <numerusform>en défausse</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Jeu Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
</TS>
