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
    <name>OverdrachtLus</name>
    <message>
        <source>er is niets gedaan</source>
        <translation>nothing was done</translation>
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
    <name>Sporen</name>
    <message>
        <source>geen map voor sporen (HOME is niet gezet)</source>
        <translation>no folder for traces (HOME is not set)</translation>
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
</TS>
