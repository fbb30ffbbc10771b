<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Backup</name>
    <message>
        <source>geen map voor reservekopieën (HOME is niet gezet)</source>
        <translation>no folder for backups (HOME is not set)</translation>
    </message>
</context>
<context>
    <name>BestandSoort</name>
    <message>
        <source>een map</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>een FIFO (benoemde pijp)</source>
        <translation>a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>een apparaat</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>een socket</source>
        <translation>a socket</translation>
    </message>
</context>
<context>
    <name>ChirpCsv</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>de kolom %1 ontbreekt, en deze regel heeft haar nodig</source>
        <translation>the column %1 is missing, and this line needs it</translation>
    </message>
    <message>
        <source>is leeg: hier hoort een frequentie in MHz</source>
        <translation>is empty: a frequency in MHz belongs here</translation>
    </message>
    <message>
        <source>is leeg: de toonmodus %1 gebruikt deze toon</source>
        <translation>is empty: the tone mode %1 uses this tone</translation>
    </message>
    <message>
        <source>%1 is geen CTCSS-toon van de Korvain 9 (de toonmodus %2 gebruikt hem): %3</source>
        <translation>%1 is not a CTCSS tone of the Korvain 9 (the tone mode %2 uses it): %3</translation>
    </message>
    <message>
        <source>%1 (niet zenden) kan de Korvain 9 niet: elk kanaal heeft een zendfrequentie</source>
        <translation>%1 (no transmit) is not possible on the Korvain 9: every channel has a transmit frequency</translation>
    </message>
    <message>
        <source>%1 is geen duplex: leeg, +, -, split of off</source>
        <translation>%1 is not a duplex: empty, +, -, split or off</translation>
    </message>
    <message>
        <source>geeft met %1 de zendfrequentie onder 0 MHz</source>
        <translation>with %1 gives a transmit frequency below 0 MHz</translation>
    </message>
    <message>
        <source>geeft met %1 de zendfrequentie boven 999.99999 MHz</source>
        <translation>with %1 gives a transmit frequency above 999.99999 MHz</translation>
    </message>
    <message>
        <source>%1 kan de Korvain 9 niet: hij kent CTCSS, geen DTCS; alleen Tone-&gt;Tone, -&gt;Tone en Tone-&gt; gaan</source>
        <translation>%1 is not possible on the Korvain 9: it has CTCSS, not DTCS; only Tone-&gt;Tone, -&gt;Tone and Tone-&gt; work</translation>
    </message>
    <message>
        <source>%1 kan de Korvain 9 niet: hij kent CTCSS, geen DTCS</source>
        <translation>%1 is not possible on the Korvain 9: it has CTCSS, not DTCS</translation>
    </message>
    <message>
        <source>%1 (omgekeerde toonsquelch) kan de Korvain 9 niet</source>
        <translation>%1 (reverse tone squelch) is not possible on the Korvain 9</translation>
    </message>
    <message>
        <source>%1 is geen toonmodus van de Korvain 9: leeg, Tone, TSQL of Cross</source>
        <translation>%1 is not a tone mode of the Korvain 9: empty, Tone, TSQL or Cross</translation>
    </message>
    <message>
        <source>%1 kan de Korvain 9 niet: alleen FM (raster 20) en NFM (raster 12,5)</source>
        <translation>%1 is not possible on the Korvain 9: only FM (raster 20) and NFM (raster 12,5)</translation>
    </message>
    <message>
        <source>%1 is geen stap in kHz</source>
        <translation>%1 is not a step in kHz</translation>
    </message>
    <message>
        <source>de frequenties %1 en %2 MHz liggen niet samen op een raster van 5 of 6,25 kHz</source>
        <translation>the frequencies %1 and %2 MHz do not share a raster of 5 or 6.25 kHz</translation>
    </message>
    <message>
        <source>%1 is geen vermogen in watt, zoals 5.0W</source>
        <translation>%1 is not a power in watts, such as 5.0W</translation>
    </message>
    <message>
        <source>%1 is minder dan 1 W, het laagste vermogen van de Korvain 9</source>
        <translation>%1 is less than 1 W, the lowest power of the Korvain 9</translation>
    </message>
    <message>
        <source>%1 is 0 MHz: dat is geen kanaal maar een lege positie</source>
        <translation>%1 is 0 MHz: that is not a channel but an empty position</translation>
    </message>
    <message>
        <source>het bestand is leeg</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>de kopregel mist %1 (de kolommen worden op naam gezocht)</source>
        <translation>the header line lacks %1 (columns are found by name)</translation>
    </message>
    <message>
        <source>positie %1 valt buiten de tabel (1 tot %2)</source>
        <translation>position %1 is outside the table (1 to %2)</translation>
    </message>
    <message>
        <source>%1 is geen Location: een geheel getal vanaf 0</source>
        <translation>%1 is not a Location: a whole number from 0</translation>
    </message>
    <message>
        <source>Location %1 is positie %2, buiten de tabel (1 tot %3)</source>
        <translation>Location %1 is position %2, outside the table (1 to %3)</translation>
    </message>
    <message>
        <source>positie %1 staat al op regel %2</source>
        <translation>position %1 is already on line %2</translation>
    </message>
    <message>
        <source>%1 regel</source>
        <translation>%1 line</translation>
    </message>
    <message>
        <source>%1 regels</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>%1 gelezen, %2; er is niets geschreven</source>
        <translation>%1 read, %2; nothing was written</translation>
    </message>
    <message>
        <source>%1 gelezen, %2 geschreven</source>
        <translation>%1 read, %2 written</translation>
    </message>
    <message>
        <source>%1 kanaal</source>
        <translation>%1 channel</translation>
    </message>
    <message>
        <source>%1 kanalen</source>
        <translation>%1 channels</translation>
    </message>
    <message>
        <source>%1, %2 niet overgenomen (de radio heeft geen namen)</source>
        <translation>%1, %2 not imported (the radio has no names)</translation>
    </message>
    <message>
        <source>%1 naam</source>
        <translation>%1 name</translation>
    </message>
    <message>
        <source>%1 namen</source>
        <translation>%1 names</translation>
    </message>
    <message>
        <source>%1; het bestand nummert vanaf 0, dus staat elke regel een positie verder (Location 0 is positie 1)</source>
        <translation>%1; the file counts from 0, so every line is placed one position later (Location 0 is position 1)</translation>
    </message>
    <message>
        <source>positie %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>een frequentie heeft een cijfer dat geen cijfer 0 tot 9 is</source>
        <translation>a frequency has a digit that is not a digit 0 to 9</translation>
    </message>
    <message>
        <source>de rastercode %1 staat niet in de lijst</source>
        <translation>the raster code %1 is not in the list</translation>
    </message>
    <message>
        <source>een CTCSS-schakelaar staat niet op Ja of Nee</source>
        <translation>a CTCSS switch is not set to Ja or Nee</translation>
    </message>
    <message>
        <source>CTCSS staat aan zonder toon uit de lijst</source>
        <translation>CTCSS is on without a tone from the list</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>een puntkomma</source>
        <translation>a semicolon</translation>
    </message>
    <message>
        <source>een tab</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>een komma</source>
        <translation>a comma</translation>
    </message>
    <message>
        <source>het aanhalingsteken van dit veld wordt niet gesloten</source>
        <translation>the quote of this field is never closed</translation>
    </message>
    <message>
        <source>na een sluitend aanhalingsteken hoort %1 of het einde van de regel</source>
        <translation>a closing quote must be followed by %1 or the end of the line</translation>
    </message>
    <message>
        <source>een aanhalingsteken midden in een veld zonder aanhalingstekens</source>
        <translation>a quote in the middle of a field without quotes</translation>
    </message>
</context>
<context>
    <name>Geschiedenis</name>
    <message>
        <source>Wijziging</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is geen gewoon bestand.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is geen gewoon bestand maar %2.</source>
        <translation>%1 is not a regular file but %2.</translation>
    </message>
    <message>
        <source>de map %1 bestaat niet</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>geen schrijfrecht in de map %1</source>
        <translation>no write permission in the folder %1</translation>
    </message>
    <message>
        <source>het bestand mag niet gelezen worden, zodat het na een mislukte schrijfpoging niet hersteld kan worden; het blijft zoals het was</source>
        <translation>the file may not be read, so it could not be restored after a failed write; it stays as it was</translation>
    </message>
    <message>
        <source>het bestand is geschreven, maar de map %1 kon niet naar de schijf: %2</source>
        <translation>the file was written, but the folder %1 could not be flushed to disk: %2</translation>
    </message>
    <message>
        <source>het bestand is korter dan %1 bytes</source>
        <translation>the file is shorter than %1 bytes</translation>
    </message>
    <message>
        <source>het bestand is beveiligd tegen schrijven</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>geen schrijfrecht op het bestand</source>
        <translation>no write permission on the file</translation>
    </message>
</context>
<context>
    <name>InstellingVelden</name>
    <message>
        <source>%1 hexadecimale cijfers verwacht</source>
        <translation>%1 hexadecimal digits expected</translation>
    </message>
    <message>
        <source>%1 cijfer verwacht</source>
        <translation>%1 digit expected</translation>
    </message>
    <message>
        <source>%1 cijfers verwacht</source>
        <translation>%1 digits expected</translation>
    </message>
    <message>
        <source>een getal van 0 tot 255 verwacht</source>
        <translation>a number from 0 to 255 expected</translation>
    </message>
    <message>
        <source>Ja of Nee verwacht</source>
        <translation>Ja or Nee expected</translation>
    </message>
    <message>
        <source>de soort van de radio (8K of 2K) wordt niet per radio gezet</source>
        <translation>the kind of radio (8K or 2K) is not set per radio</translation>
    </message>
    <message>
        <source>onbekend soort veld</source>
        <translation>unknown kind of field</translation>
    </message>
    <message>
        <source>dit veld neemt geen tekst</source>
        <translation>this field takes no text</translation>
    </message>
    <message>
        <source>dit veld neemt geen getal</source>
        <translation>this field takes no number</translation>
    </message>
    <message>
        <source>dit veld is geen vlag</source>
        <translation>this field is not a flag</translation>
    </message>
</context>
<context>
    <name>KanaalCel</name>
    <message>
        <source>%1 is geen kanaalnummer: alleen cijfers, hoogstens 3</source>
        <translation>%1 is not a channel number: digits only, at most 3</translation>
    </message>
    <message>
        <source>%1 is geen kanaalnummer: hoogstens 3 cijfers</source>
        <translation>%1 is not a channel number: at most 3 digits</translation>
    </message>
    <message>
        <source>%1 is geen frequentie: een getal in MHz, zoals 145.50000 of 145,5, zonder scheiding van duizendtallen</source>
        <translation>%1 is not a frequency: a number in MHz, such as 145.50000 or 145,5, without a thousands separator</translation>
    </message>
    <message>
        <source>%1 is geen frequentie: meer dan 3 cijfers voor de komma. Een rekenblad dat de punt als scheiding van duizendtallen leest, maakt van 145.50000 het getal 14550000: open het bestand met de kolommen als tekst, of exporteer in rekenbladvorm (csv-uit --rekenblad, of &quot;CSV exporteren&quot; in de editor)</source>
        <translation>%1 is not a frequency: more than 3 digits before the decimal mark. A spreadsheet that reads the point as a thousands separator turns 145.50000 into 14550000: open the file with the columns as text, or export in spreadsheet form (csv-uit --rekenblad, or the editor&apos;s CSV export)</translation>
    </message>
    <message>
        <source>%1 is geen frequentie: meer dan 5 decimalen (stappen van 10 Hz)</source>
        <translation>%1 is not a frequency: more than 5 decimals (steps of 10 Hz)</translation>
    </message>
    <message>
        <source>%1 is geen Ja of Nee</source>
        <translation>%1 is not Ja or Nee</translation>
    </message>
    <message>
        <source>%1 staat niet in de lijst: %2</source>
        <translation>%1 is not in the list: %2</translation>
    </message>
</context>
<context>
    <name>KanaalCsv</name>
    <message>
        <source>regel %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>regel %1, kolom %2 (%3): %4</source>
        <translation>line %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <source>de kopregel moet precies zijn: %1 (met een komma, puntkomma of tab tussen de namen)</source>
        <translation>the header line must be exactly: %1 (with a comma, semicolon or tab between the names)</translation>
    </message>
    <message>
        <source>%1 velden verwacht, %2 gevonden</source>
        <translation>%1 fields expected, %2 found</translation>
    </message>
    <message>
        <source>%1 is geen positie van 1 tot %2</source>
        <translation>%1 is not a position from 1 to %2</translation>
    </message>
    <message>
        <source>positie %1 staat al op regel %2</source>
        <translation>position %1 is already on line %2</translation>
    </message>
    <message>
        <source>%1 cel gewijzigd</source>
        <translation>%1 cell changed</translation>
    </message>
    <message>
        <source>%1 cellen gewijzigd</source>
        <translation>%1 cells changed</translation>
    </message>
    <message>
        <source>%1 weigering</source>
        <translation>%1 refusal</translation>
    </message>
    <message>
        <source>%1 weigeringen</source>
        <translation>%1 refusals</translation>
    </message>
    <message>
        <source>en nog %1, %2 in totaal</source>
        <translation>plus %1, %2 in total</translation>
    </message>
</context>
<context>
    <name>KanaalPlakken</name>
    <message>
        <source>positie %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
    <message>
        <source>regel %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>positie %1, %2: %3</source>
        <translation>position %1, %2: %3</translation>
    </message>
    <message>
        <source>regel %1, %2: %3</source>
        <translation>line %1, %2: %3</translation>
    </message>
    <message>
        <source>er staat niets op het klembord</source>
        <translation>there is nothing on the clipboard</translation>
    </message>
    <message>
        <source>%1 is geen positie van 1 tot %2</source>
        <translation>%1 is not a position from 1 to %2</translation>
    </message>
    <message>
        <source>staat al op regel %1</source>
        <translation>is already on line %1</translation>
    </message>
    <message>
        <source>valt voorbij de laatste positie (%1)</source>
        <translation>is past the last position (%1)</translation>
    </message>
    <message>
        <source>%1 valt voorbij de laatste kolom (%2)</source>
        <translation>%1 is past the last column (%2)</translation>
    </message>
    <message>
        <source>de records op het klembord zijn niet heel</source>
        <translation>the records on the clipboard are incomplete</translation>
    </message>
    <message>
        <source>%1 records passen niet: ze lopen voorbij de laatste positie (%2)</source>
        <translation>%1 records do not fit: they run past the last position (%2)</translation>
    </message>
</context>
<context>
    <name>PriveOpslag</name>
    <message>
        <source>geen map opgegeven</source>
        <translation>no folder given</translation>
    </message>
    <message>
        <source>de map %1 kan niet gemaakt worden: %2</source>
        <translation>the folder %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>%1 is geen map</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>%1 kan niet gemaakt worden: %2</source>
        <translation>%1 cannot be created: %2</translation>
    </message>
</context>
<context>
    <name>SettingsMap</name>
    <message>
        <source>%1 Karakters ingeven.</source>
        <translation>Enter %1 characters.</translation>
    </message>
</context>
<context>
    <name>Systeemfout</name>
    <message>
        <source>bestand of map bestaat niet</source>
        <translation>file or folder does not exist</translation>
    </message>
    <message>
        <source>een deel van het pad is geen map</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>is een map</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>geen toegang: onvoldoende rechten</source>
        <translation>no access: insufficient permissions</translation>
    </message>
    <message>
        <source>niet toegestaan</source>
        <translation>not permitted</translation>
    </message>
    <message>
        <source>het bestandssysteem is alleen-lezen</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>de schijf is vol</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>het schijfquotum is op</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>het bestand wordt te groot</source>
        <translation>the file would become too large</translation>
    </message>
    <message>
        <source>bestaat al</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>de map is niet leeg</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>de naam is te lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>te veel symbolische koppelingen (een kring?)</source>
        <translation>too many symbolic links (a loop?)</translation>
    </message>
    <message>
        <source>ligt op een ander bestandssysteem</source>
        <translation>is on another file system</translation>
    </message>
    <message>
        <source>te veel koppelingen</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>het bestand is in gebruik als programma</source>
        <translation>the file is in use as a program</translation>
    </message>
    <message>
        <source>in gebruik</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>te veel open bestanden in dit programma</source>
        <translation>too many open files in this program</translation>
    </message>
    <message>
        <source>te veel open bestanden op dit systeem</source>
        <translation>too many open files on this system</translation>
    </message>
    <message>
        <source>onvoldoende geheugen</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>invoer-/uitvoerfout van het apparaat</source>
        <translation>input/output error of the device</translation>
    </message>
    <message>
        <source>het apparaat is er niet</source>
        <translation>the device is not there</translation>
    </message>
    <message>
        <source>het apparaat bestaat niet</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>geen terminal of seriële poort</source>
        <translation>not a terminal or serial port</translation>
    </message>
    <message>
        <source>time-out: er ging niets meer door</source>
        <translation>time-out: nothing got through any more</translation>
    </message>
    <message>
        <source>tijdelijk niet beschikbaar</source>
        <translation>temporarily unavailable</translation>
    </message>
    <message>
        <source>onderbroken</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>de andere kant is gesloten</source>
        <translation>the other end is closed</translation>
    </message>
    <message>
        <source>ongeldige bestandsdescriptor</source>
        <translation>invalid file descriptor</translation>
    </message>
    <message>
        <source>ongeldige waarde</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>niet ondersteund</source>
        <translation>not supported</translation>
    </message>
    <message>
        <source>niet ondersteund door het systeem</source>
        <translation>not supported by the system</translation>
    </message>
    <message>
        <source>verlopen verwijzing naar een netwerkbestand</source>
        <translation>stale reference to a network file</translation>
    </message>
    <message>
        <source>het bestand bestaat niet</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>geen leesrecht</source>
        <translation>no read permission</translation>
    </message>
    <message>
        <source>systeemfout %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>systeemfout %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>TekstBestand</name>
    <message>
        <source>geen gewoon bestand</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>%1 is %2, geen gewoon bestand</source>
        <translation>%1 is %2, not a regular file</translation>
    </message>
    <message>
        <source>%1 kan niet gelezen worden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>een volledige kanaaltabel is ongeveer 33 KB</source>
        <translation>a full channel table is about 33 KB</translation>
    </message>
    <message>
        <source>%1 is te groot: %2 bytes, hoogstens %3 (%4)</source>
        <translation>%1 is too large: %2 bytes, at most %3 (%4)</translation>
    </message>
</context>
<context>
    <name>ZonderAfbreken</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>onverwachte fout</source>
        <translation>unexpected error</translation>
    </message>
</context>
</TS>
