<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
</TS>
