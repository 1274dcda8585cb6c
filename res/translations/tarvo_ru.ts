<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Игра Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Карточная игра против компьютера.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Об игре Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Компьютер ходит: %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Компьютер подкидывает: %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Компьютер бьёт карту %1 картой %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Компьютер забирает карты.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Козырная карта — %1.</translation>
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
        <translation>В</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Д</translation>
    </message>
    <message>
        <source>K</source>
        <translation>К</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Т</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубен</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>рубашка карты</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>пустое место</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>нет изображения</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>король</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>туз</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <translation>Карт на руках больше нет</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Хорошо, теперь ваш ход</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Попробуйте побить эту...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Нажмите OK, чтобы закончить ход, или подкиньте ещё карту</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Компьютер не смог побить карты, так что снова ваш ход</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Компьютер выиграл</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Вы выиграли</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>На этот раз победителя нет</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Ваш ход...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Неверный ход: %1 %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Здесь нет карты!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>Увы, это ещё не сделано :(</translation>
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
        <translation>Журнал изменений</translation>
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
        <translation>1 ноября 2001: версия 0.2<byte value="xd"/>
Изменения:<byte value="xd"/>
* Исправлены ошибки показа карт игрока.<byte value="xd"/>
* Добавлено: эта история, ссылки в окне «Об игре», пункт меню «Новая игра» и новый значок. <byte value="xd"/>
* Компьютер стал умнее.<byte value="xd"/>
* Карты игрока сортируются<byte value="xd"/>
* Исправлена ошибка с отключением кнопок.<byte value="xd"/>
<byte value="xd"/>
30 октября 2001: версия 0.1</translation>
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
        <translation>Как играть</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Вы играете против компьютера колодой из 36 карт: от шестёрки до туза в четырёх мастях. Перед каждой игрой колоду тасуют, её нижнюю карту открывают (козырная карта), и её масть — козырь на всю игру. Каждой стороне сдают шесть карт.

Игра идёт раундами. Первый раунд каждой игры ходите вы. Ходящий кладёт карту, а другая сторона бьёт её старшей картой той же масти или, если это не козырь, любым козырем. Козырь бьётся только старшим козырем.

После первой карты ходящий может подкидывать карты того же достоинства, что уже лежат на столе, до шести карт за раунд, и каждую бьют так же. Чтобы сыграть карту, щёлкните по ней.

Когда компьютер побьёт ваши карты, нажмите OK, чтобы закончить ход. Если вы не можете или не хотите бить карту компьютера, нажмите «Взять»: вы забираете все карты со стола, и компьютер ходит снова. Если компьютер не побьёт вашу карту, он забирает карты со стола, и вы ходите снова. Когда все карты побиты, они уходят в отбой, и следующий раунд ходит тот, кто отбивался.

После каждого раунда обе руки добирают из колоды до шести карт, первым — ходивший; после взятия добирает только ходивший. Открытую карту берут последней.

Когда колода кончилась, побеждает тот, кто первым избавится от карт; если оба избавятся от них в одном раунде, не выигрывает никто. После результата программа завершается.

Вы видите шесть своих карт за раз. Когда у вас их больше, кнопка «Листать» показывает следующие шесть, а после последних — снова первые шесть.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операционной системе не хватает
памяти или ресурсов.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указанный файл не найден.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указанный путь не найден.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операционная система запретила
доступ к указанному файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Для завершения операции не хватило памяти.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файл .EXE недопустим
(не Win32 .EXE или ошибка в образе .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Произошло нарушение совместного доступа. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Сопоставление имени файла
неполно или неверно.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не удалось завершить транзакцию DDE,
потому что истекло время ожидания запроса.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Ошибка транзакции DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не удалось завершить транзакцию DDE,
потому что обрабатывались
другие транзакции DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>С указанным расширением имени файла
не связано ни одно приложение.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указанная динамическая библиотека не найдена.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Произошла неизвестная ошибка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Не удалось открыть ссылку:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>рука компьютера, место %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>ваша рука, место %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>стол, атака %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>стол, защита %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>козырная карта</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>колода</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>отбой</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>козырная карта, козырная масть %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>карты в руке компьютера</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>карты, оставшиеся в колоде</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>карты в отбое</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>карты в вашей руке</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>Компьютер</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <extracomment>Under the count of the computer&apos;s and of your cards: room for about 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>карт.</numerusform>
            <numerusform>карт.</numerusform>
            <numerusform>карт</numerusform>
        </translation>
    </message>
    <message>
        <source>You have</source>
        <translation>У вас</translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck: about 82 pixels.</extracomment>
        <translation>
            <numerusform>карта в колоде</numerusform>
            <numerusform>карты в колоде</numerusform>
            <numerusform>карт в колоде</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Листать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взять</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- козырь</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>карта бита</numerusform>
            <numerusform>карты биты</numerusform>
            <numerusform>карт бито</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Игра Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
</TS>
