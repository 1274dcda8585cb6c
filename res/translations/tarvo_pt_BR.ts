<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Jogo Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Um jogo de cartas contra o computador.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Sobre o jogo Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>O computador ataca com %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>O computador acrescenta %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>O computador cobre %1 com %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>O computador pega as cartas.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>A carta de trunfo é %1.</translation>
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
        <translation>copas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>verso da carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>posição vazia</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sem imagem</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ás</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Não há mais cartas nas mãos</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Muito bem, agora é a sua vez</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Tente cobrir esta...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Pressione OK para terminar sua jogada, ou adicione outra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>O computador não conseguiu cobrir as cartas, então é a sua vez de novo</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>O computador venceu</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Você venceu</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Desta vez ninguém venceu</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Sua vez...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Jogada inválida: %1 de %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Não há nenhuma carta aqui!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Desculpe, isso ainda não foi implementado :(</translation>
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
        <translation>Histórico de alterações</translation>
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
        <translation>1º de novembro de 2001: versão 0.2<byte value="xd"/>
Alterações:<byte value="xd"/>
* Corrigidos os erros na exibição das cartas do jogador.<byte value="xd"/>
* Adicionados: este histórico, links na janela “sobre”, o menu “novo jogo” e um ícone novo. <byte value="xd"/>
* O computador ficou mais esperto.<byte value="xd"/>
* As cartas do jogador são ordenadas<byte value="xd"/>
* Corrigido o erro na desativação dos botões.<byte value="xd"/>
<byte value="xd"/>
30 de outubro de 2001: versão 0.1</translation>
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
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Você joga contra o computador com um baralho de 36 cartas: do 6 ao ás em quatro naipes. As cartas são embaralhadas a cada partida, a última carta do monte é virada para cima (a carta de trunfo) e o naipe dela é o trunfo da partida inteira. Cada jogador recebe seis cartas.

A partida é jogada em rodadas. Você ataca na primeira rodada de cada partida. Quem ataca põe uma carta na mesa, e o outro a cobre com uma carta mais alta do mesmo naipe ou, se ela não for trunfo, com qualquer trunfo. Um trunfo só é coberto por um trunfo mais alto.

Depois da primeira carta, quem ataca pode acrescentar cartas de um valor que já esteja na mesa, até seis cartas por rodada, e cada uma é coberta do mesmo jeito. Para jogar uma carta, clique nela.

Quando o computador tiver coberto suas cartas, pressione OK para terminar sua jogada. Quando você não puder ou não quiser cobrir a carta do computador, pressione Pegar: você pega todas as cartas da mesa e o computador ataca de novo. Se o computador não cobrir sua carta, ele pega as cartas da mesa e você ataca de novo. Quando todas as cartas estão cobertas, as cartas da mesa vão para o descarte e quem defendeu ataca na rodada seguinte.

Depois de cada rodada, as duas mãos são completadas com cartas do monte até seis, primeiro a de quem atacou; depois que alguém pega as cartas da mesa, só quem atacou compra. A carta virada é comprada por último.

Quando o monte acaba, vence o primeiro que ficar sem cartas; se os dois ficarem sem cartas na mesma rodada, ninguém vence. O programa termina depois do resultado.

Você vê seis das suas cartas de cada vez. Quando tem mais, Rolar mostra as seis seguintes e, depois das últimas, de novo as seis primeiras.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou sem recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(.EXE não Win32 ou erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de arquivo está
incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação
DDE porque o tempo da solicitação se esgotou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Não foi possível concluir a transação
DDE porque outras transações DDE
estavam sendo processadas.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
à extensão de nome de arquivo informada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Não foi possível abrir o link:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>mão do computador, posição %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>sua mão, posição %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>mesa, ataque %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>mesa, defesa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>carta de trunfo</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>monte</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>descarte</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>carta de trunfo, o trunfo é %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>cartas na mão do computador</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>cartas restantes no monte</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>cartas no descarte</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>cartas na sua mão</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>O computador</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>cart.</numerusform>
            <numerusform>cart.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>Você tem</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>no monte</numerusform>
            <numerusform>no monte</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- o trunfo</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>no descarte</numerusform>
            <numerusform>no descarte</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Jogo Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
</TS>
