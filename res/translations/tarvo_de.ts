<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <extracomment>The About window&apos;s first line, the name and version: about 178 pixels.</extracomment>
        <translation>Tarvo-Spiel v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <extracomment>The About window&apos;s second line: about 255 pixels.</extracomment>
        <translation>Ein Kartenspiel gegen den Computer.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About window: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <extracomment>The title of the About window.</extracomment>
        <translation>Über das Tarvo-Spiel</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>Told to a screen reader when the computer leads a round. %1 is the card as the object.</extracomment>
        <translation>Der Computer spielt %1 aus.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>Told to a screen reader when the computer adds a card to its attack. %1 is the card as the object.</extracomment>
        <translation>Der Computer legt %1 nach.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>Told to a screen reader when the computer beats your card. %1 is your card as the object, %2 the computer&apos;s card after &quot;with&quot;.</extracomment>
        <translation>Der Computer schlägt %1 mit %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <extracomment>Told to a screen reader when the computer cannot beat your card and picks up every card on the table.</extracomment>
        <translation>Der Computer nimmt die Karten auf.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>Told to a screen reader at a new game. %1 is the turned-up card, named alone (as the subject).</extracomment>
        <translation>Die Trumpfkarte ist %1.</translation>
    </message>
    <message>
        <source>You beat %1 with %2.</source>
        <extracomment>Told to a screen reader when you beat the computer&apos;s card. %1 is its card as the object, %2 yours after &quot;with&quot;.</extracomment>
        <translation>Du schlägst %1 mit %2.</translation>
    </message>
    <message>
        <source>You lead %1.</source>
        <extracomment>Told to a screen reader when you lead a round. %1 is the card as the object.</extracomment>
        <translation>Du spielst %1 aus.</translation>
    </message>
    <message>
        <source>You add %1.</source>
        <extracomment>Told to a screen reader when you add a card to your attack. %1 is the card as the object.</extracomment>
        <translation>Du legst %1 nach.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <extracomment>Told to a screen reader when you draw from the deck. %1 lists the cards drawn, each as the object, parted by commas.</extracomment>
        <translation>Du ziehst %1.</translation>
    </message>
    <message>
        <source>The %1 does not beat the %2.</source>
        <extracomment>Told to a screen reader, and only to it, when your card cannot beat the computer&apos;s: %1 is your card as the subject, %2 the computer&apos;s card as the object. The screen shows nothing.</extracomment>
        <translation>Mit %1 kannst du %2 nicht schlagen.</translation>
    </message>
    <message>
        <source>Cards %1 to %2 of %3: %4.</source>
        <extracomment>Told to a screen reader after Scroll: %1 and %2 count the cards now shown from 1 at the start of the hand, %3 is the whole hand, %4 lists the cards shown, each named alone, parted by commas.</extracomment>
        <translation>Karten %1 bis %2 von %3: %4.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>card back</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the back of a card.</extracomment>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>empty place</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the felt, no card.</extracomment>
        <translation>leerer Platz</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>A place&apos;s name for a screen reader when it shows nothing the game knows.</extracomment>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Sechs</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Sieben</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Acht</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Neun</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Zehn</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Herz-Bube</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Herz-Dame</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Herz-König</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>das Herz-Ass</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Sechs</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Sieben</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Acht</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Neun</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Zehn</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Karo-Bube</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Karo-Dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Karo-König</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>das Karo-Ass</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Sechs</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Sieben</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Acht</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Neun</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Kreuz-Bube</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Kreuz-Dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Kreuz-König</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>das Kreuz-Ass</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Sechs</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Sieben</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Acht</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Neun</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Pik-Bube</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>die Pik-Dame</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>der Pik-König</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>das Pik-Ass</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Sechs</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Sieben</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Acht</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Neun</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Zehn</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Herz-Buben</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Herz-Dame</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Herz-König</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>das Herz-Ass</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Sechs</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Sieben</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Acht</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Neun</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Zehn</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Karo-Buben</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Karo-Dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Karo-König</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>das Karo-Ass</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Sechs</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Sieben</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Acht</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Neun</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Kreuz-Buben</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Kreuz-Dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Kreuz-König</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>das Kreuz-Ass</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Sechs</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Sieben</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Acht</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Neun</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Pik-Buben</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>die Pik-Dame</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>den Pik-König</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>das Pik-Ass</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Sechs</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Sieben</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Acht</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Neun</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Zehn</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Herz-Buben</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Herz-Dame</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Herz-König</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Herz-Ass</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Sechs</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Sieben</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Acht</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Neun</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Zehn</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Karo-Buben</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Karo-Dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Karo-König</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Karo-Ass</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Sechs</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Sieben</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Acht</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Neun</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Kreuz-Buben</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Kreuz-Dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Kreuz-König</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Kreuz-Ass</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Sechs</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Sieben</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Acht</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Neun</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Pik-Buben</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>der Pik-Dame</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Pik-König</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>dem Pik-Ass</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Sechs</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Sieben</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Acht</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Neun</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Zehn</translation>
    </message>
    <message>
        <source>J of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Herz-Bube</translation>
    </message>
    <message>
        <source>Q of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Herz-Dame</translation>
    </message>
    <message>
        <source>K of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Herz-König</translation>
    </message>
    <message>
        <source>A of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>das Herz-Ass</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Sechs</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Sieben</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Acht</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Neun</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Zehn</translation>
    </message>
    <message>
        <source>J of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Karo-Bube</translation>
    </message>
    <message>
        <source>Q of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Karo-Dame</translation>
    </message>
    <message>
        <source>K of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Karo-König</translation>
    </message>
    <message>
        <source>A of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>das Karo-Ass</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Sechs</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Sieben</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Acht</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Neun</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Zehn</translation>
    </message>
    <message>
        <source>J of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Kreuz-Bube</translation>
    </message>
    <message>
        <source>Q of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Kreuz-Dame</translation>
    </message>
    <message>
        <source>K of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Kreuz-König</translation>
    </message>
    <message>
        <source>A of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>das Kreuz-Ass</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Sechs</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Sieben</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Acht</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Neun</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Zehn</translation>
    </message>
    <message>
        <source>J of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Pik-Bube</translation>
    </message>
    <message>
        <source>Q of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>die Pik-Dame</translation>
    </message>
    <message>
        <source>K of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>der Pik-König</translation>
    </message>
    <message>
        <source>A of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>das Pik-Ass</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and you lead.</extracomment>
        <translation>Keine Karten mehr auf der Hand</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards beat it, and you lead.</extracomment>
        <translation>Gut, jetzt bist du am Zug</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to beat.</extracomment>
        <translation>Versuch, diese Karte zu schlagen...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.</extracomment>
        <translation>Drück OK, um deinen Zug zu beenden, oder leg noch eine Karte dazu</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer took the table.</extracomment>
        <translation>Der Computer konnte die Karten nicht schlagen, du bist wieder am Zug</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Der Computer hat gewonnen</translation>
    </message>
    <message>
        <source>You have won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Du hast gewonnen</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <extracomment>A message box at the end of a game: both hands ran out in one round.</extracomment>
        <translation>Diesmal gewinnt keiner</translation>
    </message>
    <message>
        <source>Your move...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.</extracomment>
        <translation>Du bist am Zug...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <extracomment>A message box, on a click at an empty place of your hand.</extracomment>
        <translation>Hier liegt keine Karte!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <extracomment>A message box, on the menu command Rules.</extracomment>
        <translation>Leider noch nicht eingebaut :(</translation>
    </message>
    <message>
        <source>Wrong move %1</source>
        <extracomment>A message box, on a card whose rank lies nowhere on the table. %1 is the card in its form for the wrong-move box as shown, and named alone as a screen reader hears it; the two read alike but in English.</extracomment>
        <translation>Falscher Zug: %1</translation>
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
        <translation>Änderungen</translation>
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
        <translation>1. November 2001: Version 0.2<byte value="xd"/>
Änderungen:<byte value="xd"/>
* Fehler bei der Anzeige der Karten des Spielers behoben.<byte value="xd"/>
* Neu: diese Liste der Änderungen, Links im Fenster „Über“, der Menüpunkt „Neues Spiel“ und ein neues Symbol. <byte value="xd"/>
* Der Computer spielt klüger.<byte value="xd"/>
* Die Karten des Spielers werden sortiert<byte value="xd"/>
* Fehler beim Sperren der Knöpfe behoben.<byte value="xd"/>
<byte value="xd"/>
30. Oktober 2001: Version 0.1</translation>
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
        <translation>So wird gespielt</translation>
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
        <translation>Du spielst gegen den Computer mit 36 Karten: 6 bis Ass in vier Farben. Vor jedem Spiel wird gemischt, die unterste Karte des Stapels wird aufgedeckt (die Trumpfkarte), und ihre Farbe ist Trumpf für das ganze Spiel. Jede Seite bekommt sechs Karten.

Gespielt wird in Runden. Die erste Runde jedes Spiels spielst du aus. Wer ausspielt, legt eine Karte, und die andere Seite schlägt sie mit einer höheren Karte derselben Farbe oder, wenn sie kein Trumpf ist, mit einem beliebigen Trumpf. Ein Trumpf wird nur von einem höheren Trumpf geschlagen.

Nach der ersten Karte darf, wer ausspielt, Karten nachlegen, deren Rang schon auf dem Tisch liegt, bis zu sechs in einer Runde; jede wird ebenso geschlagen. Um eine Karte zu spielen, klick sie an.

Hat der Computer deine Karten geschlagen, drück OK, um deinen Zug zu beenden. Kannst oder willst du die Karte des Computers nicht schlagen, drück Nehmen: Du nimmst alle Karten vom Tisch auf, und der Computer spielt wieder aus. Schlägt der Computer deine Karte nicht, nimmt er die Karten vom Tisch auf, und du spielst wieder aus. Ist jede Karte geschlagen, kommen die Karten vom Tisch auf die Ablage, und wer abgewehrt hat, spielt die nächste Runde aus.

Nach jeder Runde werden beide Hände aus dem Stapel auf sechs Karten aufgefüllt, zuerst die Hand dessen, der ausgespielt hat; nach dem Aufnehmen zieht nur, wer ausgespielt hat. Die aufgedeckte Karte wird zuletzt gezogen.

Ist der Stapel leer, gewinnt, wer zuerst keine Karten mehr hat; haben beide in derselben Runde keine mehr, gewinnt keiner. Nach dem Ergebnis endet das Programm.

Du siehst sechs deiner Karten auf einmal. Hast du mehr, zeigt Blättern die nächsten sechs und nach den letzten wieder die ersten sechs.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Dem Betriebssystem fehlt
es an Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Das Betriebssystem verweigert
den Zugriff auf die angegebene Datei.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Der Speicher reichte nicht, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Die Zuordnung des Dateinamens ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil andere DDE-Transaktionen
bearbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Der angegebenen Dateiendung ist
keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Die angegebene dynamische Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <extracomment>Why a link could not be opened, in a message box: %1 is the error&apos;s number.</extracomment>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <extracomment>A message box when a link of the About window fails: %1 is why, one of the texts above.</extracomment>
        <translation>Der Link lässt sich nicht öffnen:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>Hand des Computers, Platz %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>deine Hand, Platz %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>Tisch, Angriff %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>Tisch, Abwehr %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <extracomment>A place&apos;s description for a screen reader: the turned-up card.</extracomment>
        <translation>Trumpfkarte</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>A place&apos;s description for a screen reader: the stack drawn from.</extracomment>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>A place&apos;s description for a screen reader: the beaten cards.</extracomment>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>Karten in der Hand des Computers</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>Karten noch im Stapel</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>Karten in der Ablage</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>Karten in deiner Hand</translation>
    </message>
    <message>
        <source>trump card, hearts are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>Trumpfkarte, Herz ist Trumpf</translation>
    </message>
    <message>
        <source>trump card, diamonds are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>Trumpfkarte, Karo ist Trumpf</translation>
    </message>
    <message>
        <source>trump card, clubs are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>Trumpfkarte, Kreuz ist Trumpf</translation>
    </message>
    <message>
        <source>trump card, spades are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>Trumpfkarte, Pik ist Trumpf</translation>
    </message>
    <message>
        <source>attack %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>Angriff %1, keine Karte</translation>
    </message>
    <message>
        <source>defence %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>Abwehr %1, keine Karte</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message numerus="yes">
        <source>Computer has</source>
        <extracomment>Above the count of the computer&apos;s cards, with the count: &quot;Computer has / 6 / cards&quot;; agrees with the count. About 66 pixels.</extracomment>
        <translation>
            <numerusform>Computer hat</numerusform>
            <numerusform>Computer hat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have</source>
        <extracomment>Above the count of your cards, with the count: &quot;You have / 6 / cards&quot;; agrees with the count. About 48 pixels.</extracomment>
        <translation>
            <numerusform>Du hast</numerusform>
            <numerusform>Du hast</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck, agreeing with it: &quot;24 cards left in deck&quot;. About 82 pixels.</extracomment>
        <translation>
            <numerusform>im Stapel</numerusform>
            <numerusform>im Stapel</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The button that shows the next six cards of your hand: about 55 pixels.</extracomment>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that ends your attack once the computer has beaten it: about 50 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The button that picks up every card on the table: about 50 pixels; a verb, as a command.</extracomment>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- Trumpfkarte</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash, agreeing with it: &quot;12 cards in trash&quot;. About 67 pixels.</extracomment>
        <translation>
            <numerusform>abgelegt</numerusform>
            <numerusform>abgelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <extracomment>The table window&apos;s title, also the caption of every message box.</extracomment>
        <translation>Tarvo-Spiel</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under the computer&apos;s count</comment>
        <extracomment>Under the count of the computer&apos;s cards, agreeing with it and with the label above (&quot;Komputer ma / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>Blatt</numerusform>
            <numerusform>Blatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under your count</comment>
        <extracomment>Under the count of your cards, agreeing with it and with the label above (&quot;Masz / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>Blatt</numerusform>
            <numerusform>Blatt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>A command of the Help menu: how to play; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>A command of the Help menu: the change log; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Änderungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the Help menu; &amp; marks its key, one per menu.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
