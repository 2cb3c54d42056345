<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>std</name>
    <message>
        <source>Die Sprache &quot;%1&quot; gibt es für die Oberfläche nicht.</source>
        <translation>There is no interface language &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Projektseite: %1
</source>
        <translation>Project page: %1
</translation>
    </message>
    <message>
        <source>&quot;gerKlekt.txt&quot; ist nicht gefunden.<byte value="xd"/>Das Programm wird Geschloßen</source>
        <translation>&quot;gerKlekt.txt&quot; is not found.<byte value="xd"/>The program closes</translation>
    </message>
    <message>
        <source>File %1 is not found</source>
        <translation>File %1 is not found</translation>
    </message>
    <message>
        <source>Diese Zeichen der Lektion haben keine Taste auf der Tastatur und werden in der Übung ausgelassen: %1</source>
        <translation>These characters of the lesson have no key on the keyboard and are left out of the exercise: %1</translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; beginnen Sie mit Lektion 1.</source>
        <translation>With the method &quot;%1&quot; you begin with lesson 1.</translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; machen Sie dort weiter, wo Sie aufgehört haben.</source>
        <translation>With the method &quot;%1&quot; you go on where you left off.</translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; machen Sie dort weiter, wo Sie aufgehört haben, mit der Sprache &quot;%2&quot;.</source>
        <translation>With the method &quot;%1&quot; you go on where you left off, with the language &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Achtung!
Ihre Dateien werden nicht gelöscht: Ihr Fortschritt mit der Methode &quot;%1&quot; wird aufbewahrt und kommt zurück, wenn Sie wieder zu ihr wechseln.
%2
Wollen Sie die Methode wechseln?</source>
        <translation>Attention!
Your files are not deleted: your progress with the method &quot;%1&quot; is kept and comes back when you switch to it again.
%2
Do you want to switch the method?</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon, und kein Export hat sie geschrieben</source>
        <translation>The file %1 exists already, and no export wrote it</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Die Dateien %1 gibt es schon, und kein Export hat sie geschrieben</source>
        <translation>The files %1 exist already, and no export wrote them</translation>
    </message>
    <message>
        <source>Das Datenverzeichnis &quot;%1&quot; %2</source>
        <translation>The data directory &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gespeichert werden: %2. Der bisherige Inhalt ist erhalten.</source>
        <translation>The file &quot;%1&quot; could not be saved: %2. Its former content is kept.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine Protokolldatei.</source>
        <translation>The file is damaged or not a log file.</translation>
    </message>
    <message>
        <source>Ein anderes Programm schreibt gerade in die Datei und hält sie noch offen.</source>
        <translation>Another program is writing to the file and still holds it open.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Der Ordner der Datei ist schreibgeschützt.</source>
        <translation>The folder of the file is write-protected.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Datei stammt von einer neueren Version des Programms.</source>
        <translation>The file comes from a newer version of the program.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen oder schreiben.</source>
        <translation>The file cannot be read or written.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen oder schreiben (%1).</source>
        <translation>The file cannot be read or written (%1).</translation>
    </message>
    <message>
        <source>%1 Für ein neues Protokoll benennen Sie sie um oder verschieben sie%2</source>
        <translation>%1 For a new log, rename or move it%2</translation>
    </message>
    <message>
        <source>Schließen Sie das andere Programm und öffnen Sie die Statistik noch einmal.</source>
        <translation>Close the other program and open the statistics again.</translation>
    </message>
    <message>
        <source>Schließen Sie das andere Programm%1</source>
        <translation>Close the other program%1</translation>
    </message>
    <message>
        <source>%1 Erlauben Sie das Schreiben der Datei%2</source>
        <translation>%1 Allow writing to the file%2</translation>
    </message>
    <message>
        <source>Erlauben Sie das Schreiben im Ordner%1</source>
        <translation>Allow writing in the folder%1</translation>
    </message>
    <message>
        <source>Schaffen Sie Platz auf dem Datenträger%1</source>
        <translation>Make room on the disk%1</translation>
    </message>
    <message>
        <source>%1 Die neuere Version führt es weiter.</source>
        <translation>%1 The newer version keeps it.</translation>
    </message>
    <message>
        <source>%1 Prüfen Sie die Datei%2</source>
        <translation>%1 Check the file%2</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll %1 wird jetzt nicht geführt. %2 Die Übungen gehen ohne Protokoll weiter.

%3</source>
        <translation>The training log %1 is not kept now. %2 The exercises go on without a log.

%3</translation>
    </message>
    <message>
        <source>Das Übungsprotokoll %1 kann nicht gelesen werden. %2

%3</source>
        <translation>The training log %1 cannot be read. %2

%3</translation>
    </message>
    <message>
        <source>der Datenträger ist voll. Machen Sie bitte Platz frei und versuchen Sie es noch einmal</source>
        <translation>the disk is full. Please make room and try again</translation>
    </message>
    <message>
        <source>die Datei wird größer, als das Dateisystem erlaubt</source>
        <translation>the file grows larger than the file system allows</translation>
    </message>
    <message>
        <source>es fehlt die Berechtigung, dort zu schreiben</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>unter diesem Namen steht ein Ordner</source>
        <translation>there is a folder under this name</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>der Datenträger meldet einen Fehler beim Schreiben</source>
        <translation>the disk reports an error while writing</translation>
    </message>
    <message>
        <source>Das Wiedergabegerät ist nicht geöffnet.</source>
        <translation>The playback device is not open.</translation>
    </message>
    <message>
        <source>Der Puffer ist nicht vorbereitet.</source>
        <translation>The buffer is not prepared.</translation>
    </message>
    <message>
        <source>Das Wiedergabegerät spielt noch.</source>
        <translation>The playback device is still playing.</translation>
    </message>
    <message>
        <source>Das Wiedergabegerät kann dieses Format nicht spielen.</source>
        <translation>The playback device cannot play this format.</translation>
    </message>
    <message>
        <source>Kein Wiedergabegerät vorhanden.</source>
        <translation>There is no playback device.</translation>
    </message>
    <message>
        <source>Das Wiedergabegerät ist schon geöffnet.</source>
        <translation>The playback device is already open.</translation>
    </message>
    <message>
        <source>Die Sprache Nr. %1 steht nicht in &quot;%2&quot; (dort sind %3 Sprachen eingetragen).</source>
        <translation>Language no. %1 is not in &quot;%2&quot; (it lists %3 languages).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2.</source>
        <translation>The file &quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>Das Format %1 kann diese Installation nicht schreiben (ihrer Bibliothek libsndfile fehlt es). Wählen Sie bitte .wav oder .flac.</source>
        <translation>This installation cannot write the format %1 (its library libsndfile lacks it). Please choose .wav or .flac.</translation>
    </message>
    <message>
        <source>%1 statt %2</source>
        <translation>%1 instead of %2</translation>
    </message>
    <message>
        <source>%1, mit Abstand %2 WpM</source>
        <translation>%1, with spacing %2 WpM</translation>
    </message>
    <message>
        <source>
Die Zeile %1 der Textdatei ist länger als %2 Bytes; gesendet sind nur ihre ersten %2 Bytes.</source>
        <translation>
Line %1 of the text file is longer than %2 bytes; only its first %2 bytes are sent.</translation>
    </message>
    <message>
        <source>
%1 Zeilen der Textdatei sind länger als %2 Bytes (die erste ist Zeile %3); gesendet sind von jeder nur die ersten %2 Bytes.</source>
        <translation>
%1 lines of the text file are longer than %2 bytes (the first is line %3); of each only the first %2 bytes are sent.</translation>
    </message>
    <message>
        <source>
Die Textdatei hat mehr als %1 Zeilen; gesendet sind nur die ersten %1.</source>
        <translation>
The text file has more than %1 lines; only the first %1 are sent.</translation>
    </message>
    <message>
        <source>Rauschen %1 dB SNR (in 500 Hz um den Ton)</source>
        <translation>Noise %1 dB SNR (in 500 Hz around the tone)</translation>
    </message>
    <message>
        <source>Fading (QSB) %1 dB tief, %2 Hz</source>
        <translation>Fading (QSB) %1 dB deep, %2 Hz</translation>
    </message>
    <message>
        <source>Abstand zufällig</source>
        <translation>offset random</translation>
    </message>
    <message>
        <source>%1 Hz höher</source>
        <translation>%1 Hz higher</translation>
    </message>
    <message>
        <source>%1 Hz tiefer</source>
        <translation>%1 Hz lower</translation>
    </message>
    <message>
        <source>zufällig</source>
        <translation>random</translation>
    </message>
    <message>
        <source>Störsender (QRM) %1 dB, %2, Tempo %3</source>
        <translation>Interfering station (QRM) %1 dB, %2, speed %3</translation>
    </message>
    <message>
        <source>Atmosphärische Störungen (QRN) %1 je Minute</source>
        <translation>Atmospheric noise (QRN) %1 per minute</translation>
    </message>
    <message>
        <source>Handschrift %1 % eines Dit, Bug</source>
        <translation>Fist %1 % of a dit, bug</translation>
    </message>
    <message>
        <source>Handschrift %1 % eines Dit</source>
        <translation>Fist %1 % of a dit</translation>
    </message>
    <message>
        <source>Bandbedingungen: %1; Startwert %2</source>
        <translation>Band conditions: %1; seed %2</translation>
    </message>
    <message>
        <source>%1, ein Morse-Trainer: Lektionen, Hörübungen, Mitschreiben und Klartext.

Aufruf: velu-mtk [OPTION]...
  --data-dir VERZ     arbeitet im Datenverzeichnis VERZ
  --audio AUSGABE     die Tonausgabe: sdl (Vorgabe), virtual (spielt nichts) oder
                      wav:DATEI (schreibt den Ton in DATEI); auch VELU_AUDIO=AUSGABE
  --latency-ms MS     wie lange ein Zeichen einer Übung nach seinem Zeitpunkt kommt,
                      %2 bis %3 ms (Vorgabe %4); auch VELU_LATENCY_MS=MS
  --ui-language SPR   die Sprache der Oberfläche: de oder en (Vorgabe: die des
                      Desktops, LANGUAGE, LC_MESSAGES, LANG)
  --send-window       öffnet beim Start das Fenster „Geben üben“ und startet die
                      Übung dort: die gewählte Taste gibt sofort
  -h, --help          zeigt diese Hilfe und endet
  --version           zeigt die Version und endet

Aufruf: velu-mtk export [OPTION]... DATEI
  schreibt die Gruppen einer Lektion oder einen Text als Tondatei, ohne Fenster und
  ohne Ton; das Format folgt der Endung: .wav, .flac, .ogg (Vorbis) oder .mp3. Der
  gesendete Text steht danach in DATEI mit der Endung .txt. Was nicht angegeben
  ist, kommt aus dem Lernstand (Lektion, Tempo, Abstand, Ton) und den Vorgaben.
  --lesson N          die Gruppen der Lektion N (Vorgabe: die aktuelle Lektion)
  --groups G          G Gruppen (1 bis 2000, Vorgabe 10)
  --random-lengths    Gruppen von 1 bis 9 Zeichen statt 5
  --x2 ZEICHEN        diese Zeichen zweimal hintereinander (Modus x2)
  --only ZEICHEN      nur diese Zeichen (Modus Nur, ab drei Zeichen)
  --no-signs          ohne Anfangs- und Schlusszeichen (wie mit &quot;Timer&quot;)
  --text DATEI        statt der Gruppen einen Text senden; QSOK.txt und Texte.txt
                      des Datenverzeichnisses geben einen ihrer Texte
  --text-nr K         den K-ten Text dieser Datei (sonst ein zufälliger)
  --exam              Text in der Schreibweise der Prüfung (ae, oe, ue, ch)
  --speed BPM         Tempo in Buchstaben pro Minute (25 bis 150)
  --ratio X           Verhältnis Dah/Dit (3.0 bis 4.5)
  --spacing X         Abstand (1.0 bis 6.0)
  --norm NORM         paris, codex oder real (ein Text klingt unter real wie codex)
  --tone HZ           Tonhöhe in Hz (345 bis 2756)
  --attack MS         Anstieg in ms (1 bis 11)
  --form FORM         sinus oder rechteck
  Bandbedingungen (jede nur, wenn angegeben; der .txt-Text nennt sie):
  --snr DB            Rauschen: Rauschabstand in dB (-10 bis 30), die Leistung des
                      Tons über der des Rauschens in 500 Hz um den Ton
  --qsb TIEFE:RATE    Fading: Tiefe in dB (1 bis 40), Rate in Hz (0.05 bis 1)
  --qrm PEGEL[:HZ]    ein Störsender mit Zeilen aus QSOK.txt: Pegel in dB zum Signal
                      (-30 bis 10), Abstand der Tonhöhe (50 bis 600 oder -50 bis
                      -600 Hz; ohne: zufällig)
  --qrn JE_MIN        atmosphärische Störungen: Krachen je Minute (1 bis 300)
  --fist PROZENT      Handschrift: Streuung in % eines Dit (1 bis 50); PROZENT:bug
                      für eine halbautomatische Taste mit längeren Dahs
  --seed N            Startwert der Zufallszahlen: dieselben Gruppen und
                      Bedingungen noch einmal
  --overwrite         ersetzt auch Dateien, die kein Export geschrieben hat (die
                      Dateien des Datenverzeichnisses und den Text von --text nie)
  Strg+C bricht ab; dann bleibt keine Datei zurück.

Ohne --data-dir arbeitet das Programm im aktuellen Verzeichnis, wenn es eine KeyB.txt
enthält, sonst in $XDG_DATA_HOME/velu-mtk (meist ~/.local/share/velu-mtk), das beim
ersten Start aus den mitgelieferten Daten gefüllt wird:
  %5

Die Hilfe zum Lernen steht im Programm unter &quot;Hilfe&quot;, &quot;VELU-Hilfe&quot;.
%6</source>
        <translation>%1, a Morse code trainer: lessons, listening exercises, copying and plain text.

Usage: velu-mtk [OPTION]...
  --data-dir DIR      works in the data directory DIR
  --audio OUTPUT      the sound output: sdl (default), virtual (plays nothing) or
                      wav:FILE (writes the sound to FILE); also VELU_AUDIO=OUTPUT
  --latency-ms MS     how long after its moment a character of an exercise comes,
                      %2 to %3 ms (default %4); also VELU_LATENCY_MS=MS
  --ui-language LANG  the language of the interface: de or en (default: the
                      desktop&apos;s, LANGUAGE, LC_MESSAGES, LANG)
  --send-window       opens the window “Practise sending” at start and starts the
                      exercise there: the chosen key sends at once
  -h, --help          shows this help and ends
  --version           shows the version and ends

Usage: velu-mtk export [OPTION]... FILE
  writes the groups of a lesson or a text as a sound file, without a window and
  without sound; the format follows the extension: .wav, .flac, .ogg (Vorbis) or .mp3.
  The text sent is then in FILE with the extension .txt. What is not given comes
  from the learning progress (lesson, speed, spacing, tone) and the defaults.
  --lesson N          the groups of lesson N (default: the current lesson)
  --groups G          G groups (1 to 2000, default 10)
  --random-lengths    groups of 1 to 9 characters instead of 5
  --x2 CHARS          these characters twice in a row (mode x2)
  --only CHARS        only these characters (mode Only, from three characters)
  --no-signs          without start and end signs (as with &quot;Timer&quot;)
  --text FILE         send a text instead of the groups; QSOK.txt and Texte.txt
                      of the data directory give one of their texts
  --text-nr K         the K-th text of this file (else a random one)
  --exam              text in the spelling of the exam (ae, oe, ue, ch)
  --speed BPM         speed in letters per minute (25 to 150)
  --ratio X           ratio dah/dit (3.0 to 4.5)
  --spacing X         spacing (1.0 to 6.0)
  --norm NORM         paris, codex or real (a text sounds under real as codex)
  --tone HZ           pitch in Hz (345 to 2756)
  --attack MS         rise in ms (1 to 11)
  --form FORM         sinus (sine) or rechteck (square)
  Band conditions (each only when given; the .txt text names them):
  --snr DB            noise: signal-to-noise ratio in dB (-10 to 30), the power of the
                      tone over that of the noise in 500 Hz around the tone
  --qsb DEPTH:RATE    fading: depth in dB (1 to 40), rate in Hz (0.05 to 1)
  --qrm LEVEL[:HZ]    an interfering station with lines from QSOK.txt: level in dB to
                      the signal (-30 to 10), offset of the pitch (50 to 600 or -50 to
                      -600 Hz; without: random)
  --qrn PER_MIN       atmospheric noise: crashes per minute (1 to 300)
  --fist PERCENT      handwriting: spread in % of a dit (1 to 50); PERCENT:bug
                      for a semi-automatic key with longer dahs
  --seed N            seed of the random numbers: the same groups and
                      conditions once more
  --overwrite         also replaces files that no export wrote (never the files
                      of the data directory and the text of --text)
  Ctrl+C cancels; then no file is left behind.

Without --data-dir the program works in the current directory when it holds a
KeyB.txt, else in $XDG_DATA_HOME/velu-mtk (mostly ~/.local/share/velu-mtk), which is
filled from the shipped data at the first start:
  %5

The help for learning is in the program under &quot;Help&quot;, &quot;VELU Help&quot;.
%6</translation>
    </message>
</context>
<context>
    <name>std::filesystem</name>
    <message>
        <source>Nach &quot;--data-dir&quot; fehlt das Datenverzeichnis.</source>
        <translation>The data directory is missing after &quot;--data-dir&quot;.</translation>
    </message>
    <message>
        <source>Kein Datenverzeichnis: weder XDG_DATA_HOME noch HOME ist gesetzt. Geben Sie eines mit --data-dir an.</source>
        <translation>No data directory: neither XDG_DATA_HOME nor HOME is set. Give one with --data-dir.</translation>
    </message>
    <message>
        <source>ist kein Verzeichnis.</source>
        <translation>is not a directory.</translation>
    </message>
    <message>
        <source>ist nicht vorhanden.</source>
        <translation>does not exist.</translation>
    </message>
</context>
<context>
    <name>velu</name>
    <message>
        <source>Weiter ab %1 % richtig</source>
        <translation>Next from %1 % right</translation>
    </message>
    <message>
        <source>Gespielt: wie oft jedes Zeichen erklang</source>
        <translation>Played: how often each character sounded</translation>
    </message>
    <message>
        <source>Gespielt</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Fehlerquote je Zeichen (die schwersten zuerst)</source>
        <translation>Error rate per character (the hardest first)</translation>
    </message>
    <message>
        <source>Fehler in %</source>
        <translation>Errors in %</translation>
    </message>
    <message>
        <source>Tempo und Treffsicherheit über die Tage</source>
        <translation>Speed and accuracy over the days</translation>
    </message>
    <message>
        <source>Tempo (Bpm)</source>
        <translation>Speed (Bpm)</translation>
    </message>
    <message>
        <source>Richtig (%)</source>
        <translation>Right (%)</translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Nach &quot;%1&quot; fehlt die Sprache (de oder en).</source>
        <translation>The language (de or en) is missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tempo: %1 (%2)</source>
        <translation>Speed: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (velu-mtk --help zeigt die Optionen)</source>
        <translation>%1 (velu-mtk --help shows the options)</translation>
    </message>
    <message>
        <source>Wählen Sie bitte einen anderen Text.</source>
        <translation>Please choose another text.</translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation>Sound images</translation>
    </message>
    <message>
        <source>Merkhilfe</source>
        <translation>Mnemonics</translation>
    </message>
    <message>
        <source>kann nicht angelegt werden: %1.</source>
        <translation>cannot be created: %1.</translation>
    </message>
    <message>
        <source>%1 braucht eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;</source>
        <translation>%1 needs a whole number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert von %2 bis %3, nicht &quot;%4&quot;</source>
        <translation>%1 needs a value from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; ist ungültig: Datendateien müssen im Datenverzeichnis liegen.</source>
        <translation>The file name &quot;%1&quot; is not valid: data files must lie in the data directory.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Daten (&quot;%1&quot;) können nicht gelesen werden: %2.</source>
        <translation>The shipped data (&quot;%1&quot;) cannot be read: %2.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Daten wurden nicht gefunden (&quot;%1&quot;). Geben Sie das Datenverzeichnis mit --data-dir an.</source>
        <translation>The shipped data were not found (&quot;%1&quot;). Give the data directory with --data-dir.</translation>
    </message>
    <message>
        <source>Die Latenz &quot;%1&quot; (%2) ist keine ganze Zahl von %3 bis %4 ms.</source>
        <translation>The latency &quot;%1&quot; (%2) is not a whole number from %3 to %4 ms.</translation>
    </message>
    <message>
        <source>Der Rauschabstand (SNR): die Leistung des Tons über der Leistung des Rauschens in einem 500 Hz breiten Band um den Ton, in dB. Bei 0 dB sind beide gleich stark.</source>
        <translation>The signal-to-noise ratio (SNR): the power of the tone over the power of the noise in a band 500 Hz wide around the tone, in dB. At 0 dB both are equally strong.</translation>
    </message>
    <message>
        <source>, nicht &quot;%1&quot;</source>
        <translation>, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--snr braucht den Rauschabstand in dB, von -10 bis 30</source>
        <translation>--snr needs the signal-to-noise ratio in dB, from -10 to 30</translation>
    </message>
    <message>
        <source>--qsb braucht TIEFE:RATE, die Tiefe in dB von 1 bis 40 und die Rate in Hz von 0.05 bis 1, etwa 10:0.2</source>
        <translation>--qsb needs DEPTH:RATE, the depth in dB from 1 to 40 and the rate in Hz from 0.05 to 1, such as 10:0.2</translation>
    </message>
    <message>
        <source>--qrm braucht PEGEL[:ABSTAND], den Pegel in dB zum gesendeten Signal von -30 bis 10 und den Abstand der Tonhöhe in ganzen Hz von 50 bis 600 darüber oder -50 bis -600 darunter (ohne Abstand ein zufälliger), etwa -6:300</source>
        <translation>--qrm needs LEVEL[:OFFSET], the level in dB to the signal sent from -30 to 10 and the offset of the pitch in whole Hz from 50 to 600 above or -50 to -600 below (without an offset a random one), such as -6:300</translation>
    </message>
    <message>
        <source>--qrn braucht die Krachen je Minute, von 1 bis 300</source>
        <translation>--qrn needs the crashes per minute, from 1 to 300</translation>
    </message>
    <message>
        <source>--fist braucht die Streuung der Zeichenteile in ganzen Prozent eines Dit, von 1 bis 50, mit :bug für eine halbautomatische Taste (etwa 10 oder 10:bug)</source>
        <translation>--fist needs the spread of the elements in whole per cent of a dit, from 1 to 50, with :bug for a semi-automatic key (such as 10 or 10:bug)</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis 18446744073709551615</source>
        <translation>--seed needs a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>Klicken Sie ein Zeichen an, um es zu hören!</source>
        <translation>Click a character to hear it!</translation>
    </message>
    <message>
        <source>SNR (dB)</source>
        <translation>SNR (dB)</translation>
    </message>
    <message>
        <source>SNR-Test vom %1</source>
        <translation>SNR test of %1</translation>
    </message>
    <message>
        <source>SNR-Test</source>
        <translation>SNR test</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Geben</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Streuung (%)</source>
        <translation>Spread (%)</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>dit</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>dah</translation>
    </message>
    <message>
        <source>%1 (ausgewählt)</source>
        <translation>%1 (selected)</translation>
    </message>
    <message>
        <source>%1 statt %2</source>
        <translation>%1 instead of %2</translation>
    </message>
    <message>
        <source>Richtig: %1, falsch: %2, fehlt: %3, zu viel: %4.</source>
        <translation>Right: %1, wrong: %2, missed: %3, extra: %4.</translation>
    </message>
    <message>
        <source>Falsch:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>Fehlt:</source>
        <translation>Missed:</translation>
    </message>
    <message>
        <source>Zu viel:</source>
        <translation>Extra:</translation>
    </message>
    <message>
        <source>%1: %2 von %3 falsch</source>
        <translation>%1: %2 of %3 wrong</translation>
    </message>
    <message>
        <source>%1: %2 Zeilen, %3 Bpm</source>
        <translation>%1: %2 lines, %3 cpm</translation>
    </message>
    <message>
        <source>, Streuung %1 %</source>
        <translation>, spread %1 %</translation>
    </message>
    <message>
        <source>%1: %2 Übungen, %3 Bpm, %4 % richtig</source>
        <translation>%1: %2 exercises, %3 cpm, %4 % right</translation>
    </message>
</context>
<context>
    <name>velu::Converter</name>
    <message>
        <source>Die Zeichensatzumwandlung von %1 nach %2 ist auf diesem System nicht verfügbar.</source>
        <translation>The character set conversion from %1 to %2 is not available on this system.</translation>
    </message>
</context>
<context>
    <name>velu::DataDir</name>
    <message>
        <source>kann nicht gelesen werden: %1.</source>
        <translation>cannot be read: %1.</translation>
    </message>
</context>
<context>
    <name>velu::HelpWindow</name>
    <message>
        <source>VELU-Hilfe</source>
        <translation>VELU Help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>VELU-Hilfe – </source>
        <translation>VELU Help – </translation>
    </message>
    <message>
        <source>Hilfeseite</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>Bildlauf der Hilfeseite</source>
        <translation>Scrolling of the help page</translation>
    </message>
    <message>
        <source>Zum Inhalt der Hilfe</source>
        <translation>To the contents of the help</translation>
    </message>
    <message>
        <source>Zur vorigen Seite</source>
        <translation>To the previous page</translation>
    </message>
    <message>
        <source>Zur nächsten Seite</source>
        <translation>To the next page</translation>
    </message>
</context>
<context>
    <name>velu::QtExportProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>velu::SdlWaveDevice</name>
    <message>
        <source>VELU-MTK: Die Tonausgabe kam nicht rechtzeitig nach; die Latenz steigt für diese Sitzung auf %1 ms.</source>
        <translation>VELU-MTK: The sound output did not keep up; the latency rises to %1 ms for this session.</translation>
    </message>
</context>
<context>
    <name>velu::TAForm</name>
    <message>
        <source>VELU-MTK</source>
        <translation>VELU-MTK</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation>Sound images</translation>
    </message>
    <message>
        <source>Merkhilfe</source>
        <translation>Mnemonics</translation>
    </message>
    <message>
        <source>Sprache…</source>
        <translation>Language…</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>VELU-Hilfe</source>
        <translation>VELU Help</translation>
    </message>
    <message>
        <source>Buchstaben</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Ziffern</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>Signs</translation>
    </message>
    <message>
        <source>Alle Zeichen</source>
        <translation>All characters</translation>
    </message>
    <message>
        <source>Für die Prüf.</source>
        <translation>For the exam</translation>
    </message>
    <message>
        <source>Nur</source>
        <translation>Only</translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Aktiv.</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Merkwort</source>
        <translation>Mnemonic</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Übrig:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Fehler: 0</source>
        <translation>Errors: 0</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die doppelt gegeben werden sollen!</source>
        <translation>Choose the characters that are to be given twice!</translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die gegeben werden sollen!</source>
        <translation>Choose the characters that are to be given!</translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Gruppen der Lektion %1</source>
        <translation>Groups of lesson %1</translation>
    </message>
    <message>
        <source>Mitschreiben am Rechner</source>
        <translation>Copy on the computer</translation>
    </message>
    <message>
        <source>Übungsprotokoll führen</source>
        <translation>Keep a training log</translation>
    </message>
    <message>
        <source>Schwache Zeichen öfter geben</source>
        <translation>Give weak characters more often</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Hier mitschreiben ...</source>
        <translation>Copy here ...</translation>
    </message>
    <message>
        <source>Mitschrift: </source>
        <translation>Copy: </translation>
    </message>
    <message>
        <source>  Richtig: %1 %</source>
        <translation>  Right: %1 %</translation>
    </message>
    <message>
        <source>Lektionen</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Übrig: </source>
        <translation>Left: </translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Errors: </translation>
    </message>
    <message>
        <source> Bestanden</source>
        <translation> Passed</translation>
    </message>
    <message>
        <source> Nicht bestanden</source>
        <translation> Not passed</translation>
    </message>
    <message>
        <source>Die Vorstellung der neuen Zeichen.
Hören Sie konzentriert zu</source>
        <translation>The new characters are introduced.
Listen closely</translation>
    </message>
    <message>
        <source> und schauen Sie dabei auf das Zeichen</source>
        <translation> and look at the character meanwhile</translation>
    </message>
    <message>
        <source>Klicken Sie den Buchstaben an, um ihn zu hören!</source>
        <translation>Click the letter to hear it!</translation>
    </message>
    <message>
        <source>Schreiben Sie bitte die gehörten Zeichen nieder!</source>
        <translation>Please write down the characters you hear!</translation>
    </message>
    <message>
        <source>Zeichen:</source>
        <translation>Characters:</translation>
    </message>
    <message>
        <source>Zeit: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Zeichen: %1/%2</source>
        <translation>Characters: %1/%2</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source> (Weiter ab %1 %: </source>
        <translation> (Next from %1 %: </translation>
    </message>
    <message>
        <source>erreicht)</source>
        <translation>reached)</translation>
    </message>
    <message>
        <source>1 % fehlt)</source>
        <translation>1 % missing)</translation>
    </message>
    <message>
        <source>%1 % fehlen)</source>
        <translation>%1 % missing)</translation>
    </message>
    <message>
        <source>Der nächste Schreibdurchgang zählt für Weiter.</source>
        <translation>The next writing pass counts for Next.</translation>
    </message>
    <message>
        <source>Weiter ab %1 % richtig: diesmal waren es %2 %.</source>
        <translation>Next from %1 % right: this time it was %2 %.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Die Oberfläche erscheint ab dem nächsten Start in der gewählten Sprache.</source>
        <translation>The interface appears in the chosen language from the next start on.</translation>
    </message>
    <message>
        <source>Keyboard layout is not installed</source>
        <translation>Keyboard layout is not installed</translation>
    </message>
    <message>
        <source>Exportieren geht, wenn keine Übung läuft.</source>
        <translation>Exporting works while no exercise runs.</translation>
    </message>
    <message>
        <source>Es fehlt der Name der Tondatei.</source>
        <translation>The name of the sound file is missing.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1. Soll der Export sie ersetzen?</source>
        <translation>%1. Shall the export replace them?</translation>
    </message>
    <message>
        <source>Der Export ist abgebrochen; es ist keine Datei geschrieben.</source>
        <translation>The export was cancelled; no file has been written.</translation>
    </message>
    <message>
        <source>Es gibt kein Zeichen, aus dem Gruppen gegeben werden können.</source>
        <translation>There is no character from which groups can be given.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Exportieren nach %1</source>
        <translation>Exporting to %1</translation>
    </message>
    <message>
        <source>Bandbedingungen…</source>
        <translation>Band conditions…</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; fehlt oder ist nicht lesbar.</source>
        <translation>The picture &quot;%1&quot; is missing or cannot be read.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; führt aus dem Datenverzeichnis hinaus und wird nicht geöffnet.</source>
        <translation>The file name &quot;%1&quot; leads out of the data directory and is not opened.</translation>
    </message>
    <message>
        <source>, schauen Sie dabei auf das Zeichen und wiederholen das Merkwort.</source>
        <translation>, look at the character meanwhile and repeat the mnemonic.</translation>
    </message>
    <message>
        <source>Mit der Tastatur antworten</source>
        <translation>Answer with the keyboard</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Start / Stop / Prüfen</source>
        <translation>Start / Stop / Check</translation>
    </message>
    <message>
        <source>Textfeld schließen</source>
        <translation>Close the text field</translation>
    </message>
    <message>
        <source>Lektion höher</source>
        <translation>Lesson up</translation>
    </message>
    <message>
        <source>Lektion niedriger</source>
        <translation>Lesson down</translation>
    </message>
    <message>
        <source>Übung höher</source>
        <translation>Exercise up</translation>
    </message>
    <message>
        <source>Übung niedriger</source>
        <translation>Exercise down</translation>
    </message>
    <message>
        <source>Tempo höher</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>Tempo niedriger</source>
        <translation>Speed down</translation>
    </message>
    <message>
        <source>SNR-Test</source>
        <translation>SNR test</translation>
    </message>
    <message>
        <source>SNR-Test, Runde %1 von %2: %3</source>
        <translation>SNR test, round %1 of %2: %3</translation>
    </message>
    <message>
        <source>Runde %1 von %2 bei %3: %4 % richtig. Weiter mit der nächsten Runde bei %5?</source>
        <translation>Round %1 of %2 at %3: %4 % right. Go on with the next round at %5?</translation>
    </message>
    <message>
        <source>%1 erhöhen</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>%1 verringern</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Nur die Buchstaben üben</source>
        <translation>Practise the letters only</translation>
    </message>
    <message>
        <source>Nur die Ziffern üben</source>
        <translation>Practise the digits only</translation>
    </message>
    <message>
        <source>Nur die Satz- und Sonderzeichen üben</source>
        <translation>Practise the punctuation and special characters only</translation>
    </message>
    <message>
        <source>Alle Zeichen bis zur Lektion üben</source>
        <translation>Practise all characters up to the lesson</translation>
    </message>
    <message>
        <source>Klartext üben</source>
        <translation>Practise plain text</translation>
    </message>
    <message>
        <source>Nur die Zeichen, die in der Prüfung verlangt werden</source>
        <translation>Only the characters required in the exam</translation>
    </message>
    <message>
        <source>Mitschreiben: alle Zeichen der Lektion</source>
        <translation>Copying: all characters of the lesson</translation>
    </message>
    <message>
        <source>Mitschreiben: die angeklickten Zeichen doppelt so oft</source>
        <translation>Copying: the clicked characters twice as often</translation>
    </message>
    <message>
        <source>Mitschreiben: nur die angeklickten Zeichen</source>
        <translation>Copying: only the clicked characters</translation>
    </message>
    <message>
        <source>Gruppen zu fünf Zeichen</source>
        <translation>Groups of five characters</translation>
    </message>
    <message>
        <source>Gruppen von wechselnder Länge</source>
        <translation>Groups of varying length</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Erreichtes Tempo</source>
        <translation>Speed reached</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Zeichen und Merkwort</source>
        <translation>Character and mnemonic</translation>
    </message>
    <message>
        <source>Nächste Norm</source>
        <translation>Next norm</translation>
    </message>
    <message>
        <source>Vorige Norm</source>
        <translation>Previous norm</translation>
    </message>
    <message>
        <source>Bilder der Übung</source>
        <translation>Pictures of the exercise</translation>
    </message>
    <message>
        <source>Sprechen</source>
        <translation>Speaking</translation>
    </message>
    <message>
        <source>Das Merkwort wird gesprochen</source>
        <translation>The mnemonic is spoken</translation>
    </message>
    <message>
        <source>Hören</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Das Morsezeichen wird gegeben</source>
        <translation>The Morse character is sent</translation>
    </message>
    <message>
        <source>Klicken</source>
        <translation>Clicking</translation>
    </message>
    <message>
        <source>Die Taste des gehörten Zeichens anklicken</source>
        <translation>Click the key of the character heard</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Die gehörten Zeichen mitschreiben</source>
        <translation>Copy the characters heard</translation>
    </message>
    <message>
        <source>Tempo-Einstellungen zeigen</source>
        <translation>Show the speed settings</translation>
    </message>
    <message>
        <source>Ton-Einstellungen zeigen</source>
        <translation>Show the tone settings</translation>
    </message>
    <message>
        <source>Tonhöhe</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Tonhöhe: oben am höchsten, unten am tiefsten</source>
        <translation>Pitch: highest at the top, lowest at the bottom</translation>
    </message>
    <message>
        <source>Wie weich der Sinuston ein- und ausklingt</source>
        <translation>How softly the sine tone rises and falls</translation>
    </message>
    <message>
        <source>Weicher Sinuston statt Rechteckton</source>
        <translation>Soft sine tone instead of a square tone</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Öffnet die Lautstärkeregelung des Desktops</source>
        <translation>Opens the desktop&apos;s volume control</translation>
    </message>
    <message>
        <source>Gesendeter Text</source>
        <translation>Sent text</translation>
    </message>
    <message>
        <source>Der gesendete Text; nach dem Mitschreiben am Rechner grün: richtig, rot und unterstrichen: falsch, grau und gepunktet unterstrichen: fehlt</source>
        <translation>The sent text; after typed copy green: right, red and underlined: wrong, grey with a dotted underline: missed</translation>
    </message>
    <message>
        <source>QSO-Texte senden</source>
        <translation>Send QSO texts</translation>
    </message>
    <message>
        <source>Texte aus Dateien senden</source>
        <translation>Send texts from files</translation>
    </message>
    <message>
        <source>Die Zeichen gleich beim Senden im Textfeld zeigen</source>
        <translation>Show the characters in the text field as they are sent</translation>
    </message>
    <message>
        <source>Auf jeden Text gleich den nächsten folgen lassen</source>
        <translation>Follow each text with the next one at once</translation>
    </message>
    <message>
        <source>Gibt das Zeichen V immer wieder, bis „Stop“ gedrückt wird</source>
        <translation>Sends the character V again and again until “Stop” is pressed</translation>
    </message>
    <message>
        <source>Die Übung läuft nur, solange VELU-MTK das aktive Programm ist</source>
        <translation>The exercise runs only while VELU-MTK is the active program</translation>
    </message>
    <message>
        <source>Nach dem Morsezeichen das gesprochene Zeichen</source>
        <translation>The spoken character after the Morse character</translation>
    </message>
    <message>
        <source>Beginnt die Übung oder hält sie an</source>
        <translation>Starts or stops the exercise</translation>
    </message>
    <message>
        <source>Zur nächsten Übung</source>
        <translation>On to the next exercise</translation>
    </message>
    <message>
        <source>Vor den Gruppen von 5 herunterzählen</source>
        <translation>Count down from 5 before the groups</translation>
    </message>
    <message>
        <source>Mitschrift</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Hier die gehörten Gruppen eintippen</source>
        <translation>Type the groups you hear here</translation>
    </message>
    <message>
        <source>Bewertete Mitschrift</source>
        <translation>Scored copy</translation>
    </message>
    <message>
        <source>Grün: richtig, rot und unterstrichen: falsch (was geschrieben wurde), grau „_“: fehlt, durchgestrichen: zu viel</source>
        <translation>Green: right, red and underlined: wrong (what was typed), grey “_”: missed, struck through: extra</translation>
    </message>
    <message>
        <source>Abstand nicht gehalten</source>
        <translation>Gap not kept</translation>
    </message>
    <message>
        <source>Abstand gehalten</source>
        <translation>Gap kept</translation>
    </message>
    <message>
        <source>Geben üben…</source>
        <translation>Practise sending…</translation>
    </message>
    <message>
        <source>Ergebnisse ansagen</source>
        <translation>Read results aloud</translation>
    </message>
</context>
<context>
    <name>velu::TAboutBox</name>
    <message>
        <source>Aus dem Projekt VELU-MTK</source>
        <translation>From the project VELU-MTK</translation>
    </message>
    <message>
        <source>Projektseite: </source>
        <translation>Project page: </translation>
    </message>
    <message>
        <source>Programm und Hilfe: das VELU-MTK-Team</source>
        <translation>Program and help: the VELU-MTK team</translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Die Homepage im Browser öffnen</source>
        <translation>Open the home page in the browser</translation>
    </message>
    <message>
        <source>Eine E-Mail schreiben</source>
        <translation>Write an e-mail</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>velu::TBandDlg</name>
    <message>
        <source>Bandbedingungen</source>
        <translation>Band conditions</translation>
    </message>
    <message>
        <source>&amp;Rauschen</source>
        <translation>&amp;Noise</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>S&amp;NR:</source>
        <translation>S&amp;NR:</translation>
    </message>
    <message>
        <source>&amp;Fading (QSB)</source>
        <translation>&amp;Fading (QSB)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Tiefe:</source>
        <translation>&amp;Depth:</translation>
    </message>
    <message>
        <source>R&amp;ate:</source>
        <translation>R&amp;ate:</translation>
    </message>
    <message>
        <source>Stör&amp;sender (QRM)</source>
        <translation>Inter&amp;fering station (QRM)</translation>
    </message>
    <message>
        <source>höher</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>tiefer</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>zufällig</source>
        <translation>random</translation>
    </message>
    <message>
        <source> Bpm</source>
        <translation> Bpm</translation>
    </message>
    <message>
        <source>&amp;Pegel:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>A&amp;bstand:</source>
        <translation>O&amp;ffset:</translation>
    </message>
    <message>
        <source>T&amp;empo:</source>
        <translation>Sp&amp;eed:</translation>
    </message>
    <message>
        <source>Atm&amp;osphärische Störungen (QRN)</source>
        <translation>Atm&amp;ospheric noise (QRN)</translation>
    </message>
    <message>
        <source> je Minute</source>
        <translation> per minute</translation>
    </message>
    <message>
        <source>&amp;Krachen:</source>
        <translation>&amp;Crashes:</translation>
    </message>
    <message>
        <source>&amp;Handschrift</source>
        <translation>Hand&amp;writing (fist)</translation>
    </message>
    <message>
        <source> % eines Dit</source>
        <translation> % of a dit</translation>
    </message>
    <message>
        <source>Bu&amp;g</source>
        <translation>Bu&amp;g</translation>
    </message>
    <message>
        <source>Stre&amp;uung:</source>
        <translation>Sp&amp;read:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Signal wird langsam leiser und wieder lauter: die Tiefe vom stärksten zum schwächsten Pegel, die Rate in Schwunden je Sekunde.</source>
        <translation>The signal slowly grows quieter and louder again: the depth from the strongest to the weakest level, the rate in fades per second.</translation>
    </message>
    <message>
        <source>Eine zweite Station neben der gesendeten: Rufe, CQ und QSO-Zeilen aus den QSO-Texten, mit eigenem Tempo; sie kommt und geht. Der Pegel ist der ihres Tons gegen den gesendeten.</source>
        <translation>A second station beside the one sent: calls, CQ and QSO lines from the QSO texts, at its own speed; it comes and goes. The level is that of its tone against the one sent.</translation>
    </message>
    <message>
        <source>Jeder Punkt, Strich und jede Pause wird um eine zufällige Abweichung länger oder kürzer; die Streuung in Prozent eines Punkts. Bug: die Punkte gibt die Taste von selbst, die Striche sind länger.</source>
        <translation>Every dot, dash and pause grows longer or shorter by a random deviation; the spread in per cent of a dot. Bug: the key gives the dots by itself, the dashes are longer.</translation>
    </message>
    <message>
        <source>Die Bandbedingungen gelten beim Mitschreiben (in beiden Durchgängen), im Klartext und für den Export (Menü, Exportieren…). Vorstellen, Hören und Klicken, der Klicktest und die angeklickten Tasten bleiben sauber.</source>
        <translation>The band conditions apply to copying (in both passes), to plain text and to the export (Menu, Export…). The presentation, hearing and clicking, the click test and the keys you click stay clean.</translation>
    </message>
    <message>
        <source>Kurzes Krachen wie von fernen Gewittern, so oft je Minute.</source>
        <translation>Short crashes as from distant thunderstorms, this many per minute.</translation>
    </message>
    <message>
        <source>Lage des Störsenders</source>
        <translation>Position of the interfering station</translation>
    </message>
    <message>
        <source>Der Störsender höher oder tiefer als der Ton, oder zufällig</source>
        <translation>The interfering station above or below the tone, or at random</translation>
    </message>
    <message>
        <source>Eine halbautomatische Taste: die Punkte gibt sie von selbst, die Striche sind länger.</source>
        <translation>A semi-automatic key: it gives the dots by itself, the dashes are longer.</translation>
    </message>
    <message>
        <source>Die Bandbedingungen übernehmen</source>
        <translation>Apply the band conditions</translation>
    </message>
    <message>
        <source>Die Bandbedingungen lassen, wie sie waren</source>
        <translation>Leave the band conditions as they were</translation>
    </message>
</context>
<context>
    <name>velu::TExportDlg</name>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Gruppen der Lektion</source>
        <translation>Groups of the lesson</translation>
    </message>
    <message>
        <source>der zuletzt gesendete Text</source>
        <translation>the text sent last</translation>
    </message>
    <message>
        <source>ein Text aus der Datei:</source>
        <translation>a text from the file:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Was:</source>
        <translation>What:</translation>
    </message>
    <message>
        <source>Tondatei:</source>
        <translation>Sound file:</translation>
    </message>
    <message>
        <source>Textdatei</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>Texte (*.txt);;Alle (*)</source>
        <translation>Texts (*.txt);;All (*)</translation>
    </message>
    <message>
        <source>Tondatei</source>
        <translation>Sound file</translation>
    </message>
    <message>
        <source>Ton (*.ogg *.mp3 *.flac *.wav)</source>
        <translation>Sound (*.ogg *.mp3 *.flac *.wav)</translation>
    </message>
    <message>
        <source>Das Format folgt der Endung: .wav, .flac, .ogg oder .mp3. Der Text kommt als .txt daneben.</source>
        <translation>The format follows the extension: .wav, .flac, .ogg or .mp3. The text comes beside it as .txt.</translation>
    </message>
    <message>
        <source>Mit den Bandbedingungen aus „Übung“, „Bandbedingungen…“.</source>
        <translation>With the band conditions from “Exercise”, “Band conditions…”.</translation>
    </message>
    <message>
        <source>Die Textdatei, die exportiert wird</source>
        <translation>The text file to export</translation>
    </message>
    <message>
        <source>Textdatei wählen…</source>
        <translation>Choose a text file…</translation>
    </message>
    <message>
        <source>Die Tondatei, die geschrieben wird</source>
        <translation>The sound file to write</translation>
    </message>
    <message>
        <source>Tondatei wählen…</source>
        <translation>Choose a sound file…</translation>
    </message>
    <message>
        <source>Die Gruppen der Lektion, wie beim Mitschreiben</source>
        <translation>The lesson&apos;s groups, as in copying</translation>
    </message>
    <message>
        <source>Den zuletzt gesendeten Klartext</source>
        <translation>The plain text sent last</translation>
    </message>
    <message>
        <source>Einen Text aus einer Datei</source>
        <translation>A text from a file</translation>
    </message>
    <message>
        <source>Die Tondatei schreiben</source>
        <translation>Write the sound file</translation>
    </message>
    <message>
        <source>Nichts exportieren</source>
        <translation>Export nothing</translation>
    </message>
</context>
<context>
    <name>velu::TLangDlg</name>
    <message>
        <source> Wählen Sie bitte die Methode aus! </source>
        <translation> Please choose the method! </translation>
    </message>
    <message>
        <source>Merkwörter</source>
        <translation>Mnemonic words</translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation>Sound images</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1 keyboard is not installed.</source>
        <translation>%1 keyboard is not installed.</translation>
    </message>
    <message>
        <source>Wählen Sie bitte die Methode</source>
        <translation>Please choose the method</translation>
    </message>
    <message>
        <source>Es ist keine Hilfe installiert.</source>
        <translation>No help is installed.</translation>
    </message>
    <message>
        <source>Jedes Zeichen mit seinem Merkwort lernen</source>
        <translation>Learn each character with its mnemonic</translation>
    </message>
    <message>
        <source>Jedes Zeichen als Klangbild lernen, ohne Merkwort</source>
        <translation>Learn each character as a sound picture, without a mnemonic</translation>
    </message>
    <message>
        <source>Mit der gewählten Methode beginnen</source>
        <translation>Begin with the chosen method</translation>
    </message>
    <message>
        <source>Die Hilfe zum ersten Start</source>
        <translation>Help on the first start</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache der Zeichen und Merkwörter</source>
        <translation>The language of the characters and mnemonics</translation>
    </message>
</context>
<context>
    <name>velu::TMorseKeyAccessible</name>
    <message>
        <source>Morsetaste</source>
        <translation>Morse key</translation>
    </message>
</context>
<context>
    <name>velu::TSendWindow</name>
    <message>
        <source>Strg links</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>Strg rechts</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Geben üben</source>
        <translation>Practise sending</translation>
    </message>
    <message>
        <source>Ü&amp;bung:</source>
        <translation>E&amp;xercise:</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>&amp;Zeichen aus:</source>
        <translation>&amp;Characters from:</translation>
    </message>
    <message>
        <source>Gruppen der Lektion</source>
        <translation>Groups of the lesson</translation>
    </message>
    <message>
        <source>Texten</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Gelesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Taste: hier mit der Maus oder mit der gewählten Taste geben</source>
        <translation>Key: send here with the mouse or with the chosen key</translation>
    </message>
    <message>
        <source>Zeitbild der letzten Zeile</source>
        <translation>Timing picture of the last line</translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Handtaste</source>
        <translation>Straight key</translation>
    </message>
    <message>
        <source>Squeeze A</source>
        <translation>Squeeze A</translation>
    </message>
    <message>
        <source>Squeeze B</source>
        <translation>Squeeze B</translation>
    </message>
    <message>
        <source>&amp;Paddeltasten:</source>
        <translation>&amp;Paddle keys:</translation>
    </message>
    <message>
        <source>: Taste drücken…</source>
        <translation>: press a key…</translation>
    </message>
    <message>
        <source>&amp;Handtaste</source>
        <translation>Straight &amp;key</translation>
    </message>
    <message>
        <source>P&amp;unkt</source>
        <translation>&amp;Dit</translation>
    </message>
    <message>
        <source>S&amp;trich</source>
        <translation>D&amp;ah</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Gelesen: </source>
        <translation>Read: </translation>
    </message>
    <message>
        <source>Vorgabe: </source>
        <translation>Target: </translation>
    </message>
    <message>
        <source>%1 wpm (%2 Bpm), Strich/Punkt %3; Streuung: Punkte %4, Striche %5, in Zeichen %6, zwischen Zeichen %7, zwischen Wörtern %8</source>
        <translation>%1 wpm (%2 Bpm), dah/dit %3; spread: dits %4, dahs %5, inside characters %6, between characters %7, between words %8</translation>
    </message>
    <message>
        <source>Letzte Zeile: </source>
        <translation>Last line: </translation>
    </message>
    <message>
        <source>Sitzung (%1 Zeilen): </source>
        <translation>Session (%1 lines): </translation>
    </message>
    <message>
        <source>%1 → %2: richtig %3, falsch %4, fehlend %5, zu viel %6 (%7 %)</source>
        <translation>%1 → %2: right %3, wrong %4, missed %5, extra %6 (%7 %)</translation>
    </message>
    <message>
        <source>Gegeben: %1    zurück: %2</source>
        <translation>Sent: %1    back: %2</translation>
    </message>
    <message>
        <source>Richtig.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Gedrückt gehalten gibt die Fläche wie eine Handtaste; bei Squeeze ist die linke Maustaste der Punkt, die rechte der Strich.</source>
        <translation>Held down, the area keys like a straight key; with squeeze the left mouse button is the dit, the right one the dah.</translation>
    </message>
    <message>
        <source>Bewertung der Zeile</source>
        <translation>Score of the line</translation>
    </message>
    <message>
        <source>Gesendet und zurückgegeben</source>
        <translation>Sent and keyed back</translation>
    </message>
    <message>
        <source>Zahlen der letzten Zeile</source>
        <translation>Figures of the last line</translation>
    </message>
    <message>
        <source>Zahlen der Sitzung</source>
        <translation>Figures of the session</translation>
    </message>
    <message>
        <source>Frei: geben Sie, was Sie wollen. Vorgabe: geben Sie den gezeigten Text. Echo: geben Sie die gehörte Gruppe zurück.</source>
        <translation>Free: send whatever you like. Target: send the text shown. Echo: key back the group you heard.</translation>
    </message>
    <message>
        <source>Woher die Vorgabe und das Echo ihre Zeichen nehmen</source>
        <translation>Where the target and the echo take their characters from</translation>
    </message>
    <message>
        <source>Die Übung beginnen oder beenden</source>
        <translation>Start or end the exercise</translation>
    </message>
    <message>
        <source>Handtaste oder Paddel mit Squeeze A oder Squeeze B</source>
        <translation>Straight key, or paddles with Squeeze A or Squeeze B</translation>
    </message>
    <message>
        <source>Die Tasten für Punkt und Strich der Paddel</source>
        <translation>The keys for the paddles' dit and dah</translation>
    </message>
    <message>
        <source>Klicken und dann die gewünschte Taste drücken (Esc bricht ab)</source>
        <translation>Click, then press the key you want (Esc cancels)</translation>
    </message>
</context>
<context>
    <name>velu::TSprachDlg</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Wählen Sie bitte die Sprache aus!</source>
        <translation>Please choose the language!</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Sprache der Zeichen und Merkwörter</source>
        <translation>The language of the characters and mnemonics</translation>
    </message>
    <message>
        <source>Zur gewählten Sprache wechseln</source>
        <translation>Switch to the chosen language</translation>
    </message>
    <message>
        <source>Die Sprache behalten</source>
        <translation>Keep the language</translation>
    </message>
</context>
<context>
    <name>velu::TStatistik</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>noch keine Übungen</source>
        <translation>no exercises yet</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Statistik schließen</source>
        <translation>Close the statistics</translation>
    </message>
</context>
<context>
    <name>velu::TimingStrip</name>
    <message>
        <source>Zeitbild der letzten Zeile</source>
        <translation>Timing of the last line</translation>
    </message>
    <message>
        <source>Gegeben</source>
        <translation>Keyed</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>über 25 % zu lang</source>
        <translation>over 25 % too long</translation>
    </message>
    <message>
        <source>über 25 % zu kurz</source>
        <translation>over 25 % too short</translation>
    </message>
    <message>
        <source>Noch keine Zeile gegeben.</source>
        <translation>No line keyed yet.</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>dit</translation>
    </message>
    <message>
        <source>Strich</source>
        <translation>dah</translation>
    </message>
    <message>
        <source>Pause im Zeichen</source>
        <translation>gap inside the character</translation>
    </message>
    <message>
        <source>Buchstabenpause</source>
        <translation>letter gap</translation>
    </message>
    <message>
        <source>Wortpause</source>
        <translation>word gap</translation>
    </message>
    <message>
        <source>%1 % zu lang</source>
        <translation>%1 % too long</translation>
    </message>
    <message>
        <source>%1 % zu kurz</source>
        <translation>%1 % too short</translation>
    </message>
    <message>
        <source>nach Zeichen %1: %2 %3</source>
        <translation>after character %1: %2 %3</translation>
    </message>
    <message>
        <source>Zeichen %1: %2 %3</source>
        <translation>character %1: %2 %3</translation>
    </message>
    <message>
        <source>Oben die gegebene Zeile, darunter dieselbe ideal im eigenen Tempo.</source>
        <translation>Above, the line as keyed; below, the same line ideal at your own speed.</translation>
    </message>
    <message>
        <source>Keines der %1 Elemente weicht mehr als 25 % ab.</source>
        <translation>None of the %1 elements is more than 25 % off.</translation>
    </message>
    <message>
        <source>Eines der %1 Elemente weicht mehr als 25 % ab: %2.</source>
        <translation>One of the %1 elements is more than 25 % off: %2.</translation>
    </message>
    <message>
        <source>%1 der %2 Elemente weichen mehr als 25 % ab: %3.</source>
        <translation>%1 of the %2 elements are more than 25 % off: %3.</translation>
    </message>
</context>
<context>
    <name>velu::audioexport</name>
    <message>
        <source>Die Lektion hat kein Zeichen, aus dem Gruppen gegeben werden können.</source>
        <translation>The lesson has no character from which groups can be given.</translation>
    </message>
    <message>
        <source>Der Text hat kein Zeichen, das eine Taste gibt; es gibt nichts zu exportieren.</source>
        <translation>The text has no character that a key gives; there is nothing to export.</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--norm braucht paris, codex oder real, nicht &quot;%1&quot;</source>
        <translation>--norm needs paris, codex or real, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--form braucht sinus oder rechteck, nicht &quot;%1&quot;</source>
        <translation>--form needs sinus or rechteck, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unbekannte Option %1</source>
        <translation>Unknown option %1</translation>
    </message>
    <message>
        <source>Nur eine Datei, nicht auch &quot;%1&quot;</source>
        <translation>Only one file, not also &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Es fehlt der Name der Tondatei (.wav, .flac, .ogg oder .mp3)</source>
        <translation>The name of the sound file is missing (.wav, .flac, .ogg or .mp3)</translation>
    </message>
    <message>
        <source>--x2 und --only schließen einander aus</source>
        <translation>--x2 and --only exclude each other</translation>
    </message>
    <message>
        <source>Die Endung von &quot;%1&quot; nennt kein Tonformat. Möglich sind .wav, .flac, .ogg und .mp3.</source>
        <translation>The extension of &quot;%1&quot; names no sound format. Possible are .wav, .flac, .ogg and .mp3.</translation>
    </message>
    <message>
        <source>Der Störsender sendet die Texte aus &quot;%1&quot;; die Datei fehlt oder enthält keinen Text.</source>
        <translation>The interfering station sends the texts from &quot;%1&quot;; the file is missing or holds no text.</translation>
    </message>
    <message>
        <source>Die Textdatei &quot;%1&quot; gibt es nicht.</source>
        <translation>The text file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; steht kein Text zwischen zwei Leerzeilen.</source>
        <translation>There is no text between two empty lines in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot; gibt es die Texte 1 bis %2.</source>
        <translation>&quot;%1&quot; holds the texts 1 to %2.</translation>
    </message>
    <message>
        <source>Die Lektion %1 gibt es nicht; der Kurs hat die Lektionen 1 bis %2.</source>
        <translation>There is no lesson %1; the course has the lessons 1 to %2.</translation>
    </message>
    <message>
        <source>%1; mit --overwrite ersetzt der Export sie.</source>
        <translation>%1; with --overwrite the export replaces them.</translation>
    </message>
    <message>
        <source>%1 ist der Text, der gesendet wird; der Export ersetzt ihn nicht. Wählen Sie bitte einen anderen Namen für die Tondatei.</source>
        <translation>%1 is the text that is sent; the export does not replace it. Please choose another name for the sound file.</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 steht ein Ordner. Wählen Sie bitte einen anderen Namen für die Tondatei.</source>
        <translation>There is a folder under the name %1. Please choose another name for the sound file.</translation>
    </message>
    <message>
        <source>%1 gehört zu den Daten des Programms; der Export ersetzt sie nicht. Wählen Sie bitte einen anderen Namen oder Ordner für die Tondatei.</source>
        <translation>%1 belongs to the data of the program; the export does not replace it. Please choose another name or folder for the sound file.</translation>
    </message>
    <message>
        <source>Exportieren: </source>
        <translation>Exporting: </translation>
    </message>
    <message>
        <source>Der Export ist abgebrochen; es ist keine Datei geschrieben.</source>
        <translation>The export was cancelled; no file has been written.</translation>
    </message>
</context>
<context>
    <name>velu::audioexport::ExportJob</name>
    <message>
        <source>
Ausgelassen, weil keine Taste sie gibt: %1</source>
        <translation>
Left out because no key gives them: %1</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4 Zeichen, Tempo %5 Bpm = %6.
Der gesendete Text steht in %7.%8</source>
        <translation>%1 (%2): %3, %4 characters, speed %5 Bpm = %6.
The text sent is in %7.%8</translation>
    </message>
    <message>
        <source>Der Export dauert %1 Stunden; das passt nicht in eine WAV-Datei, die höchstens 4 GiB fasst (%2 Stunden). Wählen Sie bitte FLAC oder OGG (.flac oder .ogg).</source>
        <translation>The export lasts %1 hours; that does not fit into a WAV file, which holds at most 4 GiB (%2 hours). Please choose FLAC or OGG (.flac or .ogg).</translation>
    </message>
</context>
<context>
    <name>velu::band</name>
    <message>
        <source>Der SNR-Test braucht das Mitschreiben am Rechner: Schalten Sie im Menü „Übung“ „Mitschreiben am Rechner“ ein.</source>
        <translation>The SNR test needs copy on the computer: switch on “Copy on the computer” in the menu “Exercise”.</translation>
    </message>
    <message>
        <source>Der SNR-Test beginnt, wenn keine Übung mehr läuft.</source>
        <translation>The SNR test begins once no exercise is running.</translation>
    </message>
    <message>
        <source>Der SNR-Test gibt die Gruppen der Übung 4 (Mitschreiben): Wählen Sie zuerst Übung 4 einer Lektion.</source>
        <translation>The SNR test gives the groups of exercise 4 (copying): first choose exercise 4 of a lesson.</translation>
    </message>
</context>
<context>
    <name>velu::charset</name>
    <message>
        <source>Die Sprachliste &quot;KeyB.txt&quot; fehlt oder ist leer.</source>
        <translation>The language list &quot;KeyB.txt&quot; is missing or empty.</translation>
    </message>
    <message>
        <source>Es gibt weder &quot;%1&quot; noch &quot;%2&quot;.</source>
        <translation>There is neither &quot;%1&quot; nor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Tastaturdatei &quot;%1&quot; wurde angelegt, ist aber nicht lesbar.</source>
        <translation>The keyboard file &quot;%1&quot; was made but cannot be read.</translation>
    </message>
    <message>
        <source>Die Tastaturdatei &quot;%1&quot; enthält keine Tasten.</source>
        <translation>The keyboard file &quot;%1&quot; holds no keys.</translation>
    </message>
    <message>
        <source>Die Sprache &quot;%1&quot; lässt sich mit der Methode &quot;%2&quot; nicht lernen. %3
Wählen Sie bitte eine andere Sprache oder Methode.</source>
        <translation>The language &quot;%1&quot; cannot be learnt with the method &quot;%2&quot;. %3
Please choose another language or method.</translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation>Sound images</translation>
    </message>
    <message>
        <source>Merkwörter</source>
        <translation>Mnemonic words</translation>
    </message>
</context>
<context>
    <name>velu::course</name>
    <message>
        <source>Die Zeichendatei %1 enthält keine Lernreihenfolge in der ersten Zeile.</source>
        <translation>The character file %1 holds no learning order in its first line.</translation>
    </message>
    <message>
        <source>Die Zeichendatei %1 enthält keine Zeichen.</source>
        <translation>The character file %1 holds no characters.</translation>
    </message>
    <message>
        <source>Die Zeichendatei %1 wurde im Datenverzeichnis &quot;%2&quot; nicht gefunden.</source>
        <translation>The character file %1 was not found in the data directory &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Lektionsdatei %1 enthält keine Lektion: sie braucht mindestens zwei Zeilen.</source>
        <translation>The lesson file %1 holds no lesson: it needs at least two lines.</translation>
    </message>
    <message>
        <source>Die Lektionsdatei %1 hat mehr als %2 Zeilen.</source>
        <translation>The lesson file %1 has more than %2 lines.</translation>
    </message>
    <message>
        <source>Die Lektionsdatei %1: das Zeichen &quot;%2&quot; in Lektion %3 fehlt in der Zeichendatei.</source>
        <translation>The lesson file %1: the character &quot;%2&quot; in lesson %3 is missing from the character file.</translation>
    </message>
</context>
<context>
    <name>velu::runs</name>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Klicken Sie das gehörte Zeichen an!</source>
        <translation>Click the character you heard!</translation>
    </message>
    <message>
        <source>Eine Übung läuft</source>
        <translation>An exercise is running</translation>
    </message>
</context>
<context>
    <name>velu::sound</name>
    <message>
        <source>Das Wiedergabegerät ließ sich nicht öffnen: </source>
        <translation>The playback device could not be opened: </translation>
    </message>
    <message>
        <source>Der Klang ließ sich nicht für die Wiedergabe vorbereiten: </source>
        <translation>The sound could not be prepared for playback: </translation>
    </message>
    <message>
        <source>Der Klangpuffer ließ sich nicht freigeben: </source>
        <translation>The sound buffer could not be released: </translation>
    </message>
    <message>
        <source>Der Klang ließ sich nicht abspielen: </source>
        <translation>The sound could not be played: </translation>
    </message>
    <message>
        <source>Die Sprachdatei &quot;%1&quot; wird nicht gespielt: ihr Format (%2 Hz, %3 Kanäle, %4 Bit) liegt außerhalb von %5 bis %6 Hz, 1 oder 2 Kanälen und 8 oder 16 Bit PCM.</source>
        <translation>The speech file &quot;%1&quot; is not played: its format (%2 Hz, %3 channels, %4 bit) lies outside %5 to %6 Hz, 1 or 2 channels and 8 or 16 bit PCM.</translation>
    </message>
</context>
<context>
    <name>velu::store</name>
    <message>
        <source>Die Fortschrittsdatei &quot;%1&quot; ist beschädigt (%2 statt 7 Bytes). Sie wurde als &quot;%3&quot; aufbewahrt; das Programm beginnt neu mit Lektion 1.</source>
        <translation>The progress file &quot;%1&quot; is damaged (%2 instead of 7 bytes). It was kept as &quot;%3&quot;; the program begins afresh with lesson 1.</translation>
    </message>
    <message>
        <source>Die Statistikdatei &quot;%1&quot; ist beschädigt (%2 statt 720 Bytes). Sie wurde als &quot;%3&quot; aufbewahrt; die Zählung beginnt neu.</source>
        <translation>The statistics file &quot;%1&quot; is damaged (%2 instead of 720 bytes). It was kept as &quot;%3&quot;; the count begins afresh.</translation>
    </message>
</context>
<context>
    <name>velu::trainlog</name>
    <message>
        <source> und schalten Sie das Protokoll im Menü „Übung“ wieder ein.</source>
        <translation> and switch the log on again in the menu “Exercise”.</translation>
    </message>
    <message>
        <source>Die Datei bleibt, wie sie ist.</source>
        <translation>The file stays as it is.</translation>
    </message>
</context>
</TS>
