<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tarvo game v.0.2</source>
        <extracomment>The About window&apos;s first line, the name and version: about 178 pixels.</extracomment>
        <translation>Tarvo oyunu v.0.2</translation>
    </message>
    <message>
        <source>A card game against the computer.</source>
        <extracomment>The About window&apos;s second line: about 255 pixels.</extracomment>
        <translation>Bilgisayara karşı bir kart oyunu.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About window: about 65 pixels.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About Tarvo game</source>
        <extracomment>The title of the About window.</extracomment>
        <translation>Tarvo oyunu hakkında</translation>
    </message>
</context>
<context>
    <name>CTableNews</name>
    <message>
        <source>The computer leads %1.</source>
        <extracomment>Told to a screen reader when the computer leads a round. %1 is the card as the object.</extracomment>
        <translation>Bilgisayar turu açıp %1 koyuyor.</translation>
    </message>
    <message>
        <source>The computer adds %1.</source>
        <extracomment>Told to a screen reader when the computer adds a card to its attack. %1 is the card as the object.</extracomment>
        <translation>Bilgisayar masaya %1 ekliyor.</translation>
    </message>
    <message>
        <source>The computer beats %1 with %2.</source>
        <extracomment>Told to a screen reader when the computer beats your card. %1 is your card as the object, %2 the computer&apos;s card after &quot;with&quot;.</extracomment>
        <translation>Bilgisayar %1 %2 yeniyor.</translation>
    </message>
    <message>
        <source>The computer takes the cards.</source>
        <extracomment>Told to a screen reader when the computer cannot beat your card and picks up every card on the table.</extracomment>
        <translation>Bilgisayar kartları alıyor.</translation>
    </message>
    <message>
        <source>The master card is %1.</source>
        <extracomment>Told to a screen reader at a new game. %1 is the turned-up card, named alone (as the subject).</extracomment>
        <translation>Koz kartı %1.</translation>
    </message>
    <message>
        <source>You beat %1 with %2.</source>
        <extracomment>Told to a screen reader when you beat the computer&apos;s card. %1 is its card as the object, %2 yours after &quot;with&quot;.</extracomment>
        <translation>Siz %1 kartını %2 ile yeniyorsunuz.</translation>
    </message>
    <message>
        <source>You lead %1.</source>
        <extracomment>Told to a screen reader when you lead a round. %1 is the card as the object.</extracomment>
        <translation>Siz %1 ile açıyorsunuz.</translation>
    </message>
    <message>
        <source>You add %1.</source>
        <extracomment>Told to a screen reader when you add a card to your attack. %1 is the card as the object.</extracomment>
        <translation>Bir kart daha ekliyorsunuz: %1.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <extracomment>Told to a screen reader when you draw from the deck. %1 lists the cards drawn, each as the object, parted by commas.</extracomment>
        <translation>Desteden çektiğiniz kartlar: %1.</translation>
    </message>
    <message>
        <source>The %1 does not beat the %2.</source>
        <extracomment>Told to a screen reader, and only to it, when your card cannot beat the computer&apos;s: %1 is your card as the subject, %2 the computer&apos;s card as the object. The screen shows nothing.</extracomment>
        <translation>Bu olmaz: %1, %2 kartını yenmez.</translation>
    </message>
    <message>
        <source>Cards %1 to %2 of %3: %4.</source>
        <extracomment>Told to a screen reader after Scroll: %1 and %2 count the cards now shown from 1 at the start of the hand, %3 is the whole hand, %4 lists the cards shown, each named alone, parted by commas.</extracomment>
        <translation>%3 karttan %1–%2 arası: %4.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>card back</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the back of a card.</extracomment>
        <translation>kart arkası</translation>
    </message>
    <message>
        <source>empty place</source>
        <extracomment>A place&apos;s name for a screen reader: it shows the felt, no card.</extracomment>
        <translation>boş yer</translation>
    </message>
    <message>
        <source>no picture</source>
        <extracomment>A place&apos;s name for a screen reader when it shows nothing the game knows.</extracomment>
        <translation>resim yok</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa altılısı</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa yedilisi</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa sekizlisi</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa dokuzlusu</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa onlusu</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa valesi</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa kızı</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa papazı</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>kupa ası</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo altılısı</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo yedilisi</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo sekizlisi</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo dokuzlusu</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo onlusu</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo valesi</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo kızı</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo papazı</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>karo ası</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek altılısı</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek yedilisi</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek sekizlisi</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek dokuzlusu</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek onlusu</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek valesi</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek kızı</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek papazı</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>sinek ası</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça altılısı</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça yedilisi</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça sekizlisi</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça dokuzlusu</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça onlusu</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça valesi</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça kızı</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça papazı</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>alone</comment>
        <extracomment>Named alone or as the subject: a picture&apos;s name, &quot;The master card is %1.&quot;</extracomment>
        <translation>maça ası</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa altılısını</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa yedilisini</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa sekizlisini</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa dokuzlusunu</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa onlusunu</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa valesini</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa kızını</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa papazını</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>kupa asını</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo altılısını</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo yedilisini</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo sekizlisini</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo dokuzlusunu</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo onlusunu</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo valesini</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo kızını</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo papazını</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>karo asını</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek altılısını</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek yedilisini</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek sekizlisini</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek dokuzlusunu</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek onlusunu</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek valesini</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek kızını</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek papazını</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>sinek asını</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça altılısını</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça yedilisini</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça sekizlisini</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça dokuzlusunu</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça onlusunu</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça valesini</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça kızını</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça papazını</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>object</comment>
        <extracomment>As the object of beats, leads, adds: &quot;The computer leads %1.&quot;</extracomment>
        <translation>maça asını</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa altılısıyla</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa yedilisiyle</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa sekizlisiyle</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa dokuzlusuyla</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa onlusuyla</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa valesiyle</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa kızıyla</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa papazıyla</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>kupa asıyla</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo altılısıyla</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo yedilisiyle</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo sekizlisiyle</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo dokuzlusuyla</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo onlusuyla</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo valesiyle</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo kızıyla</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo papazıyla</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>karo asıyla</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek altılısıyla</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek yedilisiyle</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek sekizlisiyle</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek dokuzlusuyla</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek onlusuyla</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek valesiyle</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek kızıyla</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek papazıyla</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>sinek asıyla</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça altılısıyla</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça yedilisiyle</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça sekizlisiyle</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça dokuzlusuyla</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça onlusuyla</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça valesiyle</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça kızıyla</translation>
    </message>
    <message>
        <source>King of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça papazıyla</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <comment>after with</comment>
        <extracomment>After with: &quot;The computer beats ... with %2.&quot;</extracomment>
        <translation>maça asıyla</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa altılısı</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa yedilisi</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa sekizlisi</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa dokuzlusu</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa onlusu</translation>
    </message>
    <message>
        <source>J of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa valesi</translation>
    </message>
    <message>
        <source>Q of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa kızı</translation>
    </message>
    <message>
        <source>K of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa papazı</translation>
    </message>
    <message>
        <source>A of hearts</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>kupa ası</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo altılısı</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo yedilisi</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo sekizlisi</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo dokuzlusu</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo onlusu</translation>
    </message>
    <message>
        <source>J of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo valesi</translation>
    </message>
    <message>
        <source>Q of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo kızı</translation>
    </message>
    <message>
        <source>K of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo papazı</translation>
    </message>
    <message>
        <source>A of diamonds</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>karo ası</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek altılısı</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek yedilisi</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek sekizlisi</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek dokuzlusu</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek onlusu</translation>
    </message>
    <message>
        <source>J of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek valesi</translation>
    </message>
    <message>
        <source>Q of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek kızı</translation>
    </message>
    <message>
        <source>K of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek papazı</translation>
    </message>
    <message>
        <source>A of clubs</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>sinek ası</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça altılısı</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça yedilisi</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça sekizlisi</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça dokuzlusu</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça onlusu</translation>
    </message>
    <message>
        <source>J of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça valesi</translation>
    </message>
    <message>
        <source>Q of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça kızı</translation>
    </message>
    <message>
        <source>K of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça papazı</translation>
    </message>
    <message>
        <source>A of spades</source>
        <comment>wrong-move box</comment>
        <extracomment>In the wrong-move box: write it as named alone, in words.</extracomment>
        <translation>maça ası</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No more cards on hands</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a hand is empty, so the round ends and you lead.</extracomment>
        <translation>Elde kart kalmadı</translation>
    </message>
    <message>
        <source>Fine, your move now</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer can add no card; your cards beat it, and you lead.</extracomment>
        <translation>Güzel, şimdi sıra sizde</translation>
    </message>
    <message>
        <source>Try to beat this...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has laid a card for you to beat.</extracomment>
        <translation>Bunu yenmeyi deneyin...</translation>
    </message>
    <message>
        <source>Press OK to end your move, or add another card</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer has beaten your card.</extracomment>
        <translation>Hamlenizi bitirmek için Tamam’a basın ya da bir kart daha ekleyin</translation>
    </message>
    <message>
        <source>Computer couldn&apos;t beat the cards, so it&apos;s again your move</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: the computer took the table.</extracomment>
        <translation>Bilgisayar kartları yenemedi, sıra yine sizde</translation>
    </message>
    <message>
        <source>Computer has won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Bilgisayar kazandı</translation>
    </message>
    <message>
        <source>You have won</source>
        <extracomment>A message box at the end of a game; the program ends after it.</extracomment>
        <translation>Kazandınız</translation>
    </message>
    <message>
        <source>No winner this time</source>
        <extracomment>A message box at the end of a game: both hands ran out in one round.</extracomment>
        <translation>Bu sefer kazanan yok</translation>
    </message>
    <message>
        <source>Your move...</source>
        <extracomment>The hint line, about 150 x 63 pixels, wrapping: a new game, you lead.</extracomment>
        <translation>Sıra sizde...</translation>
    </message>
    <message>
        <source>There&apos;s no card here!</source>
        <extracomment>A message box, on a click at an empty place of your hand.</extracomment>
        <translation>Burada kart yok!</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet :(</source>
        <extracomment>A message box, on the menu command Rules.</extracomment>
        <translation>Üzgünüz, bu henüz yapılmadı :(</translation>
    </message>
    <message>
        <source>Wrong move %1</source>
        <extracomment>A message box, on a card whose rank lies nowhere on the table. %1 is the card in its form for the wrong-move box as shown, and named alone as a screen reader hears it; the two read alike but in English.</extracomment>
        <translation>Yanlış hamle: %1</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the change log: about 65 pixels.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>ChangeLog</source>
        <extracomment>The title of the window that shows the change log.</extracomment>
        <translation>Değişiklik günlüğü</translation>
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
        <translation>1 Kasım 2001: sürüm 0.2<byte value="xd"/>
Değişiklikler:<byte value="xd"/>
* Oyuncunun kartlarının gösterilmesindeki hatalar düzeltildi.<byte value="xd"/>
* Eklendi: bu geçmiş, “Hakkında” penceresinde bağlantılar, “Yeni oyun” menüsü ve yeni simge. <byte value="xd"/>
* Bilgisayar daha akıllı oldu.<byte value="xd"/>
* Oyuncunun kartları sıralanıyor<byte value="xd"/>
* Düğmelerin devre dışı kalma hatası düzeltildi.<byte value="xd"/>
<byte value="xd"/>
30 Ekim 2001: sürüm 0.1</translation>
    </message>
</context>
<context>
    <name>HowToPlayDialog</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes How to play: about 65 pixels.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the How to play window.</extracomment>
        <translation>Nasıl oynanır</translation>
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
        <translation>Bilgisayara karşı 36 kartlık bir desteyle oynarsınız: dört renkte 6’dan asa kadar. Deste her oyunda karıştırılır, en alttaki kartı açılır (koz kartı) ve onun rengi bütün oyun boyunca kozdur. Her taraf altı kart alır.

Oyun turlar hâlinde oynanır. Her oyunun ilk turunu siz açarsınız. Açan taraf bir kart koyar, öteki taraf onu aynı renkten daha yüksek bir kartla ya da, kart koz değilse, herhangi bir kozla yener. Koz ancak daha yüksek bir kozla yenilir.

İlk karttan sonra açan taraf, değeri masada zaten bulunan kartları ekleyebilir; bir turda en çok altı kart olur ve her biri aynı şekilde yenilir. Bir kartı oynamak için üzerine tıklayın.

Bilgisayar kartlarınızı yendiğinde hamlenizi bitirmek için Tamam’a basın. Bilgisayarın kartını yenemediğinizde ya da yenmek istemediğinizde Al düğmesine basın: masadaki bütün kartları siz alırsınız ve bilgisayar yeniden açar. Bilgisayar kartınızı yenmezse masadaki kartları o alır ve siz yeniden açarsınız. Bütün kartlar yenildiğinde masadaki kartlar atılanlara gider ve sonraki turu savunan taraf açar.

Her turdan sonra iki el de desteden altı karta tamamlanır, önce açan taraf çeker; kartlar alındıktan sonra yalnızca açan taraf çeker. Açık kart en son çekilir.

Deste bittiğinde kartları ilk biten kazanır; ikisinin de kartları aynı turda biterse kimse kazanmaz. Sonuçtan sonra program kapanır.

Kartlarınızın altısını bir arada görürsünüz. Daha fazla kartınız varsa Kaydır düğmesi sonraki altıyı, sonuncusundan sonra da yeniden ilk altıyı gösterir.</translation>
    </message>
</context>
<context>
    <name>LinkErrors</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>İşletim sisteminin belleği
ya da kaynakları tükendi.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Belirtilen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Belirtilen yol bulunamadı.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>İşletim sistemi belirtilen dosyaya
erişimi reddetti.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>İşlemi tamamlamak için yeterli bellek yoktu.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>.EXE dosyası geçersiz
(Win32 .EXE değil ya da .EXE görüntüsünde hata var).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Bir paylaşım ihlali oluştu. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Dosya adı ilişkilendirmesi
eksik ya da geçersiz.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>DDE işlemi tamamlanamadı,
çünkü istek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>DDE işlemi başarısız oldu.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>DDE işlemi tamamlanamadı,
çünkü başka DDE işlemleri
yürütülüyordu.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <extracomment>Why a link could not be opened, in a message box; keep the line breaks.</extracomment>
        <translation>Verilen dosya adı uzantısıyla
ilişkilendirilmiş bir uygulama yok.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <extracomment>Why a link could not be opened, in a message box.</extracomment>
        <translation>Belirtilen dinamik bağlantı kitaplığı bulunamadı.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <extracomment>Why a link could not be opened, in a message box: %1 is the error&apos;s number.</extracomment>
        <translation>Bilinmeyen bir hata (%1) oluştu.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <extracomment>A message box when a link of the About window fails: %1 is why, one of the texts above.</extracomment>
        <translation>Bağlantı açılamadı:

%1</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>computer&apos;s hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>bilgisayarın eli, %1. yer</translation>
    </message>
    <message>
        <source>your hand, place %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the places from 1 at the left.</extracomment>
        <translation>eliniz, %1. yer</translation>
    </message>
    <message>
        <source>table, attack %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>masa, %1. saldırı kartı</translation>
    </message>
    <message>
        <source>table, defence %1</source>
        <extracomment>A place&apos;s description for a screen reader: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>masa, %1. savunma kartı</translation>
    </message>
    <message>
        <source>trump card</source>
        <extracomment>A place&apos;s description for a screen reader: the turned-up card.</extracomment>
        <translation>koz kartı</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>A place&apos;s description for a screen reader: the stack drawn from.</extracomment>
        <translation>deste</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>A place&apos;s description for a screen reader: the beaten cards.</extracomment>
        <translation>atılanlar</translation>
    </message>
    <message>
        <source>cards in the computer&apos;s hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>bilgisayarın elindeki kartlar</translation>
    </message>
    <message>
        <source>cards left in the deck</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>destede kalan kartlar</translation>
    </message>
    <message>
        <source>cards in the trash</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>atılan kartlar</translation>
    </message>
    <message>
        <source>cards in your hand</source>
        <extracomment>A counter&apos;s description for a screen reader, which reads its number.</extracomment>
        <translation>elinizdeki kartlar</translation>
    </message>
    <message>
        <source>trump card, hearts are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>koz kartı, koz kupa</translation>
    </message>
    <message>
        <source>trump card, diamonds are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>koz kartı, koz karo</translation>
    </message>
    <message>
        <source>trump card, clubs are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>koz kartı, koz sinek</translation>
    </message>
    <message>
        <source>trump card, spades are trumps</source>
        <extracomment>The trump place&apos;s description for a screen reader, all game long.</extracomment>
        <translation>koz kartı, koz maça</translation>
    </message>
    <message>
        <source>attack %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the attack cards from 1 at the left.</extracomment>
        <translation>%1. saldırı yeri, kart yok</translation>
    </message>
    <message>
        <source>defence %1, no card</source>
        <extracomment>A table place&apos;s name for a screen reader when no card lies there: %1 counts the defence cards, each on its attack card.</extracomment>
        <translation>%1. savunma yeri, kart yok</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message numerus="yes">
        <source>Computer has</source>
        <extracomment>Above the count of the computer&apos;s cards, with the count: &quot;Computer has / 6 / cards&quot;; agrees with the count. About 66 pixels.</extracomment>
        <translation>
            <numerusform>Bilgisayarda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have</source>
        <extracomment>Above the count of your cards, with the count: &quot;You have / 6 / cards&quot;; agrees with the count. About 48 pixels.</extracomment>
        <translation>
            <numerusform>Sizde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards left in deck</source>
        <extracomment>After the count of the deck, agreeing with it: &quot;24 cards left in deck&quot;. About 82 pixels.</extracomment>
        <translation>
            <numerusform>kart destede</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The button that shows the next six cards of your hand: about 55 pixels.</extracomment>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that ends your attack once the computer has beaten it: about 50 pixels.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The button that picks up every card on the table: about 50 pixels; a verb, as a command.</extracomment>
        <translation>Al</translation>
    </message>
    <message>
        <source>&lt;-- master card</source>
        <extracomment>Points left at the turned-up trump card: about 81 pixels.</extracomment>
        <translation>&lt;-- koz kartı</translation>
    </message>
    <message numerus="yes">
        <source>cards in trash</source>
        <extracomment>After the count of the trash, agreeing with it: &quot;12 cards in trash&quot;. About 67 pixels.</extracomment>
        <translation>
            <numerusform>kart atıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Tarvo game</source>
        <extracomment>The table window&apos;s title, also the caption of every message box.</extracomment>
        <translation>Tarvo oyunu</translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under the computer&apos;s count</comment>
        <extracomment>Under the count of the computer&apos;s cards, agreeing with it and with the label above (&quot;Komputer ma / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards</source>
        <comment>under your count</comment>
        <extracomment>Under the count of your cards, agreeing with it and with the label above (&quot;Masz / 1 / kartę&quot;). About 27 pixels, five letters.</extracomment>
        <translation>
            <numerusform>kart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>&amp;New game</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>A command of the File menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>A command of the Help menu: how to play; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Kurallar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>A command of the Help menu: the change log; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Değişiklikler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command of the Help menu; &amp; marks its key, one per menu.</extracomment>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A title in the menu bar; &amp; marks its key, one in the bar.</extracomment>
        <translation>&amp;Yardım</translation>
    </message>
</context>
</TS>
