<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <extracomment>The About window&apos;s first line, the name and version: about 178 pixels.</extracomment>
        <translation>Juego Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <extracomment>The About window&apos;s second line: about 255 pixels.</extracomment>
        <translation>Un juego de cartas contra la máquina.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About window: about 65 pixels.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <extracomment>The title of the About window.</extracomment>
        <translation>Acerca del juego Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>Told to a screen reader when the computer leads a round. %1 is the card as the object.</extracomment>
        <translation>La máquina ataca con %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>Told to a screen reader when the computer adds a card to its attack. %1 is the card as the object.</extracomment>
        <translation>La máquina añade %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>Told to a screen reader when the computer beats your card. %1 is your card as the object, %2 the computer&apos;s card after &quot;with&quot;.</extracomment>
        <translation>La máquina mata %1 con %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <extracomment>Told to a screen reader when the computer cannot beat your card and picks up every card on the table.</extracomment>
        <translation>La máquina se lleva las cartas.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>Told to a screen reader at a new game. %1 is the turned-up card, named alone (as the subject).</extracomment>
        <translation>La carta de triunfo es %1.</translation>
    </message>
    <message>
        <source>You beat %1 with %2.</source>
        <extracomment>Told to a screen reader when you beat the computer&apos;s card. %1 is its card as the object, %2 yours after &quot;with&quot;.</extracomment>
        <translation>Matas %1 con %2.</translation>
    </message>
    <message>
        <source>You lead %1.</source>
        <extracomment>Told to a screen reader when you lead a round. %1 is the card as the object.</extracomment>
        <translation>Atacas con %1.</translation>
    </message>
    <message>
        <source>You add %1.</source>
        <extracomment>Told to a screen reader when you add a card to your attack. %1 is the card as the object.</extracomment>
        <translation>Añades %1.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <extracomment>Told to a screen reader when you draw from the deck. %1 lists the cards drawn, each as the object, parted by commas.</extracomment>
        <translation>Robas %1.</translation>
    </message>
    <message>
        <source>The %1 does not beat the %2.</source>
        <extracomment>Told to a screen reader, and only to it, when your card cannot beat the computer&apos;s: %1 is your card as the subject, %2 the computer&apos;s card as the object. The screen shows nothing.</extracomment>
        <translation>No puedes matar %2 con %1.</translation>
    </message>
    <message>
        <source>Cards %1 to %2 of %3: %4.</source>
        <extracomment>Told to a screen reader after Scroll: %1 and %2 count the cards now shown from 1 at the start of the hand, %3 is the whole hand, %4 lists the cards shown, each named alone, parted by commas.</extracomment>
        <translation>Cartas %1 a %2 de %3: %4.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>card back</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the back of a card.</extracomment>
        <translation>dorso de carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the felt, no card.</extracomment>
        <translation>posición vacía</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>A place&apos;s name for a screen reader when it shows nothing the game knows.</extracomment>
        <translation>sin imagen</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 6 de corazones</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 7 de corazones</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 8 de corazones</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 9 de corazones</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 10 de corazones</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 6 de diamantes</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 7 de diamantes</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 8 de diamantes</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 9 de diamantes</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 10 de diamantes</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 6 de tréboles</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 7 de tréboles</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 8 de tréboles</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 9 de tréboles</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 10 de tréboles</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 6 de picas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 7 de picas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 8 de picas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 9 de picas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el 10 de picas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el rey de picas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 6 de corazones</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 7 de corazones</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 8 de corazones</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 9 de corazones</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 10 de corazones</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 6 de diamantes</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 7 de diamantes</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 8 de diamantes</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 9 de diamantes</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 10 de diamantes</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 6 de tréboles</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 7 de tréboles</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 8 de tréboles</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 9 de tréboles</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 10 de tréboles</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 6 de picas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 7 de picas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 8 de picas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 9 de picas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el 10 de picas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el rey de picas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 6 de corazones</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 7 de corazones</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 8 de corazones</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 9 de corazones</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 10 de corazones</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 6 de diamantes</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 7 de diamantes</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 8 de diamantes</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 9 de diamantes</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 10 de diamantes</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 6 de tréboles</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 7 de tréboles</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 8 de tréboles</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 9 de tréboles</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 10 de tréboles</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 6 de picas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 7 de picas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 8 de picas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 9 de picas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el 10 de picas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el rey de picas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 6 de corazones</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 7 de corazones</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 8 de corazones</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 9 de corazones</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 10 de corazones</translation>
    </message>
    <message>
        <source>J of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Q of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>K of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>A of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 6 de diamantes</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 7 de diamantes</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 8 de diamantes</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 9 de diamantes</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 10 de diamantes</translation>
    </message>
    <message>
        <source>J of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Q of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>K of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>A of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 6 de tréboles</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 7 de tréboles</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 8 de tréboles</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 9 de tréboles</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 10 de tréboles</translation>
    </message>
    <message>
        <source>J of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Q of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>K of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>A of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 6 de picas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 7 de picas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 8 de picas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 9 de picas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el 10 de picas</translation>
    </message>
    <message>
        <source>J of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Q of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>K of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el rey de picas</translation>
    </message>
    <message>
        <source>A of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>el as de picas</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and you lead.</extracomment>
        <translation>No quedan cartas en las manos</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards beat it, and you lead.</extracomment>
        <translation>Bien, ahora te toca a ti</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to beat.</extracomment>
        <translation>A ver si matas esta...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.</extracomment>
        <translation>Pulsa Aceptar para terminar tu turno, o añade otra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer took the table.</extracomment>
        <translation>La máquina no ha podido matar las cartas, así que te vuelve a tocar</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Ha ganado la máquina</translation>
    </message>
    <message>
        <source>You have won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <extracomment>A message box at the end of a game: both hands ran out in one round.</extracomment>
        <translation>Esta vez no gana nadie</translation>
    </message>
    <message>
        <source>Your move...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.</extracomment>
        <translation>Te toca...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <extracomment>A message box, on a click at an empty place of your hand.</extracomment>
        <translation>¡Aquí no hay ninguna carta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <extracomment>A message box, on the menu command Rules.</extracomment>
        <translation>Lo siento, aún no está disponible :(</translation>
    </message>
    <message>
        <source>Wrong move %1</source>
        <extracomment>A message box, on a card whose rank lies nowhere on the table. %1 is the card in its form for the wrong-move box as shown, and named alone as a screen reader hears it; the two read alike but in English.</extracomment>
        <translation>Jugada no válida: %1</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the change log: about 65 pixels.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <extracomment>The title of the window that shows the change log.</extracomment>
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
        <extracomment>The change log, in a scrolled box that does not wrap; keep its lines and the line break (CR LF) at the end of each.</extracomment>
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
        <extracomment>The button that closes How to play: about 65 pixels.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the How to play window.</extracomment>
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
        <extracomment>How to play, in a scrolled box that wraps: paragraphs separated by an empty line. Use the words of the buttons and of the table as they are translated (Take, OK, Scroll, the master card, the trash).</extracomment>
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
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>El sistema operativo se ha quedado
sin memoria o sin recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>No se ha encontrado el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>No se ha encontrado la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>El sistema operativo ha denegado
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>El archivo .EXE no es válido
(no es un .EXE de Win32 o hay un error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Se ha producido una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>La asociación del nombre de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>La transacción DDE no se ha podido
completar porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>La transacción DDE ha fallado.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>La transacción DDE no se ha podido
completar porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>No hay ninguna aplicación asociada
a la extensión de nombre de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>No se ha encontrado la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <extracomment>Why a link could not be opened, in a message box: %1 is the error&apos;s number.</extracomment>
        <translation>Se ha producido un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <extracomment>A message box when a link of the About window fails: %1 is why, one of the texts above.</extracomment>
        <translation>No se puede abrir el enlace:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>mano de la máquina, posición %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>tu mano, posición %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>mesa, ataque %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>mesa, defensa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <extracomment>A place&apos;s description for a screen reader: the turned-up card.</extracomment>
        <translation>carta de triunfo</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>A place&apos;s description for a screen reader: the stack drawn from.</extracomment>
        <translation>mazo</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>A place&apos;s description for a screen reader: the beaten cards.</extracomment>
        <translation>descarte</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>cartas en la mano de la máquina</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>cartas que quedan en el mazo</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>cartas en el descarte</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>cartas en tu mano</translation>
    </message>
    <message>
        <source>trump card, hearts are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta de triunfo, los corazones son triunfo</translation>
    </message>
    <message>
        <source>trump card, diamonds are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta de triunfo, los diamantes son triunfo</translation>
    </message>
    <message>
        <source>trump card, clubs are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta de triunfo, los tréboles son triunfo</translation>
    </message>
    <message>
        <source>trump card, spades are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta de triunfo, las picas son triunfo</translation>
    </message>
    <message>
        <source>attack %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>ataque %1, sin carta</translation>
    </message>
    <message>
        <source>defence %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>defensa %1, sin carta</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message numerus="yes">
        <source>Computer has</source>
        <extracomment>Above the count of the computer&apos;s cards, with the count: &quot;Computer has / 6 / cards&quot;; agrees with the count. About 66 pixels.</extracomment>
        <translation>
            <numerusform>La máquina</numerusform>
            <numerusform>La máquina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have</source>
        <extracomment>Above the count of your cards, with the count: &quot;You have / 6 / cards&quot;; agrees with the count. About 48 pixels.</extracomment>
        <translation>
            <numerusform>Tienes</numerusform>
            <numerusform>Tienes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck, agreeing with it: &quot;24 cards left in deck&quot;. About 82 pixels.</extracomment>
        <translation>
            <numerusform>carta en el mazo</numerusform>
            <numerusform>cartas en el mazo</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The button that shows the next six cards of your hand: about 55 pixels.</extracomment>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that ends your attack once the computer has beaten it: about 50 pixels.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The button that picks up every card on the table: about 50 pixels; a verb, as a command.</extracomment>
        <translation>Tomar</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- el triunfo</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash, agreeing with it: &quot;12 cards in trash&quot;. About 67 pixels.</extracomment>
        <translation>
            <numerusform>descartada</numerusform>
            <numerusform>descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <extracomment>The table window&apos;s title, also the caption of every message box.</extracomment>
        <translation>Juego Tarvo</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under the computer&apos;s count</comment>
        <extracomment>Under the count of the computer&apos;s cards, agreeing with it and with the label above (&quot;Komputer ma / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>cart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under your count</comment>
        <extracomment>Under the count of your cards, agreeing with it and with the label above (&quot;Masz / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>cart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>A command of the Help menu: how to play; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>A command of the Help menu: the change log; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Historial de cambios</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the Help menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
</TS>
