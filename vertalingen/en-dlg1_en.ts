<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
    <name>TDialoogVenster</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
</TS>
