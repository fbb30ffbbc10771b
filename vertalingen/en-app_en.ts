<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Berichten</name>
    <message>
        <source>Foutmelding!!!</source>
        <translation>Error!!!</translation>
    </message>
    <message>
        <source>Fout!!</source>
        <translation>Error!!</translation>
    </message>
    <message>
        <source>Waarschuwing!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Waarschuwing!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Het helpbestand %1 is niet gevonden.
Gezocht in:
%2</source>
        <translation>The help file %1 was not found.
Searched in:
%2</translation>
    </message>
    <message>
        <source>Het helpbestand %1 kan niet worden gelezen.</source>
        <translation>The help file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Er is geen helponderwerp voor context %1; hieronder staat de inhoud.</source>
        <translation>There is no help topic for context %1; the contents are shown below.</translation>
    </message>
</context>
<context>
    <name>Korvain9Start</name>
    <message>
        <source>Gebruik: korvain9 (zonder opties; voor de opdrachtregel: korvain9-cli --help)</source>
        <translation>Usage: korvain9 (no options; for the command line: korvain9-cli --help)</translation>
    </message>
    <message>
        <source>huidig image</source>
        <translation>current image</translation>
    </message>
    <message>
        <source>huidig image (%1)</source>
        <translation>current image (%1)</translation>
    </message>
    <message>
        <source>Er is geen image geopend om mee te vergelijken.</source>
        <translation>No image is open to compare with.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>StandaardWindow</name>
    <message>
        <source>Zondag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Maandag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dinsdag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Woensdag</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donderdag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vrijdag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Zaterdag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>maart</source>
        <translation>March</translation>
    </message>
    <message>
        <source>april</source>
        <translation>April</translation>
    </message>
    <message>
        <source>mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>augustus</source>
        <translation>August</translation>
    </message>
    <message>
        <source>september</source>
        <translation>September</translation>
    </message>
    <message>
        <source>oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>november</source>
        <translation>November</translation>
    </message>
    <message>
        <source>december</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <translation>%1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>StartWacht</name>
    <message>
        <source>korvain9: dit programma voor het bureaublad heeft een grafische sessie nodig en vindt geen beeldscherm; gebruik korvain9-cli op de opdrachtregel (korvain9-cli --help).</source>
        <translation>korvain9: this desktop program needs a graphical session and finds no display; use korvain9-cli on the command line (korvain9-cli --help).</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Kanaal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>TX freq.</source>
        <translation>TX freq.</translation>
    </message>
    <message>
        <source>RX freq.</source>
        <translation>RX freq.</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Herhaal</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Optie</source>
        <translation>Option</translation>
    </message>
</context>
<context>
    <name>TBewerken</name>
    <message>
        <source>&amp;Ongedaan maken</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Opn&amp;ieuw</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopiëren &amp;met kolomnamen</source>
        <translation>Copy &amp;with column names</translation>
    </message>
    <message>
        <source>&amp;Plakken</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>I&amp;nvullen in selectie</source>
        <translation>Fi&amp;ll selection</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>Rec&amp;ords</translation>
    </message>
    <message>
        <source>&amp;Invoegen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Verwijderen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Om&amp;hoog</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Om&amp;laag</source>
        <translation>Move d&amp;own</translation>
    </message>
    <message>
        <source>&amp;Dupliceren</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <source>&amp;Sorteren...</source>
        <translation>&amp;Sort...</translation>
    </message>
    <message>
        <source>Kanaalnummers he&amp;rnummeren</source>
        <translation>Renumber &amp;channels</translation>
    </message>
    <message>
        <source>&amp;Zoeken...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>&amp;Volgende zoeken</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>Vori&amp;ge zoeken</source>
        <translation>Find pre&amp;vious</translation>
    </message>
    <message>
        <source>1 cel gekopieerd</source>
        <translation>1 cell copied</translation>
    </message>
    <message>
        <source>%1 cellen gekopieerd</source>
        <translation>%1 cells copied</translation>
    </message>
    <message>
        <source>Er is niets geplakt (%1); er is niets veranderd.

%2</source>
        <translation>Nothing was pasted (%1); nothing has changed.

%2</translation>
    </message>
    <message>
        <source>Plakken</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>%1 records geplakt</source>
        <translation>%1 records pasted</translation>
    </message>
    <message>
        <source>Invullen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>%1 cellen ingevuld</source>
        <translation>%1 cells filled</translation>
    </message>
    <message>
        <source>Wilt u het record op positie %1 wissen? Een gewist record bestaat uit 17 bytes FF en toont kanaal 999.</source>
        <translation>Do you want to erase the record at position %1? An erased record consists of 17 bytes FF and shows channel 999.</translation>
    </message>
    <message>
        <source>Wilt u de %1 records op de posities %2-%3 wissen? Een gewist record bestaat uit 17 bytes FF en toont kanaal 999.</source>
        <translation>Do you want to erase the %1 records at positions %2-%3? An erased record consists of 17 bytes FF and shows channel 999.</translation>
    </message>
    <message>
        <source>Records wissen</source>
        <translation>Erase records</translation>
    </message>
    <message>
        <source>Wissen</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Invoegen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Er kan geen record ingevoegd worden: het laatste record (positie %1) is niet gewist en zou verloren gaan.

Verwijder eerst een record onderaan de tabel.</source>
        <translation>No record can be inserted: the last record (position %1) is not erased and would be lost.

Remove a record at the bottom of the table first.</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Omhoog</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Omlaag</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Dupliceren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>De selectie kan niet gedupliceerd worden: het laatste record (positie %1) is niet allemaal gewist en zou verloren gaan.</source>
        <translation>The selection cannot be duplicated: the last record (position %1) is not erased and would be lost.</translation>
    </message>
    <message>
        <source>De selectie kan niet gedupliceerd worden: de laatste %1 records (posities %2-%3) zijn niet allemaal gewist en zou verloren gaan.</source>
        <translation>The selection cannot be duplicated: the last %1 records (positions %2-%3) are not all erased and would be lost.</translation>
    </message>
    <message>
        <source>De geselecteerde records (posities %1-%2) sorteren.</source>
        <translation>Sort the selected records (positions %1-%2).</translation>
    </message>
    <message>
        <source>Alle records sorteren.</source>
        <translation>Sort all records.</translation>
    </message>
    <message>
        <source>Sorteren</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Kanaalnummers hernummeren</source>
        <translation>Renumber channels</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Frequentie</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Tooncode</source>
        <translation>Tone code</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Binaire bestanden (*.bin)</source>
        <translation>Binary files (*.bin)</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>1 kanaal</source>
        <translation>1 channel</translation>
    </message>
    <message>
        <source>%1 kanalen</source>
        <translation>%1 channels</translation>
    </message>
    <message>
        <source>Korvain 9 EEPROM software versie: %1.%2, build: %3</source>
        <translation>Korvain 9 EEPROM software version: %1.%2, build: %3</translation>
    </message>
    <message>
        <source>&amp;Bestand</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Bewaar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>CSV &amp;exporteren...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>CSV &amp;importeren...</source>
        <translation>&amp;Import CSV...</translation>
    </message>
    <message>
        <source>&amp;Vergelijk met...</source>
        <translation>&amp;Compare with...</translation>
    </message>
    <message>
        <source>&amp;Leeg</source>
        <translation>&amp;Blank</translation>
    </message>
    <message>
        <source>B&amp;ewerken</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Werkplaats</source>
        <translation>&amp;Workshop</translation>
    </message>
    <message>
        <source>&amp;Vloot programmeren...</source>
        <translation>Program &amp;fleet...</translation>
    </message>
    <message>
        <source>&amp;Logboek...</source>
        <translation>&amp;Log...</translation>
    </message>
    <message>
        <source>&amp;Poorten en diagnose...</source>
        <translation>&amp;Ports and diagnosis...</translation>
    </message>
    <message>
        <source>&amp;Afsluiten</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>P&amp;rinter setup</source>
        <translation>P&amp;rinter setup</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bestand: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Ba&amp;tch</source>
        <translation>&amp;Batch</translation>
    </message>
    <message>
        <source>A&amp;lgemeen</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Zender</source>
        <translation>&amp;Transmitter</translation>
    </message>
    <message>
        <source>&amp;Ontvanger</source>
        <translation>Re&amp;ceiver</translation>
    </message>
    <message>
        <source>&amp;Kieslijst</source>
        <translation>&amp;Dial list</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Voortgang van het afdrukken</source>
        <translation>Printing progress</translation>
    </message>
    <message>
        <source>Kanalen</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Bewaar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Het bewerkte image kon niet als reservekopie bewaard worden in %1: %2</source>
        <translation>The edited image could not be kept as a backup in %1: %2</translation>
    </message>
    <message>
        <source>In welke vorm wilt u de kanalen exporteren?

Korvain 9: de kanaaltabel zoals het raster haar toont, voor een rekenblad en om weer in te lezen.
CHIRP: een regel per kanaal, voor CHIRP en andere programmeerprogramma&apos;s.</source>
        <translation>In which form do you want to export the channels?

Korvain 9: the channel table as the grid shows it, for a spreadsheet and to read back in.
CHIRP: one line per channel, for CHIRP and other programming software.</translation>
    </message>
    <message>
        <source>CSV exporteren</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>&amp;Korvain 9</source>
        <translation>&amp;Korvain 9</translation>
    </message>
    <message>
        <source>&amp;CHIRP</source>
        <translation>&amp;CHIRP</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 geëxporteerd</source>
        <translation>%1 exported</translation>
    </message>
    <message>
        <source>en nog %1, %2 in totaal</source>
        <translation>and %1 more, %2 in total</translation>
    </message>
    <message>
        <source>Dit kanaal staat er niet in, de vorm van CHIRP kan het niet beschrijven</source>
        <translation>This channel is left out, as the CHIRP format cannot describe it</translation>
    </message>
    <message>
        <source>Deze %1 staan er niet in, de vorm van CHIRP kan ze niet beschrijven</source>
        <translation>These %1 are left out, as the CHIRP format cannot describe them</translation>
    </message>
    <message>
        <source>%1 is geschreven met %2. %3:

%4</source>
        <translation>%1 has been written with %2. %3:

%4</translation>
    </message>
    <message>
        <source>CSV importeren</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Het CHIRP-bestand %1 is niet ingelezen: %2.

%3</source>
        <translation>The CHIRP file %1 has not been read: %2.

%3</translation>
    </message>
    <message>
        <source>Het CHIRP-bestand %1 is ingelezen: %2.</source>
        <translation>The CHIRP file %1 has been read: %2.</translation>
    </message>
    <message>
        <source>Het CSV-bestand %1 is niet ingelezen (%2); er is niets veranderd.

%3</source>
        <translation>The CSV file %1 has not been read (%2); nothing has changed.

%3</translation>
    </message>
    <message>
        <source>Cel</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Rij: %1, Kolom: %2</source>
        <translation>Row: %1, Column: %2</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Inhoud</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Vorige</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Deze help is alleen in het Nederlands.</source>
        <translation>This help is in Dutch.</translation>
    </message>
    <message>
        <source>Helptekst</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Dit helpbestand heeft geen onderwerp &quot;%1&quot;.</source>
        <translation>This help file has no topic &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Help - %1</translation>
    </message>
</context>
<context>
    <name>TSorteerVraag</name>
    <message>
        <source>Sorteren</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Kanaal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>RX freq.</source>
        <translation>RX freq.</translation>
    </message>
    <message>
        <source>TX freq.</source>
        <translation>TX freq.</translation>
    </message>
    <message>
        <source>&amp;Kolom:</source>
        <translation>&amp;Column:</translation>
    </message>
    <message>
        <source>&amp;Oplopend</source>
        <translation>&amp;Ascending</translation>
    </message>
    <message>
        <source>&amp;Aflopend</source>
        <translation>&amp;Descending</translation>
    </message>
    <message>
        <source>Volgorde:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Gewiste records blijven achteraan.</source>
        <translation>Erased records stay at the end.</translation>
    </message>
    <message>
        <source>&amp;Sorteren</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TStandaardWindow</name>
    <message>
        <source>Positie: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Positie: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>Positie: %1-%2</source>
        <translation>Position: %1-%2</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Kanaalnummer</source>
        <translation>Channel number</translation>
    </message>
    <message>
        <source>TX-frequentie</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>RX-frequentie</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Vermogen</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>CTCSS TX aan</source>
        <translation>CTCSS TX on</translation>
    </message>
    <message>
        <source>CTCSS RX aan</source>
        <translation>CTCSS RX on</translation>
    </message>
    <message>
        <source>Tooncode standaard</source>
        <translation>Tone code standard</translation>
    </message>
    <message>
        <source>Tooncode herhaal</source>
        <translation>Tone code repeat</translation>
    </message>
    <message>
        <source>CTCSS-toon TX</source>
        <translation>CTCSS tone TX</translation>
    </message>
    <message>
        <source>CTCSS-toon RX</source>
        <translation>CTCSS tone RX</translation>
    </message>
    <message>
        <source>Scantoon</source>
        <translation>Scan tone</translation>
    </message>
    <message>
        <source>Scanoptie</source>
        <translation>Scan option</translation>
    </message>
    <message>
        <source>Kolom %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>%1 van positie %2</source>
        <translation>%1 of position %2</translation>
    </message>
</context>
<context>
    <name>TZoekBalk</name>
    <message>
        <source>Kanaal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>TX freq.</source>
        <translation>TX freq.</translation>
    </message>
    <message>
        <source>RX freq.</source>
        <translation>RX freq.</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>CTCSS TX</source>
        <translation>CTCSS TX</translation>
    </message>
    <message>
        <source>CTCSS RX</source>
        <translation>CTCSS RX</translation>
    </message>
    <message>
        <source>Tooncode Standaard</source>
        <translation>Tone code standard</translation>
    </message>
    <message>
        <source>Tooncode Herhaal</source>
        <translation>Tone code repeat</translation>
    </message>
    <message>
        <source>CTCSS-toon TX</source>
        <translation>CTCSS tone TX</translation>
    </message>
    <message>
        <source>CTCSS-toon RX</source>
        <translation>CTCSS tone RX</translation>
    </message>
    <message>
        <source>Scannen Toon</source>
        <translation>Scan tone</translation>
    </message>
    <message>
        <source>Scannen Optie</source>
        <translation>Scan option</translation>
    </message>
    <message>
        <source>Zoeke&amp;n:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>&amp;in</source>
        <translation>&amp;in</translation>
    </message>
    <message>
        <source>Alle kolommen</source>
        <translation>All columns</translation>
    </message>
    <message>
        <source>&amp;Vorige</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>Vol&amp;gende</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zoeken</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zoeken in kolom</source>
        <translation>Search in column</translation>
    </message>
    <message>
        <source>Sluit de zoekbalk (Escape)</source>
        <translation>Closes the find bar (Escape)</translation>
    </message>
    <message>
        <source>Niet gevonden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>1 gevonden</source>
        <translation>1 found</translation>
    </message>
    <message>
        <source>%1 gevonden</source>
        <translation>%1 found</translation>
    </message>
</context>
<context>
    <name>Toepassing</name>
    <message>
        <source>Te weinig geheugen: de handeling is afgebroken.</source>
        <translation>Out of memory: the operation has been stopped.</translation>
    </message>
    <message>
        <source>Onbekende fout</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
