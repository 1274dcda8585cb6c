<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <extracomment>The About window&apos;s first line, the name and version: about 178 pixels.</extracomment>
        <translation>Gioco Tarvo v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <extracomment>The About window&apos;s second line: about 255 pixels.</extracomment>
        <translation>Un gioco di carte contro il computer.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About window: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <extracomment>The title of the About window.</extracomment>
        <translation>Informazioni sul gioco Tarvo</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>Told to a screen reader when the computer leads a round. %1 is the card as the object.</extracomment>
        <translation>Il computer attacca con %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>Told to a screen reader when the computer adds a card to its attack. %1 is the card as the object.</extracomment>
        <translation>Il computer aggiunge %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>Told to a screen reader when the computer beats your card. %1 is your card as the object, %2 the computer&apos;s card after &quot;with&quot;.</extracomment>
        <translation>Il computer batte %1 con %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <extracomment>Told to a screen reader when the computer cannot beat your card and picks up every card on the table.</extracomment>
        <translation>Il computer prende le carte.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>Told to a screen reader at a new game. %1 is the turned-up card, named alone (as the subject).</extracomment>
        <translation>La carta di briscola è %1.</translation>
    </message>
    <message>
        <source>You beat %1 with %2.</source>
        <extracomment>Told to a screen reader when you beat the computer&apos;s card. %1 is its card as the object, %2 yours after &quot;with&quot;.</extracomment>
        <translation>Batti %1 con %2.</translation>
    </message>
    <message>
        <source>You lead %1.</source>
        <extracomment>Told to a screen reader when you lead a round. %1 is the card as the object.</extracomment>
        <translation>Attacchi con %1.</translation>
    </message>
    <message>
        <source>You add %1.</source>
        <extracomment>Told to a screen reader when you add a card to your attack. %1 is the card as the object.</extracomment>
        <translation>Aggiungi %1.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <extracomment>Told to a screen reader when you draw from the deck. %1 lists the cards drawn, each as the object, parted by commas.</extracomment>
        <translation>Peschi %1.</translation>
    </message>
    <message>
        <source>The %1 does not beat the %2.</source>
        <extracomment>Told to a screen reader, and only to it, when your card cannot beat the computer&apos;s: %1 is your card as the subject, %2 the computer&apos;s card as the object. The screen shows nothing.</extracomment>
        <translation>Non puoi battere %2 con %1.</translation>
    </message>
    <message>
        <source>Cards %1 to %2 of %3: %4.</source>
        <extracomment>Told to a screen reader after Scroll: %1 and %2 count the cards now shown from 1 at the start of the hand, %3 is the whole hand, %4 lists the cards shown, each named alone, parted by commas.</extracomment>
        <translation>Carte da %1 a %2 di %3: %4.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>card back</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the back of a card.</extracomment>
        <translation>dorso della carta</translation>
    </message>
    <message>
        <source>empty place</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the felt, no card.</extracomment>
        <translation>posizione vuota</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>A place&apos;s name for a screen reader when it shows nothing the game knows.</extracomment>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 6 di cuori</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 7 di cuori</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;8 di cuori</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 9 di cuori</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 10 di cuori</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;asso di cuori</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 6 di quadri</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 7 di quadri</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;8 di quadri</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 9 di quadri</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 10 di quadri</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;asso di quadri</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 6 di fiori</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 7 di fiori</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;8 di fiori</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 9 di fiori</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 10 di fiori</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;asso di fiori</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 6 di picche</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 7 di picche</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;8 di picche</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 9 di picche</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il 10 di picche</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>il re di picche</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>l&apos;asso di picche</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 6 di cuori</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 7 di cuori</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;8 di cuori</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 9 di cuori</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 10 di cuori</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;asso di cuori</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 6 di quadri</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 7 di quadri</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;8 di quadri</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 9 di quadri</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 10 di quadri</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;asso di quadri</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 6 di fiori</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 7 di fiori</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;8 di fiori</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 9 di fiori</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 10 di fiori</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;asso di fiori</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 6 di picche</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 7 di picche</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;8 di picche</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 9 di picche</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il 10 di picche</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>il re di picche</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>l&apos;asso di picche</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 6 di cuori</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 7 di cuori</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;8 di cuori</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 9 di cuori</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 10 di cuori</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;asso di cuori</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 6 di quadri</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 7 di quadri</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;8 di quadri</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 9 di quadri</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 10 di quadri</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;asso di quadri</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 6 di fiori</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 7 di fiori</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;8 di fiori</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 9 di fiori</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 10 di fiori</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;asso di fiori</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 6 di picche</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 7 di picche</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;8 di picche</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 9 di picche</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il 10 di picche</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>il re di picche</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>l&apos;asso di picche</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 6 di cuori</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 7 di cuori</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;8 di cuori</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 9 di cuori</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 10 di cuori</translation>
    </message>
    <message>
        <source>J of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Q of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>K of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>A of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;asso di cuori</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 6 di quadri</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 7 di quadri</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;8 di quadri</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 9 di quadri</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 10 di quadri</translation>
    </message>
    <message>
        <source>J of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Q of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>K of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>A of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;asso di quadri</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 6 di fiori</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 7 di fiori</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;8 di fiori</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 9 di fiori</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 10 di fiori</translation>
    </message>
    <message>
        <source>J of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Q of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>K of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>A of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;asso di fiori</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 6 di picche</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 7 di picche</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;8 di picche</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 9 di picche</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il 10 di picche</translation>
    </message>
    <message>
        <source>J of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Q of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>K of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>il re di picche</translation>
    </message>
    <message>
        <source>A of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>l&apos;asso di picche</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and you lead.</extracomment>
        <translation>Non ci sono più carte in mano</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards beat it, and you lead.</extracomment>
        <translation>Bene, ora tocca a te</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to beat.</extracomment>
        <translation>Prova a battere questa...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.</extracomment>
        <translation>Premi OK per chiudere l&apos;attacco, o aggiungi un&apos;altra carta</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer took the table.</extracomment>
        <translation>Il computer non è riuscito a battere le carte, quindi tocca di nuovo a te</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Ha vinto il computer</translation>
    </message>
    <message>
        <source>You have won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Hai vinto</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <extracomment>A message box at the end of a game: both hands ran out in one round.</extracomment>
        <translation>Stavolta non vince nessuno</translation>
    </message>
    <message>
        <source>Your move...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.</extracomment>
        <translation>Tocca a te...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <extracomment>A message box, on a click at an empty place of your hand.</extracomment>
        <translation>Qui non c&apos;è nessuna carta!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <extracomment>A message box, on the menu command Rules.</extracomment>
        <translation>Spiacenti, non ancora disponibile :(</translation>
    </message>
    <message>
        <source>Wrong move %1</source>
        <extracomment>A message box, on a card whose rank lies nowhere on the table. %1 is the card in its form for the wrong-move box as shown, and named alone as a screen reader hears it; the two read alike but in English.</extracomment>
        <translation>Mossa non valida: %1</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the change log: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <extracomment>The title of the window that shows the change log.</extracomment>
        <translation>Registro delle modifiche</translation>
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
        <extracomment>The button that closes How to play: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the How to play window.</extracomment>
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
        <extracomment>How to play, in a scrolled box that wraps: paragraphs separated by an empty line. Use the words of the buttons and of the table as they are translated (Take, OK, Scroll, the master card, the trash).</extracomment>
        <translation>Giochi contro il computer con un mazzo di 36 carte: dal 6 all&apos;asso in quattro semi. Il mazzo viene mescolato a ogni partita, la carta in fondo viene scoperta (la carta di briscola) e il suo seme è briscola per tutta la partita. Ciascuno riceve sei carte.

Si gioca a turni. Nel primo turno di ogni partita attacchi tu. Chi attacca mette giù una carta, e l&apos;altro la batte con una carta più alta dello stesso seme o, se non è una briscola, con una briscola qualsiasi. Una briscola si batte solo con una briscola più alta.

Dopo la prima carta chi attacca può aggiungere carte di un valore già presente sul tavolo, fino a sei carte per turno, e ognuna si batte allo stesso modo. Per giocare una carta, fai clic su di essa.

Quando il computer ha battuto le tue carte, premi OK per chiudere l&apos;attacco. Se non puoi o non vuoi battere la carta del computer, premi Prendi: raccogli tutte le carte in tavola e il computer attacca di nuovo. Se il computer non batte la tua carta, raccoglie lui le carte in tavola e attacchi di nuovo tu. Quando tutte le carte sono battute, le carte in tavola vanno negli scarti e chi ha difeso attacca nel turno successivo.

Dopo ogni turno entrambe le mani vengono completate dal mazzo fino a sei carte, prima quella di chi ha attaccato; se chi difende ha raccolto le carte, pesca solo chi ha attaccato. La carta scoperta viene pescata per ultima.

Quando il mazzo è finito, vince il primo che resta senza carte; se entrambi restano senza carte nello stesso turno, non vince nessuno. Il programma termina dopo il risultato.

Vedi sei delle tue carte alla volta. Se ne hai di più, Scorri mostra le sei successive e, dopo le ultime, di nuovo le prime sei.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Impossibile trovare il file specificato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Impossibile trovare il percorso specificato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file specificato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>L&apos;associazione del nome di file è
incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Impossibile completare la transazione
DDE perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Impossibile completare la transazione
DDE perché erano in corso
altre transazioni DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Nessuna applicazione è associata
all&apos;estensione del nome di file indicata.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Impossibile trovare la libreria a collegamento dinamico specificata.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <extracomment>Why a link could not be opened, in a message box: %1 is the error&apos;s number.</extracomment>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <extracomment>A message box when a link of the About window fails: %1 is why, one of the texts above.</extracomment>
        <translation>Impossibile aprire il collegamento:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>mano del computer, posizione %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>la tua mano, posizione %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>tavolo, attacco %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>tavolo, difesa %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <extracomment>A place&apos;s description for a screen reader: the turned-up card.</extracomment>
        <translation>carta di briscola</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>A place&apos;s description for a screen reader: the stack drawn from.</extracomment>
        <translation>mazzo</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>A place&apos;s description for a screen reader: the beaten cards.</extracomment>
        <translation>scarti</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>carte in mano al computer</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>carte rimaste nel mazzo</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>carte negli scarti</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>carte nella tua mano</translation>
    </message>
    <message>
        <source>trump card, hearts are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta di briscola, briscola a cuori</translation>
    </message>
    <message>
        <source>trump card, diamonds are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta di briscola, briscola a quadri</translation>
    </message>
    <message>
        <source>trump card, clubs are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta di briscola, briscola a fiori</translation>
    </message>
    <message>
        <source>trump card, spades are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>carta di briscola, briscola a picche</translation>
    </message>
    <message>
        <source>attack %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>attacco %1, nessuna carta</translation>
    </message>
    <message>
        <source>defence %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>difesa %1, nessuna carta</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message numerus="yes">
        <source>Computer has</source>
        <extracomment>Above the count of the computer&apos;s cards, with the count: &quot;Computer has / 6 / cards&quot;; agrees with the count. About 66 pixels.</extracomment>
        <translation>
            <numerusform>Il computer ha</numerusform>
            <numerusform>Il computer ha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have</source>
        <extracomment>Above the count of your cards, with the count: &quot;You have / 6 / cards&quot;; agrees with the count. About 48 pixels.</extracomment>
        <translation>
            <numerusform>Hai</numerusform>
            <numerusform>Hai</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck, agreeing with it: &quot;24 cards left in deck&quot;. About 82 pixels.</extracomment>
        <translation>
            <numerusform>carta nel mazzo</numerusform>
            <numerusform>carte nel mazzo</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The button that shows the next six cards of your hand: about 55 pixels.</extracomment>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that ends your attack once the computer has beaten it: about 50 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The button that picks up every card on the table: about 50 pixels; a verb, as a command.</extracomment>
        <translation>Prendi</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- la briscola</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash, agreeing with it: &quot;12 cards in trash&quot;. About 67 pixels.</extracomment>
        <translation>
            <numerusform>carta scartata</numerusform>
            <numerusform>carte scartate</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <extracomment>The table window&apos;s title, also the caption of every message box.</extracomment>
        <translation>Gioco Tarvo</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under the computer&apos;s count</comment>
        <extracomment>Under the count of the computer&apos;s cards, agreeing with it and with the label above (&quot;Komputer ma / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>carte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under your count</comment>
        <extracomment>Under the count of your cards, agreeing with it and with the label above (&quot;Masz / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>carta</numerusform>
            <numerusform>carte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>A command of the Help menu: how to play; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>A command of the Help menu: the change log; &amp; marks its key, one per menu.</extracomment>
        <translation>Registro delle &amp;modifiche</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the Help menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
</TS>
