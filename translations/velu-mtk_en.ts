<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>std</name>
    <message>
        <source>Die Sprache &quot;%1&quot; gibt es für die Oberfläche nicht.</source>
        <translation type="unfinished"></translation>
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
  --overwrite         ersetzt auch Dateien, die kein Export geschrieben hat (die
                      Dateien des Datenverzeichnisses und den Text von --text nie)
  Strg+C bricht ab; dann bleibt keine Datei zurück.

Ohne --data-dir arbeitet das Programm im aktuellen Verzeichnis, wenn es eine KeyB.txt
enthält, sonst in $XDG_DATA_HOME/velu-mtk (meist ~/.local/share/velu-mtk), das beim
ersten Start aus den mitgelieferten Daten gefüllt wird:
  %5

Die Hilfe zum Lernen steht im Programm unter &quot;Hilfe&quot;, &quot;VELU-Hilfe&quot;.
%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektseite: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;gerKlekt.txt&quot; ist nicht gefunden.<byte value="xd"/>Das Programm wird Geschloßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Zeichen der Lektion haben keine Taste auf der Tastatur und werden in der Übung ausgelassen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; beginnen Sie mit Lektion 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; machen Sie dort weiter, wo Sie aufgehört haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Methode &quot;%1&quot; machen Sie dort weiter, wo Sie aufgehört haben, mit der Sprache &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung!
Ihre Dateien werden nicht gelöscht: Ihr Fortschritt mit der Methode &quot;%1&quot; wird aufbewahrt und kommt zurück, wenn Sie wieder zu ihr wechseln.
%2
Wollen Sie die Methode wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std::filesystem</name>
    <message>
        <source>Nach &quot;--data-dir&quot; fehlt das Datenverzeichnis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Datenverzeichnis: weder XDG_DATA_HOME noch HOME ist gesetzt. Geben Sie eines mit --data-dir an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu</name>
    <message>
        <source>Weiter ab %1 % richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespielt: wie oft jedes Zeichen erklang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespielt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerquote je Zeichen (die schwersten zuerst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo und Treffsicherheit über die Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo (Bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach &quot;%1&quot; fehlt die Sprache (de oder en).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (velu-mtk --help zeigt die Optionen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie bitte einen anderen Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkhilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::HelpWindow</name>
    <message>
        <source>VELU-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELU-Hilfe – </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::QtExportProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TAForm</name>
    <message>
        <source>VELU-MTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELU-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buchstaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziffern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Prüf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie ein Zeichen an, um es zu hören!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übrig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die doppelt gegeben werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die gegeben werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen der Lektion %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitschreiben am Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsprotokoll führen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwache Zeichen öfter geben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier mitschreiben ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitschrift: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Richtig: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lektionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übrig: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nicht bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorstellung der neuen Zeichen.
Hören Sie konzentriert zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und schauen Sie dabei auf das Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie den Buchstaben an, um ihn zu hören!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben Sie bitte die gehörten Zeichen nieder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Weiter ab %1 %: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 % fehlt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % fehlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der nächste Schreibdurchgang zählt für Weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter ab %1 % richtig: diesmal waren es %2 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache der Oberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Oberfläche erscheint ab dem nächsten Start in der gewählten Sprache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layout is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren geht, wenn keine Übung läuft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlt der Name der Tondatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Soll der Export sie ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Export ist abgebrochen; es ist keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt kein Zeichen, aus dem Gruppen gegeben werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TAboutBox</name>
    <message>
        <source>Aus dem Projekt VELU-MTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektseite: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm und Hilfe: das VELU-MTK-Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TExportDlg</name>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen der Lektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der zuletzt gesendete Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Text aus der Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tondatei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte (*.txt);;Alle (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tondatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ton (*.ogg *.mp3 *.flac *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TLangDlg</name>
    <message>
        <source> Wählen Sie bitte die Methode aus! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkwörter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprachliste &quot;KeyB.txt&quot; fehlt oder ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keyboard is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie bitte die Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Hilfe installiert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TSprachDlg</name>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie bitte die Sprache aus!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TStatistik</name>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch keine Übungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::audioexport</name>
    <message>
        <source>Die Sprachliste &quot;KeyB.txt&quot; fehlt oder ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lektion hat kein Zeichen, aus dem Gruppen gegeben werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text hat kein Zeichen, das eine Taste gibt; es gibt nichts zu exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::charset</name>
    <message>
        <source>Die Sprachliste &quot;KeyB.txt&quot; fehlt oder ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::runs</name>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
