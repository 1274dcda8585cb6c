<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Juego Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Un juego de cartas contra la máquina.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Acerca del juego Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>El ordenador ataca con %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>El ordenador añade %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>El ordenador mata %1 con %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>El ordenador se lleva las cartas.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>La carta de triunfo es %1.</translation>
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
        <translation>corazones</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>dorso de carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>posición vacía</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sin imagen</translation>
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
        <translation>rey</translation>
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
        <translation>No quedan cartas en las manos</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Bien, ahora te toca a ti</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>A ver si matas esta...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Pulsa Aceptar para terminar tu turno, o añade otra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>La máquina no ha podido matar las cartas, así que te vuelve a tocar</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Ha ganado la máquina</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Esta vez no gana nadie</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Te toca...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Jugada no válida: %1 de %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>¡Aquí no hay ninguna carta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Lo siento, aún no está disponible :(</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <translation>Historial de cambios</translation>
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
        <translation>1 de noviembre de 2001: versión 0.2<byte value="xd"/>
Cambios:<byte value="xd"/>
* Corregidos los errores al mostrar las cartas del jugador.<byte value="xd"/>
* Añadido: este historial, enlaces en la ventana «Acerca de», el menú «Nueva partida» y un icono nuevo. <byte value="xd"/>
* La máquina juega mejor.<byte value="xd"/>
* Las cartas del jugador se ordenan<byte value="xd"/>
* Corregido el error al desactivar los botones.<byte value="xd"/>
<byte value="xd"/>
30 de octubre de 2001: versión 0.1</translation>
    </message>
</context>
<context>
    <name>HowToPlayDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Juegas contra la máquina con una baraja de 36 cartas: del 6 al as en cuatro palos. Las cartas se barajan en cada partida, la última del mazo se pone boca arriba (la carta de triunfo) y su palo es el triunfo durante toda la partida. Cada jugador recibe seis cartas.

Se juega por rondas. Tú atacas en la primera ronda de cada partida. Quien ataca pone una carta, y el otro la mata con una carta más alta del mismo palo o, si no es de triunfo, con cualquier triunfo. Un triunfo solo se mata con un triunfo más alto.

Tras la primera carta, quien ataca puede añadir cartas de un valor que ya esté en la mesa, hasta seis cartas por ronda, y cada una se mata de la misma manera. Para jugar una carta, haz clic en ella.

Cuando la máquina haya matado tus cartas, pulsa Aceptar para terminar tu turno. Si no puedes o no quieres matar la carta de la máquina, pulsa Tomar: te llevas todas las cartas de la mesa y la máquina vuelve a atacar. Si la máquina no mata tu carta, se lleva las cartas de la mesa y vuelves a atacar tú. Cuando se han matado todas las cartas, las de la mesa van al descarte y quien defendía ataca en la ronda siguiente.

Tras cada ronda, las dos manos se completan con cartas del mazo hasta tener seis, primero la de quien atacó; cuando alguien se lleva las cartas de la mesa, solo roba quien atacó. La carta boca arriba se roba la última.

Cuando se acaba el mazo, gana el primero que se queda sin cartas; si los dos se quedan sin cartas en la misma ronda, no gana nadie. El programa termina después del resultado.

Ves seis de tus cartas a la vez. Si tienes más, Desplazar muestra las seis siguientes y, después de las últimas, otra vez las seis primeras.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo se ha quedado
sin memoria o sin recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se ha encontrado el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se ha encontrado la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo ha denegado
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(no es un .EXE de Win32 o hay un error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se ha producido una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transacción DDE no se ha podido
completar porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE ha fallado.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transacción DDE no se ha podido
completar porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de nombre de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se ha encontrado la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se ha producido un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>No se puede abrir el enlace:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>mano de la máquina, posición %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>tu mano, posición %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>mesa, ataque %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>mesa, defensa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>carta de triunfo</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>mazo</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>descarte</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>carta de triunfo, el triunfo son %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>cartas en la mano del ordenador</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>cartas que quedan en el mazo</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>cartas en el descarte</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>cartas en tu mano</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>La máquina</translation>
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
        <translation>Tienes</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>carta en el mazo</numerusform>
            <numerusform>cartas en el mazo</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- el triunfo</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>descartada</numerusform>
            <numerusform>descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Juego Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
</TS>
