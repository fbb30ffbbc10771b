<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
    <name>CliMain</name>
    <message>
        <source>de opdracht is afgebroken</source>
        <translation>the command was broken off</translation>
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
</TS>
