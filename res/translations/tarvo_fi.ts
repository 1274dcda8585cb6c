<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <extracomment>The About window&apos;s first line, the name and version: about 178 pixels.</extracomment>
        <translation>Tarvo-peli v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <extracomment>The About window&apos;s second line: about 255 pixels.</extracomment>
        <translation>Korttipeli tietokonetta vastaan.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About window: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <extracomment>The title of the About window.</extracomment>
        <translation>Tietoja Tarvo-pelistä</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>Told to a screen reader when the computer leads a round. %1 is the card as the object.</extracomment>
        <translation>Tietokone aloittaa kierroksen ja pelaa %1.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>Told to a screen reader when the computer adds a card to its attack. %1 is the card as the object.</extracomment>
        <translation>Tietokone lisää pöytään %1.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>Told to a screen reader when the computer beats your card. %1 is your card as the object, %2 the computer&apos;s card after &quot;with&quot;.</extracomment>
        <translation>Tietokone kaataa %1 %2.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <extracomment>Told to a screen reader when the computer cannot beat your card and picks up every card on the table.</extracomment>
        <translation>Tietokone nostaa kortit.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>Told to a screen reader at a new game. %1 is the turned-up card, named alone (as the subject).</extracomment>
        <translation>Valttikortti on %1.</translation>
    </message>
    <message>
        <source>You beat %1 with %2.</source>
        <extracomment>Told to a screen reader when you beat the computer&apos;s card. %1 is its card as the object, %2 yours after &quot;with&quot;.</extracomment>
        <translation>Kaadat kortin %1 kortilla %2.</translation>
    </message>
    <message>
        <source>You lead %1.</source>
        <extracomment>Told to a screen reader when you lead a round. %1 is the card as the object.</extracomment>
        <translation>Aloitat kortilla %1.</translation>
    </message>
    <message>
        <source>You add %1.</source>
        <extracomment>Told to a screen reader when you add a card to your attack. %1 is the card as the object.</extracomment>
        <translation>Lisäät kortin %1.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <extracomment>Told to a screen reader when you draw from the deck. %1 lists the cards drawn, each as the object, parted by commas.</extracomment>
        <translation>Otat pakasta: %1.</translation>
    </message>
    <message>
        <source>The %1 does not beat the %2.</source>
        <extracomment>Told to a screen reader, and only to it, when your card cannot beat the computer&apos;s: %1 is your card as the subject, %2 the computer&apos;s card as the object. The screen shows nothing.</extracomment>
        <translation>Kortilla %1 et voi kaataa korttia %2.</translation>
    </message>
    <message>
        <source>Cards %1 to %2 of %3: %4.</source>
        <extracomment>Told to a screen reader after Scroll: %1 and %2 count the cards now shown from 1 at the start of the hand, %3 is the whole hand, %4 lists the cards shown, each named alone, parted by commas.</extracomment>
        <translation>Kortit %1–%2, yhteensä %3: %4.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>card back</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the back of a card.</extracomment>
        <translation>kortin selkäpuoli</translation>
    </message>
    <message>
        <source>empty place</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the felt, no card.</extracomment>
        <translation>tyhjä paikka</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>A place&apos;s name for a screen reader when it shows nothing the game knows.</extracomment>
        <translation>ei kuvaa</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttakuusi</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttaseitsemän</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttakahdeksan</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttayhdeksän</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttakymmenen</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttajätkä</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttarouva</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttakuningas</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>herttaässä</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutukuusi</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutuseitsemän</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutukahdeksan</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutuyhdeksän</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutukymmenen</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutujätkä</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruuturouva</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutukuningas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ruutuässä</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristikuusi</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristiseitsemän</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristikahdeksan</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristiyhdeksän</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristikymmenen</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristijätkä</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristirouva</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristikuningas</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>ristiässä</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patakuusi</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>pataseitsemän</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patakahdeksan</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patayhdeksän</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patakymmenen</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patajätkä</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patarouva</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>patakuningas</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>pataässä</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttakuuden</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttaseitsemän</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttakahdeksan</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttayhdeksän</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttakymmenen</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttajätkän</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttarouvan</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttakuninkaan</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>herttaässän</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutukuuden</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutuseitsemän</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutukahdeksan</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutuyhdeksän</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutukymmenen</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutujätkän</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruuturouvan</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutukuninkaan</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ruutuässän</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristikuuden</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristiseitsemän</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristikahdeksan</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristiyhdeksän</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristikymmenen</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristijätkän</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristirouvan</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristikuninkaan</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>ristiässän</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patakuuden</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>pataseitsemän</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patakahdeksan</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patayhdeksän</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patakymmenen</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patajätkän</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patarouvan</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>patakuninkaan</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>pataässän</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttakuudella</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttaseitsemällä</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttakahdeksalla</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttayhdeksällä</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttakymmenellä</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttajätkällä</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttarouvalla</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttakuninkaalla</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>herttaässällä</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutukuudella</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutuseitsemällä</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutukahdeksalla</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutuyhdeksällä</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutukymmenellä</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutujätkällä</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruuturouvalla</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutukuninkaalla</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ruutuässällä</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristikuudella</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristiseitsemällä</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristikahdeksalla</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristiyhdeksällä</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristikymmenellä</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristijätkällä</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristirouvalla</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristikuninkaalla</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>ristiässällä</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patakuudella</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>pataseitsemällä</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patakahdeksalla</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patayhdeksällä</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patakymmenellä</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patajätkällä</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patarouvalla</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>patakuninkaalla</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>pataässällä</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttakuusi</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttaseitsemän</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttakahdeksan</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttayhdeksän</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttakymmenen</translation>
    </message>
    <message>
        <source>J of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttajätkä</translation>
    </message>
    <message>
        <source>Q of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttarouva</translation>
    </message>
    <message>
        <source>K of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttakuningas</translation>
    </message>
    <message>
        <source>A of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>herttaässä</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutukuusi</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutuseitsemän</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutukahdeksan</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutuyhdeksän</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutukymmenen</translation>
    </message>
    <message>
        <source>J of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutujätkä</translation>
    </message>
    <message>
        <source>Q of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruuturouva</translation>
    </message>
    <message>
        <source>K of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutukuningas</translation>
    </message>
    <message>
        <source>A of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ruutuässä</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristikuusi</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristiseitsemän</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristikahdeksan</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristiyhdeksän</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristikymmenen</translation>
    </message>
    <message>
        <source>J of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristijätkä</translation>
    </message>
    <message>
        <source>Q of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristirouva</translation>
    </message>
    <message>
        <source>K of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristikuningas</translation>
    </message>
    <message>
        <source>A of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>ristiässä</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patakuusi</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>pataseitsemän</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patakahdeksan</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patayhdeksän</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patakymmenen</translation>
    </message>
    <message>
        <source>J of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patajätkä</translation>
    </message>
    <message>
        <source>Q of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patarouva</translation>
    </message>
    <message>
        <source>K of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>patakuningas</translation>
    </message>
    <message>
        <source>A of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>pataässä</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and you lead.</extracomment>
        <translation>Kädessä ei ole enää kortteja</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards beat it, and you lead.</extracomment>
        <translation>Hyvä, nyt on sinun vuorosi</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to beat.</extracomment>
        <translation>Yritä kaataa tämä...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.</extracomment>
        <translation>Paina OK lopettaaksesi vuorosi tai lisää vielä kortti</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer took the table.</extracomment>
        <translation>Tietokone ei pystynyt kaatamaan kortteja, joten on taas sinun vuorosi</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Tietokone voitti</translation>
    </message>
    <message>
        <source>You have won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Sinä voitit</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <extracomment>A message box at the end of a game: both hands ran out in one round.</extracomment>
        <translation>Tällä kertaa ei voittajaa</translation>
    </message>
    <message>
        <source>Your move...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.</extracomment>
        <translation>Sinun vuorosi...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <extracomment>A message box, on a click at an empty place of your hand.</extracomment>
        <translation>Tässä ei ole korttia!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <extracomment>A message box, on the menu command Rules.</extracomment>
        <translation>Valitettavasti tätä ei ole vielä tehty :(</translation>
    </message>
    <message>
        <source>Wrong move %1</source>
        <extracomment>A message box, on a card whose rank lies nowhere on the table. %1 is the card in its form for the wrong-move box as shown, and named alone as a screen reader hears it; the two read alike but in English.</extracomment>
        <translation>Väärä siirto: %1</translation>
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
        <extracomment>The change log, in a scrolled box that does not wrap; keep its lines and the line break (CR LF) at the end of each.</extracomment>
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
        <extracomment>The button that closes How to play: about 65 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the How to play window.</extracomment>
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
        <extracomment>How to play, in a scrolled box that wraps: paragraphs separated by an empty line. Use the words of the buttons and of the table as they are translated (Take, OK, Scroll, the master card, the trash).</extracomment>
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
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Käyttöjärjestelmän muisti
tai resurssit ovat lopussa.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Määritettyä tiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Määritettyä polkua ei löytynyt.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Käyttöjärjestelmä esti pääsyn
määritettyyn tiedostoon.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Muisti ei riittänyt toiminnon suorittamiseen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>.EXE-tiedosto ei kelpaa
(ei Win32-.EXE tai virhe .EXE-tiedoston kuvassa).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Tapahtui jakorikkomus. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Tiedostonimen kytkentä on
epätäydellinen tai virheellinen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>DDE-tapahtumaa ei voitu
suorittaa, koska pyyntö aikakatkaistiin.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>DDE-tapahtuma epäonnistui.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>DDE-tapahtumaa ei voitu
suorittaa, koska muita DDE-tapahtumia
käsiteltiin.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Annettuun tiedostotunnisteeseen
ei ole liitetty sovellusta.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Määritettyä dynaamista kirjastoa ei löytynyt.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <extracomment>Why a link could not be opened, in a message box: %1 is the error&apos;s number.</extracomment>
        <translation>Tapahtui tuntematon virhe (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <extracomment>A message box when a link of the About window fails: %1 is why, one of the texts above.</extracomment>
        <translation>Linkkiä ei voi avata:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>tietokoneen käsi, paikka %1</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>sinun kätesi, paikka %1</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>pöytä, hyökkäys %1</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>pöytä, puolustus %1</translation>
    </message>
    <message>
        <source>trump card</source>
        <extracomment>A place&apos;s description for a screen reader: the turned-up card.</extracomment>
        <translation>valttikortti</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>A place&apos;s description for a screen reader: the stack drawn from.</extracomment>
        <translation>pakka</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>A place&apos;s description for a screen reader: the beaten cards.</extracomment>
        <translation>poistopakka</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>kortteja tietokoneen kädessä</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>kortteja jäljellä pakassa</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>kortteja poistopakassa</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>kortteja kädessäsi</translation>
    </message>
    <message>
        <source>trump card, hearts are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>valttikortti, hertta on valttia</translation>
    </message>
    <message>
        <source>trump card, diamonds are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>valttikortti, ruutu on valttia</translation>
    </message>
    <message>
        <source>trump card, clubs are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>valttikortti, risti on valttia</translation>
    </message>
    <message>
        <source>trump card, spades are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>valttikortti, pata on valttia</translation>
    </message>
    <message>
        <source>attack %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>hyökkäys %1, ei korttia</translation>
    </message>
    <message>
        <source>defence %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>puolustus %1, ei korttia</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message numerus="yes">
        <source>Computer has</source>
        <extracomment>Above the count of the computer&apos;s cards, with the count: &quot;Computer has / 6 / cards&quot;; agrees with the count. About 66 pixels.</extracomment>
        <translation>
            <numerusform>Tietokoneella</numerusform>
            <numerusform>Tietokoneella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have</source>
        <extracomment>Above the count of your cards, with the count: &quot;You have / 6 / cards&quot;; agrees with the count. About 48 pixels.</extracomment>
        <translation>
            <numerusform>Sinulla on</numerusform>
            <numerusform>Sinulla on</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck, agreeing with it: &quot;24 cards left in deck&quot;. About 82 pixels.</extracomment>
        <translation>
            <numerusform>kortti pakassa</numerusform>
            <numerusform>korttia pakassa</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The button that shows the next six cards of your hand: about 55 pixels.</extracomment>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that ends your attack once the computer has beaten it: about 50 pixels.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The button that picks up every card on the table: about 50 pixels; a verb, as a command.</extracomment>
        <translation>Nosta</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- valttikortti</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash, agreeing with it: &quot;12 cards in trash&quot;. About 67 pixels.</extracomment>
        <translation>
            <numerusform>poistopakassa</numerusform>
            <numerusform>poistopakassa</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <extracomment>The table window&apos;s title, also the caption of every message box.</extracomment>
        <translation>Tarvo-peli</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under the computer&apos;s count</comment>
        <extracomment>Under the count of the computer&apos;s cards, agreeing with it and with the label above (&quot;Komputer ma / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kpl</numerusform>
            <numerusform>kpl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under your count</comment>
        <extracomment>Under the count of your cards, agreeing with it and with the label above (&quot;Masz / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kpl</numerusform>
            <numerusform>kpl</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>A command of the Help menu: how to play; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Säännöt</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>A command of the Help menu: the change log; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Muutokset</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the Help menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Ohje</translation>
    </message>
</context>
</TS>
