<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Afsluitcode</name>
    <message>
        <source>beëindigd</source>
        <translation>terminated</translation>
    </message>
    <message>
        <source>opgehangen</source>
        <translation>hung up</translation>
    </message>
    <message>
        <source>onderbroken</source>
        <translation>interrupted</translation>
    </message>
</context>
<context>
    <name>Argumenten</name>
    <message>
        <source>optie %1 verwacht een waarde</source>
        <translation>option %1 expects a value</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;%2</source>
        <translation>unknown option &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>optie %1 is twee keer gegeven</source>
        <translation>option %1 is given twice</translation>
    </message>
    <message>
        <source>optie %1 neemt geen waarde</source>
        <translation>option %1 takes no value</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>geen map voor reservekopieën (HOME is niet gezet)</source>
        <translation>no folder for backups (HOME is not set)</translation>
    </message>
</context>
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
    <name>ComKoppeling</name>
    <message>
        <source>link %1 in de poortenmap</source>
        <translation>link %1 in the ports folder</translation>
    </message>
    <message>
        <source>ttyUSB-nummer</source>
        <translation>ttyUSB number</translation>
    </message>
    <message>
        <source>ttyS-nummer</source>
        <translation>ttyS number</translation>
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
    <name>Dokter</name>
    <message>
        <source>USB-adapter</source>
        <translation>USB adapter</translation>
    </message>
    <message>
        <source>%1 is %2, geen seriële poort.</source>
        <translation>%1 is %2, not a serial port.</translation>
    </message>
    <message>
        <source>%1 geeft geen antwoord: er zit geen seriële poort achter.</source>
        <translation>%1 does not answer: there is no serial port behind it.</translation>
    </message>
    <message>
        <source>%1 kan niet geopend worden: %2.</source>
        <translation>%1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>%1 is een apparaat dat niet op tcgetattr antwoordt, zoals een terminal doet, dus geen seriële poort.</source>
        <translation>%1 is a device that does not answer tcgetattr as a terminal does, so it is not a serial port.</translation>
    </message>
    <message>
        <source>apparaat</source>
        <translation>device</translation>
    </message>
    <message>
        <source>%1 is %2: %3.</source>
        <translation>%1 is %2: %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is %2, maar daar zit geen seriële poort (UART) achter.</source>
        <translation>%1 is %2, but there is no serial port (UART) behind it.</translation>
    </message>
    <message>
        <source>%1 wijst naar %2, dat niet bestaat.</source>
        <translation>%1 points to %2, which does not exist.</translation>
    </message>
    <message>
        <source>%1: %2 en %3 bestaan niet.</source>
        <translation>%1: neither %2 nor %3 exists.</translation>
    </message>
    <message>
        <source>%1 bestaat niet.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source> Om dat apparaat als %1 te gebruiken: mkdir -p %2 &amp;&amp; ln -sfn %3 %4</source>
        <translation> To use that device as %1: mkdir -p %2 &amp;&amp; ln -sfn %3 %4</translation>
    </message>
    <message>
        <source> Om dat apparaat te gebruiken: --poort %1</source>
        <translation> To use that device: --poort %1</translation>
    </message>
    <message>
        <source>Er is geen enkele seriële poort aanwezig. Sluit de adapter aan; verschijnt er dan nog niets, kijk met &apos;sudo dmesg | tail&apos; wat de kernel meldt (brltty hieronder kan de adapter meteen weer wegnemen).</source>
        <translation>There is no serial port at all. Plug in the adapter; if nothing appears then, see what the kernel reports with &apos;sudo dmesg | tail&apos; (brltty below may take the adapter away at once).</translation>
    </message>
    <message>
        <source>Aanwezig: %1.%2</source>
        <translation>Present: %1.%2</translation>
    </message>
    <message>
        <source>geen apparaat.</source>
        <translation>no device.</translation>
    </message>
    <message>
        <source>geen seriële poort.</source>
        <translation>not a serial port.</translation>
    </message>
    <message>
        <source>toegang</source>
        <translation>access</translation>
    </message>
    <message>
        <source>in gebruik</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>geen ander programma heeft %1 open.</source>
        <translation>no other program has %1 open.</translation>
    </message>
    <message>
        <source>geen ander programma heeft %1 open (de programma&apos;s van andere gebruikers zijn niet te zien).</source>
        <translation>no other program has %1 open (other users&apos; programs cannot be seen).</translation>
    </message>
    <message>
        <source>%1 is in gebruik door %2.</source>
        <translation>%1 is in use by %2.</translation>
    </message>
    <message>
        <source>Sluit dat programma, of beëindig het met: kill%1</source>
        <translation>Close that program, or end it with: kill%1</translation>
    </message>
    <message>
        <source>brltty is niet geïnstalleerd.</source>
        <translation>brltty is not installed.</translation>
    </message>
    <message>
        <source>brltty is geïnstalleerd, zijn udev-regel is uitgeschakeld.</source>
        <translation>brltty is installed, its udev rule is switched off.</translation>
    </message>
    <message>
        <source>brltty is geïnstalleerd, maar zijn udev-regels nemen deze adapter niet in beslag.</source>
        <translation>brltty is installed, but its udev rules do not claim this adapter.</translation>
    </message>
    <message>
        <source>brltty is geïnstalleerd.</source>
        <translation>brltty is installed.</translation>
    </message>
    <message>
        <source>brltty (voor brailleleesregels) neemt met %1 deze adapter (%2) in beslag: de poort verdwijnt kort na het aansluiten.</source>
        <translation>brltty (for braille displays) claims this adapter (%2) with %1: the port disappears shortly after plugging in.</translation>
    </message>
    <message>
        <source>brltty (voor brailleleesregels) neemt met %1 gewone USB-seriële adapters (%2) in beslag: de poort verdwijnt kort na het aansluiten.</source>
        <translation>brltty (for braille displays) claims common USB serial adapters (%2) with %1: the port disappears shortly after plugging in.</translation>
    </message>
    <message>
        <source>Gebruikt u geen brailleleesregel, verwijder het pakket: sudo apt remove brltty. Of schakel alleen de regel uit: sudo ln -s /dev/null /etc/udev/rules.d/%1 &amp;&amp; sudo udevadm control --reload-rules. Trek de adapter daarna uit en steek hem opnieuw in.</source>
        <translation>If you use no braille display, remove the package: sudo apt remove brltty. Or switch off just the rule: sudo ln -s /dev/null /etc/udev/rules.d/%1 &amp;&amp; sudo udevadm control --reload-rules. Then unplug the adapter and plug it in again.</translation>
    </message>
    <message>
        <source>ModemManager draait niet.</source>
        <translation>ModemManager is not running.</translation>
    </message>
    <message>
        <source>ModemManager draait (pid %1); er is geen apparaat om na te gaan.</source>
        <translation>ModemManager is running (pid %1); there is no device to check.</translation>
    </message>
    <message>
        <source>ModemManager draait (pid %1); het onderzoekt alleen USB-apparaten.</source>
        <translation>ModemManager is running (pid %1); it only probes USB devices.</translation>
    </message>
    <message>
        <source>ModemManager draait (pid %1) en laat %2 met rust (ID_MM_DEVICE_IGNORE).</source>
        <translation>ModemManager is running (pid %1) and leaves %2 alone (ID_MM_DEVICE_IGNORE).</translation>
    </message>
    <message>
        <source>ModemManager draait (pid %1) en negeert %2 niet: het stuurt er na het aansluiten tot tien seconden lang modemopdrachten heen.</source>
        <translation>ModemManager is running (pid %1) and does not ignore %2: after plugging in it sends modem commands to it for up to ten seconds.</translation>
    </message>
    <message>
        <source>ModemManager draait (pid %1) en negeert %2 niet; bij dit soort adapter doet het dat meestal niet, maar wel als het anders is ingesteld.</source>
        <translation>ModemManager is running (pid %1) and does not ignore %2; it usually leaves this kind of adapter alone, unless it is set up otherwise.</translation>
    </message>
    <message>
        <source>Laat ModemManager deze adapter negeren met een udev-regel: echo &apos;ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;&apos; | sudo tee /etc/udev/rules.d/99-korvain9-modemmanager.rules &amp;&amp; sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger; steek de adapter daarna opnieuw in.</source>
        <translation>Make ModemManager ignore this adapter with a udev rule: echo &apos;ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;&apos; | sudo tee /etc/udev/rules.d/99-korvain9-modemmanager.rules &amp;&amp; sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger; then plug the adapter in again.</translation>
    </message>
    <message>
        <source>sandbox</source>
        <translation>sandbox</translation>
    </message>
    <message>
        <source>het programma draait niet in een sandbox.</source>
        <translation>the program is not running in a sandbox.</translation>
    </message>
    <message>
        <source>het programma draait als flatpak %1 met toegang tot alle apparaten.</source>
        <translation>the program runs as flatpak %1 with access to all devices.</translation>
    </message>
    <message>
        <source>het programma draait als flatpak %1 zonder toegang tot apparaten: de seriële poorten zijn er niet te zien.</source>
        <translation>the program runs as flatpak %1 without access to devices: the serial ports cannot be seen from it.</translation>
    </message>
    <message>
        <source>Geef het toegang: flatpak override --user --device=all %1; start het daarna opnieuw.</source>
        <translation>Give it access: flatpak override --user --device=all %1; then start it again.</translation>
    </message>
    <message>
        <source>Verbind de snap met de seriële poorten: sudo snap connect %1:raw-usb en sudo snap connect %1:serial-port; start het daarna opnieuw.</source>
        <translation>Connect the snap to the serial ports: sudo snap connect %1:raw-usb and sudo snap connect %1:serial-port; then start it again.</translation>
    </message>
    <message>
        <source>het programma draait als snap %1 en mag %2 daardoor niet openen.</source>
        <translation>the program runs as snap %1 and may therefore not open %2.</translation>
    </message>
    <message>
        <source>het programma draait als snap %1 en mag %2 openen.</source>
        <translation>the program runs as snap %1 and may open %2.</translation>
    </message>
    <message>
        <source>het programma draait als snap %1; zonder de aansluiting raw-usb of serial-port ziet het geen seriële poorten.</source>
        <translation>the program runs as snap %1; without the raw-usb or serial-port connection it sees no serial ports.</translation>
    </message>
</context>
<context>
    <name>DokterTekst</name>
    <message>
        <source>[OK]</source>
        <translation>[OK]</translation>
    </message>
    <message>
        <source>[LET OP]</source>
        <translation>[NOTE]</translation>
    </message>
    <message>
        <source>[FOUT]</source>
        <translation>[FAIL]</translation>
    </message>
    <message>
        <source>[N.V.T.]</source>
        <translation>[N/A]</translation>
    </message>
    <message>
        <source>de controle %1 is mislukt</source>
        <translation>the %1 check failed</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>de controles %1 zijn mislukt</source>
        <translation>the %1 checks failed</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>de radio antwoordde na %1 ms met de bevestiging F8 46; de lezing is meteen afgesloten, er is niets bewaard.</source>
        <translation>the radio answered after %1 ms with the acknowledgement F8 46; the read was closed at once, nothing was saved.</translation>
    </message>
    <message>
        <source>de radio antwoordde niet binnen %1 s (%2 bytes terug).</source>
        <translation>the radio did not answer within %1 s (%2 bytes back).</translation>
    </message>
    <message>
        <source>Staat de radio aan en zit de kabel goed? Klopt het paswoord (%1)? Een radio met een ander systeempaswoord zwijgt.</source>
        <translation>Is the radio on and the cable properly connected? Is the password (%1) right? A radio with another system password stays silent.</translation>
    </message>
    <message>
        <source>de radio antwoordde zonder de bevestiging F8 46.</source>
        <translation>the radio answered without the acknowledgement F8 46.</translation>
    </message>
    <message>
        <source>Er komt wel iets terug, maar niet wat de radio stuurt: een ander apparaat op deze poort, of storing op de lijn.</source>
        <translation>Something does come back, but not what the radio sends: another device on this port, or noise on the line.</translation>
    </message>
    <message>
        <source>Zie hierboven: %1.</source>
        <translation>See above: %1.</translation>
    </message>
    <message>
        <source>niet geprobeerd: de poort kan niet geopend worden (%1).</source>
        <translation>not tried: the port cannot be opened (%1).</translation>
    </message>
    <message>
        <source>wat te doen: %1</source>
        <translation>what to do: %1</translation>
    </message>
    <message>
        <source>Alles in orde.</source>
        <translation>All is well.</translation>
    </message>
    <message>
        <source>1 controle mislukt.</source>
        <translation>1 check failed.</translation>
    </message>
    <message>
        <source>%1 controles mislukt.</source>
        <translation>%1 checks failed.</translation>
    </message>
</context>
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
    <name>Geschiedenis</name>
    <message>
        <source>Wijziging</source>
        <translation>Change</translation>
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
    <name>ImageBestanden</name>
    <message>
        <source>&apos;%1&apos; is geen gewoon bestand</source>
        <translation>&apos;%1&apos; is not a regular file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen image: %2 bytes, een image is 8192 bytes (8K) of 2048 bytes (2K)</source>
        <translation>&apos;%1&apos; is not an image: %2 bytes, an image is 8192 bytes (8K) or 2048 bytes (2K)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; kan niet gelezen worden: %2</source>
        <translation>&apos;%1&apos; cannot be read: %2</translation>
    </message>
    <message>
        <source>de standaarduitvoer kan niet geschreven worden: %1</source>
        <translation>standard output cannot be written: %1</translation>
    </message>
    <message>
        <source>de standaarduitvoer kan niet geschreven worden</source>
        <translation>standard output cannot be written</translation>
    </message>
    <message>
        <source>&apos;%1&apos; kan niet geschreven worden: %2</source>
        <translation>&apos;%1&apos; cannot be written: %2</translation>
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
    <name>KanaalTabel</name>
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
    <message>
        <source>Positie</source>
        <translation>Position</translation>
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
    <name>Logboek</name>
    <message>
        <source>onbekende fout</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>geen antwoord binnen %1 s; %2</source>
        <translation>no answer within %1 s; %2</translation>
    </message>
    <message>
        <source>onderbroken; %1</source>
        <translation>interrupted; %1</translation>
    </message>
    <message>
        <source>geen map voor het logboek</source>
        <translation>no folder for the log</translation>
    </message>
    <message>
        <source>HOME en XDG_DATA_HOME zijn niet gezet</source>
        <translation>HOME and XDG_DATA_HOME are not set</translation>
    </message>
    <message>
        <source>er is nog geen logboek</source>
        <translation>there is no log yet</translation>
    </message>
    <message>
        <source>kan niet gemaakt worden</source>
        <translation>cannot be created</translation>
    </message>
    <message>
        <source>het stuurprogramma QSQLITE van Qt ontbreekt</source>
        <translation>Qt&apos;s QSQLITE driver is missing</translation>
    </message>
    <message>
        <source>installeer het pakket libqt6sql6-sqlite</source>
        <translation>install the package libqt6sql6-sqlite</translation>
    </message>
    <message>
        <source>kan niet geopend worden</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>het stuurprogramma QPSQL van Qt ontbreekt</source>
        <translation>Qt&apos;s QPSQL driver is missing</translation>
    </message>
    <message>
        <source>installeer het pakket libqt6sql6-psql</source>
        <translation>install the package libqt6sql6-psql</translation>
    </message>
    <message>
        <source>is niet bereikbaar</source>
        <translation>cannot be reached</translation>
    </message>
    <message>
        <source>kan niet gelezen worden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>kan niet bijgewerkt worden</source>
        <translation>cannot be updated</translation>
    </message>
    <message>
        <source>is van een nieuwere versie van het programma (schema %1, dit programma kent %2)</source>
        <translation>is from a newer version of the program (schema %1, this program knows %2)</translation>
    </message>
    <message>
        <source>de rij kan niet geschreven worden</source>
        <translation>the row cannot be written</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen nummer en te kort voor een uuid</source>
        <translation>&apos;%1&apos; is not a number and too short for a uuid</translation>
    </message>
    <message>
        <source>geen overdracht &apos;%1&apos;</source>
        <translation>no transfer &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; past bij meer dan een overdracht; geef meer van de uuid</source>
        <translation>&apos;%1&apos; matches more than one transfer; give more of the uuid</translation>
    </message>
</context>
<context>
    <name>LogboekAdres</name>
    <message>
        <source>geen adres van de vorm postgresql://gebruiker@host:poort/database</source>
        <translation>not an address of the form postgresql://user@host:port/database</translation>
    </message>
    <message>
        <source>de naam van de database mag geen / bevatten</source>
        <translation>the database name must not contain /</translation>
    </message>
</context>
<context>
    <name>LogboekKeuze</name>
    <message>
        <source>%1 kan niet gelezen worden</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 bevat een paswoord maar is niet van u; het paswoord wordt niet gebruikt</source>
        <translation>%1 holds a password but is not yours; the password is not used</translation>
    </message>
    <message>
        <source>%1 bevat een paswoord maar is ook voor anderen leesbaar; het paswoord wordt niet gebruikt (maak het alleen voor u leesbaar: chmod 600 %1, of zet het paswoord in ~/.pgpass)</source>
        <translation>%1 holds a password but others can read it too; the password is not used (make it readable by you alone: chmod 600 %1, or put the password in ~/.pgpass)</translation>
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
    <name>LogboekOpdracht</name>
    <message>
        <source>&apos;%1&apos; is geen datum: JJJJ-MM-DD, eventueel met UU:MM of UU:MM:SS erachter</source>
        <translation>&apos;%1&apos; is not a date: YYYY-MM-DD, optionally followed by HH:MM or HH:MM:SS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen aantal: een geheel getal vanaf 1</source>
        <translation>&apos;%1&apos; is not a count: a whole number from 1</translation>
    </message>
    <message>
        <source>het gedeelde logboek kan niet gebruikt worden: %1</source>
        <translation>the shared log cannot be used: %1</translation>
    </message>
    <message>
        <source>1 overdracht wacht nog in het lokale logboek op het gedeelde; korvain9-cli logboek --synchroniseer stuurt ze</source>
        <translation>1 transfer is still waiting in the local log for the shared one; korvain9-cli logboek --synchroniseer sends it</translation>
    </message>
    <message>
        <source>%1 overdrachten wachten nog in het lokale logboek op het gedeelde; korvain9-cli logboek --synchroniseer stuurt ze</source>
        <translation>%1 transfers are still waiting in the local log for the shared one; korvain9-cli logboek --synchroniseer sends them</translation>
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
        <source>; %1 wacht(en) nog</source>
        <translation>; %1 still waiting</translation>
    </message>
    <message>
        <source>logboek: %1
</source>
        <translation>log: %1
</translation>
    </message>
    <message>
        <source>verwacht: korvain9-cli logboek [OPTIES] of korvain9-cli logboek toon ID</source>
        <translation>expected: korvain9-cli logboek [OPTIONS] or korvain9-cli logboek toon ID</translation>
    </message>
    <message>
        <source>kies --json of --csv, niet allebei</source>
        <translation>choose --json or --csv, not both</translation>
    </message>
    <message>
        <source>er is nog geen logboek: %1</source>
        <translation>there is no log yet: %1</translation>
    </message>
</context>
<context>
    <name>LogboekSchrijver</name>
    <message>
        <source>; de regel kon ook niet bewaard worden: %1</source>
        <translation>; the row could not be kept either: %1</translation>
    </message>
    <message>
        <source>er is geen gedeeld logboek ingesteld (KORVAIN9_LOGBOEK of %1)</source>
        <translation>no shared log is set up (KORVAIN9_LOGBOEK or %1)</translation>
    </message>
</context>
<context>
    <name>LogboekTekst</name>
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
    <message>
        <source>gelukt</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>verkeerd antwoord</source>
        <translation>wrong answer</translation>
    </message>
    <message>
        <source>onvolledig</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>verbroken</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>poortfout</source>
        <translation>port error</translation>
    </message>
    <message>
        <source>afgebroken</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>, gelijk</source>
        <translation>, equal</translation>
    </message>
    <message>
        <source>, %1 verschil</source>
        <translation>, %1 difference</translation>
    </message>
    <message>
        <source>, %1 verschillen</source>
        <translation>, %1 differences</translation>
    </message>
    <message>
        <source> (wacht)</source>
        <translation> (waiting)</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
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
    <name>LogboekWachtMap</name>
    <message>
        <source>geen map om de regel te bewaren (HOME en XDG_STATE_HOME zijn niet gezet)</source>
        <translation>no folder to keep the row in (HOME and XDG_STATE_HOME are not set)</translation>
    </message>
    <message>
        <source>de regel heeft geen geldige uuid</source>
        <translation>the row has no valid uuid</translation>
    </message>
    <message>
        <source>%1 is geen regel van het logboek</source>
        <translation>%1 is not a row of the log</translation>
    </message>
</context>
<context>
    <name>NaOverdracht</name>
    <message>
        <source>het spoor kon niet geschreven worden naar %1: %2</source>
        <translation>the trace could not be written to %1: %2</translation>
    </message>
    <message>
        <source>het spoor van de overdracht kon niet bewaard worden in %1: %2</source>
        <translation>the transfer&apos;s trace could not be kept in %1: %2</translation>
    </message>
    <message>
        <source>de reservekopie kon niet bewaard worden in %1: %2</source>
        <translation>the backup could not be kept in %1: %2</translation>
    </message>
    <message>
        <source>het gedeelde logboek kan niet gebruikt worden: %1; de regel wacht in het lokale logboek tot een volgende overdracht of korvain9-cli logboek --synchroniseer</source>
        <translation>the shared log cannot be used: %1; the row waits in the local log until a next transfer or korvain9-cli logboek --synchroniseer</translation>
    </message>
    <message>
        <source>het gedeelde logboek kan niet gebruikt worden: %1</source>
        <translation>the shared log cannot be used: %1</translation>
    </message>
    <message>
        <source>het logboek is bezet door een ander programma: %1; de regel wacht in %2 en gaat mee met de volgende overdracht of korvain9-cli logboek --synchroniseer</source>
        <translation>the log is in use by another program: %1; the row waits in %2 and goes along with the next transfer or korvain9-cli logboek --synchroniseer</translation>
    </message>
    <message>
        <source>het logboek kon niet geschreven worden: %1</source>
        <translation>the log could not be written: %1</translation>
    </message>
</context>
<context>
    <name>OntvangerInstellingen</name>
    <message>
        <source>Ontvanger instellingen</source>
        <translation>Receiver settings</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Selectief oproepen</source>
        <translation>Selective calling</translation>
    </message>
    <message>
        <source>Groepsoproep</source>
        <translation>Group call</translation>
    </message>
    <message>
        <source>Verzameloproep (enkeltoon)</source>
        <translation>Collective call (single tone)</translation>
    </message>
    <message>
        <source>Quitering zenden</source>
        <translation>Send acknowledgement</translation>
    </message>
    <message>
        <source>Oproeptoon</source>
        <translation>Call tone</translation>
    </message>
    <message>
        <source>Luidspreker aan</source>
        <translation>Loudspeaker on</translation>
    </message>
    <message>
        <source>Groep / verzamel-</source>
        <translation>Group / collective-</translation>
    </message>
    <message>
        <source>oproep  signaleren</source>
        <translation>call signalling</translation>
    </message>
    <message>
        <source>Rusttijd:</source>
        <translation>Rest time:</translation>
    </message>
    <message>
        <source>Verzameloproep toon:</source>
        <translation>Collective call tone:</translation>
    </message>
    <message>
        <source>Verzameloproep duur:</source>
        <translation>Collective call time:</translation>
    </message>
    <message>
        <source>Aantal oproeptonen:</source>
        <translation>Number of call tones:</translation>
    </message>
    <message>
        <source>Duur van oproeptonen:</source>
        <translation>Call tone duration:</translation>
    </message>
    <message>
        <source>Luidspreker opentijd:</source>
        <translation>Speaker open time:</translation>
    </message>
    <message>
        <source>Vertraging:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Wachttijd:</source>
        <translation>Channel wait time:</translation>
    </message>
</context>
<context>
    <name>Opdrachten</name>
    <message>
        <source>&apos;%1&apos; kan niet geschreven worden: %2</source>
        <translation>&apos;%1&apos; cannot be written: %2</translation>
    </message>
    <message>
        <source>let op: 1 kanaal niet in het CHIRP-bestand, die vorm kan ze niet beschrijven:</source>
        <translation>note: 1 channel not in the CHIRP file, that format cannot describe it:</translation>
    </message>
    <message>
        <source>let op: %1 kanalen niet in het CHIRP-bestand, die vorm kan ze niet beschrijven:</source>
        <translation>note: %1 channels not in the CHIRP file, that format cannot describe them:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is niet ingelezen (%2); niets geschreven:
%3</source>
        <translation>&apos;%1&apos; was not read in (%2); nothing written:
%3</translation>
    </message>
    <message>
        <source>--vanaf &apos;%1&apos; is geen positie van 1 tot %2</source>
        <translation>--vanaf &apos;%1&apos; is not a position from 1 to %2</translation>
    </message>
    <message>
        <source>--vanaf geldt alleen voor een CHIRP-bestand; &apos;%1&apos; noemt de positie van elke regel zelf</source>
        <translation>--vanaf applies to a CHIRP file only; &apos;%1&apos; names the position of every line itself</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen soort image; kies 8k of 2k</source>
        <translation>&apos;%1&apos; is not a kind of image; choose 8k or 2k</translation>
    </message>
    <message>
        <source>
Radio-opties:
  --poort P    1 tot 4 of COM1 tot COM4 (zoals in de editor), of een apparaat,
               zoals /dev/ttyUSB0; standaard 1
  --stil       geen voortgangsregel (die er alleen op een terminal is) en geen
               slotregel met waar het image en de reservekopie staan
  --spoor SPOOR
               schrijf het spoor van elke overdracht (bytes met tijden) ook
               naar SPOOR; het staat altijd in ~/.local/state/korvain9/sporen
  Ctrl+C of SIGTERM tijdens een overdracht sluit de verbinding netjes af en
  laat geen uitvoerbestand achter (afsluitcode 130 of 143).
</source>
        <translation>
Radio options:
  --poort P    1 to 4 or COM1 to COM4 (as in the editor), or a device, such as
               /dev/ttyUSB0; default 1
  --stil       no progress line (there is one on a terminal only) and no
               closing line saying where the image and the backup are
  --spoor TRACE
               also write the trace of every transfer (bytes with times) to
               TRACE; it is always kept in ~/.local/state/korvain9/sporen
  Ctrl+C or SIGTERM during a transfer closes the connection cleanly and leaves
  no output file behind (exit code 130 or 143).
</translation>
    </message>
    <message>
        <source>-o BESTAND [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor SPOOR]</source>
        <translation>-o FILE [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor TRACE]</translation>
    </message>
    <message>
        <source>Leest de EEPROM van de radio (standaard 8k, paswoord D2D2D2D2) en schrijft het image, 8192 of 2048 bytes. Elke volledige lezing wordt ook als reservekopie bewaard, zoals de editor dat doet.</source>
        <translation>Reads the radio&apos;s EEPROM (8k by default, password D2D2D2D2) and writes the image, 8192 or 2048 bytes. Every complete read is also kept as a backup, as the editor does.</translation>
    </message>
    <message>
        <source>BESTAND [--poort P] [--paswoord HEX8] [--controleer] [--stil] [--spoor SPOOR]</source>
        <translation>FILE [--poort P] [--paswoord HEX8] [--controleer] [--stil] [--spoor TRACE]</translation>
    </message>
    <message>
        <source>Programmeert het image in de radio; de soort volgt uit de grootte van het bestand, het paswoord is standaard het algemene paswoord van het image. Met --controleer wordt de radio daarna teruggelezen en vergeleken.</source>
        <translation>Programs the image into the radio; the kind follows from the size of the file, the password is the image&apos;s general password by default. With --controleer the radio is then read back and compared.</translation>
    </message>
    <message>
        <source>BESTAND [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor SPOOR]</source>
        <translation>FILE [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor TRACE]</translation>
    </message>
    <message>
        <source>Leest de radio en vergelijkt hem met BESTAND: de adressen die verschillen, hoogstens 20, dan het aantal. Grootte en paswoord zijn standaard die van BESTAND. Afsluitcode 1 bij verschillen.</source>
        <translation>Reads the radio and compares it with FILE: the addresses that differ, at most 20, then their number. Size and password are those of FILE by default. Exit code 1 on differences.</translation>
    </message>
    <message>
        <source>PLAN --poorten LIJST [--radios RADIOS.csv] [--behoud LABELS|geen] [--paswoord HEX8] [--proef] [--json] [--stil]</source>
        <translation>PLAN --poorten LIST [--radios RADIOS.csv] [--behoud LABELS|geen] [--paswoord HEX8] [--proef] [--json] [--stil]</translation>
    </message>
    <message>
        <source>Programmeert het kanaalplan PLAN in alle radio&apos;s van LIJST tegelijk (poorten met komma&apos;s ertussen, hoogstens 16). Elke radio wordt gelezen, krijgt de kanalen en instellingen van PLAN maar houdt zijn eigen velden (standaard SoftWareVersie, FaBrieksCode, JaarTal, ToonGever, QuitOntv, OproepCode, QuitGever, Ident, ZenderPLL en de lusfilters; --behoud vervangt die lijst) en alle bytes die geen veld toont, krijgt zijn regel uit RADIOS.csv, en wordt geprogrammeerd, teruggelezen en vergeleken. --proef leest alleen en toont per radio wat er zou veranderen. Afsluitcode 0 als elke radio gecontroleerd is, 1 bij een verschil, een geweigerde of overgeslagen radio, 3 bij een verbindingsfout.</source>
        <translation>Programs the channel plan PLAN into all radios of LIST at once (ports separated by commas, at most 16). Every radio is read, gets the channels and settings of PLAN but keeps its own fields (by default SoftWareVersie, FaBrieksCode, JaarTal, ToonGever, QuitOntv, OproepCode, QuitGever, Ident, ZenderPLL and the loop filters; --behoud replaces that list) and every byte no field shows, gets its line from RADIOS.csv, and is programmed, read back and compared. --proef only reads and shows per radio what would change. Exit code 0 when every radio has been checked, 1 on a difference or a refused or skipped radio, 3 on a connection error.</translation>
    </message>
    <message>
        <source>BESTAND [-o LISTING]</source>
        <translation>FILE [-o LISTING]</translation>
    </message>
    <message>
        <source>De tekstlisting van het image BESTAND, byte voor byte wat &quot;Export&quot; schrijft voor dat image, net geopend. Zonder -o naar de standaarduitvoer.</source>
        <translation>The text listing of the image FILE, byte for byte what &quot;Export&quot; writes for that image just opened. Without -o to standard output.</translation>
    </message>
    <message>
        <source>BESTAND [--json]</source>
        <translation>FILE [--json]</translation>
    </message>
    <message>
        <source>De kanaaltabel zoals het raster haar toont: uitgelijnde tekst met de titels van het raster, of met --json een JSON-lijst met een object per positie.</source>
        <translation>The channel table as the grid shows it: aligned text with the grid&apos;s titles, or with --json a JSON list with one object per position.</translation>
    </message>
    <message>
        <source>BESTAND [--chirp] [--rekenblad] [-o CSV]</source>
        <translation>FILE [--chirp] [--rekenblad] [-o CSV]</translation>
    </message>
    <message>
        <source>De kanaaltabel als CSV (RFC 4180, UTF-8, komma, CR LF): een kopregel, dan een regel per positie (469 of 108). Met --rekenblad voor een Nederlands rekenblad: puntkomma, UTF-8 met BOM, CR LF en decimale komma&apos;s in de frequenties en CTCSS-tonen. Met --chirp in de vorm van CHIRP: een regel per kanaal (niet gewist, ontvangstfrequentie niet 0), Location = positie, zonder namen; een kanaal dat die vorm niet kan beschrijven, wordt op de standaardfout genoemd. Zonder -o naar de standaarduitvoer.</source>
        <translation>The channel table as CSV (RFC 4180, UTF-8, comma, CR LF): a header line, then one line per position (469 or 108). With --rekenblad for a Dutch spreadsheet: semicolon, UTF-8 with BOM, CR LF and decimal commas in the frequencies and CTCSS tones. With --chirp in the CHIRP format: one line per channel (not erased, receive frequency not 0), Location = position, without names; a channel that format cannot describe is named on standard error. Without -o to standard output.</translation>
    </message>
    <message>
        <source>BESTAND CSV -o NIEUW [--vanaf N]</source>
        <translation>FILE CSV -o NEW [--vanaf N]</translation>
    </message>
    <message>
        <source>Schrijft de cellen van CSV (komma, puntkomma of tab, hoogstens 1 MiB) in een kopie van BESTAND, zoals de celeditors van het raster, en meldt hoeveel cellen gewijzigd zijn. Een cel wordt gelezen zoals een rekenblad hem schrijft (7 = 007, 145,5 = 145.50000, 77 = 77.0); een cel die betekent wat het raster al toont, wordt niet geschreven. Een CSV van CHIRP (herkend aan de kolommen Location en Frequency) wordt kanaal voor kanaal gelezen: elke regel op de positie van zijn Location (een bestand dat bij 0 begint, een positie verder), of met --vanaf N op N, N+1, ...; squelch, toonsysteem en de andere velden die CHIRP niet kent, blijven; DTCS, AM, een frequentie die geen veelvoud van 10 Hz is en niet zenden worden geweigerd. Alles of niets: elke geweigerde cel wordt genoemd (regel, kolom, reden), en NIEUW wordt dan niet geschreven.</source>
        <translation>Writes the cells of CSV (comma, semicolon or tab, at most 1 MiB) into a copy of FILE, as the grid&apos;s cell editors do, and reports how many cells changed. A cell is read as a spreadsheet writes it (7 = 007, 145,5 = 145.50000, 77 = 77.0); a cell that means what the grid already shows is not written. A CSV from CHIRP (recognised by the columns Location and Frequency) is read channel by channel: every line at the position of its Location (a file that starts at 0, one position on), or with --vanaf N at N, N+1, ...; squelch, tone system and the other fields CHIRP does not know stay as they are; DTCS, AM, a frequency that is not a multiple of 10 Hz and no transmit are refused. All or nothing: every refused cell is named (line, column, reason), and NEW is then not written.</translation>
    </message>
    <message>
        <source>A B [--json]</source>
        <translation>A B [--json]</translation>
    </message>
    <message>
        <source>De verschillen tussen twee images, veld voor veld: kanalen per positie en kolom, instellingen per label uit de listing, overige bytes per adres. Afsluitcode 1 bij verschillen, 0 zonder.</source>
        <translation>The differences between two images, field by field: channels by position and column, settings by label of the listing, other bytes by address. Exit code 1 on differences, 0 without.</translation>
    </message>
    <message>
        <source>8k|2k -o BESTAND</source>
        <translation>8k|2k -o FILE</translation>
    </message>
    <message>
        <source>Een leeg image, precies wat &quot;Leeg&quot; en dan &quot;Bewaar&quot; schrijven.</source>
        <translation>An empty image, exactly what &quot;Leeg&quot; and then &quot;Bewaar&quot; write.</translation>
    </message>
    <message>
        <source>[--radio WAARDE] [--poort P] [--sinds DATUM] [--tot DATUM] [--mislukt] [--json|--csv] [--max N] | toon ID | --synchroniseer</source>
        <translation>[--radio VALUE] [--poort P] [--sinds DATE] [--tot DATE] [--mislukt] [--json|--csv] [--max N] | toon ID | --synchroniseer</translation>
    </message>
    <message>
        <source>Het logboek van de overdrachten, nieuwste eerst: een regel per overdracht (nummer, tijd, bank, poort, richting, radio, uitkomst, reservekopie). --radio zoekt in fabriekscode, oproepcode, ident en softwareversie; --mislukt toont mislukte overdrachten en controles met verschillen; DATUM is JJJJ-MM-DD, eventueel met UU:MM. --json en --csv geven elk vastgelegd veld. &quot;toon ID&quot; toont een overdracht helemaal; --synchroniseer stuurt wat lokaal wacht naar het gedeelde logboek.</source>
        <translation>The log of the transfers, newest first: one line per transfer (number, time, bank, port, direction, radio, outcome, backup). --radio searches factory code, call code, ident and software version; --mislukt shows failed transfers and checks with differences; DATE is YYYY-MM-DD, optionally with HH:MM. --json and --csv give every recorded field. &quot;toon ID&quot; shows one transfer in full; --synchroniseer sends what waits locally to the shared log.</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>Elk serieel apparaat met de COM-poort waarop het programma het vindt (en hoe), het stuurprogramma, USB-nummers, fabrikant, product en serienummer, de USB-aansluiting, of u het mag openen en of een ander programma het open heeft.</source>
        <translation>Every serial device with the COM port at which the program finds it (and how), the driver, USB IDs, manufacturer, product and serial number, the USB connection, whether you may open it and whether another program has it open.</translation>
    </message>
    <message>
        <source>[--poort P] [--radio] [--paswoord HEX8]</source>
        <translation>[--poort P] [--radio] [--paswoord HEX8]</translation>
    </message>
    <message>
        <source>Zoekt uit waarom een poort niet werkt: bestaat het apparaat, mag u het openen (ook in deze sessie), houdt een ander programma het vast, nemen brltty of ModemManager het, draait het programma in een sandbox. Met --radio ook of de radio antwoordt. Afsluitcode 0 als alles in orde is, 1 als een controle mislukt, 3 als de radio niet antwoordt.</source>
        <translation>Finds out why a port does not work: does the device exist, may you open it (also in this session), does another program hold it, do brltty or ModemManager take it, does the program run in a sandbox. With --radio also whether the radio answers. Exit code 0 when all is well, 1 when a check fails, 3 when the radio does not answer.</translation>
    </message>
    <message>
        <source>-o RAPPORT.tar.gz [--met-images]</source>
        <translation>-o REPORT.tar.gz [--met-images]</translation>
    </message>
    <message>
        <source>Alles voor wie helpt, in een bestand om mee te sturen: de versies van programma, Qt, kernel en distributie, wat poorten en dokter zeggen, de laatste vijf sporen en de laatste twintig regels van het logboek. Nooit een geheim: het systeempaswoord staat in de sporen als **, het gedeelde logboek zonder zijn wachtwoord. De inhoud van de radio (de reservekopieën en hun bytes in de sporen) alleen met --met-images; die bevat de paswoorden van de radio (het algemene en die van de kanalen), en het rapport is dan alleen voor u leesbaar.</source>
        <translation>Everything for whoever helps, in one file to send along: the versions of the program, Qt, kernel and distribution, what poorten and dokter say, the last five traces and the last twenty lines of the log. Never a secret: the system password is in the traces as **, the shared log without its password. The radio&apos;s contents (the backups and their bytes in the traces) only with --met-images; they hold the radio&apos;s passwords (the general one and those of the channels), and the report is then readable by you alone.</translation>
    </message>
    <message>
        <source>Gebruik: korvain9-cli OPDRACHT [ARGUMENTEN] [OPTIES]

De EEPROM-images van de Korvain 9 vanaf de opdrachtregel.

Opdrachten:
</source>
        <translation>Usage: korvain9-cli COMMAND [ARGUMENTS] [OPTIONS]

The EEPROM images of the Korvain 9 from the command line.

Commands:
</translation>
    </message>
    <message>
        <source>      Voorbeeld: %1
</source>
        <translation>      Example: %1
</translation>
    </message>
    <message>
        <source>
Algemene opties:
  --help, help deze hulp; na een opdracht (of help OPDRACHT) alleen de hulp van
               die opdracht
  --version, --versie
               de versie van het programma
</source>
        <translation>
General options:
  --help, help this help; after a command (or help COMMAND) that command&apos;s
               help only
  --version, --versie
               the program&apos;s version
</translation>
    </message>
    <message>
        <source>
Afsluitcodes:
  0  gelukt, of geen verschillen
  1  verschillen gevonden, of een controle van dokter mislukt
  2  fout in het gebruik, een bestand of de invoer
  3  verbindingsfout (poort, geen antwoord, time-out, verbinding verbroken)
</source>
        <translation>
Exit codes:
  0  success, or no differences
  1  differences found, or a check of dokter failed
  2  error in the usage, a file or the input
  3  connection error (port, no answer, time-out, connection lost)
</translation>
    </message>
    <message>
        <source>Gebruik:
</source>
        <translation>Usage:
</translation>
    </message>
    <message>
        <source>  (ook: korvain9-cli %1)
</source>
        <translation>  (also: korvain9-cli %1)
</translation>
    </message>
    <message>
        <source>
Voorbeeld: %1
</source>
        <translation>
Example: %1
</translation>
    </message>
    <message>
        <source>geen opdracht gegeven (zie korvain9-cli --help)</source>
        <translation>no command given (see korvain9-cli --help)</translation>
    </message>
    <message>
        <source>; bedoelde u &apos;%1&apos;?</source>
        <translation>; did you mean &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>onbekende opdracht &apos;%1&apos;%2 (zie korvain9-cli --help)</source>
        <translation>unknown command &apos;%1&apos;%2 (see korvain9-cli --help)</translation>
    </message>
    <message>
        <source>help: verwacht: korvain9-cli help [OPDRACHT] (zie korvain9-cli --help)</source>
        <translation>help: expected: korvain9-cli help [COMMAND] (see korvain9-cli --help)</translation>
    </message>
    <message>
        <source>%1: %2 (zie korvain9-cli %1 --help)</source>
        <translation>%1: %2 (see korvain9-cli %1 --help)</translation>
    </message>
    <message>
        <source>%1: verwacht: korvain9-cli %1 %2 (zie korvain9-cli %1 --help)</source>
        <translation>%1: expected: korvain9-cli %1 %2 (see korvain9-cli %1 --help)</translation>
    </message>
    <message>
        <source>%1: optie %2 ontbreekt (zie korvain9-cli %1 --help)</source>
        <translation>%1: option %2 is missing (see korvain9-cli %1 --help)</translation>
    </message>
</context>
<context>
    <name>Overdracht</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is geen poort: kies poort 1 tot 4</source>
        <translation>%1 is not a port: choose port 1 to 4</translation>
    </message>
    <message>
        <source>%1 wijst naar %2, dat niet bestaat</source>
        <translation>%1 points to %2, which does not exist</translation>
    </message>
    <message>
        <source>%1 bestaat niet</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 bestaan niet</source>
        <translation>%1 do not exist</translation>
    </message>
    <message>
        <source>geen toegang tot %1: voeg uw gebruiker toe aan de groep %2</source>
        <translation>no access to %1: add your user to the group %2</translation>
    </message>
    <message>
        <source>%1 is in gebruik door een ander programma</source>
        <translation>%1 is in use by another program</translation>
    </message>
    <message>
        <source>%1 is geen seriële poort</source>
        <translation>%1 is not a serial port</translation>
    </message>
    <message>
        <source>%1 geeft geen antwoord: er is daar geen seriële poort aanwezig</source>
        <translation>%1 does not answer: there is no serial port there</translation>
    </message>
    <message>
        <source>%1 kan niet geopend worden: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 openen mislukt</source>
        <translation>Opening %1 failed</translation>
    </message>
    <message>
        <source>Lezen via %1 mislukt</source>
        <translation>Reading through %1 failed</translation>
    </message>
    <message>
        <source>Programmeren via %1 mislukt</source>
        <translation>Programming through %1 failed</translation>
    </message>
    <message>
        <source>ongeldig poortnummer (COM%1)</source>
        <translation>invalid port number (COM%1)</translation>
    </message>
    <message>
        <source>apparaat COM%1 kan niet geopend worden</source>
        <translation>device COM%1 cannot be opened</translation>
    </message>
    <message>
        <source>dat kan niet terwijl de poort open is</source>
        <translation>that cannot be done while the port is open</translation>
    </message>
    <message>
        <source>de lijninstellingen van de poort konden niet gezet worden: %1</source>
        <translation>the port&apos;s line settings could not be set: %1</translation>
    </message>
    <message>
        <source>de buffers van de poort konden niet ingesteld worden: %1</source>
        <translation>the port&apos;s buffers could not be set up: %1</translation>
    </message>
    <message>
        <source>de time-outs van de poort konden niet ingesteld worden: %1</source>
        <translation>the port&apos;s time-outs could not be set: %1</translation>
    </message>
    <message>
        <source>de poort kon niet bewaakt worden: %1</source>
        <translation>the port could not be watched: %1</translation>
    </message>
    <message>
        <source>schrijven naar de poort mislukt: %1</source>
        <translation>writing to the port failed: %1</translation>
    </message>
    <message>
        <source>lezen van de poort mislukt: %1</source>
        <translation>reading from the port failed: %1</translation>
    </message>
    <message>
        <source>de toestand van de poort kon niet gelezen worden: %1</source>
        <translation>the port&apos;s state could not be read: %1</translation>
    </message>
    <message>
        <source>onbekende fout van de seriële poort</source>
        <translation>unknown serial port error</translation>
    </message>
    <message>
        <source>Programmeren via %1 mislukt: de radio antwoordt niet: geen echo; controleer kabel en voeding.</source>
        <translation>Programming through %1 failed: the radio does not answer: no echo; check cable and power.</translation>
    </message>
    <message>
        <source>De radio op %1 antwoordde niet; controleer kabel, voeding en paswoord.</source>
        <translation>The radio on %1 did not answer; check cable, power and password.</translation>
    </message>
    <message>
        <source>De radio op %1 antwoordde zonder de bevestiging F8 46.</source>
        <translation>The radio on %1 answered without the acknowledgement F8 46.</translation>
    </message>
    <message>
        <source>Programmeren via %1 mislukt: de echo van de radio stopte na %2 bytes; de radio moet opnieuw geprogrammeerd worden.</source>
        <translation>Programming through %1 failed: the radio&apos;s echo stopped after %2 bytes; the radio must be programmed again.</translation>
    </message>
    <message>
        <source>Het antwoord van de radio op %1 stopte na %2 van de %3 bytes.</source>
        <translation>The answer of the radio on %1 stopped after %2 of the %3 bytes.</translation>
    </message>
    <message>
        <source>Verbinding met %1 verbroken: de adapter of kabel is weggevallen; de radio moet opnieuw geprogrammeerd worden.</source>
        <translation>Connection to %1 lost: the adapter or cable went away; the radio must be programmed again.</translation>
    </message>
    <message>
        <source>Verbinding met %1 verbroken: de adapter of kabel is weggevallen.</source>
        <translation>Connection to %1 lost: the adapter or cable went away.</translation>
    </message>
    <message>
        <source>De overdracht via %1 is afgebroken.</source>
        <translation>The transfer through %1 was cancelled.</translation>
    </message>
    <message>
        <source>lezen kon niet beginnen: de grootte %1 is geen 8192 of 2048.</source>
        <translation>reading could not start: the size %1 is not 8192 or 2048.</translation>
    </message>
    <message>
        <source>programmeren kon niet beginnen: de grootte %1 is geen 8192 of 2048.</source>
        <translation>programming could not start: the size %1 is not 8192 or 2048.</translation>
    </message>
    <message>
        <source>lezen kon niet beginnen: er is geen image.</source>
        <translation>reading could not start: there is no image.</translation>
    </message>
    <message>
        <source>programmeren kon niet beginnen: er is geen image.</source>
        <translation>programming could not start: there is no image.</translation>
    </message>
</context>
<context>
    <name>OverdrachtLus</name>
    <message>
        <source>er is niets gedaan</source>
        <translation>nothing was done</translation>
    </message>
</context>
<context>
    <name>PoortInventaris</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>USB-serieel</source>
        <translation>USB serial</translation>
    </message>
    <message>
        <source>seriële poort van de computer</source>
        <translation>computer&apos;s serial port</translation>
    </message>
    <message>
        <source>seriële poort zonder UART: hier zit geen poort achter</source>
        <translation>serial port without UART: there is no port behind it</translation>
    </message>
    <message>
        <source>pseudo-terminal (simulator of netwerkpoort)</source>
        <translation>pseudo-terminal (simulator or network port)</translation>
    </message>
    <message>
        <source>ander apparaat</source>
        <translation>other device</translation>
    </message>
    <message>
        <source>bestaat niet</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>ontbreekt</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>geen seriële poort</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>geen toegang</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>vrij</source>
        <translation>free</translation>
    </message>
    <message>
        <source>in gebruik door %1</source>
        <translation>in use by %1</translation>
    </message>
    <message>
        <source>%1: geen poort</source>
        <translation>%1: no port</translation>
    </message>
    <message>
        <source>%1: geen apparaat aangesloten</source>
        <translation>%1: no device connected</translation>
    </message>
    <message>
        <source>serienr. %1</source>
        <translation>serial no. %1</translation>
    </message>
    <message>
        <source>pseudo-terminal</source>
        <translation>pseudo-terminal</translation>
    </message>
</context>
<context>
    <name>PoortKeuze</name>
    <message>
        <source>&apos;%1&apos; is geen poort: kies 1 tot 4, COM1 tot COM4 of een apparaat</source>
        <translation>&apos;%1&apos; is not a port: choose 1 to 4, COM1 to COM4 or a device</translation>
    </message>
</context>
<context>
    <name>PoortOpdrachten</name>
    <message>
        <source>nee</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ja, door %1</source>
        <translation>yes, by %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen poort.</source>
        <translation>&apos;%1&apos; is not a port.</translation>
    </message>
    <message>
        <source>%1 (geen COM-nummer)</source>
        <translation>%1 (no COM number)</translation>
    </message>
    <message>
        <source>soort</source>
        <translation>type</translation>
    </message>
    <message>
        <source>, stuurprogramma %1</source>
        <translation>, driver %1</translation>
    </message>
    <message>
        <source>serienummer</source>
        <translation>serial number</translation>
    </message>
    <message>
        <source>(geen)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>aansluiting</source>
        <translation>connection</translation>
    </message>
    <message>
        <source>toegang</source>
        <translation>access</translation>
    </message>
    <message>
        <source>ja: %1</source>
        <translation>yes: %1</translation>
    </message>
    <message>
        <source>nee: %1</source>
        <translation>no: %1</translation>
    </message>
    <message>
        <source>in gebruik</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>Geen seriële poorten gevonden.

</source>
        <translation>No serial ports found.

</translation>
    </message>
    <message>
        <source>Poortenmap: %1
</source>
        <translation>Ports folder: %1
</translation>
    </message>
    <message>
        <source>De programma&apos;s van andere gebruikers zijn niet te zien; wie een poort daar open heeft, blijkt alleen uit een slot.
</source>
        <translation>Other users&apos; programs cannot be seen; which of them has a port open shows only from a lock.
</translation>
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
    <name>Programmeer</name>
    <message>
        <source> Meer: %1</source>
        <translation> More: %1</translation>
    </message>
    <message>
        <source>Image -&gt; radio: </source>
        <translation>Image -&gt; radio: </translation>
    </message>
</context>
<context>
    <name>ProgrammeerRun</name>
    <message>
        <source>%1 van %2 bytes: de radio is maar voor een deel geprogrammeerd en moet opnieuw geprogrammeerd worden</source>
        <translation>%1 of %2 bytes: the radio is only partly programmed and must be programmed again</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: %1</source>
        <translation>not programmed: %1</translation>
    </message>
    <message>
        <source>geprogrammeerd, niet gecontroleerd: onderbroken</source>
        <translation>programmed, not verified: interrupted</translation>
    </message>
    <message>
        <source>geen echo</source>
        <translation>no echo</translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>verkeerd antwoord (zonder de bevestiging F8 46)</source>
        <translation>wrong answer (without the acknowledgement F8 46)</translation>
    </message>
    <message>
        <source>de echo stopte</source>
        <translation>the echo stopped</translation>
    </message>
    <message>
        <source>onvolledig antwoord: %1 van %2 bytes</source>
        <translation>incomplete answer: %1 of %2 bytes</translation>
    </message>
    <message>
        <source>verbinding verbroken</source>
        <translation>connection lost</translation>
    </message>
    <message>
        <source>poortfout: programmeren kon niet beginnen</source>
        <translation>port error: programming could not begin</translation>
    </message>
    <message>
        <source>poortfout: lezen kon niet beginnen</source>
        <translation>port error: reading could not begin</translation>
    </message>
    <message>
        <source>poortfout: %1</source>
        <translation>port error: %1</translation>
    </message>
    <message>
        <source>afgebroken</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>onderbroken voor het programmeren: niets verstuurd</source>
        <translation>interrupted before programming: nothing sent</translation>
    </message>
    <message>
        <source>onderbroken: niets gelezen</source>
        <translation>interrupted: nothing read</translation>
    </message>
    <message>
        <source>gelezen</source>
        <translation>read</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: de reservekopie van de radio kon niet bewaard worden</source>
        <translation>not programmed: the radio&apos;s backup could not be kept</translation>
    </message>
    <message>
        <source>onderbroken tijdens programmeren na %1</source>
        <translation>interrupted while programming after %1</translation>
    </message>
    <message>
        <source>%1 tijdens programmeren na %2</source>
        <translation>%1 while programming after %2</translation>
    </message>
    <message>
        <source>geprogrammeerd</source>
        <translation>programmed</translation>
    </message>
    <message>
        <source>geprogrammeerd, maar teruglezen mislukt: %1</source>
        <translation>programmed, but the read-back failed: %1</translation>
    </message>
    <message>
        <source> (teruggelezen met het oude paswoord: de radio antwoordt niet op het nieuwe)</source>
        <translation> (read back with the old password: the radio does not answer to the new one)</translation>
    </message>
    <message>
        <source> (teruggelezen met het nieuwe paswoord)</source>
        <translation> (read back with the new password)</translation>
    </message>
    <message>
        <source>verschilt na programmeren: %1 adres%2</source>
        <translation>differs after programming: %1 address%2</translation>
    </message>
    <message>
        <source>verschilt na programmeren: %1 adressen%2</source>
        <translation>differs after programming: %1 addresses%2</translation>
    </message>
    <message>
        <source>geprogrammeerd en gecontroleerd%1</source>
        <translation>programmed and verified%1</translation>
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
    <name>RadioOpdrachten</name>
    <message>
        <source>&apos;%1&apos; is geen grootte: kies 8k of 2k</source>
        <translation>&apos;%1&apos; is not a size: choose 8k or 2k</translation>
    </message>
    <message>
        <source>%1 na %2 bytes: de radio is maar voor een deel geprogrammeerd en moet opnieuw geprogrammeerd worden</source>
        <translation>%1 after %2 bytes: the radio is only partly programmed and must be programmed again</translation>
    </message>
    <message>
        <source>%1 na het programmeren: de radio is volledig geprogrammeerd</source>
        <translation>%1 after programming: the radio is fully programmed</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is een map</source>
        <translation>&apos;%1&apos; is a folder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; kan niet geschreven worden: de map %2 bestaat niet</source>
        <translation>&apos;%1&apos; cannot be written: the folder %2 does not exist</translation>
    </message>
    <message>
        <source>, reservekopie in %1</source>
        <translation>, backup in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is een %2-image; --grootte %3 past daar niet bij</source>
        <translation>&apos;%1&apos; is a %2 image; --grootte %3 does not match it</translation>
    </message>
    <message>
        <source>geen poort</source>
        <translation>no port</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen paswoord: precies 8 hexadecimale cijfers (0-9, A-F)</source>
        <translation>&apos;%1&apos; is not a password: exactly 8 hexadecimal digits (0-9, A-F)</translation>
    </message>
    <message>
        <source>; het gelezen image staat in %1</source>
        <translation>; the image read is in %1</translation>
    </message>
    <message>
        <source>image in %1%2</source>
        <translation>image in %1%2</translation>
    </message>
    <message>
        <source>%1 geprogrammeerd in de radio op %2%3</source>
        <translation>%1 programmed into the radio on %2%3</translation>
    </message>
    <message>
        <source>de radio antwoordt niet op het nieuwe algemene paswoord; teruglezen met het paswoord van het programmeren</source>
        <translation>the radio does not answer to the new general password; reading back with the password it was programmed with</translation>
    </message>
    <message>
        <source>de radio is volledig geprogrammeerd; de controle is niet gedaan</source>
        <translation>the radio is fully programmed; the check was not done</translation>
    </message>
</context>
<context>
    <name>RadioTabel</name>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>regel %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>geen kopregel: de eerste kolom noemt de sleutel (Poort of een instelling)</source>
        <translation>no header line: the first column names the key (Poort or a setting)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen instelling uit de listing en niet Poort%3</source>
        <translation>%1: &apos;%2&apos; is not a setting of the listing and not Poort%3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is geen instelling uit de listing%3</source>
        <translation>%1: &apos;%2&apos; is not a setting of the listing%3</translation>
    </message>
    <message>
        <source>%1: deze kolom staat er twee keer</source>
        <translation>%1: this column appears twice</translation>
    </message>
    <message>
        <source>%1: de soort van de radio (8K of 2K) wordt niet per radio gezet</source>
        <translation>%1: the radio&apos;s kind (8K or 2K) is not set per radio</translation>
    </message>
    <message>
        <source>regel %1: %2 kolommen, de kopregel heeft er %3</source>
        <translation>line %1: %2 columns, the header line has %3</translation>
    </message>
    <message>
        <source>%1: de sleutel is leeg</source>
        <translation>%1: the key is empty</translation>
    </message>
    <message>
        <source>regel %1 en regel %2 hebben dezelfde sleutel %3 &apos;%4&apos;</source>
        <translation>line %1 and line %2 have the same key %3 &apos;%4&apos;</translation>
    </message>
</context>
<context>
    <name>RadioVerbinding</name>
    <message>
        <source>lezen</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>programmeren</source>
        <translation>programming</translation>
    </message>
</context>
<context>
    <name>RapportOpdracht</name>
    <message>
        <source>onbekend</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Qt %1 (gebouwd met %2)
</source>
        <translation>Qt %1 (built with %2)
</translation>
    </message>
    <message>
        <source>distributie: %1
</source>
        <translation>distribution: %1
</translation>
    </message>
    <message>
        <source>gemaakt: %1
</source>
        <translation>made: %1
</translation>
    </message>
    <message>
        <source>Er is nog geen logboek.
</source>
        <translation>There is no log yet.
</translation>
    </message>
    <message>
        <source>Logboek: %1
</source>
        <translation>Log: %1
</translation>
    </message>
    <message>
        <source>Gedeeld logboek niet te gebruiken: %1
</source>
        <translation>Shared log cannot be used: %1
</translation>
    </message>
    <message>
        <source>Het logboek kon niet gelezen worden: %1
</source>
        <translation>The log could not be read: %1
</translation>
    </message>
    <message>
        <source>Rapport van korvain9-cli voor wie helpt bij een probleem met de radio of de adapter.

versies.txt   het programma, Qt, de kernel en de distributie
poorten.txt   korvain9-cli poorten (ook als poorten.json)
dokter.txt    korvain9-cli dokter voor COM1 tot COM4
sporen/       de laatste vijf overdrachten, byte voor byte; na te spelen met
              korvain9-radiosim --speel SPOOR
logboek.txt   de laatste twintig regels van het logboek
</source>
        <translation>Report of korvain9-cli for whoever helps with a problem with the radio or the adapter.

versies.txt   the program, Qt, the kernel and the distribution
poorten.txt   korvain9-cli poorten (also as poorten.json)
dokter.txt    korvain9-cli dokter for COM1 to COM4
sporen/       the last five transfers, byte for byte; to be replayed with
              korvain9-radiosim --speel TRACE
logboek.txt   the last twenty lines of the log
</translation>
    </message>
    <message>
        <source>images/       de nieuwste reservekopieën (de inhoud van de radio, met
              zijn paswoorden)

Het systeempaswoord van de radio staat in de sporen als **.
</source>
        <translation>images/       the newest backups (the radio&apos;s contents, with its
              passwords)

The radio&apos;s system password is in the traces as **.
</translation>
    </message>
    <message>
        <source>
Het systeempaswoord van de radio staat in de sporen als **. De inhoud van de radio
ook: zonder --met-images gaat die niet mee.
</source>
        <translation>
The radio&apos;s system password is in the traces as **. So are the radio&apos;s
contents: without --met-images they are left out.
</translation>
    </message>
    <message>
        <source>Dit spoor is weggelaten: %1
</source>
        <translation>This trace was left out: %1
</translation>
    </message>
    <message>
        <source>rapport: &apos;%1&apos; kan niet geschreven worden: %2</source>
        <translation>rapport: &apos;%1&apos; cannot be written: %2</translation>
    </message>
    <message>
        <source>Rapport geschreven naar %1:
</source>
        <translation>Report written to %1:
</translation>
    </message>
    <message>
        <source>Let op: de images in het rapport bevatten de paswoorden van de radio (het algemene en die van de kanalen). Stuur het alleen naar wie u vertrouwt.
</source>
        <translation>Note: the images in the report hold the radio&apos;s passwords (the general one and those of the channels). Send it only to someone you trust.
</translation>
    </message>
    <message>
        <source>rapport: %1 staat niet in het rapport: de naam is te lang</source>
        <translation>rapport: %1 is not in the report: the name is too long</translation>
    </message>
</context>
<context>
    <name>SerieelApparaat</name>
    <message>
        <source>een map</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>een gewoon bestand</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>een FIFO (named pipe)</source>
        <translation>a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>een socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>een blokapparaat</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>geen apparaat</source>
        <translation>not a device</translation>
    </message>
    <message>
        <source>een apparaat van de klasse %1</source>
        <translation>a device of the class %1</translation>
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
    <name>SpoorTekst</name>
    <message>
        <source>regel %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>geen kop &quot;%1&quot; ervoor</source>
        <translation>no heading &quot;%1&quot; before it</translation>
    </message>
    <message>
        <source>onvolledig</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen tijd</source>
        <translation>&apos;%1&apos; is not a time</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen richting</source>
        <translation>&apos;%1&apos; is not a direction</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is geen byte</source>
        <translation>&apos;%1&apos; is not a byte</translation>
    </message>
    <message>
        <source>geen bytes</source>
        <translation>no bytes</translation>
    </message>
    <message>
        <source>geen spoor gevonden (het begint met &quot;%1&quot;)</source>
        <translation>no trace found (it begins with &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>Sporen</name>
    <message>
        <source>geen map voor sporen (HOME is niet gezet)</source>
        <translation>no folder for traces (HOME is not set)</translation>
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
    <name>Suggestie</name>
    <message>
        <source>; bedoelde u &apos;%1&apos;?</source>
        <translation>; did you mean &apos;%1&apos;?</translation>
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
    <name>TDialoogVenster</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
    <name>TForm2</name>
    <message>
        <source>Batch programmeren</source>
        <translation>Batch programming</translation>
    </message>
    <message>
        <source>Kanaal nummers:</source>
        <translation>Channel numbers:</translation>
    </message>
    <message>
        <source>tot</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Start positie</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>Frequentie</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>HF power</source>
        <translation>RF power</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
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
        <source>Tooncode</source>
        <translation>Tone code</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scanning</translation>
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
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Eerste kanaalnummer</source>
        <translation>First channel number</translation>
    </message>
    <message>
        <source>Laatste kanaalnummer</source>
        <translation>Last channel number</translation>
    </message>
    <message>
        <source>Startpositie</source>
        <translation>Start position</translation>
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
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>Value must be between %1 and %2</translation>
    </message>
    <message>
        <source>De posities %1 tot en met %2 passen niet in de kanaaltabel: toegestaan zijn de posities 1 tot en met %3.</source>
        <translation>Positions %1 to %2 do not fit in the channel table: positions 1 to %3 are allowed.</translation>
    </message>
    <message>
        <source>De %1 frequentie van het laatste kanaal (%2 MHz) is hoger dan de hoogste frequentie van 999.99999 MHz.</source>
        <translation>The %1 frequency of the last channel (%2 MHz) is above the highest frequency of 999.99999 MHz.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Algemene instellingen</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Software versie:</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>Fabrieks code:</source>
        <translation>Factory code:</translation>
    </message>
    <message>
        <source>Jaartal:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Enkeltoon (Hz)</source>
        <translation>Single tone (Hz)</translation>
    </message>
    <message>
        <source>Enkeltoon (tab)</source>
        <translation>Single tone (tab)</translation>
    </message>
    <message>
        <source>Dubbeltoon (tab)</source>
        <translation>Dual tone (tab)</translation>
    </message>
    <message>
        <source>toonvolgorde</source>
        <translation>tone sequence</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Toongever:</source>
        <translation>Tone encoder:</translation>
    </message>
    <message>
        <source>Quiteringsontvanger:</source>
        <translation>Ack. decoder:</translation>
    </message>
    <message>
        <source>Oproepcode:</source>
        <translation>Call code:</translation>
    </message>
    <message>
        <source>Groepsoproep:</source>
        <translation>Group call:</translation>
    </message>
    <message>
        <source>Quiteringsgever:</source>
        <translation>Ack. encoder:</translation>
    </message>
    <message>
        <source>Identificatiegever:</source>
        <translation>ID encoder:</translation>
    </message>
    <message>
        <source>Tweede toonsoort:</source>
        <translation>Second tone type:</translation>
    </message>
    <message>
        <source>Tweede toonsoortcode:</source>
        <translation>Second tone code:</translation>
    </message>
    <message>
        <source>Aanzet kanaal = uitzet kanaal</source>
        <translation>Switch-on = switch-off channel</translation>
    </message>
    <message>
        <source>Aanzet volume = uitzet volume</source>
        <translation>Switch-on = switch-off volume</translation>
    </message>
    <message>
        <source>Zendtijdbegrenzing:</source>
        <translation>Transmit time limit:</translation>
    </message>
    <message>
        <source>Aantal kanaal digits:</source>
        <translation>Channel digits:</translation>
    </message>
    <message>
        <source>Aanzet kanaal:</source>
        <translation>Switch-on channel:</translation>
    </message>
    <message>
        <source>Aanzet volume:</source>
        <translation>Switch-on volume:</translation>
    </message>
    <message>
        <source>Zender PLL:</source>
        <translation>Transmitter PLL:</translation>
    </message>
    <message>
        <source>Kanaal paswoord:</source>
        <translation>Channel password:</translation>
    </message>
    <message>
        <source>Algemeen paswoord:</source>
        <translation>General password:</translation>
    </message>
    <message>
        <source>Programmeerbaar via front</source>
        <translation>Programmable from front</translation>
    </message>
    <message>
        <source>Follow me</source>
        <translation>Follow me</translation>
    </message>
    <message>
        <source>Bewaar oproepen</source>
        <translation>Store calls</translation>
    </message>
    <message>
        <source>Volgtelegram</source>
        <translation>Follow-on telegram</translation>
    </message>
    <message>
        <source>Identificatie ontvanger 1</source>
        <translation>Identification receiver 1</translation>
    </message>
    <message>
        <source>Identificatie ontvanger 2</source>
        <translation>Identification receiver 2</translation>
    </message>
    <message>
        <source>Toets piepje</source>
        <translation>Key beep</translation>
    </message>
    <message>
        <source>Auto uitschakeling</source>
        <translation>Auto switch-off</translation>
    </message>
    <message>
        <source>Luidspreker open</source>
        <translation>Loudspeaker open</translation>
    </message>
    <message>
        <source>Max. aantal kanalen:</source>
        <translation>Max. channels:</translation>
    </message>
    <message>
        <source>Aantal lusfilters:</source>
        <translation>Loop filters:</translation>
    </message>
    <message>
        <source>Soort lusfilter:</source>
        <translation>Loop filter type:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Verkort kieslijst</source>
        <translation>Short dial list</translation>
    </message>
    <message>
        <source>Tooncodes</source>
        <translation>Tone codes</translation>
    </message>
    <message>
        <source>Enkeltonen</source>
        <translation>Single tones</translation>
    </message>
    <message>
        <source>Tooncode %1</source>
        <translation>Tone code %1</translation>
    </message>
    <message>
        <source>Enkeltoon %1</source>
        <translation>Single tone %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Programmeer of lees de Korvain 9</source>
        <translation>Program or read the Korvain 9</translation>
    </message>
    <message>
        <source>P&amp;oort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Lezen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Programmeren</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>8k Eeprom</source>
        <translation>8k EEPROM</translation>
    </message>
    <message>
        <source>2k Eeprom</source>
        <translation>2k EEPROM</translation>
    </message>
    <message>
        <source>&amp;Systeempaswoord:</source>
        <translation>&amp;System password:</translation>
    </message>
    <message>
        <source>Eerst een &amp;reservekopie van de radio lezen</source>
        <translation>First read a back&amp;up of the radio</translation>
    </message>
    <message>
        <source>&amp;Controleer na programmeren</source>
        <translation>&amp;Check after programming</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Diagnose...</source>
        <translation>Diagnosis...</translation>
    </message>
    <message>
        <source>Waarom deze poort niet werkt, en wat te doen</source>
        <translation>Why this port does not work, and what to do</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Resultaat van de overdracht</source>
        <translation>Result of the transfer</translation>
    </message>
    <message>
        <source>Oorzaak</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Apparaat op de poort</source>
        <translation>Device on the port</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>%1 : bytes gelezen.</source>
        <translation>%1 : bytes read.</translation>
    </message>
    <message>
        <source>%1 : bytes geschreven.</source>
        <translation>%1 : bytes written.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Eerst wordt de radio gelezen voor een reservekopie.</source>
        <translation>First the radio is read for a backup.</translation>
    </message>
    <message>
        <source>Geprogrammeerd; de radio wordt zo teruggelezen.</source>
        <translation>Programmed; the radio will be read back shortly.</translation>
    </message>
    <message>
        <source>De reservekopie van de radio kon niet bewaard worden; er is niets geprogrammeerd.</source>
        <translation>The radio&apos;s backup could not be saved; nothing has been programmed.</translation>
    </message>
    <message>
        <source>Geen antwoord op het nieuwe paswoord; teruglezen met het paswoord hierboven.</source>
        <translation>No answer to the new password; reading back with the password above.</translation>
    </message>
    <message>
        <source>Gecontroleerd: de radio is gelijk aan het image</source>
        <translation>Checked: the radio matches the image</translation>
    </message>
    <message>
        <source>De radio antwoordt op het paswoord hierboven, niet op dat van het image.</source>
        <translation>The radio answers to the password above, not to the image&apos;s.</translation>
    </message>
    <message>
        <source>Controle mislukt: %1 adres verschilt</source>
        <translation>Check failed: %1 address differs</translation>
    </message>
    <message>
        <source>Controle mislukt: %1 adressen verschillen</source>
        <translation>Check failed: %1 addresses differ</translation>
    </message>
    <message>
        <source>Controle mislukt: de radio kon niet teruggelezen worden</source>
        <translation>Check failed: the radio could not be read back</translation>
    </message>
    <message>
        <source>Reservekopie van de radio: %1</source>
        <translation>Backup of the radio: %1</translation>
    </message>
    <message>
        <source>De overdracht is gelukt, maar %1</source>
        <translation>The transfer succeeded, but %1</translation>
    </message>
    <message>
        <source>Er wordt nog gelezen: afsluiten breekt het lezen af en het image blijft zoals het was. Toch afsluiten?</source>
        <translation>The radio is still being read: quitting stops the read and the image stays as it was. Quit anyway?</translation>
    </message>
    <message>
        <source>Er wordt nog een reservekopie van de radio gelezen: afsluiten breekt het af en er wordt niets geprogrammeerd. Toch afsluiten?</source>
        <translation>A backup of the radio is still being read: quitting stops it and nothing is programmed. Quit anyway?</translation>
    </message>
    <message>
        <source>Er wordt nog geprogrammeerd: afsluiten laat de radio half geprogrammeerd achter. Toch afsluiten?</source>
        <translation>The radio is still being programmed: quitting leaves it half programmed. Quit anyway?</translation>
    </message>
    <message>
        <source>De radio wordt nog teruggelezen ter controle: afsluiten breekt de controle af; de radio is wel geprogrammeerd. Toch afsluiten?</source>
        <translation>The radio is still being read back for the check: quitting stops the check; the radio has been programmed. Quit anyway?</translation>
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
    <name>TInstellingenVenster</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Terug</source>
        <translation>&amp;Back</translation>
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
    <name>TarGz</name>
    <message>
        <source>zlib kon niet beginnen</source>
        <translation>zlib could not start</translation>
    </message>
    <message>
        <source>inpakken mislukt</source>
        <translation>packing failed</translation>
    </message>
    <message>
        <source>inpakken mislukt: %1</source>
        <translation>packing failed: %1</translation>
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
    <name>Toegang</name>
    <message>
        <source>u (%1) mag %2 openen (%3, groep %4)</source>
        <translation>you (%1) may open %2 (%3, group %4)</translation>
    </message>
    <message>
        <source>u werkt als root en mag %1 openen</source>
        <translation>you work as root and may open %1</translation>
    </message>
    <message>
        <source>u (%1) mag %2 openen door een extra toegangsregel (ACL) van het systeem</source>
        <translation>you (%1) may open %2 through an extra access rule (ACL) of the system</translation>
    </message>
    <message>
        <source>u (%1) bent geen lid van de groep %2, die %3 mag openen (%4)</source>
        <translation>you (%1) are not a member of the group %2, which may open %3 (%4)</translation>
    </message>
    <message>
        <source>u (%1) bent lid van de groep %2, maar deze sessie nog niet: u bent na het toevoegen niet opnieuw aangemeld</source>
        <translation>you (%1) are a member of the group %2, but this session is not yet: you have not logged in again since being added</translation>
    </message>
    <message>
        <source>%1 (%2, groep %3) mag door geen gewone gebruiker geopend worden</source>
        <translation>%1 (%2, group %3) may not be opened by any ordinary user</translation>
    </message>
    <message>
        <source>%1 kan niet bekeken worden</source>
        <translation>%1 cannot be examined</translation>
    </message>
    <message>
        <source>Voeg uzelf toe aan de groep: sudo usermod -aG %1 %2; meld u daarna af en weer aan.</source>
        <translation>Add yourself to the group: sudo usermod -aG %1 %2; then log out and in again.</translation>
    </message>
    <message>
        <source>Meld u af en weer aan (of start de computer opnieuw); tot dan werkt in een terminal: sg %1 -c korvain9</source>
        <translation>Log out and in again (or restart the computer); until then this works in a terminal: sg %1 -c korvain9</translation>
    </message>
    <message>
        <source>Laat de groep dialout het apparaat openen met een udev-regel, bijvoorbeeld in /etc/udev/rules.d/50-korvain9-serieel.rules: SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%1[0-9]*&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;; dan: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger</source>
        <translation>Let the group dialout open the device with a udev rule, for example in /etc/udev/rules.d/50-korvain9-serieel.rules: SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%1[0-9]*&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;; then: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger</translation>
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
    <name>Vloot</name>
    <message>
        <source>--behoud: &apos;%1&apos; is geen instelling uit de listing (de namen die korvain9-cli export toont, of geen)%2</source>
        <translation>--behoud: &apos;%1&apos; is not a setting of the listing (the names korvain9-cli export shows, or geen)%2</translation>
    </message>
    <message>
        <source>--poorten: een lege plaats in de lijst &apos;%1&apos;</source>
        <translation>--poorten: an empty place in the list &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--poorten: %1 en %2 zijn dezelfde poort (%3)</source>
        <translation>--poorten: %1 and %2 are the same port (%3)</translation>
    </message>
    <message>
        <source>--poorten: %1 en %2 zijn dezelfde poort</source>
        <translation>--poorten: %1 and %2 are the same port</translation>
    </message>
    <message>
        <source>--poorten: %1 poorten; hoogstens %2</source>
        <translation>--poorten: %1 ports; at most %2</translation>
    </message>
    <message>
        <source>het verslag kon niet geschreven worden</source>
        <translation>the report could not be written</translation>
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
    <name>VlootRadio</name>
    <message>
        <source>interne fout: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>interne fout</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>onderbroken voor het programmeren: niets verstuurd</source>
        <translation>interrupted before programming: nothing sent</translation>
    </message>
    <message>
        <source>poortfout: %1 is geen poort</source>
        <translation>port error: %1 is not a port</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: 8K-plan, 2K-radio</source>
        <translation>not programmed: 8K plan, 2K radio</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: 2K-plan, 8K-radio</source>
        <translation>not programmed: 2K plan, 8K radio</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: geen regel in radios.csv</source>
        <translation>not programmed: no line in radios.csv</translation>
    </message>
    <message>
        <source>niet geprogrammeerd: regel %1 van radios.csv hoort al bij %2</source>
        <translation>not programmed: line %1 of radios.csv already belongs to %2</translation>
    </message>
    <message>
        <source>proef: geen wijzigingen</source>
        <translation>dry run: no changes</translation>
    </message>
    <message>
        <source>proef: %1 wijziging</source>
        <translation>dry run: %1 change</translation>
    </message>
    <message>
        <source>proef: %1 wijzigingen</source>
        <translation>dry run: %1 changes</translation>
    </message>
    <message>
        <source>geprogrammeerd, niet gecontroleerd</source>
        <translation>programmed, not verified</translation>
    </message>
</context>
<context>
    <name>VlootRapport</name>
    <message>
        <source>Poort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Apparaat</source>
        <translation>Device</translation>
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
        <source>%1 gecontroleerd</source>
        <translation>%1 verified</translation>
    </message>
    <message>
        <source>%1 gelezen als proef</source>
        <translation>%1 read as a dry run</translation>
    </message>
    <message>
        <source>%1 geprogrammeerd (niet gecontroleerd)</source>
        <translation>%1 programmed (not verified)</translation>
    </message>
    <message>
        <source>%1 verschilt na programmeren</source>
        <translation>%1 differing after programming</translation>
    </message>
    <message>
        <source>%1 niet geprogrammeerd (geen regel in radios.csv)</source>
        <translation>%1 not programmed (no line in radios.csv)</translation>
    </message>
    <message>
        <source>%1 niet geprogrammeerd (regel van een andere radio)</source>
        <translation>%1 not programmed (line of another radio)</translation>
    </message>
    <message>
        <source>%1 niet geprogrammeerd (andere soort dan het plan)</source>
        <translation>%1 not programmed (other kind than the plan)</translation>
    </message>
    <message>
        <source>%1 met een verbindingsfout</source>
        <translation>%1 with a link error</translation>
    </message>
    <message>
        <source>%1 onderbroken</source>
        <translation>%1 interrupted</translation>
    </message>
    <message>
        <source>%1 radio%2.</source>
        <translation>%1 radio%2.</translation>
    </message>
    <message>
        <source>%1 radio&apos;s%2.</source>
        <translation>%1 radios%2.</translation>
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
<context>
    <name>VlootVoortgang</name>
    <message>
        <source>wacht</source>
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
        <source>rust voor het teruglezen</source>
        <translation>rest before read-back</translation>
    </message>
    <message>
        <source>teruglezen</source>
        <translation>reading back</translation>
    </message>
    <message>
        <source>klaar</source>
        <translation>done</translation>
    </message>
</context>
<context>
    <name>Voortgangsregel</name>
    <message>
        <source>, nog %1</source>
        <translation>, %1 left</translation>
    </message>
</context>
<context>
    <name>ZenderInstellingen</name>
    <message>
        <source>Zender instellingen</source>
        <translation>Transmitter settings</translation>
    </message>
    <message>
        <source>Draaggolf blokking 1</source>
        <translation>Carrier blocking 1</translation>
    </message>
    <message>
        <source>Draaggolf blokking 2</source>
        <translation>Carrier blocking 2</translation>
    </message>
    <message>
        <source>Zender voorloop</source>
        <translation>Transmitter lead-in</translation>
    </message>
    <message>
        <source>Verwacht quitering</source>
        <translation>Expect acknowledgement</translation>
    </message>
    <message>
        <source>Identificatie bij PTT</source>
        <translation>Identification on PTT</translation>
    </message>
    <message>
        <source>Identificatie voor tweede oproep</source>
        <translation>Identification before second call</translation>
    </message>
    <message>
        <source>Identificatie na tweede oproep</source>
        <translation>Identification after second call</translation>
    </message>
    <message>
        <source>Voorloop duur:</source>
        <translation>Lead-in time:</translation>
    </message>
    <message>
        <source>Voorloop toon:</source>
        <translation>Lead-in tone:</translation>
    </message>
    <message>
        <source>Wachttijd:</source>
        <translation>Wait time:</translation>
    </message>
    <message>
        <source>Aantal herhalingen:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Zoektoon tijd:</source>
        <translation>Search tone time:</translation>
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
    <message>
        <source>het programma is gestopt</source>
        <translation>the program has stopped</translation>
    </message>
    <message>
        <source>de opdracht is afgebroken</source>
        <translation>the command was broken off</translation>
    </message>
</context>
<context>
    <name>taal</name>
    <message>
        <source>%1: taal &quot;%2&quot; is onbekend (nl of en); het programma blijft Nederlands</source>
        <translation>%1: language &quot;%2&quot; is unknown (nl or en); the program stays in Dutch</translation>
    </message>
    <message>
        <source>de vertaling %1.qm staat niet in %2; het programma blijft Nederlands</source>
        <translation>the translation %1.qm is not in %2; the program stays in Dutch</translation>
    </message>
</context>
</TS>
