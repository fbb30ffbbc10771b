<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Export</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tekstbestanden (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>LogboekModel</name>
    <message>
        <source>gelezen</source>
        <translation>read</translation>
    </message>
    <message>
        <source>geprogrammeerd</source>
        <translation>programmed</translation>
    </message>
    <message>
        <source>gecontroleerd</source>
        <translation>verified</translation>
    </message>
</context>
<context>
    <name>PoortenVenster</name>
    <message>
        <source>USB-adapter %1</source>
        <translation>USB adapter %1</translation>
    </message>
    <message>
        <source>%1 · serienr. %2</source>
        <translation>%1 · serial no. %2</translation>
    </message>
</context>
<context>
    <name>PrintListing</name>
    <message>
        <source>Bezig met Printen</source>
        <translation>Busy printing</translation>
    </message>
    <message>
        <source>Printen kan niet beginnen op &quot;%1&quot;.</source>
        <translation>Printing cannot start on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Printen mislukt: geen nieuwe pagina op &quot;%1&quot;.</source>
        <translation>Printing failed: no new page on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Printen mislukt: het document op &quot;%1&quot; is niet afgesloten.</source>
        <translation>Printing failed: the document on &quot;%1&quot; was not finished.</translation>
    </message>
</context>
<context>
    <name>TLogboekModel</name>
    <message>
        <source>Tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Poort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Richting</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Reservekopie</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>TLogboekRijVenster</name>
    <message>
        <source>Overdracht %1</source>
        <translation>Transfer %1</translation>
    </message>
    <message>
        <source>tijd (hier)</source>
        <translation>tijd (local)</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nee</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Veld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Waarde</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Velden van de overdracht</source>
        <translation>Fields of the transfer</translation>
    </message>
    <message>
        <source>Bij deze overdracht hoort geen reservekopie.</source>
        <translation>This transfer has no backup.</translation>
    </message>
    <message>
        <source>De reservekopie ligt niet (meer) op deze werkplek.</source>
        <translation>The backup is not (or no longer) on this workstation.</translation>
    </message>
    <message>
        <source>Reservekopie: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>&amp;Open reservekopie</source>
        <translation>&amp;Open backup</translation>
    </message>
    <message>
        <source>&amp;Vergelijk met huidig image</source>
        <translation>&amp;Compare with current image</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>TLogboekVenster</name>
    <message>
        <source>Logboek</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>fabriekscode, oproepcode, ident of versie</source>
        <translation>factory code, call code, ident or version</translation>
    </message>
    <message>
        <source>1, COM2 of /dev/ttyUSB0</source>
        <translation>1, COM2 or /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>JJJJ-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Alleen &amp;mislukt</source>
        <translation>Failed &amp;only</translation>
    </message>
    <message>
        <source>Zoek op radio</source>
        <translation>Search by radio</translation>
    </message>
    <message>
        <source>Zoek op poort</source>
        <translation>Search by port</translation>
    </message>
    <message>
        <source>Vanaf datum</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>Tot en met datum</source>
        <translation>Until date (inclusive)</translation>
    </message>
    <message>
        <source>&amp;Radio:</source>
        <translation>&amp;Radio:</translation>
    </message>
    <message>
        <source>&amp;Poort:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Va&amp;n:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Tot en met:</source>
        <translation>&amp;Until:</translation>
    </message>
    <message>
        <source>Overdrachten, nieuwste eerst</source>
        <translation>Transfers, newest first</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>&amp;Exporteren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Nu &amp;verzenden</source>
        <translation>Send &amp;now</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Logboek: %1 (gedeeld)</source>
        <translation>Log: %1 (shared)</translation>
    </message>
    <message>
        <source>Logboek: %1 (lokaal)</source>
        <translation>Log: %1 (local)</translation>
    </message>
    <message>
        <source>; %1 overdracht wacht in het lokale logboek op verzending</source>
        <translation>; %1 transfer waits in the local log to be sent</translation>
    </message>
    <message>
        <source>; %1 overdrachten wachten in het lokale logboek op verzending</source>
        <translation>; %1 transfers wait in the local log to be sent</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen datum: JJJJ-MM-DD, eventueel met UU:MM of UU:MM:SS erachter.</source>
        <translation>&apos;%1&apos; is not a date: YYYY-MM-DD, optionally followed by HH:MM or HH:MM:SS.</translation>
    </message>
    <message>
        <source>Het gedeelde logboek kan niet gebruikt worden: %1</source>
        <translation>The shared log cannot be used: %1</translation>
    </message>
    <message>
        <source>Geen overdrachten gevonden.</source>
        <translation>No transfers found.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 overdracht geschreven naar %2.</source>
        <translation>%1 transfer written to %2.</translation>
    </message>
    <message>
        <source>%1 overdrachten geschreven naar %2.</source>
        <translation>%1 transfers written to %2.</translation>
    </message>
    <message>
        <source>%1 overdracht verzonden naar %2</source>
        <translation>%1 transfer sent to %2</translation>
    </message>
    <message>
        <source>%1 overdrachten verzonden naar %2</source>
        <translation>%1 transfers sent to %2</translation>
    </message>
    <message>
        <source>; %1 wacht nog</source>
        <translation>; %1 still waiting</translation>
    </message>
    <message>
        <source>; %1 wachten nog</source>
        <translation>; %1 still waiting</translation>
    </message>
</context>
<context>
    <name>TPoortenVenster</name>
    <message>
        <source>Poorten en diagnose</source>
        <translation>Ports and diagnosis</translation>
    </message>
    <message>
        <source>Poort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Apparaat</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Staat</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Seriële poorten</source>
        <translation>Serial ports</translation>
    </message>
    <message>
        <source>Systeem&amp;paswoord:</source>
        <translation>System &amp;password:</translation>
    </message>
    <message>
        <source>Radio &amp;testen</source>
        <translation>&amp;Test radio</translation>
    </message>
    <message>
        <source>&amp;Vernieuwen</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Bevindingen van de gekozen poort</source>
        <translation>Findings for the chosen port</translation>
    </message>
    <message>
        <source>ontbreekt</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>geen COM-nummer</source>
        <translation>no COM number</translation>
    </message>
    <message>
        <source>Poortenmap: %1</source>
        <translation>Ports folder: %1</translation>
    </message>
    <message>
        <source>De programma&apos;s van andere gebruikers zijn niet te zien; wie een poort daar open heeft, blijkt alleen uit een slot.</source>
        <translation>Other users&apos; programs cannot be seen; only a lock shows who has a port open there.</translation>
    </message>
    <message>
        <source>wat te doen: %1</source>
        <translation>what to do: %1</translation>
    </message>
    <message>
        <source>Kopiëren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zet wat te doen op het klembord</source>
        <translation>Puts what to do on the clipboard</translation>
    </message>
    <message>
        <source>Kopieer wat te doen bij %1</source>
        <translation>Copy what to do for %1</translation>
    </message>
    <message>
        <source>Wat te doen staat op het klembord.</source>
        <translation>What to do is on the clipboard.</translation>
    </message>
    <message>
        <source>De radio op %1 wordt geprobeerd...</source>
        <translation>Trying the radio on %1...</translation>
    </message>
</context>
<context>
    <name>TVerschillen</name>
    <message>
        <source>Verschillen</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Plaats</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dubbelklik op een kanaal om die cel in het raster te kiezen</source>
        <translation>Double-click a channel to select its cell in the grid</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Verschillen met het bestand</source>
        <translation>Differences from the file</translation>
    </message>
    <message>
        <source>Enter of dubbelklik op een kanaal kiest die cel in het raster</source>
        <translation>Enter or a double click on a channel selects its cell in the grid</translation>
    </message>
    <message>
        <source>Vergelijk met</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Binaire bestanden (*.bin)</source>
        <translation>Binary files (*.bin)</translation>
    </message>
    <message>
        <source>Verschillen (%1)</source>
        <translation>Differences (%1)</translation>
    </message>
    <message>
        <source>Geen verschillen: het open image is gelijk aan %1.</source>
        <translation>No differences: the open image equals %1.</translation>
    </message>
    <message>
        <source>Open image → %1: %2 verschil.</source>
        <translation>Open image → %1: %2 difference.</translation>
    </message>
    <message>
        <source>Open image → %1: %2 verschillen.</source>
        <translation>Open image → %1: %2 differences.</translation>
    </message>
</context>
<context>
    <name>TVlootPoorten</name>
    <message>
        <source>Poort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Apparaat</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Toestand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Poorten</source>
        <translation>Ports</translation>
    </message>
</context>
<context>
    <name>TVlootVenster</name>
    <message>
        <source>Vloot programmeren</source>
        <translation>Program fleet</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Huidig image</source>
        <translation>Current &amp;image</translation>
    </message>
    <message>
        <source>&amp;Bestand:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Planbestand</source>
        <translation>Plan file</translation>
    </message>
    <message>
        <source>&amp;Kiezen...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Poorten</source>
        <translation>&amp;Ports</translation>
    </message>
    <message>
        <source>Per radio</source>
        <translation>Per radio</translation>
    </message>
    <message>
        <source>geen: elke radio krijgt hetzelfde</source>
        <translation>none: every radio gets the same</translation>
    </message>
    <message>
        <source>K&amp;iezen...</source>
        <translation>Bro&amp;wse...</translation>
    </message>
    <message>
        <source>Behouden velden</source>
        <translation>Kept fields</translation>
    </message>
    <message>
        <source>Behouden &amp;velden:</source>
        <translation>&amp;Kept fields:</translation>
    </message>
    <message>
        <source>Alleen proe&amp;f (niets programmeren)</source>
        <translation>&amp;Dry run only (program nothing)</translation>
    </message>
    <message>
        <source>C&amp;ontroleer na programmeren</source>
        <translation>&amp;Verify after programming</translation>
    </message>
    <message>
        <source>Poort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Stap</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Radio&apos;s van de run</source>
        <translation>Radios of the run</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;toppen</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Rapport opslaan...</source>
        <translation>Save &amp;report...</translation>
    </message>
    <message>
        <source>&amp;Logboekregel...</source>
        <translation>&amp;Log entry...</translation>
    </message>
    <message>
        <source>Sl&amp;uiten</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>er is geen image geopend; kies een bestand als plan</source>
        <translation>no image is open; choose a file as the plan</translation>
    </message>
    <message>
        <source>het image in de editor heeft een onafgemaakte invoer; maak die eerst af</source>
        <translation>the image in the editor has an unfinished entry; finish it first</translation>
    </message>
    <message>
        <source>kies het bestand met het plan</source>
        <translation>choose the file with the plan</translation>
    </message>
    <message>
        <source>Plan kiezen</source>
        <translation>Choose plan</translation>
    </message>
    <message>
        <source>Binaire bestanden (*.bin)</source>
        <translation>Binary files (*.bin)</translation>
    </message>
    <message>
        <source>radios.csv kiezen</source>
        <translation>Choose radios.csv</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>kies de poorten van de radio&apos;s</source>
        <translation>choose the radios&apos; ports</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>Rapport opslaan</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>JSON-bestanden (*.json);;CSV-bestanden (*.csv)</source>
        <translation>JSON files (*.json);;CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Er worden nog radio&apos;s geprogrammeerd. Stoppen? Elke radio wordt netjes afgesloten; het venster zegt daarna hoe elke radio ervoor staat.</source>
        <translation>Radios are still being programmed. Stop? Every radio is closed off cleanly; the window then says how each radio stands.</translation>
    </message>
</context>
<context>
    <name>Vergelijking</name>
    <message>
        <source>adres %1: %2 -&gt; %3</source>
        <translation>address %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 adres verschilt.</source>
        <translation>%1 address differs.</translation>
    </message>
    <message>
        <source>%1 adressen verschillen.</source>
        <translation>%1 addresses differ.</translation>
    </message>
    <message>
        <source>grootte</source>
        <translation>size</translation>
    </message>
    <message>
        <source>positie %1, %2</source>
        <translation>position %1, %2</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>address %1</translation>
    </message>
    <message>
        <source>(leeg)</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>VlootPoorten</name>
    <message>
        <source>%1, serienr. %2</source>
        <translation>%1, serial no. %2</translation>
    </message>
</context>
<context>
    <name>VlootVenster</name>
    <message>
        <source>wachten</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>lezen</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>samenvoegen</source>
        <translation>merging</translation>
    </message>
    <message>
        <source>programmeren</source>
        <translation>programming</translation>
    </message>
    <message>
        <source>rust</source>
        <translation>resting</translation>
    </message>
    <message>
        <source>controleren</source>
        <translation>verifying</translation>
    </message>
    <message>
        <source>klaar</source>
        <translation>done</translation>
    </message>
    <message>
        <source>%1 poorten gekozen; hoogstens %2</source>
        <translation>%1 ports chosen; at most %2</translation>
    </message>
    <message>
        <source>%1 is een poort die al gekozen is (%2)</source>
        <translation>%1 is a port already chosen (%2)</translation>
    </message>
</context>
</TS>
