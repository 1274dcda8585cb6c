<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <translation>Гра Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <translation>Карткова гра проти комп’ютера.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <translation>Про гру Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Комп’ютер ходить: %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>%1 is a card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Комп’ютер підкидає: %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>%1 is the card laid by the player, %2 the computer&apos;s card that beats it.</extracomment>
        <translation>Комп’ютер б’є карту %1 картою %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <translation>Комп’ютер забирає карти.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>%1 is the turned-up card&apos;s name, as in &quot;7 of hearts&quot;.</extracomment>
        <translation>Козирна карта — %1.</translation>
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
        <translation>чирв</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубон</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>пік</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, as in &quot;7 of hearts&quot;: %1 is its rank, %2 its suit.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>сорочка карти</translation>
    </message>
    <message>
        <source>empty place</source>
        <translation>порожнє місце</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>немає зображення</translation>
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
        <translation>Карт на руках більше немає</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <translation>Добре, тепер ваш хід</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <translation>Спробуйте побити цю...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <translation>Натисніть OK, щоб завершити хід, або підкиньте ще карту</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <translation>Комп’ютер не зміг побити карти, тож знову ваш хід</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <translation>Комп’ютер виграв</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Ви виграли</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <translation>Цього разу переможця немає</translation>
    </message>
    <message>
        <source>Your move...</source>
        <translation>Ваш хід...</translation>
    </message>
    <message>
        <source>Wrong move %1 of %2</source>
        <translation>Хибний хід: %1 %2</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <translation>Тут немає карти!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <translation>На жаль, цього ще не зроблено :(</translation>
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
        <translation>Журнал змін</translation>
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
        <translation>1 листопада 2001: версія 0.2<byte value="xd"/>
Зміни:<byte value="xd"/>
* Виправлено помилки показу карт гравця.<byte value="xd"/>
* Додано: цю історію, посилання у вікні «Про гру», пункт меню «Нова гра» і нову піктограму. <byte value="xd"/>
* Комп’ютер став розумнішим.<byte value="xd"/>
* Карти гравця впорядковано<byte value="xd"/>
* Виправлено помилку з вимиканням кнопок.<byte value="xd"/>
<byte value="xd"/>
30 жовтня 2001: версія 0.1</translation>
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
        <translation>Як грати</translation>
    </message>
    <message>
        <source>You play against the computer with a deck of 36 cards: 6 up to ace in four suits. The deck is shuffled for every game, its bottom card is turned up (the master card), and its suit is trumps for the whole game. Each side gets six cards.

Play goes in rounds. You lead the first round of every game. The leader lays a card, and the other side beats it with a higher card of the same suit or, if it is not a trump, with any trump. A trump is beaten only by a higher trump.

After the first card the leader may add cards whose rank already lies on the table, up to six cards in a round, and each one is beaten the same way. To play a card, click it.

When the computer has beaten your cards, press OK to end your move. When you cannot or will not beat the computer&apos;s card, press Take: you pick up every card on the table and the computer leads again. If the computer does not beat your card, it takes the table and you lead again. When every card is beaten, the table goes to the trash and the defender leads the next round.

After each round both hands are refilled from the deck to six cards, the leader first; after a take only the leader draws. The turned-up card is drawn last.

When the deck is gone, the first to run out of cards wins; when both run out in the same round, nobody wins. The program ends after the result.

You see six of your cards at a time. When you hold more, Scroll shows the next six, and after the last of them the first six again.</source>
        <translation>Ви граєте проти комп’ютера колодою з 36 карт: від шістки до туза в чотирьох мастях. Перед кожною грою колоду тасують, її нижню карту відкривають (козирна карта), і її масть — козир на всю гру. Кожна сторона отримує шість карт.

Гра йде раундами. Перший раунд кожної гри ходите ви. Той, хто ходить, кладе карту, а інша сторона б’є її старшою картою тієї ж масті або, якщо це не козир, будь-яким козирем. Козир б’ється лише старшим козирем.

Після першої карти той, хто ходить, може підкидати карти, значення яких уже є на столі, до шести карт за раунд, і кожну б’ють так само. Щоб зіграти карту, клацніть її.

Коли комп’ютер поб’є ваші карти, натисніть OK, щоб завершити хід. Коли ви не можете або не хочете бити карту комп’ютера, натисніть «Взяти»: ви забираєте всі карти зі столу, і комп’ютер ходить знову. Якщо комп’ютер не поб’є вашу карту, він забирає карти зі столу, і ви ходите знову. Коли всі карти побито, вони йдуть у відбій, і наступний раунд ходить той, хто відбивався.

Після кожного раунду обидві руки добирають з колоди до шести карт, першим той, хто ходив; після взяття добирає лише той, хто ходив. Відкриту карту добирають останньою.

Коли колода скінчилася, виграє той, хто першим позбудеться карт; якщо обидва позбудуться їх в одному раунді, не виграє ніхто. Після результату програма завершується.

Ви бачите шість своїх карт водночас. Коли їх більше, кнопка «Гортати» показує наступні шість, а після останніх — знову перші шість.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операційній системі бракує
пам’яті або ресурсів.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указаний файл не знайдено.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указаний шлях не знайдено.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операційна система відмовила
в доступі до вказаного файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Для завершення операції не вистачило пам’яті.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файл .EXE недійсний
(не Win32 .EXE або помилка в образі .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Сталося порушення спільного доступу. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Асоціація імені файлу
неповна або недійсна.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не вдалося завершити транзакцію DDE,
бо час очікування запиту вичерпано.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Транзакція DDE не вдалася.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не вдалося завершити транзакцію DDE,
бо тоді оброблялися
інші транзакції DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>З указаним розширенням імені файлу
не пов’язано жодної програми.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указану динамічну бібліотеку не знайдено.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Сталася невідома помилка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Не вдалося відкрити посилання:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <translation>рука комп’ютера, місце %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <translation>ваша рука, місце %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <translation>стіл, атака %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <translation>стіл, захист %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <translation>козирна карта</translation>
    </message>
    <message>
        <source>deck</source>
        <translation>колода</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>відбій</translation>
    </message>
    <message>
        <source>trump card, %1 are trumps</source>
        <extracomment>The trump place&apos;s description: %1 is the suit of trumps, as in &quot;hearts&quot;.</extracomment>
        <translation>козирна карта, козирна масть %1</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <translation>карти в руці комп’ютера</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <translation>карти, що лишилися в колоді</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <translation>карти у відбої</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <translation>карти у вашій руці</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Computer has</source>
        <translation>У комп’ютера</translation>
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
            <numerusform>карта в колоді</numerusform>
            <numerusform>карти в колоді</numerusform>
            <numerusform>карт у колоді</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Гортати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Взяти</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- козир</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash: about 67 pixels.</extracomment>
        <translation>
            <numerusform>карта у відбої</numerusform>
            <numerusform>карти у відбої</numerusform>
            <numerusform>карт у відбої</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <translation>Гра Tarvo</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Історія</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Про &amp;гру</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
</TS>
